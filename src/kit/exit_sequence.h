#pragma once

class QuestionAsker;
class UiText;
struct RunState;

// Asks UiText line 49 ("¿Salir del programa?"). True when the pupil confirmed.
bool confirmLeavingProgram(QuestionAsker& questions, const UiText& texts);

// Ends the program after the pupil confirmed: no further screen logic runs
// (the abort flag is set), a sound still playing stops, and the event loop ends.
// The display mode is never switched on this platform, so there is nothing to
// restore; the tables are released with the process.
void exitProgram(RunState& run);
