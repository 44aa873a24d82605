#pragma once

#include "platform/sound_service.h"

#include <QStringList>

// Records the sounds played and the warning beeps while it is installed.
class RecordingSoundService final : public SoundService {
public:
    RecordingSoundService() { setSoundService(this); }
    ~RecordingSoundService() override { setSoundService(nullptr); }
    RecordingSoundService(const RecordingSoundService&) = delete;
    RecordingSoundService& operator=(const RecordingSoundService&) = delete;

    void play(const QString& file) override { played << file; }
    void stop() override {}
    void beep() override { ++beeps; }

    QStringList played;
    int beeps = 0;
};
