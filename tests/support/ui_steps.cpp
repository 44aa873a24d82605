#include "support/ui_steps.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace ui_steps {

Action click()
{
    return [](QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center()); };
}

Action clickAt(QPoint at)
{
    return [at](QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton, {}, at); };
}

Action clickRow(int row)
{
    return [row](QWidget& control) {
        auto* view = qobject_cast<QAbstractItemView*>(&control);
        ASSERT_NE(view, nullptr) << control.objectName().toStdString() << " is no item view";
        QModelIndex index = view->model()->index(row, 0);
        if (auto* tree = qobject_cast<QTreeWidget*>(view))
            index = tree->model()->index(row, 0);
        ASSERT_TRUE(index.isValid()) << "row " << row << " of " << control.objectName().toStdString();
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    };
}

Action clickRowAsSeen(int row)
{
    return [row](QWidget& control) {
        auto* view = qobject_cast<QAbstractItemView*>(&control);
        ASSERT_NE(view, nullptr) << control.objectName().toStdString() << " is no item view";
        const QModelIndex index = view->model()->index(row, 0);
        ASSERT_TRUE(index.isValid()) << "row " << row << " of " << control.objectName().toStdString();
        view->scrollTo(index);
        QWidget* window = view->window();
        const QPoint at = view->viewport()->mapTo(window, view->visualRect(index).center());
        QWidget* seen = window->childAt(at);
        ASSERT_NE(seen, nullptr);
        QTest::mouseClick(seen, Qt::LeftButton, {}, seen->mapFrom(window, at));
    };
}

Action hover(QPoint at)
{
    return [at](QWidget& control) {
        QEnterEvent enter(at, control.mapTo(control.window(), at), control.mapToGlobal(at));
        QApplication::sendEvent(&control, &enter);
        QMouseEvent move(QEvent::MouseMove, at, control.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&control, &move);
    };
}

void run(QWidget& screen, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        auto* control = screen.findChild<QWidget*>(QLatin1String(step.control));
        ASSERT_NE(control, nullptr) << "no control named " << step.control;
        // Layouts and geometry settle as they would between a person's actions.
        QApplication::processEvents();
        step.act(*control);
        EXPECT_TRUE(step.effect()) << step.control << ": " << step.effectSays;
    }
}

} // namespace ui_steps
