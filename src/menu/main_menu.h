#pragma once

#include "data/settings.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <array>
#include <functional>

class DataStore;
class DoorZoomView;
class MenuBackground;
class MenuLabel;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class SpeechBalloon;

// The plain main menu: the building front whose doors lead to the sections,
// the stop-studying sign, the guide's entrance and balloon, the help panel
// used when the animated world is active, and the configuration panel.
//
// Creating it sets the run's font-size correction for the display.
class Tform0 : public QWidget {
    Q_OBJECT
public:
    explicit Tform0(DataStore& store, SettingsStore settings = SettingsStore(), QWidget* parent = nullptr);
    // Starts decoding the menu's image lists on another thread, so that they
    // are ready when the menu is made.
    static void decodePicturesAside();

    // Where the menu leads; set by the program's wiring. A door or the sign
    // without an exit is shown disabled.
    struct Exits {
        // By door number (1..9, 11; door 10 is the configuration panel): what a
        // door does once its animation has ended, preparing and showing the
        // section's screen.
        std::array<std::function<void()>, 12> doors{};
        // The stop-studying sign.
        std::function<void()> stopStudying;
        // BotRetroce, back to the animated world.
        std::function<void()> showWorld;
    };
    void setExits(Exits exits);

    int selectedDoor() const { return selectedDoor_; }
    // The guide's walking pictures and the door-opening frames.
    const QList<QImage>& guidePictures() const { return ImageList1; }
    const QList<QImage>& doorPictures() const { return ImageListPuerta; }

    void pilotoTimer();
    void TimerTextoTimer();
    void TimerPuertaTimer();
    void TimerZoomTimer();
    void TimerAyudaTimer();
    void DoorClick(int door);
    void LabelDejarClick();
    void LabelConfigClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<MenuLabel*, 12> doorLabels{}; // by door number, 1..11
    MenuLabel* LabelCarreras;
    MenuLabel* LabelFpS;
    MenuLabel* LabelIti;
    MenuLabel* LabelFPM;
    MenuLabel* LabelFPip;
    MenuLabel* LabelProfe;
    MenuLabel* LabelCuesB;
    MenuLabel* LabelCuesE;
    MenuLabel* LabelDejar;
    QTimer* TimerZoom;

    void DoorMouseMove(int door);
    void LabelDejarMouseMove();
    void mosaicoMouseMove();
    void BotRetroceClick();
    void LanguageClick();
    void AnimationClick();
    void ButtonGrabarClick();
    void ButtonRetroConfClick();

    void nameControls();
    void createAppearance();
    void createDoors();
    void createGuide();
    void keepConfigurationOnTop();
    void createHelpPanel();
    // Made when first opened: most starts never open it.
    void createConfigurationPanel();
    void wireTimers();

    void setDoorHint(int door, bool on);
    void performDoorAction();
    void setLabelTextColour(QLabel* label, const QColor& colour);

    MenuBackground* mosaico;
    MenuLabel* LabelCat;
    MenuLabel* LabelConfig;
    MenuLabel* LabelAsistente;
    MenuLabel* ImageDejar;
    QLabel* Imagefaraon;
    QLabel* LabelAno;
    SpeechBalloon* Bocadillo1;
    QLabel* LabelBocadillo1;
    QLabel* labelBocadillo2;
    QLabel* anda;
    QFrame* PanelAyuda;
    QLabel* chica;
    std::array<QLabel*, 5> LabelAyu{}; // LabelAyu1..LabelAyu5
    QPushButton* BotRetroce;
    DoorZoomView* zoomView;

    QFrame* panelConfigu = nullptr;
    QLabel* Labelidioma = nullptr;
    QRadioButton* cas = nullptr;
    QRadioButton* cat = nullptr;
    QRadioButton* gal = nullptr;
    QRadioButton* eus = nullptr;
    QLabel* LabelIdiomaSel = nullptr;
    QFrame* PanelCofigu2 = nullptr;
    QLabel* LabelAnimacion = nullptr;
    QRadioButton* si = nullptr;
    QRadioButton* no = nullptr;
    QLabel* LabelSINO = nullptr;
    QPushButton* ButtonGrabar = nullptr;
    QLabel* LabelReiniciar = nullptr;
    QPushButton* ButtonRetroConf = nullptr;
    QLabel* LabelActualizar = nullptr;
    QPushButton* ButActualizar = nullptr;
    QLabel* lblSize = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* LabelFuentes = nullptr; // the sources of the bundled data

    QList<QImage> ImageList1;
    QList<QImage> ImageListPuerta;

    QTimer* TimerAyuda;
    QTimer* piloto;
    QTimer* TimerPuerta;
    QTimer* TimerTexto;

    DataStore& store_;
    SettingsStore settings_;
    Exits exits_;
    std::array<QString, 12> doorHints_{};

    int selectedDoor_ = 0;
    QPoint doorPoint_;
    int step_ = 0;
    int frame_ = 0;
    int guideY_ = 0;
    int helpTick_ = 0;
};
