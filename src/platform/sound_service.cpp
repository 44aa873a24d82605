#include "platform/sound_service.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibrary>

namespace {

// Plays through the sound module beside the program, loaded with the first
// sound; without the module the program is silent.
class DefaultSoundService final : public SoundService {
public:
    void play(const QString& file) override
    {
        if (!QFileInfo(file).isFile() || !load())
            return;
        play_(file);
    }

    void stop() override
    {
        if (stop_)
            stop_();
    }

private:
    using Play = void (*)(const QString&);
    using Stop = void (*)();

    bool load()
    {
        if (!tried_) {
            tried_ = true;
            QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/trazela_sound"));
            const auto play = reinterpret_cast<Play>(module.resolve("trazelaSoundPlay"));
            const auto stop = reinterpret_cast<Stop>(module.resolve("trazelaSoundStop"));
            if (play && stop) {
                play_ = play;
                stop_ = stop;
            }
        }
        return play_ != nullptr;
    }

    bool tried_ = false;
    Play play_ = nullptr;
    Stop stop_ = nullptr;
};

SoundService* installed = nullptr;

} // namespace

void SoundService::beep()
{
    QApplication::beep();
}

SoundService& soundService()
{
    static DefaultSoundService defaultService;
    return installed ? *installed : defaultService;
}

void setSoundService(SoundService* service)
{
    installed = service;
}
