#include <QLibrary>
#include <gtest/gtest.h>

// The program finds its sound player through these two entry points.
TEST(SoundModule, ExportsThePlayerEntryPoints)
{
    QLibrary module(QStringLiteral(SOUND_MODULE));
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    EXPECT_NE(module.resolve("trazelaSoundPlay"), nullptr);
    auto stop = reinterpret_cast<void (*)()>(module.resolve("trazelaSoundStop"));
    ASSERT_NE(stop, nullptr);
    stop(); // nothing playing: nothing to stop
}
