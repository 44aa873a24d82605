#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class QAbstractItemView;
class QWidget;

// Drives a screen through real input events, a step at a time: each step acts
// on one control found by its objectName and names the effect it must have.
namespace ui_steps {

using Action = std::function<void(QWidget& control)>;

struct Step {
    const char* control;
    Action act;
    std::function<bool()> effect;
    const char* effectSays;
};

// A left click at the control's centre (or at a point of it).
Action click();
Action clickAt(QPoint at);
// A left click on a row of a list, table or tree view.
Action clickRow(int row);
// A left click where a row of a list shows in the window, received by the
// widget the pupil sees there: a control covering the row takes it instead.
Action clickRowAsSeen(int row);
// The pointer entering the control and moving over it.
Action hover(QPoint at = QPoint(2, 2));

// Runs the steps in order; a missing control or an effect not seen fails the
// test with the step's description.
void run(QWidget& screen, const std::vector<Step>& steps);

} // namespace ui_steps
