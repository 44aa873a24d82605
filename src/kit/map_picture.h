#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

// A region map shown as a picture that can be drawn on; reports mouse moves
// and clicks in map coordinates.
class MapPicture : public QWidget {
    Q_OBJECT
public:
    explicit MapPicture(QWidget* parent);

    const QImage& canvas() const { return canvas_; }
    QImage& canvas() { return canvas_; }
    void setCanvas(const QImage& picture);

signals:
    void mouseMoved(int x, int y);
    // A left click released inside the map.
    void clicked(int x, int y);
    // The pointer left the map.
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage canvas_;
};

// The width of a map's floating caption that names `text`: the design's
// width, wider when the name needs it, so that no name is cut.
int mapCaptionWidth(const QLabel& caption, const QString& text, int designWidth);
