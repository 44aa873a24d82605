#include "data/settings.h"

#include "platform/regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString kLanguageKey = QStringLiteral("language");
const QString kAnimationKey = QStringLiteral("animation");
} // namespace

QString languageFolderFor(int languageCode)
{
    switch (languageCode) {
    case 1: return QStringLiteral("catVal/");
    case 2: return QStringLiteral("galego/");
    case 3: return QStringLiteral("euskera/");
    default: return QStringLiteral("cas/");
    }
}

SettingsStore::SettingsStore(QString filePath)
    : path_(std::move(filePath))
{
}

QString SettingsStore::defaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(folder).filePath(QStringLiteral("trazela/trazela16_17.ini"));
}

SettingsRecord SettingsStore::read() const
{
    SettingsRecord record;
    // Something other than a file in its place (a named pipe would block the
    // reader) reads as no settings.
    if (!regular_file::isRegular(path_))
        return record;
    const QSettings settings(path_, QSettings::IniFormat);
    bool ok = false;
    const int language = settings.value(kLanguageKey).toInt(&ok);
    if (ok && language >= 0 && language <= 3)
        record.languageCode = language;
    const QVariant animation = settings.value(kAnimationKey);
    if (animation.isValid())
        record.animation = animation.toBool();
    return record;
}

bool SettingsStore::write(const SettingsRecord& record) const
{
    // The whole file is written anew and replaces the old one only once it is
    // complete, so whatever the old one held (a syntax error, other keys) has
    // no bearing on the result. Something other than a file in its place is
    // left alone and the write fails.
    if (QFileInfo::exists(path_) && !regular_file::isRegular(path_))
        return false;
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return false;
    const QByteArray ini = QStringLiteral("[General]\n%1=%2\n%3=%4\n")
                               .arg(kLanguageKey)
                               .arg(record.languageCode)
                               .arg(kAnimationKey, record.animation ? QStringLiteral("true") : QStringLiteral("false"))
                               .toUtf8();
    QSaveFile file(path_);
    return file.open(QIODevice::WriteOnly) && file.write(ini) == ini.size() && file.commit();
}
