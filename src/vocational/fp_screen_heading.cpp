#include "vocational/fp_screen_heading.h"

#include "data/startup_pictures.h"
#include "kit/screen_kit.h"
#include "platform/tiled_picture.h"

#include <QLabel>

namespace {

QLabel* transparentLabel(QWidget* screen, const QString& text, const QFont& font, const QRect& geometry,
                         const QColor& colour)
{
    auto* label = new QLabel(text, screen);
    label->setFont(font);
    label->setGeometry(geometry);
    kit::setColours(label, Qt::transparent, colour);
    label->setAutoFillBackground(false);
    return label;
}

} // namespace

FpScreenHeading fpScreenHeading(QWidget* screen, const StartupPictures& pictures, const QString& grade,
                                const QString& course, int courseSize)
{
    auto* fondo = new TiledPicture(pictures.suelo(), screen);
    fondo->setGeometry(screen->rect());
    return {fondo, transparentLabel(screen, grade, kit::arial(28, true), QRect(24, 16, 300, 50), ColorTitle),
            transparentLabel(screen, course, kit::arial(courseSize, true), QRect(24, 66, 300, 28), ColorLabelText)};
}
