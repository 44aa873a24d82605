#include "data/data_store.h"

#include "data/command_line.h"
#include "data/manifest.h"
#include "data/settings.h"
#include "platform/graphics_capability.h"
#include "platform/message_service.h"
#include "platform/open_service.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kAcceptLine = 19;
constexpr int kNoLine = 140;
constexpr int kYesLine = 141;
constexpr int kCannotOpenLine = 752;

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The data folder under the working folder.
QDir dataFolderUnder(const QString& workingFolder)
{
    return QDir(QDir(workingFolder).filePath(QLatin1String(DataStore::kDataFolderName)));
}

} // namespace

DataStore& DataStore::instance()
{
    static DataStore store;
    return store;
}

std::shared_future<QStringList> DataStore::manifestCheckOf(const QString& workingFolder)
{
    const QString folder = withSeparator(dataFolderUnder(workingFolder).absolutePath());
    return std::async(std::launch::async, [folder] { return manifest::damagedFiles(folder); }).share();
}

void DataStore::initialise(const StartOptions& options)
{
    run.startupAborted = false;
    loadedScreenFiles.clear();
    run.programFolder = withSeparator(QDir(options.programFolder).absolutePath());

    const QDir dataFolder = dataFolderUnder(options.workingFolder);
    if (!dataFolder.exists() || !QDir::setCurrent(dataFolder.absolutePath())) {
        messageService().show(QStringLiteral("El programa no funcionará correctamente. Falta la carpeta "
                                             "trazela16_17\\ con los archivos necesrios."));
        run.startupAborted = true;
        return;
    }
    run.dataFolder = withSeparator(dataFolder.absolutePath());
    if (options.checkManifest) {
        // Damaged files are reported like a missing one, in one message
        // however many there are.
        const QStringList damaged =
            options.manifestCheck.valid() ? options.manifestCheck.get() : manifest::damagedFiles(run.dataFolder);
        if (!damaged.isEmpty()) {
            context().reportMissing(manifest::listForMessage(damaged));
            return;
        }
    }

    const SettingsStore defaultSettings;
    run.settings = (options.settings ? *options.settings : defaultSettings).read();
    run.languageCode = run.settings.languageCode;
    run.languageFolder = languageFolderFor(run.languageCode);
    run.nonCastilian = run.languageCode != 0;
    run.animationEnabled = run.settings.animation;
    run.savedAnimation = run.settings.animation;

    applyCommandLine(options.arguments, run);
    if (run.startupAborted)
        return;

    const LoadContext ctx = context();
    if (!uiText.load(ctx, languageFile("textos")))
        return;
    // From here on the platform's own dialogs speak the pupil's language.
    setButtonTexts({uiText[kAcceptLine], uiText[kYesLine], uiText[kNoLine]});
    setCannotOpenText(uiText[kCannotOpenLine]);
    if (!figureSources.load(ctx, QStringLiteral("ilustra"), languageFile("ilustra")))
        return;

    run.worldActive = false;
    for (const char* archive : StartupPictures::kWorldArchives)
        if (!ctx.exists(QLatin1String(archive)))
            run.animationEnabled = false;
    if (graphics::graphicsVersion() < graphics::kWorldMinimumVersion)
        run.animationEnabled = false;

    pictures.load(ctx);

    const QString regionFile = QStringLiteral("puntos3");
    if (!ctx.exists(regionFile)) {
        ctx.say(QStringLiteral("Faltan ficheros"));
        ctx.abort();
        return;
    }
    loaders::loadRegionGrids(ctx, regionFile, regionGrids);

    loaders::loadLongLines(ctx, languageFile("informa_l"), informa_l, 60);
    loaders::loadLongLines(ctx, languageFile("materias_l"), materias_l, 60);
}

std::string uiLine(const DataStore& store, int line)
{
    return std::string(store.uiText.bytes(line));
}
