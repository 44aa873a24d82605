#include "questionnaires/report_file.h"

#include "data/run_state.h"
#include "data/ui_text.h"
#include "platform/cp1252.h"
#include "platform/file_dialog_service.h"
#include "platform/message_service.h"
#include "platform/save_file.h"

#include <QDir>
#include <QFileInfo>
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
    return save_file::write(path, cp1252::decode(bytes).toUtf8());
}

namespace {

const QString kSuffix = QStringLiteral("TXT");

// UiText lines.
constexpr int kSaveCaptionLine = 330;
constexpr int kNotSavedLine = 332;

} // namespace

QString reportFileName(const std::string& pupilName)
{
    QString name = cp1252::decode(pupilName);
    return name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
}

bool saveReportFile(RunState& run, const UiText& uiText, const std::string& pupilName,
                    const std::function<std::string()>& confirmed)
{
    FileDialogService& dialogs = fileDialogService();
    const QString proposed = proposedSavePath(saveFolders(run.lastSaveFolder), reportFileName(pupilName));
    const QString path = dialogs.saveFileName(uiText[kSaveCaptionLine], proposed, kSuffix);
    if (path.isEmpty() || (QFileInfo::exists(path) && !dialogs.confirmReplace(path)))
        return false;
    const std::string bytes = confirmed();
    // The data folder is never written.
    if (isInsideFolder(path, run.dataFolder) || !writeReportFile(path, bytes)) {
        messageService().show(uiText[kNotSavedLine]);
        return false;
    }
    run.lastSaveFolder = QFileInfo(path).absolutePath();
    return true;
}
