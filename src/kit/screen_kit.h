#pragma once

#include "kit/colors.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <initializer_list>
#include <string_view>
#include <utility>

class QByteArray;
class QFrame;
class QLabel;
class QObject;
class QPushButton;
class QWidget;
class UiText;

// What every screen builds its controls with: one look for fonts, panels and
// buttons across the program.
namespace kit {

// The client area every screen is designed for.
inline constexpr QSize kClientSize{1024, 768};

// Interface-text lines every screen uses.
inline constexpr int kBackLine = 82;     // the back buttons' caption
inline constexpr int kCaptionLine = 338; // the program's name, first in every window title

// A section's window title: the program's name, then the section's.
QString windowTitle(const UiText& texts, const QString& section);

// Arial (Liberation Sans where Arial is not installed).
QFont arial(int pointSize, bool bold = false);
// Courier New (Liberation Mono where it is not installed), for aligned columns.
QFont courier(int pointSize, bool bold = false);

// Fills the widget's background and sets its text colour (Window and Base,
// WindowText and Text).
void setColours(QWidget* widget, const QColor& background, const QColor& text);

// A raised panel filled with a colour; its labels and lists inherit the text colour.
QFrame* panel(QWidget* parent, const QRect& geometry, const QColor& background = ColorPanel,
              const QColor& text = Qt::black);

// A push button in Arial 10 with the hand cursor.
QPushButton* button(QWidget* parent, const QRect& geometry);

// A screen window of the designed size, filled with the screen colour.
void setUpScreen(QWidget* screen, const QString& objectName);

// Table bytes (Windows-1252) as shown on screen.
QString display(std::string_view bytes);
QString display(const QByteArray& bytes);

// Gives each control its name as objectName, so that tests and tools find it.
void nameControls(std::initializer_list<std::pair<QObject*, const char*>> controls);

} // namespace kit
