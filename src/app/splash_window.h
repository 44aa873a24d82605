#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QImage;
class QLabel;
class QProgressBar;

// The window shown while the screens' tables load.
class TBienvenida : public QWidget {
    Q_OBJECT
public:
    explicit TBienvenida(const QImage& picture, QWidget* parent = nullptr);

    void setProgress(int value);

private:
    static constexpr int kPaintInterval = 40; // ms

    QLabel* Image1;
    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QElapsedTimer sincePainted_;
};
