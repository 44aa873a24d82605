#include "app/splash_window.h"

#include "kit/screen_kit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>

TBienvenida::TBienvenida(const QImage& picture, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , Image1(new QLabel(this))
    , Label1(new QLabel(this))
    , ProgressBar1(new QProgressBar(this))
{
    setObjectName(QStringLiteral("Bienvenida"));
    kit::nameControls({{Image1, "Image1"}, {Label1, "Label1"}, {ProgressBar1, "ProgressBar1"}});
    setWindowTitle(QStringLiteral("Trazela 2016/17"));
    setFixedSize(354, 154);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ColorPanel);
    setPalette(colours);

    Image1->setPixmap(QPixmap::fromImage(picture));
    Image1->setScaledContents(true);
    Image1->setGeometry(12, 8, 52, 120);

    QFont font = kit::arial(10, true);
    font.setPixelSize(48);
    Label1->setFont(font);
    Label1->setText(QStringLiteral("Trazela 2016/17"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QPalette maroon = Label1->palette();
    maroon.setColor(QPalette::WindowText, ColorTitle);
    Label1->setPalette(maroon);
    Label1->setGeometry(72, 8, 274, 120);

    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(12, 134, 330, 12);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TBienvenida::setProgress(int value)
{
    // A load too quick to see is not slowed down by painting each step: the
    // bar is painted at once only when the last painting is old enough for a
    // pupil to see it move, otherwise with the next paint of the window.
    const bool paintNow = !sincePainted_.isValid() || sincePainted_.elapsed() >= kPaintInterval;
    ProgressBar1->setUpdatesEnabled(paintNow);
    ProgressBar1->setValue(value);
    ProgressBar1->setUpdatesEnabled(true);
    if (paintNow)
        sincePainted_.start();
}
