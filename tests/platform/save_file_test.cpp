/*
 * Checks save_file::write. A successful write leaves exactly the given bytes and no temporary
 * file. A write that fails, because its folder is missing or the disk is made to refuse writes,
 * leaves the folder and any old file untouched.
 */
#include "platform/save_file.h"

#include "support/failing_disk.h"
#include "support/fixture_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entries(const QString& folder)
{
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // would still show.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(SaveFile, WritesTheWholeFileAndReplacesAnOldOne)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.TXT"));
    const QByteArray large(200000, 'x'); // past the toolkit's write buffer
    // Each write replaces the previous content, ending with an empty file, which must also come
    // out exact.
    for (const QByteArray& bytes : {QByteArray("first\r\n"), large, QByteArray()}) {
        ASSERT_TRUE(save_file::write(path, bytes));
        EXPECT_EQ(fileBytes(path), bytes);
    }
    EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("report.TXT")}) << "no temporary file is left";
    EXPECT_FALSE(save_file::write(folder.filePath(QStringLiteral("missing/report.TXT")), "x"));
}

TEST(SaveFile, OnADiskThatRefusesWritesItFailsAndLeavesTheOldFileAsItWas)
{
    // Small and large files fail at different steps: a small one when the
    // toolkit flushes its buffer, a large one in the write itself.
    const QByteArray small = "[General]\nlanguage=3\nanimation=true\n";
    const QByteArray large(100000, 'y');
    // The body runs once for each kind of failing disk; fail() switches the disk to refusing
    // writes only after the old file exists.
    FailingDisk::forEachKind([&](FailingDisk::Kind kind, FailingDisk& disk) {
        SCOPED_TRACE(FailingDisk::name(kind));
        const QString old = QDir(disk.folder()).filePath(QStringLiteral("old.TXT"));
        ASSERT_TRUE(writeFile(old, "the old report\r\n"));
        ASSERT_TRUE(disk.fail());
        // The listing is taken after the switch, so any file that a failed write creates or leaves
        // behind shows as a difference.
        const QStringList before = entries(disk.folder());
        for (const QByteArray& bytes : {small, large}) {
            EXPECT_FALSE(save_file::write(old, bytes)) << bytes.size();
            EXPECT_EQ(fileBytes(old), "the old report\r\n") << bytes.size();
            EXPECT_FALSE(save_file::write(QDir(disk.folder()).filePath(QStringLiteral("new.TXT")), bytes))
                << bytes.size();
            EXPECT_EQ(entries(disk.folder()), before) << "no new or temporary file is left";
        }
    });
}
