#pragma once

#include "kit/screen_exits.h"
#include "vocational/fp_grade.h"
#include "vocational/fp_questionnaire.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QWidget>
#include <vector>

class DataStore;
class FpFamilyLists;
class FpTitlePages;
class FpWhereView;
class OwnerDrawnList;
class PlacesPath;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class TiledPicture;

// The intermediate grade of vocational training: by titles (nine groups of
// families, a family's titles, a title's requirements, jobs and modules and
// where it is taught) or by places (community, place, town, centres); and,
// when the ESO screen asks for it, the questionnaire that proposes titles
// from the fields and activities the pupil likes.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(DataStore& store, QWidget* parent = nullptr);

    struct Exits : ScreenExits {
        // Leaving the questionnaire: the ESO questionnaire screen again.
        std::function<void()> showEsoQuestionnaire;
    };
    // Where the screen's ways out lead; set by the program's wiring.
    void setExits(Exits exits) { exits_ = std::move(exits); }
    // Shows the screen at its three start buttons; on the first visit the
    // buttons fly in, each followed by the pilot's walk and a bubble. With the
    // run's FpQuestionnaireRequested it opens in its questionnaire instead.
    void open();

    // Opens a title of the titles path: its heading, its buttons and its stars.
    void showTitle(int title);

    // The flight of the start buttons and the pilot's walk.
    void heliTimer();
    void pilotoTimer();
    void BotImprimirClick();
    void botTit2Click();
    // The questionnaire.
    void BitFleGMdeClick();
    void ListGMClick(int row);
    void BotImprimirCuesGMClick();
    void TimerAyuTimer();
    void TimerReduceTimer();

    // What the screen shows: its start buttons, one of its two paths, or a
    // step of the questionnaire.
    enum class View {
        Start,
        Titles,
        Places,
        Fields,        // the questionnaire's fields of work
        Activities,    // the activities of the chosen fields
        Proposals,     // the titles proposed
        ProposalTitle, // a proposed title on the map, the others in ListPeque
    };
    View view() const { return view_; }
    bool inQuestionnaire() const;
    int currentTitle() const { return title_; }
    const fp_questionnaire::Record& record() const { return record_; }
    // The titles proposed, behind the rows of ListGM and ListPeque.
    const std::vector<int>& proposals() const { return proposals_; }
    // The places path of the where view.
    const PlacesPath& places() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void botLug2Click();
    void botSalirClick();
    void ListPreFamMouseDown(int row);
    void ListTitClick(int row);
    void BotRequisitosClick();
    void BotPuestoClick();
    void botAsigClick();
    void BotRetrocederFPClick();
    void BotTodoFPClick();
    void BitFleGMizClick();
    void ListPequeClick(int row);
    void BotSalirCuesClick();

    void createControls();
    void createQuestionnaire();
    void startQuestionnaire();
    void fillFields();
    void slideHelp(const QString& text);
    void chooseProposal(int row);
    void hideQuestionnaire();
    void recordCommunity();
    // A title's heading, empty detail list and stars.
    void openTitle(int title);
    void showStart();
    void showPlaceButtons();
    void eraseBubble();
    void stopFlight();

    TiledPicture* fondo;
    QLabel* LabelFP1;
    QLabel* LabelAno;
    QPushButton* botTit2;
    QPushButton* botLug2;
    QPushButton* botSalir;
    QFrame* PanelSelec;
    QLabel* PanelCarSel;
    QLabel* PanelSelTit;
    OwnerDrawnList* ListPreFam;
    OwnerDrawnList* ListTit;
    QLabel* Labeltitulo;
    OwnerDrawnList* listSelFP;
    QPushButton* BotRequisitos;
    QPushButton* BotPuesto;
    QPushButton* botAsig;
    QPushButton* BotImprimir;
    QPushButton* BotRetrocederFP;
    QPushButton* BotTodoFP;
    QTimer* TimerParpadeo;
    QTimer* heli;
    QTimer* piloto;
    QLabel* pilot;  // the pilot's frame
    QLabel* bubble; // what the pilot says
    // The questionnaire.
    OwnerDrawnList* ListGM;
    QListWidget* ListGM2;
    QPushButton* BitFleGMde;
    QPushButton* BitFleGMiz;
    QPushButton* BotSalirCues;
    QPushButton* BotImprimirCuesGM;
    QLabel* LabAyuGM;
    QLabel* HeliPeque;
    QTimer* TimerAyu;
    OwnerDrawnList* ListPeque;
    QLabel* LabelPeque;
    QTimer* TimerReduce;

    DataStore& store_;
    const FpGrade grade_ = intermediateGrade();
    Exits exits_;
    View view_ = View::Start;
    FpWhereView* where_;
    FpFamilyLists* lists_;
    FpTitlePages* pages_;
    int title_ = 0;
    QList<QImage> pilotFrames_;
    bool firstEntry_ = true;
    int stage_ = 1;
    int tick_ = 0;
    int offset_ = 0;
    int frame_ = 0;
    QPoint pilotAt_;

    std::vector<int> fieldCodes_; // of the chosen fields, in list order
    std::vector<int> questions_;  // behind the rows of ListGM2
    std::vector<int> proposals_;
    fp_questionnaire::Record record_;
    int reduceStep_ = 0;
};
