#include "data/settings.h"

#include "platform/regular_file.h"
#include "platform/save_file.h"

#include <QDir>
#include <QFileInfo>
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
    // The file is read as it is on disk, not through the toolkit's settings
    // cache, which can still hold the file this store has just replaced.
    // Something other than a file in its place (a named pipe would block the
    // reader) reads as no settings.
    constexpr qint64 kLargestSettings = 64 * 1024;
    SettingsRecord record;
    const auto bytes = regular_file::read(path_, kLargestSettings);
    if (!bytes)
        return record;
    bool general = true; // keys before any section, or in [General]
    for (const QByteArray& raw : bytes->split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            general = line.compare(QLatin1String("[General]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!general || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed().toLower();
        bool ok = false;
        if (key == kLanguageKey) {
            const int language = value.toInt(&ok);
            if (ok && language >= 0 && language <= 3)
                record.languageCode = language;
        } else if (key == kAnimationKey) {
            if (value == QLatin1String("true") || value == QLatin1String("1"))
                record.animation = true;
            else if (value == QLatin1String("false") || value == QLatin1String("0"))
                record.animation = false;
        }
    }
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
    return save_file::write(path_, ini);
}
