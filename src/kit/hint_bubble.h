#pragma once

#include <QRegion>
#include <QWidget>

class QTimer;

// The program's tooltip: a speech bubble with its pointer at the top edge.
class TMonHint : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTextWidth = 300;
    static constexpr int kHintDelayMs = 400;
    // How long a bubble stays when the pointer rests.
    static constexpr int kHidePauseMs = 30000;

    TMonHint();

    // The window size for a text: the text wrapped at 300 pixels (or, for a
    // hint that keeps its lines, as wide as its longest line), widened by 10
    // and heightened by 30 for the pointer and the margins.
    QSize sizeFor(const QString& text, bool keepLines = false) const;

    // The bubble's shape for a window of the given size: the body below the
    // pointer's 20 pixels, with its rounded corners, joined to the pointer.
    static QRegion bubbleShape(const QSize& size);

    // Where a bubble is shown: moved inside the screen's area when it would
    // cross an edge.
    static QRect keptOnScreen(const QRect& bubble, const QRect& screen);

    // The text's area: the body below the pointer, 5 pixels inside its edges.
    static QRect textArea(const QSize& size);

    // Shows the text in the given rectangle, shaped to its own size, for
    // kHidePauseMs at the most; a text that keeps its lines is not wrapped.
    void activate(const QString& text, const QRect& rect, bool keepLines = false);

    const QString& text() const { return text_; }
    bool keepsLines() const { return keepLines_; }
    QTimer* hidePause() const { return hidePause_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    bool keepLines_ = false;
    QTimer* hidePause_;
};

// Shows every tooltip of the application as a TMonHint bubble: a widget's own
// hint, or the hint of the list or grid item under the pointer (gone when the
// pointer moves to another item). Once the first bubble has been painted,
// bubbles appear 400 ms after the pointer rests.
void installHintBubbles();

// The widget's hints are lists of lines: each line stays whole, the bubble as
// wide as the longest, instead of wrapping at 300 pixels.
void keepHintLines(QWidget* widget);

// Hides the bubble shown, when a control's hint no longer applies (the pointer
// moved to another row of a list).
void hideHintBubble();
