#pragma once

#include "kit/screen_exits.h"
#include "vocational/fp_grade.h"

#include <QWidget>
#include <functional>

class DataStore;
class FpFamilyLists;
class FpTitlePages;
class FpWhereView;
class OwnerDrawnList;
class PlacesPath;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class TiledPicture;

// The statistics the higher-grade screen asks for.
enum class FpStatisticsView { Centres, Studies, Workers, Comparison };

// The higher grade of vocational training: a menu of titles, places and back;
// by titles, the nine groups of families down to one title and its menu
// (where it is taught, requirements, modules, university, statistics, print,
// another title); by places, community, place, town and centres.
class TForm8 : public QWidget {
    Q_OBJECT
public:
    struct Exits : ScreenExits {
        // The statistics screen on one of its views, for a title and a family.
        std::function<void(FpStatisticsView view, int title, int family)> openFpStatistics;
    };

    // Prepares the centre zones that every FP screen uses.
    explicit TForm8(DataStore& store, QWidget* parent = nullptr);

    void setExits(Exits exits) { exits_ = std::move(exits); }
    // Shows the screen at its menu.
    void open();

    // Opens a title: its heading blinking and its menu.
    void showTitle(int title);
    void MenuFP1Click();

    // What the screen shows: its menu, the titles path or the places path.
    enum class View { Menu, Titles, Places };
    View view() const { return view_; }
    int currentTitle() const { return title_; }
    // The places path of the where view.
    const PlacesPath& places() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void MenuFP2Click();
    void menuFP3Click();
    void ListPreFamMouseDown(int row);
    void ListTitFPClick(int row);
    void MenuFpTit1Click();
    void MenuFpTit2Click();
    void MenuFpTit3Click();
    void MenuFpTit4Click();
    void MenuFPTitEstClick();
    void MenuFpTit5Click();
    void MenuFpTit6Click();
    void ButtonEstadClick(FpStatisticsView view);
    void BotRetrocederFPClick();
    void botTodaFPClick();
    void BotInternetCClick();
    void BotImprimirClick();

    void createControls();
    void createTitleMenu();
    void showMenu();
    void markVisited(QPushButton* button);
    void showPlaceButtons();
    void leavePlaces();

    TiledPicture* fondo;
    QLabel* LabelFP1;
    QLabel* labelCentro;
    QFrame* PanelFP;
    QPushButton* MenuFP1;
    QPushButton* MenuFP2;
    QPushButton* menuFP3;
    QFrame* PanelSel;
    QLabel* PanelSelTit;
    QLabel* PanelCarSel;
    QLabel* Labeltitulo;
    OwnerDrawnList* ListPreFam;
    OwnerDrawnList* ListTitFP;
    OwnerDrawnList* listSelFP;
    QPushButton* BotRetrocederFP;
    QPushButton* botTodaFP;
    QPushButton* BotInternetC;
    QPushButton* BotImprimir;
    QFrame* PanelFpTit;
    QPushButton* MenuFpTit1;
    QPushButton* MenuFpTit2;
    QPushButton* MenuFpTit3;
    QPushButton* MenuFpTit4;
    QPushButton* MenuFPTitEst;
    QPushButton* MenuFpTit5;
    QPushButton* MenuFpTit6;
    QFrame* PanelEstadistica;
    QPushButton* ButtonEstad1;
    QPushButton* ButtonEstad2;
    QPushButton* ButtonEstadTrabajo;
    QPushButton* ButtonEstad3;
    QTimer* TimerParpadeo;

    DataStore& store_;
    const FpGrade grade_ = higherGrade();
    Exits exits_;
    View view_ = View::Menu;
    FpWhereView* where_;
    FpFamilyLists* lists_;
    FpTitlePages* pages_;
    int title_ = 0;
};
