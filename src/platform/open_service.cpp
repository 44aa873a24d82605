/*
 * Opens addresses through the installed service or, by default, QDesktopServices. The shared
 * open() reports a failed launch through messageService(), joining cannotOpenText and the address
 * with a lone CR, which the message boxes turn into a line break.
 */
#include "platform/open_service.h"

#include "platform/message_service.h"

#include <QDesktopServices>

namespace {

class SystemOpenService final : public OpenService {
protected:
    bool launch(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

OpenService* installed = nullptr;
QString cannotOpenText;

} // namespace

bool OpenService::open(const QUrl& url)
{
    if (launch(url))
        return true;
    messageService().show(cannotOpenText + QLatin1Char('\r') + url.toDisplayString(QUrl::PreferLocalFile));
    return false;
}

OpenService& openService()
{
    static SystemOpenService system;
    return installed ? *installed : system;
}

void setOpenService(OpenService* service)
{
    installed = service;
}

void setCannotOpenText(const QString& text)
{
    cannotOpenText = text;
}
