#pragma once

#include "data/data_store.h"
#include "kit/screen_exits.h"
#include "support/bundled_edition.h"
#include "support/controls.h"
#include "support/printed_texts.h"
#include "support/recording_messages.h"
#include "vocational/fp_grade.h"

#include <QDir>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

class FpWhereView;
struct RecordedJob;

// What the FP screen tests share over the bundled edition.

inline bool shown(const QWidget* widget)
{
    return !widget->isHidden();
}

inline bool shown(const QWidget& widget)
{
    return !widget.isHidden();
}

// A screen created over the bundled edition and opened; its way back to the
// main menu is counted.
template <class Screen>
class OpenedScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(store->run.startupAborted);
        form = std::make_unique<Screen>(*store);
        ASSERT_FALSE(store->run.startupAborted) << messages.shown.join('|').toStdString();
        ScreenExits exits;
        exits.showMainMenu = [this] { ++wentBack; };
        form->setExits(exits);
        form->open();
    }
    void TearDown() override
    {
        form.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    RecordingMessages messages;
    QTemporaryDir config;
    std::unique_ptr<DataStore> store = bundledEdition(QStringLiteral(TRAZELA_BUILD_FOLDER));
    std::unique_ptr<Screen> form;
    int wentBack = 0;
};

// The where view an FP screen owns, for what only it tells.
FpWhereView& whereViewOf(QWidget& screen);
// A point of the community on the community map; (0, 0) when it has none.
QPoint communityPoint(const DataStore& store, int community);
// The first community with a centre that teaches the title; 0 for none.
int teachingCommunity(const DataStore& store, const FpGrade& grade, int title);
// The pointer passes over the community on the screen's map "mapa" and clicks it.
void clickCommunity(QWidget& screen, const DataStore& store, int community);
// Whether a printed text starts so.
bool printedLineStarting(const QStringList& printed, const QString& start);
// Where screenshots and printouts go: TRAZELA_GRAB_DIR, else the fallback.
QString grabFolder(const QString& fallback);
