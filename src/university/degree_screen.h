#pragma once

#include "kit/screen_exits.h"
#include "platform/tiled_picture.h"
#include "university/arts_sections.h"
#include "university/degree_details.h"
#include "university/degree_lists.h"
#include "university/degree_printout.h"
#include "university/star_map_window.h"
#include "university/where_to_study.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class DataStore;
class OwnerDrawnGrid;
class OwnerDrawnList;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// The university-studies screen: its menu, the degree browser (branches,
// groupings, a selected degree and where it is studied) and the universities
// browser (a community's places and what each teaches).
class TForm1 : public QWidget, public StarMapHost {
public:
    explicit TForm1(DataStore& store, QWidget* parent = nullptr);

    // The views of the weightings screen the degree screen opens.
    enum class WeightingsView { CutOffMarks, Weightings, Information };

    // Where the screen's ways out lead; set by the program's wiring.
    struct Exits : ScreenExits {
        Exits() = default;
        Exits(ScreenExits common) : ScreenExits(std::move(common)) {}
        // Hands over to the weightings screen in a view (with its information
        // page 0..3).
        std::function<void(WeightingsView view, int page)> openWeightings;
    };
    void setExits(Exits exits) { exits_ = std::move(exits); }
    void setStarMap(TForm7* starMap);

    // StarMapHost
    const CommunityMarks& communityMarks() const override { return communityMarks_; }
    bool doublesMode() const override { return view_ == View::DoubleDegreeList || view_ == View::DegreeDoubles; }
    int selectedDegree() const override { return SelectedDegree; }
    void setSelectedCommunity(int community) override { selectedCommunity_ = community; }
    void scrollGridToRow(int row) override;
    void showGridRows(const QList<GridRow>& rows) override;

    // Where the star map window stands over this window: inside it, over the
    // lower left of the degree list, clear of the title bar, the year label
    // and the lists' scroll bars; over the list's upper left when the
    // selected row is among the last rows of a long list.
    static constexpr QPoint kStarMapPlace{39, 545};
    static constexpr QPoint kStarMapHighPlace{39, 131};

    // The entry of the screen: shows its menu.
    void botinformacionClick();

    // Menu.
    void BotMenuGradosClick();
    void BotMenuUniClick();
    void BotMenuRetroClick();
    void BotMenuInfoMouseMove();
    void BotMenuArtesMouseMove();
    void HideSubMenusMouseMove();
    void PanelinicioMouseMove();

    // Degree browser.
    void ListramasClick(int index);
    void listgradosMouseUp(int row);
    void listgradosMouseMove(int row);
    void ComboAgruChange(int index);
    void TreeClick(QTreeWidgetItem* node);
    void TreeDblClick(QTreeWidgetItem* node);
    void ButtonRetroNClick();
    void BotRetrocederClick();

    // Where to study and the universities browser.
    void BotUniClick();
    void mapaMouseMove(int x, int y);
    void mapaClick();
    void ListComunidadClick(int row);
    void GridNotasDblClick(int row);
    void BotIntUniMouseUp();
    void BotImprimirClick();

    // Degree details: requirements, profile, master's page, printout and the
    // explanation of degrees.
    void BotReqClick();
    void BotSalClick();
    void BotMasterClick();
    void LabelMaster2MouseUp();
    void BotImprimirNClick();
    void botinfo1Click();
    void TimergradoTimer();
    void TimerfraseTimer();
    void BotAvanzaClick();
    void BotAcabarGClick();
    // Artistic and other studies.
    void BotArtesPlasClick();
    void BotMusicaClick();
    void BotDanzaClick();
    void BotDramaticoClick();
    void BotArtesTitClick();
    void BotArtesEspClick();
    void BotArtesLugClick();
    void BotMenuDeporClick();
    void ListSelDblClick(int row);

    // The weightings screen.
    void BotPondeClick();
    void BotCorteClick();
    void botinfo2Click();
    void botinfo3Click();

    // Double degrees.
    void BotMenuDoblesClick();
    void BotDoblesCarMouseUp();

