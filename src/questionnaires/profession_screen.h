#pragma once

#include "kit/screen_exits.h"
#include "questionnaires/profession_phrases.h"
#include "questionnaires/profession_studies.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>
#include <string>
#include <vector>

class DataStore;
class OwnerDrawnList;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;
class QTimer;

// The professions questionnaire: fifteen long phrases answered yes or no and
// reviewed, short phrases picked over up to four pages, one final phrase, and
// the results (best activities, professions, the studies that lead to them)
// that answer the pointer and can be printed.
class Tprofe : public QWidget {
    Q_OBJECT
public:
    explicit Tprofe(DataStore& store, QWidget* parent = nullptr);

    void setExits(ScreenExits exits) { exits_ = std::move(exits); }

    // Every opener starts a new run, then shows the screen.
    void open();

    // What the screen shows: the long phrases (with their introduction and
    // review), the pages of short phrases, the final choice of one, the results.
    enum class View { LongPhrases, Pages, FinalList, Results };

    View view() const { return view_; }
    int position() const { return position_; }
    int currentPage() const { return page_; }
    bool frozen() const { return frozen_; }
    bool interactive() const { return interactive_; }
    const professions::Pages& pages() const { return pages_; }
    const std::vector<std::vector<int>>& picks() const { return picks_; }
    const std::vector<int>& finalPhrases() const { return finalPhrases_; }
    const std::vector<int>& phraseProfessions() const { return phraseProfessions_; }
    const std::string& PupilName() const { return pupilName_; }
    const professions::StudyLinks& studyLinks() const { return links_; }

    void BotSiClick();
    void BotNoClick();
    void BotFraSigClick();
    void BotImpClick();
    void TimerFraseTimer();
    void TimerAyuTimer();
    void TimerAyu0Timer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* BotSi;
    QPushButton* BotAcabar;

    void BotFraRetClick();
    void ListSelClick(int row);
    void ListResulActMouseMove(int row);
    void ListResulProfMouseMove(int row);
    void ListMouseUp(QListWidget* list, int row);
    void PanelResulMouseMove();
    void BackgroundMouseMove();
    // Leaving by BotAcabar, the close box or a press in the studies.
    bool leave(bool fromStudies);

    void createPhrasePanel();
    void createLists();
    void createResults();
    void setTexts();

    void answer(bool yes);
    void openPhrasePanel();
    int keptCount() const;
    std::vector<int> keptPhrases() const;
    void buildPages();
    void showPage(int page);
    void showFinalList();
    void slideInstruction(const QString& text);
    void showSelection(const std::vector<int>& phrases, const std::vector<int>& selectedRows);
    void showResults();
    void showActivityProfessions(int row);
    void showStudies(int row);
    void hideResults();

    QFrame* PanelFrase;
    QLabel* LabelFrase0;
    QLabel* LabelFrase;
    QLabel* imageIcono;
    QPushButton* BotNo;
    OwnerDrawnList* ListCues;
    QPushButton* BotFraSig;
    QPushButton* BotFraRet;
    QFrame* PanelSelTit0;
    QLabel* LabelTit0;
    QListWidget* ListSel;
    QFrame* PanelResul;
    QLabel* LabelTitulo;
    QLabel* LabelActi;
    QLabel* LabelTit1;
    QLabel* Labeltit2;
    QLabel* LabelTit3;
    QLabel* LabelTitExpli;
    QListWidget* ListResulAct;
    QListWidget* ListResulProf;
    QTextEdit* ListTit;
    QListWidget* ListResProf;
    QPushButton* BotImp;
    QTimer* TimerFrase;
    QTimer* TimerAyu;
    QTimer* TimerAyu0;

    DataStore& store_;
    ScreenExits exits_;
    QList<QImage> icons_;
    professions::StudyLinks links_;

    View view_ = View::LongPhrases;
    int position_ = -2;
    QRect phrasePanelPlace_;
    int page_ = 0;
    professions::Pages pages_;
    std::vector<std::vector<int>> picks_;
    std::vector<int> finalPhrases_;
    int chosen_ = 0;
    std::vector<professions::ActivityScore> activities_;
    std::vector<int> phraseProfessions_;
    bool interactive_ = false;
    bool frozen_ = false;
    int lastActivityRow_ = 0;
    int lastProfessionRow_ = 0;
    int slideTicks_ = 0;
    std::string pupilName_;
};
