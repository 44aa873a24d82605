#include "statistics/fp_statistics_screen.h"

#include "data/data_store.h"
#include "statistics/statistics_chart.h"
#include "platform/print_service.h"
#include "support/bundled_edition.h"
#include "support/controls.h"
#include "support/fixture_folder.h"
#include "support/recording_messages.h"
#include "support/recording_open.h"
#include "support/ui_steps.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The screen over the edition compiled in the build folder.
class StatisticsScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(store->run.startupAborted) << messages.shown.join('|').toStdString();
        form = std::make_unique<TEstadisticas>(*store);
        TEstadisticas::Exits exits;
        exits.showHigherGrade = [this] { ++wentBack; };
        form->setExits(exits);
    }

    // The listed lines of the compiled catalogue: those before the sports teachings.
    int listedTitles() const
    {
        const int families = static_cast<int>(store->fpFamilyLines.size());
        EXPECT_EQ(store->fpFamilies[families].front(), '!');
        return store->fpFamilyLines.back() - 1;
    }

    void wheel(QWidget* widget, int delta)
    {
        QWheelEvent event(QPointF(10, 10), widget->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    }

    // Saves the screen to TRAZELA_GRAB_FOLDER when it is set.
    void grab(const char* name) const
    {
        if (const QString folder = qEnvironmentVariable("TRAZELA_GRAB_FOLDER"); !folder.isEmpty())
            form->grab().save(folder + QLatin1Char('/') + QLatin1String(name));
    }

    static int ticksUntilStopped(QTimer* timer, const std::function<void()>& tick)
    {
        int ticks = 0;
        while (timer->isActive() && ticks < 100) {
            tick();
            ++ticks;
        }
        return ticks;
    }

    RecordingMessages messages;
    std::unique_ptr<DataStore> store = bundledEdition(QStringLiteral(TRAZELA_BUILD_FOLDER));
    std::unique_ptr<TEstadisticas> form;
    int wentBack = 0;
};

} // namespace

TEST_F(StatisticsScreen, TheCentresViewRunsOverTheCompiledCatalogueWithTheWheelAndTheScrollBar)
{
    QScrollBar& scrollBar1 = control<QScrollBar>(*form, "ScrollBar1");
    StatisticsChart& chart1 = control<StatisticsChart>(*form, "chart1");
    QLabel& labelEst2 = control<QLabel>(*form, "LabelEst2");
    QLabel& labelCifras = control<QLabel>(*form, "LabelCifras");
    QTimer& timer1 = control<QTimer>(*form, "Timer1");
    const int title = 50;
    form->labelEstad1Click(title);
    form->show();
    EXPECT_TRUE(control<QFrame>(*form, "PanelEst1").isVisible());
    EXPECT_FALSE(control<QFrame>(*form, "PanelEst2").isVisible());
    EXPECT_EQ(form->chart().rows.size(), size_t(listedTitles()));
    EXPECT_EQ(scrollBar1.minimum(), 1);
    EXPECT_EQ(scrollBar1.maximum(), listedTitles() - 14);
    EXPECT_EQ(chart1.scrollPosition(), title - 8);
    EXPECT_EQ(control<QLabel>(*form, "LabelEst1").text(), store->uiText[228]);
    EXPECT_TRUE(labelEst2.text().endsWith(store->fp.text(title).trimmed())) << labelEst2.text().toStdString();
    EXPECT_TRUE(labelCifras.isVisible()) << "the edition marks these figures illustrative";
    EXPECT_EQ(labelCifras.text(), store->figureSources.noteFor(FigureDomain::FpStatistics));

    EXPECT_TRUE(timer1.isActive());
    for (int tick = 0; tick < 3; ++tick)
        form->Timer1Timer();
    grab("statistics_centres_growing.png");
    EXPECT_GT(ticksUntilStopped(&timer1, [&] { form->Timer1Timer(); }), 2) << "the bar grows over a few ticks";
    grab("statistics_centres.png");

    struct Turn {
        int delta;
        int position;
    };
    for (const Turn turn : {Turn{-119, title - 8}, Turn{-120, title - 7}, Turn{360, title - 10}}) {
        wheel(&chart1, turn.delta);
        EXPECT_EQ(chart1.scrollPosition(), turn.position) << turn.delta;
        EXPECT_EQ(scrollBar1.value(), turn.position);
    }
    scrollBar1.setFocus();
    QTest::keyClick(&scrollBar1, Qt::Key_End);
    EXPECT_EQ(chart1.scrollPosition(), listedTitles() - 14) << "the last row is the last listed line";

    form->labelEstad1Click(3);
    EXPECT_EQ(chart1.scrollPosition(), 1) << "an early title shows the list from its first line";

    ui_steps::run(*form, {{"ButtonRetroEsta", ui_steps::click(),
                           [&] { return !form->isVisible() && wentBack == 1 && !timer1.isActive(); },
                           "back to the higher grade"}});
}

