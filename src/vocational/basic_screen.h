#pragma once

#include "kit/screen_exits.h"
#include "vocational/basic_fp.h"
#include "vocational/fp_grade.h"

#include <QWidget>
#include <string>
#include <vector>

class DataStore;
class FpWhereView;
class OwnerDrawnList;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

// Basic FP: nine fields of work, a field's families and titles (with a
// title's jobs under the mouse), a title's pages, where it is taught by
// community, and the centres of a place.
class TFIniPro : public QWidget {
    Q_OBJECT
public:
    // Loads the basic-FP tables that the other FP screens read too.
    explicit TFIniPro(DataStore& store, QWidget* parent = nullptr);

    // Where the screen's ways out lead; set by the program's wiring.
    void setExits(ScreenExits exits) { exits_ = std::move(exits); }
    // Shows the screen at its fields, in the titles path.
    void open();

    // Handlers the tests drive.
    void ListSelFpMouseUp(int row);
    void ListTitFPMouseMove(int row);
    void ListTitFPMouseUp(int row);
    void BotLugClick();
    void BotTraClick();
    void TimerAyuTimer();

    // What the screen shows: the fields with a field's titles, a title's
    // pages and map, or the places path.
    enum class View { Fields, Title, Places };
    View view() const { return view_; }
    int currentTitle() const { return title_; }
    const std::vector<basic_fp::Row>& rows() const { return rows_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListSelFpMouseMove(int row);
    void BotRequisitosClick();
    void BotAsigClick();
    void BotImprimirClick();
    void BotRetrocederFPClick();

    void createControls();
    void showFields();
    // The rows into Listsel, with the colour of each.
    void setPage(const std::vector<std::string>& rows);
    void showDetails(int headingLine, const std::vector<std::string>& rows);
    void communityListed(int community);
    void printLines(const std::string& heading, const std::vector<std::string>& lines,
                    const std::vector<int>& boldLines);
    // Hides a title's pages, map and headings, or a field's titles.
    void hideTitle();
    void leave();
    QString titleName() const;

    QLabel* LabelFPIp1;
    QLabel* LabelAno;
    QLabel* PanelSelTit0;
    OwnerDrawnList* ListSelFp;
    OwnerDrawnList* ListTitFP;
    QLabel* Labeltitulo;
    OwnerDrawnList* ListFPExpli;
    QPushButton* BotLug;
    QPushButton* BotRequisitos;
    QPushButton* BotAsig;
    QPushButton* BotTra;
    QPushButton* BotImprimir;
    QPushButton* BotRetrocederFP;
    QLabel* PanelCarSel;
    QLabel* PanelSelTit;
    QFrame* panelsel;
    OwnerDrawnList* Listsel;
    QTimer* TimerParpadeo;
    QTimer* TimerAyu;

    DataStore& store_;
    const FpGrade grade_ = basicGrade();
    ScreenExits exits_;
    View view_ = View::Fields;
    FpWhereView* where_;
    std::vector<basic_fp::Field> fields_;
    bool hoverFrozen_ = false;
    std::vector<basic_fp::Row> rows_; // behind the rows of ListTitFP
    int lastHovered_ = -1;
    int title_ = 0;
    int community_ = 0; // clicked since the title was chosen (0: none)
    int prompt_ = 0;
    std::vector<bool> blueRows_; // of the rows of Listsel
};
