#pragma once

#include "kit/screen_exits.h"
#include "statistics/fp_statistics.h"

#include <QWidget>
#include <functional>

class DataStore;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;
class StatisticsChart;

// Four bar charts about the higher grade of vocational training and jobs: the
// centres that teach each title, the families' share of pupils, their workers,
// and pupils against jobs by family. The highlighted bar grows in when a view
// opens.
class TEstadisticas : public QWidget {
    Q_OBJECT
public:
    struct Exits : ScreenExits {
        // Back to the higher-grade screen that opened the statistics.
        std::function<void()> showHigherGrade;
    };

    explicit TEstadisticas(DataStore& store, QWidget* parent = nullptr);

    void setExits(Exits exits) { exits_ = std::move(exits); }

    // The views, each opened for the title and family of the higher-grade screen.
    void labelEstad1Click(int title);
    void labelEstad3Click(int family, bool jobs);
    void labelEstad4Click(int family);

    // The growth of the highlighted bar, a tick of each chart's timer.
    void Timer1Timer();
    void Timer2Timer();

    const fp_statistics::Chart& chart() const { return chart_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ButtonRetroEstaClick();
    void LabelInfo2Click();

    void createControls();
    // Shows the chart just built on its panel, from its scroll position, and
    // starts the highlighted bar's growth.
    void showChart(bool comparison);
    void tick(StatisticsChart* chart, QTimer* timer);
    void reportProblems();

    QPushButton* ButtonRetroEsta;
    QLabel* LabelEst1;
    QLabel* LabelCifras; // the figures are illustrative
    QFrame* PanelEst1;
    StatisticsChart* chart1;
    QScrollBar* ScrollBar1;
    QLabel* LabelEst2;
    QLabel* LabelInfo2;
    QFrame* PanelEst2;
    StatisticsChart* Chart2;
    QScrollBar* ScrollBar2;
    QFrame* Shape1;
    QLabel* LabelVerde;
    QFrame* Shape2;
    QLabel* LabelRojo;
    QLabel* LabelExplica3;
    QLabel* LabelExplica1;
    QLabel* LabelExplica2;
    QTimer* Timer1;
    QTimer* Timer2;

    DataStore& store_;
    Exits exits_;
    fp_statistics::Data data_;
    fp_statistics::Chart chart_;
    int offset_ = 0;
};
