/*
 * Checks where the way back from a screen leads and when a section window may close. backTarget
 * picks a target from two flags of RunState, and goBack calls the matching exit of a ScreenExits,
 * falling back to the main menu when that exit is not set. closeSection accepts or refuses a
 * QCloseEvent after asking the leaveProgram exit, unless the run has already ended.
 */
#include "kit/screen_exits.h"

#include "data/run_state.h"

#include <QCloseEvent>
#include <gtest/gtest.h>
#include <string>

namespace {

// Exits that record which one was taken; `offered` says which the program has.
struct RecordedExits {
    // Leaving showWorld or showAssistant unset stands for an exit the program does not offer,
    // while showMainMenu is always set.
    explicit RecordedExits(bool withWorld, bool withAssistant)
    {
        exits.showMainMenu = [this] { taken += "menu;"; };
        if (withWorld)
            exits.showWorld = [this] { taken += "world;"; };
        if (withAssistant)
            exits.showAssistant = [this] { taken += "assistant;"; };
    }
    ScreenExits exits;
    std::string taken;
};

} // namespace

TEST(ScreenExits, TheWayBackLeadsToTheAssistantTheWorldOrTheMenu)
{
    struct Case {
        bool assistantActive;
        bool animationEnabled;
        bool worldOffered;
        bool assistantOffered;
        BackTarget target;
        const char* taken;
    };
    // An active assistant wins whatever the animation flag is; otherwise animation chooses the
    // world; otherwise the main menu is the target.
    const Case cases[] = {
        {false, false, true, true, BackTarget::MainMenu, "menu;"},
        {false, true, true, true, BackTarget::World, "world;"},
        {true, true, true, true, BackTarget::Assistant, "assistant;"},
        {true, false, true, true, BackTarget::Assistant, "assistant;"},
        // A target the program does not offer yet falls back to the main menu.
        {false, true, false, false, BackTarget::World, "menu;"},
        {true, false, false, false, BackTarget::Assistant, "menu;"},
    };
    for (const Case& c : cases) {
        RunState run;
        run.assistantActive = c.assistantActive;
        run.animationEnabled = c.animationEnabled;
        // backTarget depends only on the run flags, so it names the world or assistant even when
        // goBack must fall back to the menu.
        EXPECT_EQ(backTarget(run), c.target);
        RecordedExits recorded(c.worldOffered, c.assistantOffered);
        goBack(recorded.exits, run);
        EXPECT_EQ(recorded.taken, c.taken) << c.assistantActive << c.animationEnabled << c.worldOffered;
    }
}

TEST(ScreenExits, ASectionClosesOnlyWhenTheProgramEnds)
{
    RunState run;
    ScreenExits exits;
    int asked = 0;
    bool confirm = false;
    exits.leaveProgram = [&] {
        ++asked;
        return confirm;
    };

    // A QCloseEvent starts out accepted, so a refused close shows that closeSection ignored the
    // event itself.
    QCloseEvent refused;
    closeSection(refused, run, exits);
    EXPECT_FALSE(refused.isAccepted());

    confirm = true;
    QCloseEvent confirmed;
    closeSection(confirmed, run, exits);
    EXPECT_TRUE(confirmed.isAccepted());
    // Both closes asked the leave exit once each, whatever the answer was.
    EXPECT_EQ(asked, 2);

    run.startupAborted = true;
    QCloseEvent afterAbort;
    closeSection(afterAbort, run, exits);
    EXPECT_TRUE(afterAbort.isAccepted());
    // Once startupAborted is set, the close is accepted without calling leaveProgram again.
    EXPECT_EQ(asked, 2) << "nothing is asked once the program ends";

    run.startupAborted = false;
    QCloseEvent withoutWayOut;
    // With no leaveProgram exit at all the close is refused.
    closeSection(withoutWayOut, run, ScreenExits());
    EXPECT_FALSE(withoutWayOut.isAccepted());
}
