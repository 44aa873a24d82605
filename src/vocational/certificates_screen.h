#pragma once

#include "kit/screen_exits.h"
#include "vocational/certificates.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <array>
#include <utility>
#include <vector>

class DataStore;
class OwnerDrawnList;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

// Professional certificates: nine fields of work, a field's families (their
// occupations follow the pointer until a family is clicked), an occupation's
// requirements, hours and description, a family's printout and the
// employment service's page.
class TCertifica : public QWidget {
    Q_OBJECT
public:
    explicit TCertifica(DataStore& store, QWidget* parent = nullptr);

    // Where the screen's ways out lead; set by the program's wiring.
    void setExits(ScreenExits exits) { exits_ = std::move(exits); }
    // Shows the screen at its fields; the help panel and the headings start again.
    void open();

    // Handlers the tests drive.
    void ListSelFpMouseUp(int row);
    void ListTitFPMouseUp(int row);
    void ListFPExpliMouseUp(int row);
    void BotImprimirClick();
    void BotRetrocederFPClick();
    void TimerAyudaTimer();
    void TimerAyuTimer();

    // What the screen shows: the fields, or a field's families with their
    // occupations.
    enum class View { Fields, Families };
    View view() const { return view_; }
    bool hoverFrozen() const { return hoverFrozen_; }
    const std::vector<certificates::Entry>& families() const { return families_; }
    const std::vector<certificates::Entry>& occupations() const { return occupations_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListSelFpMouseMove(int row);
    void ListTitFPMouseMove(int row);
    void BotInternetMouseUp();

    void createControls();
    // Back to the fields; false when they were showing.
    bool backToFields();
    // Where a heading label starts its slide: the right edge of its panel
    // (the occupations' heading further out).
    int headingStart(size_t heading) const;
    // Shows a heading panel; one that was hidden slides its heading in anew.
    void showHeading(size_t heading);

    QFrame* PanelSelTit0;
    QLabel* LabelTit1;
    OwnerDrawnList* ListSelFp;
    QFrame* PanelSelTit1;
    QLabel* LabelTit2;
    QListWidget* ListTitFP;
    QFrame* PanelSelTit2;
    QLabel* LabelTit3;
    QListWidget* ListFPExpli;
    QFrame* PanelResul;
    QLabel* LabelTitulo;
    QLabel* LabelReq;
    QLabel* LabelRequisitos;
    QLabel* LabelHor;
    QLabel* LabelHoras;
    QLabel* LabelNota; // the hours are illustrative
    QLabel* LabelDes;
    QPushButton* BotRetrocederFP;
    QPushButton* BotImprimir;
    QPushButton* BotInternet;
    QFrame* PanelAyuda;
    QLabel* chica;
    std::array<QLabel*, 7> LabelAyu{}; // LabelAyu1..LabelAyu7
    QTimer* TimerAyuda;
    QTimer* TimerAyu;

    DataStore& store_;
    ScreenExits exits_;
    View view_ = View::Fields;
    std::vector<certificates::Field> fields_;
    std::vector<certificates::Entry> families_;
    std::vector<certificates::Entry> occupations_;
    int lastFamily_ = -1;
    bool hoverFrozen_ = false;
    int step_ = 0;
    QList<QImage> frames_;
    // The three heading panels with their sliding labels, step by step.
    std::array<std::pair<QFrame*, QLabel*>, 3> headings_{};
};
