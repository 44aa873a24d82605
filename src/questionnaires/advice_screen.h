#pragma once

#include "kit/screen_exits.h"
#include "questionnaires/advice_report.h"
#include "questionnaires/advice_scoring.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

class DataStore;
class GuidePanel;
class OwnerDrawnGrid;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

// The qualities-and-interests advice: two tick lists scored against the twelve
// career groups, each list's ranking and their average, the careers of a group
// on a double click, printing and saving the results with the careers of the
// three best groups, and the guide.
class TFormCon : public QWidget {
    Q_OBJECT
public:
    explicit TFormCon(DataStore& store, QWidget* parent = nullptr);

    void setExits(ScreenExits exits) { exits_ = std::move(exits); }

    // How every caller opens it: asks whether a new pupil starts when a list
    // was filled, then shows the screen.
    void open();

    bool listFilled(advice::AdviceList list) const { return filled_[index(list)]; }
    const advice::GroupScores& scores(advice::AdviceList list) const { return scores_[index(list)]; }
    const advice::ResultTables& resultTables() const { return tables_; }
    // The group of each results row as shown.
    const std::vector<int>& groupOrder() const { return groupOrder_; }
    const std::vector<std::string>& careers() const { return careers_; }
    const std::string& lastName() const { return lastName_; }

    void MenucuaClick();
    void MenuGusClick();
    void MenuMediaClick();
    void MenuRetroConClick();
    void VerResulClick();
    void acabarCuaClick();
    void ListResulDblClick(int row);
    void BotCerrarClick();
    void ImpResulClick();
    void grabarClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* Menucua;
    QPushButton* MenuRetroCon;

    void ListCuaClick(int item);
    void revisaClick();

    static size_t index(advice::AdviceList list) { return static_cast<size_t>(list) - 1; }
    QListWidget* listOf(advice::AdviceList list) const;
    QPushButton* buttonOf(advice::AdviceList list) const;

    void createMenu();
    void createListPanel();
    void createCareersPanel();
    void setTexts();
    void guide(std::initializer_list<int> lines);
    static void setVisited(QPushButton* button, bool visited);

    void openList(advice::AdviceList list);
    void showResults(const std::vector<advice::ResultRow>& ranking, const QString& title);
    void drawResultCell(QPainter& painter, const QRect& rect, int row, int column);
    bool askName();
    advice::CareersDocument careersOfLeadingGroups() const;

    QFrame* PanelMenu;
    QPushButton* MenuGus;
    QPushButton* MenuMedia;
    QFrame* PanelLista;
    QListWidget* ListCua;
    QListWidget* Listint;
    QPushButton* VerResul;
    QPushButton* revisa;
    QPushButton* acabarCua;
    QPushButton* ImpResul;
    QPushButton* grabar;
    QLabel* PanelResCon;
    OwnerDrawnGrid* ListResul;
    QFrame* PanelResul;
    QListWidget* ListCarreras;
    QPushButton* BotCerrar;
    QLabel* LabelAviso;
    GuidePanel* payuda;
    QLabel* labelCentro;

    DataStore& store_;
    ScreenExits exits_;
    QList<QImage> icons_;

    advice::AdviceList current_ = advice::AdviceList::Qualities;
    std::array<bool, 2> filled_{};
    std::array<advice::GroupScores, 2> scores_{};
    advice::ResultTables tables_;
    std::vector<advice::ResultRow> averageRanking_;
    std::vector<int> groupOrder_;
    std::vector<std::string> careers_;
    std::string lastName_;
};
