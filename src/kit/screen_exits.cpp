#include "kit/screen_exits.h"

#include "data/run_state.h"

#include <QCloseEvent>

BackTarget backTarget(const RunState& run)
{
    if (run.assistantActive)
        return BackTarget::Assistant;
    return run.animationEnabled ? BackTarget::World : BackTarget::MainMenu;
}

void goBack(const ScreenExits& exits, const RunState& run)
{
    const std::function<void()>* exit = &exits.showMainMenu;
    switch (backTarget(run)) {
    case BackTarget::Assistant:
        exit = &exits.showAssistant;
        break;
    case BackTarget::World:
        exit = &exits.showWorld;
        break;
    case BackTarget::MainMenu:
        break;
    }
    if (!*exit)
        exit = &exits.showMainMenu;
    if (*exit)
        (*exit)();
}

void closeSection(QCloseEvent& event, const RunState& run, const ScreenExits& exits)
{
    if (run.startupAborted || (exits.leaveProgram && exits.leaveProgram()))
        event.accept();
    else
        event.ignore();
}
