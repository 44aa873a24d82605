/*
 * Shows texts and yes/no questions in Qt message boxes, or through a service installed in their
 * place. messageService() returns the installed service when one is set, otherwise a Qt service
 * built on first use. The Qt boxes pass their text through withLineBreaks and label their buttons
 * from the shared buttonTexts, so setButtonTexts must run before the first box for its captions to
 * appear.
 */
#include "platform/message_service.h"

#include <utility>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Legacy texts break lines with a lone CR.
QString withLineBreaks(const QString& text)
{
    // "\r\n" is replaced first so that the pair gives one line break, not two: "a\r\nb" and "a\rb"
    // both become "a\nb".
    QString shown = text;
    return shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

ButtonTexts buttonTexts;

void caption(QMessageBox& box, QMessageBox::StandardButton button, const QString& text)
{
    // An empty caption leaves the toolkit's own label on the button.
    if (!text.isEmpty())
        box.button(button)->setText(text);
}

class QtMessageService final : public MessageService {
public:
    void show(const QString& text) override
    {
        QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), withLineBreaks(text),
                        QMessageBox::Ok, QApplication::activeWindow());
        caption(box, QMessageBox::Ok, buttonTexts.ok);
        box.exec();
    }
};

MessageService* installed = nullptr;

} // namespace

bool MessageService::ask(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QString(), withLineBreaks(text), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    caption(box, QMessageBox::Yes, buttonTexts.yes);
    caption(box, QMessageBox::No, buttonTexts.no);
    return box.exec() == QMessageBox::Yes;
}

MessageService& messageService()
{
    static QtMessageService qtService;
    return installed ? *installed : qtService;
}

MessageService* setMessageService(MessageService* service)
{
    // Hands back the previous pointer so that a test can put it back when it is done.
    return std::exchange(installed, service);
}

void setButtonTexts(const ButtonTexts& texts)
{
    buttonTexts = texts;
}
