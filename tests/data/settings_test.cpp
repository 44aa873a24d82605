#include "data/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(Settings, DefaultsAreCastilianWithAnimation)
{
    QTemporaryDir folder;
    const SettingsRecord record = SettingsStore(folder.filePath("none.ini")).read();
    EXPECT_EQ(record.languageCode, 0);
    EXPECT_TRUE(record.animation);
}

TEST(Settings, WrittenRecordReadsBack)
{
    QTemporaryDir folder;
    const SettingsStore store(folder.filePath("sub/trazela.ini"));
    for (const SettingsRecord record : {SettingsRecord{2, false}, SettingsRecord{3, true}, SettingsRecord{0, false}}) {
        ASSERT_TRUE(store.write(record));
        const SettingsRecord read = store.read();
        EXPECT_EQ(read.languageCode, record.languageCode);
        EXPECT_EQ(read.animation, record.animation);
    }
}

TEST(Settings, UnwritableFileReportsFailure)
{
    QTemporaryDir folder;
    QFile blocker(folder.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(SettingsStore(folder.filePath("file/trazela.ini")).write({1, true}));
}

TEST(Settings, ValuesOutOfRangeReadAsDefaults)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("bad.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nlanguage=7\n");
    file.close();
    EXPECT_EQ(SettingsStore(folder.filePath("bad.ini")).read().languageCode, 0);
}

TEST(Settings, AWriteOverADamagedFileSucceedsAndReadsBack)
{
    const QByteArray damaged[] = {"[General\nlanguage=2\n", "[General]\nlanguage=2\n\"x=1\n", QByteArray(5000, '\0'),
                                  "\xff\xfe[\x01\x02]=\n\n=\\"};
    for (const QByteArray& content : damaged) {
        QTemporaryDir folder;
        const QString path = folder.filePath("trazela.ini");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const SettingsStore store(path);
        ASSERT_TRUE(store.write({3, false}));
        EXPECT_EQ(store.read().languageCode, 3);
        EXPECT_FALSE(store.read().animation);
    }
}

TEST(Settings, SomethingElseInTheFilesPlaceReadsAsDefaultsAndIsNotWritten)
{
    QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString dir = folder.filePath("dir.ini");
    ASSERT_TRUE(QDir().mkpath(dir));
    for (const QString& path : {pipe, dir}) {
        const SettingsStore store(path);
        EXPECT_EQ(store.read().languageCode, 0);
        EXPECT_FALSE(store.write({1, true}));
        EXPECT_FALSE(QFileInfo(path).isFile());
    }
}
