#include "app/splash_window.h"
#include "app/startup.h"
#include "app/screen_table.h"

#include "data/data_store.h"
#include "platform/message_service.h"
#include "support/controls.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class Startup : public ::testing::Test {
protected:
    // A screen whose tables record the splash progress they load under and,
    // when asked to, fail like a loader with a missing file.
    ScreenEntry screen(const char* name, int group, int progress = 0, bool fails = false, bool animatedOnly = false)
    {
        return {name, group, progress, animatedOnly, {}, {}, [this, name, fails](DataStore& store) {
                    progressSeen.emplace_back(name, control<QProgressBar>(splash, "ProgressBar1").value());
                    if (fails)
                        store.run.startupAborted = true;
                }};
    }

    DataStore store;
    TBienvenida splash{QImage()};
    std::vector<std::pair<std::string, int>> progressSeen;
};

} // namespace

TEST_F(Startup, FailureInAGroupFinishesThatGroupAndStopsBeforeTheNext)
{
    TableLoading loading(store, &splash);
    const bool completed = loading.loadAll({
        screen("Tform0", 0),
        screen("TForm6", 1, 10),
        screen("TForm7", 1),
        screen("TForm1", 2, 20, true),
        screen("TForm8", 2),
        screen("TFormCon", 3, 30),
    });
    EXPECT_FALSE(completed);
    EXPECT_EQ(loading.loaded(), (std::vector<const char*>{"Tform0", "TForm6", "TForm7", "TForm1", "TForm8"}));
    EXPECT_EQ(control<QProgressBar>(splash, "ProgressBar1").value(), 20);
}

TEST_F(Startup, ProgressIsSetBeforeTheMarkedScreens)
{
    TableLoading loading(store, &splash);
    EXPECT_TRUE(loading.loadAll({screen("TForm6", 1, 10), screen("TEstadisticas", 1), screen("TForm5", 4, 40),
                                 screen("TForm3", 4, 50), screen("TFlomce", 7), screen("TFormCat", 7, 100)}));
    EXPECT_EQ(progressSeen, (std::vector<std::pair<std::string, int>>{
                                {"TForm6", 10}, {"TEstadisticas", 10}, {"TForm5", 40}, {"TForm3", 50},
                                {"TFlomce", 50}, {"TFormCat", 100}}));
}

TEST_F(Startup, TheWorldsTablesLoadOnlyWithAnimation)
{
    for (const bool animated : {true, false}) {
        store.run.animationEnabled = animated;
        TableLoading loading(store, &splash);
        ASSERT_TRUE(loading.loadAll({screen("Tform9", 0, 0, false, true), screen("Tform0", 0)}));
        EXPECT_EQ(loading.loaded().size(), animated ? 2u : 1u);
    }
}

// Records each message with whether it was shown on the GUI thread.
struct ThreadCheckingMessages final : MessageService {
    void show(const QString& text) override { shown.emplace_back(text, QThread::currentThread() == qApp->thread()); }
    std::vector<std::pair<QString, bool>> shown;
};

TEST_F(Startup, LoadingAsideShowsProgressAndMessagesOnTheGuiThreadAndStopsAtAFailingGroup)
{
    ThreadCheckingMessages messages;
    MessageService* before = setMessageService(&messages);
    bool loaderAside = false;
    auto failing = screen("TForm1", 2, 20, true);
    failing.load = [&](DataStore& store) {
        loaderAside = QThread::currentThread() != qApp->thread();
        messageService().show(QStringLiteral("mal 9"));
        store.run.startupAborted = true;
    };
    TableLoading loading(store, &splash);
    // Work done alongside runs here, its messages shown at once, before the
    // loader's, which waits for this thread's event loop.
    EXPECT_FALSE(loading.loadAllAside({screen("TForm6", 1, 10), failing, screen("TForm8", 2), screen("TFormCon", 3, 30)},
                                      [] { messageService().show(QStringLiteral("alongside")); }));
    setMessageService(before);
    EXPECT_TRUE(loaderAside);
    EXPECT_EQ(messages.shown, (std::vector<std::pair<QString, bool>>{{QStringLiteral("alongside"), true},
                                                                      {QStringLiteral("mal 9"), true}}));
    EXPECT_EQ(loading.loaded(), (std::vector<const char*>{"TForm6", "TForm1", "TForm8"}));
    EXPECT_EQ(control<QProgressBar>(splash, "ProgressBar1").value(), 20) << "the progress reached the splash";
}

TEST(Splash, ShowsTheTitleOnThePanelColour)
{
    TBienvenida splash{QImage(52, 120, QImage::Format_RGB32)};
    EXPECT_EQ(splash.size(), QSize(354, 154));
    EXPECT_EQ(control<QLabel>(splash, "Label1").text(), "Trazela 2016/17");
    EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(249, 209, 183));
    EXPECT_EQ(control<QProgressBar>(splash, "ProgressBar1").maximum(), 100);
}

TEST_F(Startup, WithoutTheWorldsScreenAnimationIsUnavailable)
{
    // A default start on a real display: archives present, animation on.
    RunState& run = store.run;
    run.animationEnabled = true;
    settleAnimation(run, programScreens());
    EXPECT_FALSE(run.animationEnabled) << "the main menu is the main window, with its exit button";
    EXPECT_FALSE(run.worldAvailable);

    run.animationEnabled = true;
    settleAnimation(run, {screen("Tform9", 0, 0, false, true), screen("Tform0", 0)});
    EXPECT_TRUE(run.animationEnabled);
    EXPECT_TRUE(run.worldAvailable);
}
