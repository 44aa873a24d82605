#pragma once

#include "kit/question_asker.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class UiText;

// The shared yes/no question with an optional line of text (the pupil's name).
// Screens use it through QuestionAsker. However a use ends, the dialog hides
// EditNombre and LabelNombre2 and shows ShadowNo again, so every use starts alike.
// A line is typed straight away: the field has the keyboard focus whenever it is asked.
class TForm4 : public QDialog, public QuestionAsker {
    Q_OBJECT
public:
    explicit TForm4(const UiText& texts, QWidget* parent = nullptr);

    // Shows the dialog modally: true for "yes" (ShadowSi or Enter), false for
    // "cancel" (ShadowNo, Esc or the close box).
    bool ask();

    // QuestionAsker
    bool confirm(const QString& question, const QString& secondLine = {}) override;
    std::optional<QString> askLine(const QString& question, const QString& initial = {}) override;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* LabelNombre;
    QLabel* LabelNombre2;
    QLineEdit* EditNombre;
    QPushButton* ShadowSi;
    QPushButton* ShadowNo;
};
