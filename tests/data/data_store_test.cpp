#include "data/data_store.h"

#include "data/screen_files.h"
#include "data/settings.h"
#include "support/recording_messages.h"
#include "support/synthetic_edition.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include <sys/stat.h>

namespace {

class DataStoreStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeSyntheticEdition(dataFolder());
    }
    void TearDown() override { QDir::setCurrent(previousFolder); }

    QString dataFolder() const { return working.filePath("trazela16_17"); }
    QString dataFile(const QString& name) const { return QDir(dataFolder()).filePath(name); }

    DataStore& start(const QStringList& arguments = {})
    {
        owned = std::make_unique<DataStore>();
        owned->initialise({arguments, working.path(), working.path(), &settings});
        return *owned;
    }

    void useLanguageFolder(const QString& name, const QString& firstText)
    {
        QDir(dataFolder()).mkpath(name);
        QFile source(dataFile("cas/textos"));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.readAll();
        bytes.replace(0, bytes.indexOf('\r'), firstText.toLatin1());
        QFile target(dataFile(name + "/textos"));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(bytes);
        ASSERT_TRUE(QFile::copy(dataFile("cas/ilustra"), dataFile(name + "/ilustra")));
    }

    QString previousFolder = QDir::currentPath();
    QTemporaryDir working;
    QTemporaryDir settingsFolder;
    SettingsStore settings{settingsFolder.filePath("trazela.ini")};
    RecordingMessages messages;
    std::unique_ptr<DataStore> owned;
};

} // namespace

TEST_F(DataStoreStart, CompleteFolderStartsAndEveryTableLoads)
{
    DataStore& store = start();
    EXPECT_FALSE(store.run.startupAborted);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join('\n').toStdString();
    EXPECT_EQ(QDir::currentPath(), QDir(dataFolder()).absolutePath());
    EXPECT_EQ(store.run.languageFolder, "cas/");
    EXPECT_FALSE(store.run.nonCastilian);
    EXPECT_TRUE(store.run.savedAnimation);
    EXPECT_FALSE(store.run.animationEnabled); // no display able to show the world here
    EXPECT_EQ(store.uiText.count(), UiText::kEditionLines);
    EXPECT_EQ(store.pictures.mapa().size(), QSize(281, 196));
    EXPECT_FALSE(store.pictures.marcodRight().isNull());
    EXPECT_EQ(store.regionGrids.communities.at(1, 1), 0);
    EXPECT_EQ(store.regionGrids.communities.at(1, 2), 1);
    EXPECT_EQ(store.informa_l.count, 400);

    screen_files::loadAll(store);
    EXPECT_FALSE(store.run.startupAborted);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join('\n').toStdString();
    EXPECT_EQ(store.carreran.count, 350);
    EXPECT_EQ(store.lu[4].count, 1100);
    EXPECT_EQ(store.lugar.count, 137);
    EXPECT_EQ(store.dobles.count, 137);
    EXPECT_EQ(store.asignafp.groupCount, 170);
    EXPECT_EQ(store.asignagm.groupCount, 156);
    EXPECT_EQ(store.asignaba.groupCount, 43);
    EXPECT_EQ(store.fpFamilies.count, 25);
    EXPECT_EQ(store.itinerar[1].size(), 54u);
    EXPECT_EQ(store.comarcas.count, 60);
    EXPECT_EQ(store.altNames.size(), 351u);
}

TEST_F(DataStoreStart, MissingDataFolderStopsTheStart)
{
    QDir(dataFolder()).removeRecursively();
    DataStore& store = start();
    EXPECT_TRUE(store.run.startupAborted);
    EXPECT_EQ(messages.shown, QStringList{QString::fromUtf8("El programa no funcionará correctamente. Falta la carpeta "
                                                            "trazela16_17\\ con los archivos necesrios.")});
    EXPECT_EQ(store.uiText.count(), 0);
}

TEST_F(DataStoreStart, StoredLanguageChoosesTheTexts)
{
    useLanguageFolder("galego", "Galego");
    ASSERT_TRUE(settings.write({2, false}));
    DataStore& store = start();
    EXPECT_EQ(store.uiText.path(), "galego/textos");
    EXPECT_EQ(store.uiText.bytes(1), "Galego");
    EXPECT_TRUE(store.run.nonCastilian);
    EXPECT_FALSE(store.run.savedAnimation);
}

TEST_F(DataStoreStart, CommandLineLanguageLeavesTheSettingsAlone)
{
    useLanguageFolder("galego", "Galego");
    DataStore& store = start({"N", "2"});
    EXPECT_EQ(store.uiText.bytes(1), "Galego");
    EXPECT_EQ(store.run.languageCode, 0);
    EXPECT_EQ(store.run.settings.languageCode, 0);
    EXPECT_TRUE(store.run.savedAnimation);
    EXPECT_FALSE(store.run.animationEnabled);
}

