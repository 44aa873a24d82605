#include "questionnaires/report_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString proposedSavePath(const QStringList& folders, const QString& fileName)
{
    for (const QString& folder : folders)
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QDir(folder).filePath(fileName);
    return fileName;
}

QStringList saveFolders(const QString& lastFolder)
{
    return {lastFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()};
}

bool isInsideFolder(const QString& path, const QString& folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty())
        return false;
    // The file may not exist yet: its folder decides.
    const QFileInfo file(path);
    QString at = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (at.isEmpty())
        return false;
    return at == canonicalFolder || at.startsWith(canonicalFolder + QLatin1Char('/'));
}

bool writeReportFile(const QString& path, const std::string& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
