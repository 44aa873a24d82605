// TForm1: the animated explanation of what degrees are.
#include "university/degree_screen.h"

#include "data/data_store.h"
#include "kit/screen_kit.h"
#include "platform/painting.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

using kit::arial;

// The width a sentence widens to before Timerfrase stops. A longer sentence widens to its own size
// hint instead.
constexpr int kFullSentenceWidth = 600;
// The number of pixels each Timerfrase tick adds to the sentence's width.
constexpr int kSentenceStep = 2;
// The index of the last step in kSteps. That step only hides the last cover and ends the
// explanation.
constexpr int kLastStep = 9;

enum class Reveal { AtOnce, Uncover };

// One step of the explanation: its sentence (one or two interface lines), the
// cover panel it uncovers (index into PanelMueve), the panels that vanish
// first, and how many pixels a tick uncovers.
struct Step {
    // line1 and line2 are interface-text indices; a line2 of 0 means the sentence has one line.
    int line1 = 0;
    int line2 = 0;
    // The last step's cover is -1, and the timer returns before using it.
    int cover = 0;
    Reveal reveal = Reveal::AtOnce;
    std::vector<int> vanish;
    // Steps that uncover move this many pixels per 10 ms tick; only step 7 uses 3.
    int pixels = 1;
};

// Steps 0 to 2 only change the sentence. From step 3 each step hides the covers already opened and
// uncovers the next one.
const std::array<Step, kLastStep + 1> kSteps = {{
    {539, 0, 0, Reveal::AtOnce, {}},
    {540, 0, 0, Reveal::AtOnce, {}},
    {541, 542, 0, Reveal::AtOnce, {}},
    {543, 0, 0, Reveal::Uncover, {}},
    {544, 0, 2, Reveal::Uncover, {0, 1}},
    {545, 0, 3, Reveal::Uncover, {2}},
    {546, 0, 4, Reveal::Uncover, {3}},
    {547, 0, 5, Reveal::Uncover, {4}, 3},
    {548, 549, 6, Reveal::Uncover, {5}},
    {0, 0, -1, Reveal::AtOnce, {6}},
}};

QLabel* box(QWidget* parent, const QRect& geometry, const QColor& background, int pointSize = 10)
{
    // A centred, word-wrapped, bold, framed label in the given colours.
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(arial(pointSize, true));
    label->setFrameShape(QFrame::Box);
    kit::setColours(label, background, ColorTitle);
    return label;
}

QLabel* arrow(QWidget* parent, const QPoint& at, const QString& glyph)
{
    // No background fill, so only the glyph shows over the diagram, and adjustSize fits the label
    // to the glyph.
    auto* label = new QLabel(glyph, parent);
    label->setFont(arial(22, true));
    kit::setColours(label, Qt::white, ColorLabelText);
    label->setAutoFillBackground(false);
    label->adjustSize();
    label->move(at);
    return label;
}


// A word written down a narrow box: each character on a line of its own.
QString verticalText(const QString& word)
{
    // For example, "abc" becomes "a\nb\nc".
    QStringList characters;
    for (QChar c : word)
        characters << QString(c);
    return characters.join(QLatin1Char('\n'));
}

} // namespace

