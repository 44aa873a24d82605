#pragma once

#include "kit/screen_exits.h"
#include "platform/tiled_picture.h"
#include "university/cut_off_marks.h"

#include <QWidget>
#include <functional>

class DataStore;
class OwnerDrawnGrid;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QTimer;

// The companion of the degree screen: the degrees with high cut-off marks,
// the weighting documents and the information pages, one view at a time.
class TForm6 : public QWidget {
public:
    explicit TForm6(DataStore& store, QWidget* parent = nullptr);

    struct Exits : ScreenExits {
        std::function<void()> showDegreeScreen;
    };
    void setExits(Exits exits) { exits_ = std::move(exits); }

    // The three views, each run right after the screen is shown.
    void ShowCutOffMarks();
    void ShowWeightings();
    // Shows the information view with page 0..3 of ComboInfo.
    void ShowInformation(int page);

    void ButtoncorteClick(QPushButton* button, int threshold);
    void LClick(int row);
    void ListUnisDblClick(int row);
    void ComboInfoChange(int page);
    void TimermueveTimer();
    void BotCerrar3Click();
    void Botcerrar4Click();
    void ButtonRetroNMouseUp();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createCutOffView();
    void createWeightingsView();
    void createInformationView();
    void nameControls();
    void setUpTexts();
    void backToDegreeScreen();

    QFrame* PanelCorte;
    TiledPicture* Imagecorte;
    QLabel* LabelCorteSelecti;
    QLabel* LabelCorte1;
    QLabel* LabelCorte2;
    QLabel* LabelTotal;
    QPushButton* Buttoncorte6;
    QPushButton* Buttoncorte7;
    QPushButton* ButtonCorte8;
    QLabel* LabelMasde;
    OwnerDrawnGrid* L;
    QLabel* LabelCorte3;
    OwnerDrawnGrid* listcalc;
    QPushButton* BotCerrar3;

    QFrame* PanelPonderacion;
    TiledPicture* ImagePonderacion;
    QLabel* LabelPondera1;
    QLabel* LabelUnis;
    QListWidget* ListUnis;
    QPushButton* Botcerrar4;

    QFrame* Panelinfo;
    QTextBrowser* WebBrowser1; // the bundled information pages
    QLabel* Labelinfo;
    QComboBox* ComboInfo;
    QPushButton* ButtonRetroN;
    QTimer* Timermueve;

    DataStore& store_;
    Exits exits_;
    QList<cut_off_marks::Row> rows_; // the last threshold's result
};
