// Tform0: creation, appearance, showing and closing.
#include "menu/main_menu.h"

#include "data/data_store.h"
#include "kit/colors.h"
#include "kit/exit_sequence.h"
#include "kit/screen_kit.h"
#include "menu/main_menu_doors.h"
#include "menu/main_menu_widgets.h"
#include "platform/image_lists.h"
#include "platform/message_service.h"
#include "platform/painting.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace {

using kit::kClientSize;

constexpr int kLeaveProgramLine = 49;

QTimer* timer(QObject* owner, int intervalMs)
{
    auto* t = new QTimer(owner);
    t->setInterval(intervalMs);
    return t;
}

} // namespace

Tform0::Tform0(DataStore& store, SettingsStore settings, QWidget* parent)
    : QWidget(parent)
    , store_(store)
    , settings_(std::move(settings))
{
    setObjectName(QStringLiteral("Tform0"));
    ImageList1 = image_lists::imageList(QStringLiteral("ImageList1"));
    ImageListPuerta = image_lists::imageList(QStringLiteral("ImageListPuerta"));

    setFont(kit::arial(10, true));
    createAppearance();
    createDoors();
    createGuide();
    createHelpPanel();
    wireTimers();

    nameControls();
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setFont(kit::arial(9, false));
    BotRetroce->setFont(kit::arial(9, true));

    store_.run.fontSizeDelta = menu_doors::fontSizeDelta(screen() ? int(screen()->logicalDotsPerInch()) : 96);
    if (!store_.run.worldActive)
        piloto->start();
}

void Tform0::decodePicturesAside()
{
    image_lists::decodeAside({"ImageList1", "ImageListPuerta"});
}

void Tform0::nameControls()
{
    kit::nameControls({
        {mosaico, "mosaico"}, {LabelCarreras, "LabelCarreras"}, {LabelCat, "LabelCat"}, {LabelFpS, "LabelFpS"},
        {LabelIti, "LabelIti"}, {LabelFPM, "LabelFPM"}, {LabelFPip, "LabelFPip"}, {LabelProfe, "LabelProfe"},
        {LabelCuesB, "LabelCuesB"}, {LabelCuesE, "LabelCuesE"}, {LabelConfig, "LabelConfig"},
        {LabelAsistente, "LabelAsistente"}, {LabelDejar, "LabelDejar"}, {ImageDejar, "ImageDejar"},
        {Imagefaraon, "Imagefaraon"}, {LabelAno, "LabelAno"}, {Bocadillo1, "Bocadillo1"},
        {LabelBocadillo1, "LabelBocadillo1"}, {labelBocadillo2, "labelBocadillo2"}, {anda, "anda"},
        {PanelAyuda, "PanelAyuda"}, {chica, "chica"}, {BotRetroce, "BotRetroce"}, {TimerAyuda, "TimerAyuda"},
        {piloto, "piloto"}, {TimerPuerta, "TimerPuerta"}, {TimerTexto, "TimerTexto"}, {TimerZoom, "TimerZoom"},
        {zoomView, "zoomView"},
    });
    for (size_t k = 0; k < LabelAyu.size(); ++k)
        LabelAyu[k]->setObjectName(QStringLiteral("LabelAyu%1").arg(k + 1));
}

void Tform0::createAppearance()
{
    setFixedSize(kClientSize);
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());

    mosaico = new MenuBackground(store_.pictures.parte(), this);
    mosaico->setGeometry(rect());
    connect(mosaico, &MenuBackground::mouseMoved, this, &Tform0::mosaicoMouseMove);

    const QImage& sign = store_.pictures.menuSign();
    const QImage& decoration = store_.pictures.menuPicture();

    // The first column of the lower row holds the sign, the year and the tree.
    const int lowerTop = menu_doors::rowTop(true);
    ImageDejar = new MenuLabel(this);
    // Drawn on white, which the building shows through.
    ImageDejar->setPixmap(QPixmap::fromImage(painting::withoutBackground(sign)));
    ImageDejar->setGeometry(QRect(QPoint(0, lowerTop + 62), sign.size()));
    LabelDejar = new MenuLabel(store_.uiText[587] + QLatin1Char('\n') + store_.uiText[588], this);
    LabelDejar->setFont(kit::arial(9, true));
    LabelDejar->setAlignment(Qt::AlignCenter);
    LabelDejar->setGeometry(ImageDejar->geometry().adjusted(10, 22, -14, -14));
    setLabelTextColour(LabelDejar, ColorLabelText);
    for (MenuLabel* part : {LabelDejar, ImageDejar}) {
        part->setToolTip(store_.uiText[580]);
        part->setMouseTracking(true);
        part->setEnabled(false);
        connect(part, &MenuLabel::clicked, this, &Tform0::LabelDejarClick);
        connect(part, &MenuLabel::mouseMoved, this, &Tform0::LabelDejarMouseMove);
    }

    Imagefaraon = new QLabel(this);
    Imagefaraon->setPixmap(QPixmap::fromImage(painting::withoutBackground(decoration)));
    Imagefaraon->setGeometry(QRect(QPoint(27, kClientSize.height() - decoration.height() - 8), decoration.size()));

    LabelAno = new QLabel(QStringLiteral("2016/17"), this);
    LabelAno->setAutoFillBackground(true);
    QPalette year = LabelAno->palette();
    year.setColor(QPalette::WindowText, ColorLabelText);
    year.setColor(QPalette::Window, ColorHighlight);
    LabelAno->setPalette(year);
    LabelAno->setContentsMargins(4, 1, 4, 1);
    LabelAno->adjustSize();
    LabelAno->move(54, lowerTop + 166);
    auto* shadow = new QGraphicsDropShadowEffect(LabelAno);
    shadow->setColor(ColorShadow);
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(0);
    LabelAno->setGraphicsEffect(shadow);
}

void Tform0::wireTimers()
{
    TimerAyuda = timer(this, 200);
    piloto = timer(this, 200);
    TimerPuerta = timer(this, 200);
    TimerTexto = timer(this, 3000);
    TimerZoom = timer(this, 100);
    connect(TimerAyuda, &QTimer::timeout, this, &Tform0::TimerAyudaTimer);
    connect(piloto, &QTimer::timeout, this, &Tform0::pilotoTimer);
    connect(TimerPuerta, &QTimer::timeout, this, &Tform0::TimerPuertaTimer);
    connect(TimerTexto, &QTimer::timeout, this, &Tform0::TimerTextoTimer);
    connect(TimerZoom, &QTimer::timeout, this, &Tform0::TimerZoomTimer);
}

void Tform0::setLabelTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    // A door whose section is not available yet is greyed, still readable.
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ColorDisabledText);
    label->setPalette(palette);
}

void Tform0::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (store_.run.startupAborted) {
        close();
        return;
    }
    raise();
    activateWindow();
    if (store_.run.worldActive)
        TimerAyuda->start();
}

void Tform0::closeEvent(QCloseEvent* event)
{
    // After an aborted start or a confirmed exit the menu closes without asking.
    if (!store_.run.startupAborted) {
        if (!messageService().ask(store_.uiText[kLeaveProgramLine])) {
            event->ignore();
            return;
        }
        exitProgram(store_.run);
    }
    event->accept();
}

void Tform0::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
