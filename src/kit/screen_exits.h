#pragma once

#include <functional>

class QCloseEvent;
class QuestionAsker;
struct RunState;

// A section screen's links to the rest of the program, filled in by the
// program's wiring (src/app). A screen with hand-overs of its own extends it
// with one entry per hand-over. An empty entry is a screen the program does
// not offer yet.
struct ScreenExits {
    std::function<void()> showMainMenu;
    std::function<void()> showWorld;
    std::function<void()> showAssistant;
    // Asks whether to leave the program and ends it; true when it ends.
    std::function<bool()> leaveProgram;
    // The shared question dialog.
    QuestionAsker* questions = nullptr;
};

enum class BackTarget { Assistant, World, MainMenu };

// Where a section's way back leads: the assistant when it opened the section,
// otherwise the animated world when it is enabled, otherwise the main menu.
BackTarget backTarget(const RunState& run);

// Shows what the way back leads to; a target the program does not offer yet
// falls back to the main menu. The caller hides itself.
void goBack(const ScreenExits& exits, const RunState& run);

// A section's close box: the window closes when start-up was aborted or when
// the pupil confirms leaving the program, and stays otherwise.
void closeSection(QCloseEvent& event, const RunState& run, const ScreenExits& exits);
