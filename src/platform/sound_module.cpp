// The sound player that Qt Multimedia provides, built as a module of its own:
// the program loads it (and Qt Multimedia with its codecs and sound server
// libraries) only when it first plays a sound, so a start without sound never
// pays for them.
#include <QFileInfo>
#include <QSoundEffect>
#include <QString>
#include <QUrl>
#include <memory>

namespace {
std::unique_ptr<QSoundEffect> effect;
}

extern "C" Q_DECL_EXPORT void trazelaSoundPlay(const QString& file)
{
    if (!effect)
        effect = std::make_unique<QSoundEffect>();
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    effect->play();
}

extern "C" Q_DECL_EXPORT void trazelaSoundStop()
{
    if (effect)
        effect->stop();
}
