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

    int currentTitle() const { return title_; }
    bool inQuestionnaire() const { return questionnaire_; }
    const fp_questionnaire::Record& record() const { return record_; }
    // The titles proposed, behind the rows of ListGM and ListPeque.
    const std::vector<int>& proposals() const { return proposals_; }
    // Opens a title of the titles path: its heading, its buttons and its stars.
    void showTitle(int title);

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
    FpWhereView* where;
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

    void botTit2Click();
    void botLug2Click();
    void botSalirClick();
    void ListPreFamMouseDown(int row);
    void ListTitClick(int row);
    void BotRequisitosClick();
    void BotPuestoClick();
    void botAsigClick();
    void BotImprimirClick();
    void BotRetrocederFPClick();
    void BotTodoFPClick();
    void heliTimer();
    void pilotoTimer();
    void BitFleGMdeClick();
    void BitFleGMizClick();
    void ListGMClick(int row);
    void ListPequeClick(int row);
    void BotImprimirCuesGMClick();
    void BotSalirCuesClick();
    void TimerAyuTimer();
    void TimerReduceTimer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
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

    DataStore& store_;
    const FpGrade grade_ = intermediateGrade();
    Exits exits_;
    bool titlesPath_ = false;
    bool placesPath_ = false;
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

    bool questionnaire_ = false;
    bool questionsStep_ = false;
    bool proposalsStep_ = false;
    bool titleShown_ = false;
    std::vector<int> fieldCodes_; // of the chosen fields, in list order
    std::vector<int> questions_;  // behind the rows of ListGM2
    std::vector<int> proposals_;
    fp_questionnaire::Record record_;
    int reduceStep_ = 0;
};
