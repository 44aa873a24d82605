#pragma once

#include "university/degree_screen.h"

#include "data/data_store.h"
#include "data/map_regions.h"
#include "data/settings.h"
#include "kit/colors.h"
#include "kit/hint_bubble.h"
#include "platform/owner_drawn.h"
#include "platform/print_service.h"
#include "support/controls.h"
#include "support/printed_texts.h"
#include "support/recording_messages.h"
#include "support/recording_open.h"
#include "university/star_map_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QImage>
#include <algorithm>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

inline bool shown(const QWidget* widget)
{
    return !widget->isHidden();
}

// The ink of a part of a widget as painted: dark pixels, and those of them
// that are reddish (maroon or red rather than black or grey).
struct Ink {
    int dark = 0;
    int reddish = 0;
};
inline Ink inkOf(QWidget* widget, const QRect& part)
{
    const QImage image = widget->grab(part).toImage();
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() > 450)
                continue;
            ++ink.dark;
            ink.reddish += c.red() - std::max(c.green(), c.blue()) > 50;
        }
    return ink;
}

// A name shortened for its column: what shows is the whole name's beginning,
// ended after a whole word, then the ellipsis.
inline ::testing::AssertionResult cutAtAWord(const QString& shown, const QString& whole)
{
    const QString kept = shown.trimmed();
    if (!kept.endsWith(QChar(0x2026)))
        return ::testing::AssertionFailure() << "no ellipsis: " << kept.toStdString();
    const QString start = kept.chopped(1);
    if (!whole.startsWith(start) || start.size() >= whole.size())
        return ::testing::AssertionFailure() << kept.toStdString() << " does not begin " << whole.toStdString();
    if (start.back().isLetterOrNumber() && whole.at(start.size()).isLetterOrNumber())
        return ::testing::AssertionFailure() << "cut inside a word: " << kept.toStdString() << " of " << whole.toStdString();
    return ::testing::AssertionSuccess();
}

// Rests the pointer on an item of a list, as the pupil does, and gives the
// text of the hint bubble then shown (empty when none is).
inline QString hintOver(QAbstractItemView* view, const QModelIndex& index)
{
    installHintBubbles();
    view->scrollTo(index);
    QApplication::processEvents();
    const QPoint over = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), over);
    QHelpEvent rest(QEvent::ToolTip, over, view->viewport()->mapToGlobal(over));
    QApplication::sendEvent(view->viewport(), &rest);
    QString text;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* bubble = qobject_cast<TMonHint*>(window); bubble && bubble->isVisible())
            text = bubble->text();
    hideHintBubble();
    return text;
}

// The row of a grid whose first cell reads the text; -1 when none does.
inline int rowReading(const OwnerDrawnGrid* grid, const QString& text)
{
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->cellText(row, 0).trimmed() == text)
            return row;
    return -1;
}

// The screen over the edition compiled in the build folder.
class DegreeScreen : public ::testing::Test {
protected:
    void SetUp() override { start({}); }

    // The screen over the edition, with the program's command line.
    void start(const QStringList& arguments)
    {
        form.reset();
        starMap.reset();
        const SettingsStore settings(config.filePath(QStringLiteral("trazela16_17.ini")));
        store().initialise(
            {arguments, QStringLiteral(TRAZELA_BUILD_FOLDER), QStringLiteral(TRAZELA_BUILD_FOLDER), &settings});
        starMap = std::make_unique<TForm7>(store());
        form = std::make_unique<TForm1>(store());
        ASSERT_FALSE(store().run.startupAborted) << messages.shown.join(QLatin1Char('|')).toStdString();
        form->setStarMap(starMap.get());
    }

    void TearDown() override { QDir::setCurrent(QDir::tempPath()); }

    std::unique_ptr<DataStore> owned_ = std::make_unique<DataStore>();
    DataStore& store() const { return *owned_; }

    QString text(int line) const { return store().uiText[line]; }

    // A control of the screen, found by its objectName.
    template <typename T = QWidget>
    T& ui(const char* name) const
    {
        return control<T>(*form, name);
    }
    bool shown(const char* name) const { return !ui(name).isHidden(); }
    static bool shown(const QWidget* widget) { return ::shown(widget); }

    // The first grid row of a branch list that holds a degree.
    int firstDegreeRow() const
    {
        const std::vector<int>& degrees = form->rowDegree();
        for (size_t row = 0; row < degrees.size(); ++row)
            if (degrees[row] != 0)
                return static_cast<int>(row);
        return -1;
    }

    std::optional<QPoint> pointOf(int community)
    {
        for (int y = 1; y <= 196; ++y)
            for (int x = 1; x <= 281; ++x)
                if (regionAt(store().regionGrids, MapKind::Communities, x, y) == community)
                    return QPoint(x, y);
        return std::nullopt;
    }

    void clickCommunity(int community)
    {
        const std::optional<QPoint> at = pointOf(community);
        ASSERT_TRUE(at) << "community " << community << " is on the map";
        form->mapaMouseMove(at->x(), at->y());
        form->mapaClick();
    }

    // Lists the degrees of the first place that teaches more than `moreThan`.
    int listPlaceTeaching(int moreThan)
    {
        const OwnerDrawnList& places = ui<OwnerDrawnList>("ListComunidad");
        const OwnerDrawnGrid& grid = ui<OwnerDrawnGrid>("GridNotas");
        form->BotMenuUniClick();
        for (int community = 1; community <= 17; ++community) {
            clickCommunity(community);
            for (int row = 0; row < places.count(); ++row) {
                form->ListComunidadClick(row);
                int degrees = 0;
                for (int r = 0; r < grid.rowCount(); ++r)
                    degrees += grid.cellText(r, 0).startsWith(QLatin1Char('<'));
                if (degrees > moreThan)
                    return row;
            }
            form->BotRetrocederClick();
        }
        return -1;
    }

    RecordingMessages messages;
    QTemporaryDir config;
    std::unique_ptr<TForm7> starMap;
    std::unique_ptr<TForm1> form;
};

