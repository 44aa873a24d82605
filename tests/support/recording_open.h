#pragma once

#include "platform/open_service.h"

#include <QList>
#include <QUrl>

// Records the addresses and documents opened while it is installed; with
// `fails` set, the system has nothing to open them with.
class RecordingOpenService final : public OpenService {
public:
    RecordingOpenService() { setOpenService(this); }
    ~RecordingOpenService() override { setOpenService(nullptr); }
    RecordingOpenService(const RecordingOpenService&) = delete;
    RecordingOpenService& operator=(const RecordingOpenService&) = delete;

    QList<QUrl> opened;
    bool fails = false;

protected:
    bool launch(const QUrl& url) override
    {
        opened << url;
        return !fails;
    }
};
