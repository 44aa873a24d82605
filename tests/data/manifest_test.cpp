#include "data/manifest.h"

#include "data/data_store.h"
#include "data/settings.h"
#include "support/fixture_folder.h"
#include "support/recording_messages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include <sys/stat.h>

namespace {

const QString kBundled = QStringLiteral(TRAZELA_BUILD_FOLDER "/trazela16_17");

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A copy of the bundled edition, started with its manifest checked.
class BundledCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString& file : filesBelow(kBundled)) {
            QDir(data()).mkpath(QFileInfo(file).path());
            ASSERT_TRUE(QFile::copy(QDir(kBundled).filePath(file), QDir(data()).filePath(file))) << file.toStdString();
        }
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QString data() const { return working.filePath(QStringLiteral("trazela16_17")); }
    QString file(const QString& name) const { return QDir(data()).filePath(name); }

    // With `early`, the check runs on another thread before the start, as the program runs it.
    DataStore& start(bool early = false)
    {
        messages.shown.clear();
        store = std::make_unique<DataStore>();
        store->initialise({{}, working.path(), working.path(), &settings, true,
                           early ? DataStore::manifestCheckOf(working.path()) : std::shared_future<QStringList>()});
        return *store;
    }

    QString previous = QDir::currentPath();
    QTemporaryDir working;
    QTemporaryDir config;
    SettingsStore settings{config.filePath(QStringLiteral("t.ini"))};
    RecordingMessages messages;
    std::unique_ptr<DataStore> store;
};

} // namespace

TEST(Manifest, FormatReadsBackAndMalformedLinesAreRejected)
{
    const std::vector<manifest::Entry> entries = {manifest::entryFor("cas/textos", "abc"),
                                                  manifest::entryFor("pdf/a b.pdf", "")};
    const auto parsed = manifest::parse(manifest::format(entries));
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 2u);
    EXPECT_EQ((*parsed)[1].path, "pdf/a b.pdf");
    EXPECT_EQ((*parsed)[0].size, 3);
    EXPECT_EQ((*parsed)[0].hash, manifest::hash("abc"));
    for (const char* bad : {"3 0123456789abcdef", "x 0123456789abcdef f", "3 0123456789abcde f", "-3 0123456789abcdef f",
                            "3 0123456789abcdef ../f", "3 0123456789abcdef /etc/f", "3  0123456789abcdef f"})
        EXPECT_FALSE(manifest::parse(bad)) << bad;
}

TEST_F(BundledCopy, AnIntactEditionStartsAndItsManifestListsEveryFile)
{
    EXPECT_FALSE(start().run.startupAborted) << messages.shown.join('|').toStdString();
    EXPECT_TRUE(messages.shown.isEmpty());
    const auto listed = manifest::parse(fileBytes(file(manifest::kFileName)));
    ASSERT_TRUE(listed);
    QStringList paths;
    for (const manifest::Entry& entry : *listed)
        paths << entry.path;
    QStringList files = filesBelow(data());
    files.removeOne(QLatin1String(manifest::kFileName));
    EXPECT_EQ(paths, files);
}

TEST_F(BundledCopy, ManyDamagedFilesGiveOneMessage)
{
    for (const char* name : {"lu1", "lu2", "lu3", "lu4", "lugar"})
        writeFile(file(QLatin1String(name)), "x");
    for (const bool early : {false, true}) {
        EXPECT_TRUE(start(early).run.startupAborted);
        EXPECT_EQ(messages.shown, QStringList{"Faltan ficheros (lu1, lu2, lu3 y 2 más). Vuelva a instalar el programa"});
    }
}

TEST_F(BundledCopy, EachDamagedFileIsNamedAndStopsTheStart)
{
    struct Damage {
        const char* file;
        std::function<void(const QString& path)> apply;
    };
    const Damage damages[] = {
        {"datcarn", [](const QString& p) { // same size, other bytes
             QByteArray bytes = fileBytes(p);
             for (char& byte : bytes)
                 byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
             writeFile(p, bytes);
         }},
        {"cas/carreran", [](const QString& p) { writeFile(p, fileBytes(p).chopped(37)); }},
        {"cas/textos", [](const QString& p) { writeFile(p, QString::fromLatin1(fileBytes(p)).toUtf8()); }},
        {"lugar", [](const QString& p) { writeFile(p, fileBytes(p) + QByteArray(4 << 20, ' ')); }},
        {"dobles", [](const QString& p) { // lines shifted, same size
             QByteArray bytes = fileBytes(p);
             writeFile(p, bytes.right(1) + bytes.chopped(1));
         }},
        {"rotulon.bmp", [](const QString& p) {
             QFile::remove(p);
             ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
         }},
        {"imagen", [](const QString& p) { QFile::remove(p); }},
        {"manifest", [](const QString& p) { writeFile(p, fileBytes(p).replace(' ', '\t')); }},
    };
    for (const Damage& damage : damages) {
        const QString name = QLatin1String(damage.file);
        const QByteArray original = fileBytes(file(name));
        damage.apply(file(name));
        EXPECT_TRUE(start().run.startupAborted) << damage.file;
        EXPECT_EQ(messages.shown, QStringList{"Faltan ficheros (" + name + "). Vuelva a instalar el programa"})
            << damage.file;
        QFile::remove(file(name));
        writeFile(file(name), original);
    }
    EXPECT_FALSE(start().run.startupAborted) << "every file restored";
}
