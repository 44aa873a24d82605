#pragma once

#include "vocational/fp_grade.h"
#include "vocational/fp_titles.h"
#include "vocational/places_path.h"

#include <QObject>
#include <QPoint>
#include <QRect>

class DataStore;
class MapPicture;
class OwnerDrawnGrid;
class OwnerDrawnList;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class QWidget;

// The where-to-study controls an FP browser owns: the community, comarca and
// zone maps with their caption, the place and town list, the Barcelona list
// and the centre grid, wired to the where-to-study engine for the browser's
// grade. The browser places the controls and reacts to the signals.
class FpWhereView : public QObject {
    Q_OBJECT
public:
    // `mapArea`: where the maps stand; `listArea`: the place and town list and,
    // in its place, the community choice; `gridArea`: the centre grid, with the
    // heading and sub-heading above it (inside `gridParent`).
    FpWhereView(const DataStore& store, FpGrade grade, QWidget* screen, QRect mapArea, QRect listArea,
                QWidget* gridParent, QRect gridArea);

    // The places path from the community map.
    void startPlaces();
    // A title's stars on the community map; its community clicks list its centres.
    void startTitle(int title);
    // The choice of the communities of a long printout: the community map and
    // PanelImp, where clicks add communities (once each, in click order) and a
    // click on a chosen one removes it; BotAceptar reports the choice.
    void askCommunities();
    // Hides every control and stops the stars.
    void hideAll();
    // One step back in the places path; false when it is left from the map.
    bool back();
    void toggleAllFp();
    // The all-FP button's caption: all grades, or the own grade while all show.
    QString allFpCaption() const;
    // The heading blinks nine times and ends shown.
    void blinkHeading(const QString& heading);
    void TimerParpadeoTimer();

    bool inPlaces() const { return mode_ == Mode::Places; }
    const PlacesPath& places() const { return places_; }
    const std::vector<fp_centres::Row>& titleRows() const { return titleRows_; }

    // The controls the browser places and shows with its own.
    QLabel* heading() const { return PanelCarSel; }
    QLabel* subHeading() const { return PanelSelTit; }
    QLabel* note() const { return LabelCifras; }
    QWidget* mapPanel() const { return PanelEstrellas; }
    OwnerDrawnGrid* grid() const { return reja; }
    QTimer* blinkTimer() const { return TimerParpadeo; }

signals:
    // A community of the places path has been clicked.
    void communityChosen(int community);
    // A place (or comarca, zone) has been chosen: the print and all-FP buttons apply.
    void placeChosen();
    // A title row of a centre list was double-clicked.
    void titleChosen(int title);
    // The title's centres in a clicked community are listed (titleRows()).
    void titleCommunityListed(int community);
    // The communities chosen for a printout, in click order (none: the
    // printout has no community section).
    void communitiesChosen(const std::vector<int>& communities);

private:
    enum class Mode { None, Places, Title, Choose };
    void showPlaces();
    // Rolls the grid in with the rows, the top row scrolled to the top.
    void showRows(const std::vector<fp_centres::Row>& rows, int topRow, const QStringList& notes);
    void clearRows();
    void caption(MapPicture* map, const QString& text, QPoint at, int width);
    void communityClicked();
    void TimerEstrellasTimer();

    QLabel* PanelCarSel;
    QLabel* PanelSelTit;
    QLabel* LabelCifras; // the listed centres' titles are illustrative or of another course
    QWidget* PanelEstrellas;
    MapPicture* mapa;
    MapPicture* mapac;
    MapPicture* mapam;
    QLabel* PanelMapa;
    OwnerDrawnList* ListSelLugFP;
    QListWidget* listBarcelona;
    QPushButton* BotCerrar;
    OwnerDrawnGrid* reja;
    QFrame* PanelImp;
    QLabel* LabelSelCom1;
    QLabel* LabelSelCom2;
    QListWidget* ListImp;
    QPushButton* BotAceptar;
    QTimer* TimerEstrellas;
    QTimer* TimerParpadeo;

    const DataStore& store_;
    FpGrade grade_;
    Mode mode_ = Mode::None;
    PlacesPath places_;
    int title_ = 0;
    fp_titles::CommunityFlags flags_{};
    int hoverCommunity_ = 0;
    int hoverComarca_ = 0;
    int hoverZone_ = 0;
    int pulse_ = 0;
    int blink_ = 0;
    QString blinking_;
    std::vector<int> rowTitles_;
    std::vector<std::string> shownRows_;
    int shownListing_ = 0;
    std::vector<int> chosen_;
    std::vector<fp_centres::Row> titleRows_;
};
