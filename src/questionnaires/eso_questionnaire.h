#pragma once

#include "kit/guide_panel.h"
#include "kit/screen_exits.h"
#include "questionnaires/eso_report.h"
#include "questionnaires/eso_scoring.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

class DataStore;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;
class ResultList;

// The ESO questionnaire and itineraries screen: a menu of questionnaires (or,
// as the itineraries entry, the LOMCE button), the question grid answered by
// clicks, the short questionnaire's verdict, the full report with its careers
// panel, printing and saving, and the guide who talks in eight lines.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(DataStore& store, QWidget* parent = nullptr);

    struct Exits : ScreenExits {
        // BotCuestio2 and the arrow after the vocational verdict: the
        // intermediate grade's questionnaire, shown over this screen.
        std::function<void()> openFpQuestionnaire;
    };
    // Where the screen's ways out lead; set by the program's wiring.
    void setExits(Exits exits);

    // How the callers open it: itineraries (LOMCE button) or questionnaires.
    void openAsItineraries();
    void openAsQuestionnaire();

    // What the screen shows: its menu, the question grid, the short
    // questionnaire's verdict or the full report.
    enum class View { Menu, Questions, Verdict, Report };
    enum class Mode { Short, Full };

    View view() const { return view_; }
    Mode mode() const { return mode_; }
    bool partTwo() const { return partTwo_; }
    bool leftToMenu() const { return leftToMenu_; }
    bool reviewChance() const { return reviewChance_; }
    const eso::EsoAnswers& answers() const { return answers_; }
    // The pupil's name with the course (Windows-1252), empty for a new pupil.
    const std::string& PupilName() const { return pupilName_; }
    const eso::EsoReport& report() const { return report_; }
    const std::vector<std::string>& careers() const { return careers_; }
    // The guide's eight lines as last shown.
    const std::array<QString, 8>& guideLines() const { return payuda->lines(); }

    void botCuestioMouseEnter();
    void BotCuestio1Click();
    void BotCuestio3Click();
    void GcuestioClick(int row);
    void BotResCuesClick();
    void AcabarCuesClick();
    void ImpResulClick();
    void grabarClick();
    void ListresCuesMouseMove(int line, QPoint viewportPos);
    void ListresCuesClick(int line);
    void BotImpTitClick();
    void TimerAyudaTimer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* botCuestio;
    QPushButton* BotLOMCE;
    QPushButton* BitAcabarLogse;
    QFrame* PanelMenu2;
    QTableWidget* Gcuestio;
    QPushButton* BotContinuar;

    void BitAcabarLogseMouseEnter();
    void BitAcabarLogseClick();
    void BotCuestio2Click();
    void BotContinuarClick();
    void BotCerrarClick();
    void ListCarClick();

    static void hideAll(std::initializer_list<QWidget*> widgets);
    void loadTables();
    void createMenu();
    void createQuestionnairePanel();
    void createCareersPanel();
    void createGuide();
    void setTexts();

    void startQuestionnaire(Mode mode);
    void openGrid();
    void fillRow(int question);
    void showAnswer(int question);
    void menuState();
    bool goBackToBlanks();
    void showResults();
    void showShortVerdict(const eso::EsoScores& scores);
    void showFullReport(const eso::EsoScores& scores);
    void backToQuestions();
    void drawResultLine(QPainter& painter, const QRect& rect, int index);
    void openCareers(int careerGroup);
    bool askPupilName();
    void returnToCaller();
    void openFpQuestionnaire();
    void showGuide(const std::array<QString, 8>& lines);
    std::array<QString, 8> guideText(int firstLine, int lineCount) const;

    QFrame* PanelMenu;
    QFrame* PanelCuestio;
    ResultList* ListresCues;
    QPushButton* BotCuestio1;
    QPushButton* BotCuestio2;
    QPushButton* BotCuestio3;
    QPushButton* BotResCues;
    QPushButton* AcabarCues;
    QPushButton* ImpResul;
    QPushButton* grabar;
    QFrame* PanelCar;
    QListWidget* ListCar;
    QPushButton* BotCerrar;
    QPushButton* BotImpTit;
    QLabel* LabelAviso;
    GuidePanel* payuda;
    QLabel* LabelAno;
    QList<QImage> ImageListIconos;

    DataStore& store_;
    Exits exits_;
    View view_ = View::Menu;
    // Opened as the questionnaires entry, which paints the screen's gradient.
    bool gradientBackground_ = false;

    Mode mode_ = Mode::Short;
    int questionCount_ = 0;
    int questionsInUse_ = eso::kFirstPartQuestions;
    // The short verdict leads on to the second part of the full questionnaire.
    bool partTwo_ = false;
    // The grid holds this pupil's rows.
    bool answersLoaded_ = false;
    // The pupil went back to the menu with answers that a restart may keep.
    bool leftToMenu_ = false;
    // The one second look a borderline short verdict offers.
    bool reviewChance_ = true;
    // Esc ends a questionnaire once the pupil has left one to the menu.
    bool escapeEndsQuestionnaire_ = false;
    eso::EsoAnswers answers_;
    std::string pupilName_;
    eso::EsoReport report_;
    std::vector<std::string> resultLines_;
    std::vector<std::string> careers_;
};
