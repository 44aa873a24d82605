#include "kit/exit_sequence.h"

#include "data/run_state.h"
#include "data/ui_text.h"
#include "kit/question_asker.h"
#include "platform/sound_service.h"

#include <QCoreApplication>

namespace {
constexpr int kLeaveProgramLine = 49;
}

bool confirmLeavingProgram(QuestionAsker& questions, const UiText& texts)
{
    return questions.confirm(texts[kLeaveProgramLine]);
}

void exitProgram(RunState& run)
{
    run.startupAborted = true;
    soundService().stop();
    QCoreApplication::quit();
}