// Builds the explanation screen once and leaves it hidden. botinfo1Click shows it, and the two
// timers drive its animation.
void TForm1::createExplanation()
{
    PanelGradosT = kit::panel(this, rect(), ColorScreen);
    // The gradient is made at the form's current size and placed behind everything on the screen.
    ImageGrados = new TiledPicture(painting::verticalGradientImage(size(), Qt::white, ColorGradientEnd), PanelGradosT);
    ImageGrados->setGeometry(PanelGradosT->rect());

    PanelGrado = kit::panel(PanelGradosT, QRect(132, 70, 760, 520), Qt::white, ColorTitle);
    const QColor pale = ColorPale;
    LabelG[0] = box(PanelGrado, QRect(80, 10, 600, 40), ColorPanel, 14);
    LabelGT = box(PanelGrado, QRect(22, 60, 26, 446), ColorPanel, 12);
    // One character a line: its own line breaks, never the box's wrapping.
    LabelGT->setWordWrap(false);
    // From the bottom up: Bachillerato, the degree with its years, credits and
    // final project, the master's, the doctorate; the job market to the right.
    LabelG[6] = box(PanelGrado, QRect(120, 456, 300, 44), pale);
    arrow(PanelGrado, QPoint(255, 416), QStringLiteral("\u25B2"));
    LabelG[1] = box(PanelGrado, QRect(120, 330, 300, 80), ColorPanel, 14);
    LabelG[2] = box(PanelGrado, QRect(130, 380, 130, 24), pale);
    LabelG[3] = box(PanelGrado, QRect(280, 380, 130, 24), pale);
    LabelG[7] = box(PanelGrado, QRect(440, 380, 140, 24), pale);
    LabelG[5] = box(PanelGrado, QRect(440, 340, 140, 28), pale);
    arrow(PanelGrado, QPoint(255, 292), QStringLiteral("\u25B2"));
    LabelG[8] = box(PanelGrado, QRect(120, 200, 300, 80), ColorPanel, 14);
    LabelG[11] = box(PanelGrado, QRect(130, 250, 130, 24), pale);
    LabelG[12] = box(PanelGrado, QRect(280, 250, 130, 24), pale);
    LabelG[10] = box(PanelGrado, QRect(440, 220, 140, 28), pale);
    arrow(PanelGrado, QPoint(255, 160), QStringLiteral("\u25B2"));
    LabelG[4] = box(PanelGrado, QRect(120, 90, 300, 60), ColorPanel, 12);
    LabelG[9] = box(PanelGrado, QRect(620, 200, 124, 210), ColorPanel, 12);
    arrow(PanelGrado, QPoint(588, 288), QStringLiteral("\u25B6"));

    // The covers, in the order the steps uncover them.
    const QRect covers[] = {
        LabelG[7]->geometry().adjusted(-2, -2, 2, 2),   // credits per year
        QRect(430, 330, 160, 10),                        // the gap above the final project
        LabelG[5]->geometry().adjusted(-2, -2, 2, 2),   // the final project
        QRect(586, 190, 164, 230),                       // the job market
        QRect(110, 150, 316, 176),                       // the master's and its arrow
        LabelG[10]->geometry().adjusted(-2, -2, 2, 2),  // the master's final project
        QRect(110, 80, 316, 72),                         // the doctorate
    };
    // The covers array must have at least PanelMueve.size() entries. coverPlaces_ keeps each
    // cover's full rectangle because uncovering shrinks the frames, and botinfo1Click restores
    // them from it.
    for (size_t i = 0; i < PanelMueve.size(); ++i) {
        coverPlaces_[i] = covers[i];
        PanelMueve[i] = new QFrame(PanelGrado);
        PanelMueve[i]->setGeometry(covers[i]);
        kit::setColours(PanelMueve[i], Qt::white, Qt::white);
        PanelMueve[i]->setAutoFillBackground(true);
    }
    LabelGTexto = new QLabel(PanelGradosT);
    // The sentence label starts zero pixels wide; its text appears as Timerfrase widens it.
    LabelGTexto->setGeometry(132, 610, 0, 40);
    LabelGTexto->setFont(arial(12, true));
    kit::setColours(LabelGTexto, ColorScreen, ColorTitle);
    LabelGTexto->setAutoFillBackground(true);
    BotAvanza = kit::button(PanelGradosT, QRect(780, 670, 112, 40));
    BotAvanza->setText(QStringLiteral("\u25B6\u25B6"));
    BotAcabarG = kit::button(PanelGradosT, QRect(132, 670, 150, 40));
    PanelGradosT->hide();

    Timergrado = new QTimer(this);
    // Both timers tick every 10 ms; uncover speeds and sentence speeds are counted in these ticks.
    Timergrado->setInterval(10);
    Timerfrase = new QTimer(this);
    Timerfrase->setInterval(10);
}

