#pragma once

#include <QUrl>

// Opens web addresses and documents with the system's default handler.
// Tests install a service that records what would be opened.
class OpenService {
public:
    virtual ~OpenService() = default;
    // Opens it; when the system cannot (no browser or viewer), the pupil is
    // told so, with the address, and the answer is false.
    bool open(const QUrl& url);

protected:
    // False when the system could not open it.
    virtual bool launch(const QUrl& url) = 0;
};

// The service in use: QDesktopServices unless a test installed another.
OpenService& openService();
// Installs a service (nullptr restores the system one). The caller keeps ownership.
void setOpenService(OpenService* service);

// What the pupil is told when something cannot be opened, in the program's
// language; the address follows on its own line.
void setCannotOpenText(const QString& text);