TEST_F(DataStoreStart, MissingPicturesAreReportedAndLaterPicturesStillLoad)
{
    QFile::remove(dataFile("mapac"));
    QFile::remove(dataFile("heli.bmp"));
    QFile::remove(dataFile("imagen"));
    DataStore& store = start();
    EXPECT_TRUE(store.run.startupAborted);
    EXPECT_EQ(messages.shown,
              (QStringList{"Faltan ficheros (heli.bmp). Vuelva a instalar el programa", "Faltan ficheros",
                           "Faltan ficheros (imagen). Vuelva a instalar el programa"}));
    EXPECT_FALSE(store.pictures.mapam().isNull());
    EXPECT_FALSE(store.pictures.marcoar().isNull());
}

TEST_F(DataStoreStart, PicturesOfEveryFormatDecodeWhateverTheirNames)
{
    // The format comes from the first bytes, not from the name.
    for (const char* format : {"BMP", "PNG", "JPEG", "GIF"}) {
        if (!QImageWriter::supportedImageFormats().contains(QByteArray(format).toLower()))
            continue; // no writer for it here; the program only reads
        for (const char* file : {"parte", "suelo"}) {
            QImage picture(20, 30, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            ASSERT_TRUE(picture.save(dataFile(file), format)) << format;
        }
        messages.shown.clear();
        DataStore& store = start();
        EXPECT_FALSE(store.run.startupAborted) << format << messages.shown.join('|').toStdString();
        EXPECT_EQ(store.pictures.parte().size(), QSize(20, 30)) << format;
        EXPECT_EQ(store.pictures.suelo().size(), QSize(20, 30)) << format;
    }
}

TEST_F(DataStoreStart, UnreadablePictureAbortsLikeAMissingOne)
{
    QFile damaged(dataFile("suelo"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a picture");
    damaged.close();
    EXPECT_TRUE(start().run.startupAborted);
    EXPECT_EQ(messages.shown, QStringList{"Faltan ficheros (suelo). Vuelva a instalar el programa"})
        << "a start that ends is never silent";
}

TEST_F(DataStoreStart, MissingRegionFileStopsBeforeTheLongLineTables)
{
    QFile::remove(dataFile("puntos3"));
    DataStore& store = start();
    EXPECT_TRUE(store.run.startupAborted);
    EXPECT_EQ(messages.shown, QStringList{"Faltan ficheros"});
    EXPECT_EQ(store.informa_l.count, 0);
}

TEST_F(DataStoreStart, ShortRegionFileIsReported)
{
    QFile file(dataFile("puntos3"));
    ASSERT_TRUE(file.resize(1000));
    EXPECT_TRUE(start().run.startupAborted);
    EXPECT_EQ(messages.shown, QStringList{"Faltan ficheros (puntos3). Vuelva a instalar el programa"});
}

TEST_F(DataStoreStart, MissingTextsStopBeforeThePictures)
{
    QFile::remove(dataFile("cas/textos"));
    DataStore& store = start();
    EXPECT_TRUE(store.run.startupAborted);
    EXPECT_EQ(messages.shown, QStringList{"Faltan ficheros (cas/textos). Vuelva a instalar el programa"});
    EXPECT_TRUE(store.pictures.chica.isNull());
}

TEST_F(DataStoreStart, APipeOrAFolderInAFilesPlaceReadsAsMissingWithoutWaiting)
{
    struct Case {
        const char* file;
        bool pipe; // else a folder
    };
    for (const Case c : {Case{"cas/textos", true}, Case{"suelo", true}, Case{"chica.bmp", false}, Case{"datcarn", true},
                         Case{"cas/carreran", false}, Case{"rotulon.bmp", true}}) {
        const QString path = dataFile(c.file);
        const QString kept = path + ".kept";
        ASSERT_TRUE(QFile::rename(path, kept));
        if (c.pipe) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            ASSERT_TRUE(QDir().mkdir(path));
        }
        messages.shown.clear();
        DataStore& store = start();
        if (!store.run.startupAborted)
            screen_files::loadAll(store);
        EXPECT_TRUE(store.run.startupAborted) << c.file;
        EXPECT_EQ(messages.shown, QStringList{QStringLiteral("Faltan ficheros (%1). Vuelva a instalar el programa")
                                                  .arg(QLatin1String(c.file))})
            << c.file;
        ASSERT_TRUE(QFile::remove(path) || QDir().rmdir(path));
        ASSERT_TRUE(QFile::rename(kept, path));
    }
}