void TForm1::setExplanationTexts()
{
    const UiText& t = store_.uiText;
    // Each pair gives a LabelG index and its caption. Several captions join two interface texts
    // with a space.
    const std::pair<int, QString> captions[] = {
        {0, t[502]}, {1, t[522]}, {2, t[670] + ' ' + t[664]}, {3, t[667] + ' ' + t[665]},
        {7, t[666] + ' ' + t[665]}, {8, t[551]}, {11, t[668] + ' ' + t[664]}, {12, t[669] + ' ' + t[665]},
        {5, t[550]}, {10, t[550]}, {4, t[552]}, {9, t[485]}, {6, t[466]},
    };
    for (const auto& [n, caption] : captions)
        LabelG[size_t(n)]->setText(caption);
    // The degree's name stands on its box's first line.
    LabelG[1]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelG[8]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    BotAcabarG->setText(t[222]);
    LabelGT->setText(verticalText(t[671]));
}

// Restarts the explanation at step 0 with every cover back in place.
void TForm1::botinfo1Click()
{
    PanelGradosT->setGeometry(rect());
    PanelGradosT->show();
    PanelGradosT->raise();
    PanelMenu2->hide();
    BotAvanza->setEnabled(true);
    setExplanationTexts();
    for (size_t i = 0; i < PanelMueve.size(); ++i) {
        PanelMueve[i]->setGeometry(coverPlaces_[i]);
        PanelMueve[i]->show();
        PanelMueve[i]->raise();
    }
    explanationStep_ = 0;
    LabelGTexto->setText(store_.uiText[539]);
    // 602 px is already past the 600 px full width, so the first sentence appears whole, without
    // widening.
    LabelGTexto->resize(kFullSentenceWidth + kSentenceStep, LabelGTexto->height());
    Timergrado->start();
}

void TForm1::TimergradoTimer()
{
    // Any step outside 0..kLastStep stops the timer.
    if (explanationStep_ < 0 || explanationStep_ > kLastStep) {
        Timergrado->stop();
        return;
    }
    const Step& step = kSteps[size_t(explanationStep_)];
    // Vanishing covers are hidden on every tick of the step; hiding again changes nothing.
    for (int panel : step.vanish)
        PanelMueve[size_t(panel)]->hide();
    if (explanationStep_ == kLastStep) {
        BotAvanza->setEnabled(false);
        Timergrado->stop();
        return;
    }
    QFrame* cover = PanelMueve[size_t(step.cover)];
    // Each tick moves the cover's left edge right. For example, step 7's cover is 144 px wide and
    // opens at 3 px a tick, so it takes 48 ticks.
    if (step.reveal == Reveal::Uncover && cover->width() > 0) {
        const int pixels = std::min(step.pixels, cover->width());
        cover->setGeometry(cover->x() + pixels, cover->y(), cover->width() - pixels, cover->height());
        if (cover->width() > 0)
            return;
    }
    // Reached at once for AtOnce steps, and for Uncover steps when the cover is fully open.
    showSentence();
}

void TForm1::showSentence()
{
    const Step& step = kSteps[size_t(explanationStep_)];
    // Stopping here ends the step; only BotAvanzaClick starts the next one.
    Timergrado->stop();
    QString sentence = store_.uiText[step.line1];
    if (step.line2 != 0)
        sentence += QLatin1Char(' ') + store_.uiText[step.line2];
    LabelGTexto->setText(sentence);
    // The sentence starts at width 0 and is widened by Timerfrase.
    LabelGTexto->resize(0, LabelGTexto->height());
    Timerfrase->start();
}

void TForm1::TimerfraseTimer()
{
    LabelGTexto->resize(LabelGTexto->width() + kSentenceStep, LabelGTexto->height());
    // A sentence longer than the usual width is revealed whole, within the diagram's width.
    const int full = std::min(std::max(kFullSentenceWidth, LabelGTexto->sizeHint().width()), PanelGrado->width());
    if (LabelGTexto->width() > full)
        Timerfrase->stop();
}

void TForm1::BotAvanzaClick()
{
    // Moves to the next step and restarts the step timer.
    ++explanationStep_;
    Timergrado->start();
}

void TForm1::BotAcabarGClick()
{
    // Both timers stop so nothing keeps animating behind the hidden screen. BotAvanza is enabled
    // again for the next showing.
    Timergrado->stop();
    Timerfrase->stop();
    PanelGradosT->hide();
    BotAvanza->setEnabled(true);
}