    // Composes the requirements of the selected degree into ComposeLines
    // without showing them (the title catalogue's service); gives the number
    // of the last line composed.
    int composeRequirements();

    // The views of the screen: its menu, the degree browser (with a degree's
    // double degrees on the grid), the universities browser, the menu's list
    // of double degrees, the other studies, an artistic section and the
    // master's page. The back action leaves each in its own way.
    enum class View {
        Menu,
        DegreeBrowser,
        DegreeDoubles,
        Universities,
        DoubleDegreeList,
        OtherStudies,
        Arts,
        MasterPage,
    };
    View view() const { return view_; }
    // The artistic section open in the Arts view.
    arts_sections::Art art() const { return art_; }

    // State read from outside the screen.
    // Per row of listgrados and per node of Tree, in the order they were added.
    const std::vector<int>& rowDegree() const { return RowDegree; }
    const std::vector<bool>& headerRow() const { return HeaderRow; }
    // The composed lists, lines 1..n at index 0..n-1 (Windows-1252).
    const QList<QByteArray>& composeLines() const { return ComposeLines; }
    bool jumpDegree() const { return JumpDegree; }
    bool branchListShown() const { return BranchListShown; }
    bool printCollect() const { return PrintCollect; }
    bool printDoubles() const { return PrintDoubles; }
    bool composeOnly() const { return ComposeOnly; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createFrame();
    void createMenu();
    void createBrowser();
    void createContentArea();
    void createUniversityControls();
    void createExplanation();
    void setExplanationTexts();
    void nameControls();
    void setUpTexts();
    void connectHandlers();

    void ListramasDrawItem(QPainter& painter, const QRect& rect, int index);
    void listgradosDrawCell(QPainter& painter, const QRect& rect, int row, int column);
    void GridNotasDrawCell(QPainter& painter, const QRect& rect, int row, int column);
    void ListComunidadDrawItem(QPainter& painter, const QRect& rect, int index);
    void ListSelDrawItem(QPainter& painter, const QRect& rect, int index);

    void selectDegree(int degree);
    // The degree browser's grid no longer lists the degree's double degrees.
    void leaveDegreeDoubles();
    // Back at the branch list: the last degree's title, buttons, lists and
    // star map go, as the back action hides them.
    void clearDegreeDetails();
    void showDegreeButtons(bool shown);
    void showTitle(const QString& text);
    void fillTree(const QString& caption, const std::vector<degree_lists::TreeNode>& nodes);
    void showGridLines(const QList<GridRow>& rows);
    void hideStarMap();
    // Shows the star map blinking where it leaves the selected row of the
    // degree list in view, scrolling the list when needed.
    void showStarMap();
    // The universities browser forgets the place whose degrees it listed.
    void clearListedPlace();
    // Over a list of cut-off marks, the edition's note when they are illustrative.
    void showMarksNote(bool marksListed);
    void restoreDesignPositions();
    // The lines of grados.txt (language folder first, else the data folder).
    QList<QByteArray> degreeTexts() const;
    void showSentence();
    void printMasterPage();

    void openWeightings(WeightingsView view, int page);
    void openArt(arts_sections::Art art);
    bool plasticArtsOpen() const;
    // A title over a list of art schools' telephones, with the edition's note
    // when the telephones are illustrative.
    void fillListSel(const QList<QByteArray>& lines);
    void listPlasticSchools(int community);
    void listArtsOrOtherStudies(int row);
    void printArtSection();
    void printOtherStudiesItem();
    void listDoublesOfDegree(int row);

    TiledPicture* TilArr;
    TiledPicture* TilIzq;
    TiledPicture* TilDer;
    QWidget* Panelinicio;
    TiledPicture* degradeini;
    QLabel* labelCentro;

    QFrame* PanelMenu;
    QPushButton* BotMenuGrados;
    QPushButton* BotMenuUni;
    QPushButton* BotMenuDobles;
    QPushButton* BotMenuInfo;
    QPushButton* BotMenuArtes;
    QPushButton* BotMenuDepor;
    QPushButton* BotMenuRetro;
    QFrame* PanelMenu2;
    QPushButton* BotMaster;
    QPushButton* botinfo1;
    QPushButton* ButEstadisticas;
    QPushButton* botinfo2;
    QPushButton* botinfo3;
    QFrame* PanelMenu4;
    QPushButton* BotArtesPlas;
    QPushButton* BotMusica;
    QPushButton* BotDanza;
    QPushButton* BotDramatico;

    QFrame* PanelTree;
    QPushButton* ButtonRetroN;
    QComboBox* ComboAgru;
    QLabel* Labelgrados;
    OwnerDrawnList* Listramas;
    OwnerDrawnGrid* listgrados;
    QTreeWidget* Tree;

    QLabel* PanelCarSel;
    QLabel* PanelSelTit;
    QFrame* PanelSel;
    OwnerDrawnList* ListSel;
    QListWidget* listSel2;
    QTextEdit* RichSalidas;
    OwnerDrawnGrid* GridNotas;
    QLabel* LabelMaster;
    QLabel* LabelMaster2;
    QPushButton* BotUni;
    QPushButton* BotReq;
    QPushButton* BotSal;
    QPushButton* BotDoblesCar;
    QPushButton* BotCorte;
    QPushButton* BotPonde;
    QPushButton* BotImprimirN;
    QPushButton* BotIntUni;
    QPushButton* BotArtesTit;
    QPushButton* BotArtesEsp;
    QPushButton* BotArtesLug;

    QFrame* PanelEstrellas;
    MapPicture* mapa;
    QLabel* PanelMapa;
    OwnerDrawnList* ListComunidad;
    QPushButton* BotRetroceder;
    QPushButton* BotImprimir;
    QFrame* PanelGradosT;
    TiledPicture* ImageGrados;
    QFrame* PanelGrado;
    std::array<QFrame*, 7> PanelMueve{}; // PanelMueve1, panelmueve2, Panelmueve3..7
    std::array<QLabel*, 13> LabelG{};    // LabelG0..LabelG12
    QLabel* LabelGT;
    QLabel* LabelGTexto;
    QPushButton* BotAvanza;
    QPushButton* BotAcabarG;
    QTimer* Timergrado;
    QTimer* Timerfrase;

    QList<QImage> ImageList1;     // 16 by 16 list icons
    QList<QImage> ImageListRamas; // 40 by 40 branch icons

    View view_ = View::Menu;
    arts_sections::Art art_ = arts_sections::Art::Plastic;
    int SelectedDegree = 0;
    bool PrintCollect = false;
    bool ComposeOnly = false;
    bool PrintDoubles = false;
    bool JumpDegree = false;
    int jumpTarget_ = 0; // the degree JumpDegree jumps to
    bool TreeWithLeaves = false;
    bool BranchListShown = false;
    std::vector<int> RowDegree;
    std::vector<bool> HeaderRow;
    QList<QByteArray> ComposeLines;

    DataStore& store_;
    Exits exits_;
    TForm7* starMap_ = nullptr;
    std::array<int, 3> designTops_{}; // PanelSel, PanelSelTit, PanelCarSel
    QStringList branchNames_;

    CommunityMarks communityMarks_;
    int hoverCommunity_ = 0;
    int selectedCommunity_ = 0;
    std::vector<int> placeOfRow_;      // ListComunidad
    std::vector<int> gridRowDegree_;   // GridNotas in the universities browser
    QList<PlaceDegreeLine> placeLines_; // what GridNotas lists for listedPlace_
    int listedPlace_ = 0;
    int hintRow_ = -1;

    int composedEnd_ = 0;
    std::vector<int> doublesRowDegree_; // ListComunidad in the double-degree list
    arts_sections::Sections artSections_; // the open artistic section's file
    int otherStudiesItem_ = 0;
    degree_printout::Collected printout_; // the degree printout while PrintCollect
    int explanationStep_ = 0;
    std::array<QRect, 7> coverPlaces_{};
};
