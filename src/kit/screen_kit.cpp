#include "kit/screen_kit.h"

#include "data/ui_text.h"

#include "platform/cp1252.h"

#include <QFrame>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace kit {

QFont arial(int pointSize, bool bold)
{
    QFont font(QStringLiteral("Arial"), pointSize);
    font.setBold(bold);
    return font;
}

QFont courier(int pointSize, bool bold)
{
    QFont font(QStringLiteral("Courier New"), pointSize);
    font.setStyleHint(QFont::Monospace);
    font.setBold(bold);
    return font;
}

void setColours(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QFrame* panel(QWidget* parent, const QRect& geometry, const QColor& background, const QColor& text)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setGeometry(geometry);
    setColours(frame, background, text);
    return frame;
}

QPushButton* button(QWidget* parent, const QRect& geometry)
{
    auto* b = new QPushButton(parent);
    b->setGeometry(geometry);
    b->setFont(arial(10));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QString windowTitle(const UiText& texts, const QString& section)
{
    return texts[kCaptionLine] + QStringLiteral("  ") + section;
}

void setUpScreen(QWidget* screen, const QString& objectName)
{
    screen->setObjectName(objectName);
    screen->setFixedSize(kClientSize);
    QPalette palette = screen->palette();
    palette.setColor(QPalette::Window, ColorScreen);
    screen->setPalette(palette);
    screen->setAutoFillBackground(true);
}

QString display(std::string_view bytes)
{
    return cp1252::decode(bytes);
}

QString display(const QByteArray& bytes)
{
    return cp1252::decode(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void nameControls(std::initializer_list<std::pair<QObject*, const char*>> controls)
{
    for (const auto& [control, name] : controls)
        control->setObjectName(QLatin1String(name));
}

} // namespace kit
