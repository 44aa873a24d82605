#pragma once

#include <QString>
#include <functional>
#include <string>

struct RunState;
class UiText;

// Where the save dialog starts for a file name: the first folder that exists
// of the last save's folder, the user's documents folder and the home folder.
QString proposedSavePath(const QStringList& folders, const QString& fileName);

// Those folders, for this run.
QStringList saveFolders(const QString& lastFolder);

// Whether a path lies in a folder or below it (the data folder is never written).
bool isInsideFolder(const QString& path, const QString& folder);

// Writes a saved report, given in Windows-1252 as the report buffers hold it,
// as UTF-8 text that any editor reads (`save_file::write`). False when
// anything fails; an existing file is then left as it was.
bool writeReportFile(const QString& path, const std::string& bytes);

// The pupil's name as a file name: no folder separators.
QString reportFileName(const std::string& pupilName);

// Saving a report for the pupil: the save dialog proposes the name (in the
// last save's folder, default extension "TXT") and confirms replacing a file;
// once a path is confirmed, `confirmed` runs and the bytes are written. A path
// in the data folder is never written; the pupil is told when the file was
// not saved. True when it was.
bool saveReportFile(RunState& run, const UiText& uiText, const std::string& pupilName,
                    const std::function<std::string()>& confirmed);
