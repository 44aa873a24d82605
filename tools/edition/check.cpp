/*
 * Checks that a data folder can be used: it must be a directory with the expected folder name,
 * every file the program opens must exist, and each record file must have its exact byte size.
 * Then, for each language code, a fresh DataStore is started against the folder with throwaway
 * settings and its screens are loaded, while a CollectedMessages object catches anything that
 * would have been shown. Every result is printed to standard output. The function returns false if
 * any check failed, but it runs all of them first.
 */
#include "check.h"

#include "data/data_store.h"
#include "data/screen_files.h"
#include "data/settings.h"
#include "languages.h"
#include "platform/message_service.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

namespace {

// While an instance lives it is the message service, so loading messages are collected in shown
// rather than displayed. Constructing another instance replaces it, and destroying either one
// clears the service to null.
class CollectedMessages final : public MessageService {
public:
    CollectedMessages() { setMessageService(this); }
    ~CollectedMessages() override { setMessageService(nullptr); }
    void show(const QString& text) override { shown << text; }
    QStringList shown;
};

// Pairs a record file's name with the exact size in bytes that the check demands.
struct RecordFile {
    const char* name;
    qint64 size;
};

constexpr RecordFile kRecordFiles[] = {
    {"datluggs", 457600}, {"datluggm", 457600}, {"datlugbas", 457600}, {"datfps", 20000},
    {"datfpm", 5600},     {"datgrados", 19600}, {"datcarn", 70700},    {"datcarnue", 70700},
    {"datgrub", 3060},    {"puntos3", 714864},
};

// Every file the program opens, beside the record files above.
constexpr const char* kDataFiles[] = {
    "chica.bmp", "parte", "heli.bmp", "mapa", "mapac", "mapam", "suelo", "marcod", "marcoar", "imagen",
    "rotulon.bmp", "segdxg1.DXG", "india.DXG", "motor.wav", "lu1", "lu2", "lu3", "lu4", "lugar",
    "comuint", "dobles", "comarcas", "comarcasm", "grados.txt", "fami_estad.txt",
};
// Each name is looked up once for every entry in kLanguages, with that language's folder prefixed.
constexpr const char* kLanguageFiles[] = {
    "textos", "informa_l", "materias_l", "comunida", "carreran", "carrenue", "carreranb", "otros", "itinerar", "fp",
    "reqfp", "asignafp", "asignaot", "activida", "familias", "cuestion", "cuesgm", "fp2", "asignagm",
    "fpba", "asignaba", "certifica", "certificah", "cualidad", "interes", "materiasp", "profesio",
    "fralargas", "fracortas", "artesplas", "musica", "danza", "dramatico", "master.txt", "selectividad.txt",
    "preinscripcion.txt", "becas.txt", "residencias.txt",
};

// Returns the paths, relative to folder, that are not regular files, so a directory with a
// required name still counts as missing. The list runs in order: record files, data files, then
// each language's files.
QStringList missingFiles(const QDir& folder)
{
    QStringList missing;
    auto need = [&](const QString& path) {
        if (!QFileInfo(folder.filePath(path)).isFile())
            missing << path;
    };
    for (const RecordFile& record : kRecordFiles)
        need(QLatin1String(record.name));
    for (const char* name : kDataFiles)
        need(QLatin1String(name));
    for (const Language& language : kLanguages)
        for (const char* name : kLanguageFiles)
            need(QLatin1String(language.folder) + QLatin1String(name));
    return missing;
}

} // namespace

bool checkDataFolder(const QString& dataFolder)
{
    QTextStream out(stdout);
    const QFileInfo folder(dataFolder);
    // Only the last path component is compared. A path that ends in a separator has an empty file
    // name and is rejected.
    if (folder.fileName() != QLatin1String(DataStore::kDataFolderName) || !folder.isDir()) {
        out << dataFolder << ": not a data folder named " << DataStore::kDataFolderName << '\n';
        return false;
    }
    const QStringList missing = missingFiles(QDir(dataFolder));
    bool ok = missing.isEmpty();
    if (!ok)
        out << "missing files: " << missing.join(QStringLiteral(", ")) << '\n';
    // Only files that exist have their size compared, so a missing file is reported once, in the
    // list above, and not again here.
    for (const RecordFile& record : kRecordFiles) {
        const QFileInfo file(QDir(dataFolder).filePath(QLatin1String(record.name)));
        if (file.exists() && file.size() != record.size) {
            out << record.name << ": " << file.size() << " bytes, expected " << record.size << '\n';
            ok = false;
        }
    }

    // The working directory is saved here and restored after every language, so each run starts
    // from the same directory even if loading changed it.
    const QString home = QDir::currentPath();
    // The temporary directory is deleted when the function returns, so settings written during the
    // checks are not kept.
    QTemporaryDir settingsFolder;
    const SettingsStore settings(settingsFolder.filePath(QStringLiteral("check.ini")));
    for (int code = 0; code < static_cast<int>(kLanguages.size()); ++code) {
        // A new collector for each language keeps one language's messages from failing the next.
        // It is declared before the store, so it outlives the store's destruction.
        CollectedMessages messages;
        auto owned = std::make_unique<DataStore>();
        DataStore& store = *owned;
        // The loop's code is passed as the value of "N", together with the folder's absolute path,
        // the saved working directory and the temporary settings.
        store.initialise({{QStringLiteral("N"), QString::number(code)}, folder.absolutePath(),
                          home, &settings, true});
        if (!store.run.startupAborted)
            screen_files::loadAll(store);
        QDir::setCurrent(home);
        out << kLanguages[static_cast<size_t>(code)].name << ": ";
        // A language passes only with no collected message and no aborted start-up. Otherwise its
        // messages are joined with "; ", or "start-up aborted" is printed if there were none.
        if (messages.shown.isEmpty() && !store.run.startupAborted) {
            out << "every file loads (" << store.uiText.count() << " interface texts)\n";
            continue;
        }
        ok = false;
        out << (messages.shown.isEmpty() ? QStringLiteral("start-up aborted") : messages.shown.join(QStringLiteral("; ")))
            << '\n';
    }
    return ok;
}
