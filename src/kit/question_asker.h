#pragma once

#include <QString>
#include <optional>

// The questions a screen puts to the pupil through the shared question dialog.
class QuestionAsker {
public:
    virtual ~QuestionAsker() = default;
    // A yes/no question: true for "yes".
    virtual bool confirm(const QString& question) = 0;
    // A question answered with a line of text (the pupil's name): the text on
    // "yes", nothing on "cancel".
    virtual std::optional<QString> askLine(const QString& question) = 0;
};