TEST_F(StatisticsScreen, TheFamilyViewsAndTheComparison)
{
    QTimer& timer1 = control<QTimer>(*form, "Timer1");
    StatisticsChart& chart2 = control<StatisticsChart>(*form, "Chart2");
    QTimer& timer2 = control<QTimer>(*form, "Timer2");
    form->show();
    form->labelEstad3Click(12, false);
    EXPECT_TRUE(control<QLabel>(*form, "LabelEst2").text().startsWith(store->uiText[583]));
    EXPECT_EQ(control<QScrollBar>(*form, "ScrollBar1").maximum(), 12);
    EXPECT_EQ(form->chart().highlighted, 12);
    EXPECT_TRUE(timer1.isActive());
    for (int tick = 0; tick < 4; ++tick)
        form->Timer1Timer();
    grab("statistics_studies_growing.png");
    ticksUntilStopped(&timer1, [&] { form->Timer1Timer(); });
    grab("statistics_studies.png");

    form->labelEstad3Click(12, true);
    EXPECT_TRUE(control<QLabel>(*form, "LabelEst1").text().startsWith(store->uiText[398]));
    EXPECT_EQ(form->chart().highlighted, 1);
    EXPECT_FALSE(timer1.isActive()) << "the workers view does not animate";
    EXPECT_EQ(control<StatisticsChart>(*form, "chart1").scrollPosition(), 1);
    grab("statistics_workers.png");

    form->labelEstad4Click(26);
    EXPECT_TRUE(control<QFrame>(*form, "PanelEst2").isVisible());
    EXPECT_FALSE(control<QFrame>(*form, "PanelEst1").isVisible());
    EXPECT_EQ(control<QScrollBar>(*form, "ScrollBar2").maximum(), 17);
    EXPECT_EQ(chart2.scrollPosition(), 17);
    EXPECT_TRUE(timer2.isActive());
    form->Timer2Timer();
    form->Timer2Timer();
    grab("statistics_comparison_growing.png");
    EXPECT_GT(ticksUntilStopped(&timer2, [&] { form->Timer2Timer(); }), 0) << "still growing after two ticks";
    grab("statistics_comparison.png");
    wheel(&chart2, 240);
    EXPECT_EQ(chart2.scrollPosition(), 15);
    EXPECT_TRUE(messages.shown.isEmpty()) << "the edition's figures are numbers";
}

TEST_F(StatisticsScreen, WorkersAreWrittenWithDotsWhateverTheMachinesLocale)
{
    StatisticsChart& chart1 = control<StatisticsChart>(*form, "chart1");
    QLabel& labelEst1 = control<QLabel>(*form, "LabelEst1");
    const QLocale machine;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    form->show();
    form->labelEstad3Click(1, true);
    RecordingPrintService painted;
    StatisticsChart::paint(painted.startJob(QString(), QPageLayout::Portrait)->painter(), chart1.size(),
                           form->chart(), chart1.scrollPosition(), {}, {});
    QLocale::setDefault(machine);
    ASSERT_EQ(painted.jobs.size(), 1u);
    QStringList figures;
    for (const PrintedItem& item : painted.jobs[0].pages.at(0))
        if (!item.text.isEmpty() && item.text.front().isDigit())
            figures << item.text;
    ASSERT_EQ(figures.size(), 15) << figures.join('|').toStdString();
    EXPECT_EQ(figures.front(), "2.900.000") << "the family with most workers, as the heading writes its total";
    for (const QString& figure : figures)
        EXPECT_FALSE(figure.contains(QLatin1Char(','))) << figure.toStdString();
    EXPECT_TRUE(labelEst1.text().endsWith(QStringLiteral(": 16.400.000"))) << labelEst1.text().toStdString();
}

TEST_F(StatisticsScreen, MoreInformationOpensTheJobsObservatoryAndUnderlinesUnderThePointer)
{
    RecordingOpenService opened;
    form->labelEstad3Click(1, false);
    form->show();
    ui_steps::run(*form, {
                             {"LabelInfo2", ui_steps::hover(),
                              [&] { return control<QLabel>(*form, "LabelInfo2").font().underline(); },
                              "underlined under the pointer"},
                             {"LabelInfo2", ui_steps::click(),
                              [&] {
                                  return opened.opened.size() == 1 &&
                                         opened.opened[0].path() == "/educa/incual/ice_obsProfesional.html";
                              },
                              "the observatory page"},
                         });
}

TEST_F(StatisticsScreen, WithNothingToOpenThePageWithThePupilIsToldSo)
{
    RecordingOpenService opener;
    opener.fails = true;
    form->labelEstad3Click(1, false);
    form->show();
    ui_steps::run(*form, {{"LabelInfo2", ui_steps::click(), [&] { return messages.shown.size() == 1; }, "a message"}});
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(messages.shown.front(), store->uiText[752] + QLatin1Char('\r') + opener.opened.front().toString());
    EXPECT_TRUE(store->uiText[752].startsWith(QStringLiteral("No se ha podido abrir."))) << "in the pupil's language";
}

TEST_F(StatisticsScreen, OfficialFiguresNeedNoNote)
{
    FixtureFolder folder;
    folder.writeLines("ilustra", {"1", "1", "0", "1", "1"});
    folder.writeLines("cas/ilustra", {"Cifras orientativas, no oficiales"});
    ASSERT_TRUE(store->figureSources.load(folder.context(), "ilustra", "cas/ilustra"));
    TEstadisticas official(*store);
    official.labelEstad3Click(1, false);
    official.show();
    EXPECT_FALSE(control<QLabel>(official, "LabelCifras").isVisible());
    EXPECT_TRUE(control<QLabel>(*form, "LabelCifras").text().startsWith(QStringLiteral("Cifras")))
        << "the edition's own marks them";
}
