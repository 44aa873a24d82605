// Tform0: the configuration panel (language and animation, saved for the next
// start).
#include "menu/main_menu.h"

#include "data/data_store.h"
#include "kit/colors.h"
#include "kit/screen_kit.h"
#include "menu/main_menu_widgets.h"
#include "platform/message_service.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Shown by ButtonGrabarClick when settings_.write fails; the panel still closes afterwards.
const QString kCannotSave = QStringLiteral("Lo siento. No puedo grabar.");
const QString kSources = QStringLiteral(
    "Datos universitarios. Fuente: Sistema Integrado de Información Universitaria (SIIU). "
    "Secretaría General de Universidades. Ministerio de Universidades. "
    "Mapas: Instituto Geográfico Nacional (IGN), CC BY 4.0.");
// One interface-text line used twice: as the label under the save buttons and as the message
// ButtonGrabarClick shows after a saved change, so both always read the same.
constexpr int kRestartLine = 607;

QLabel* labelAt(const QString& text, QWidget* parent, QPoint at)
{
    auto* label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

QPushButton* buttonAt(const QString& text, QWidget* parent, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    return button;
}

} // namespace

// Builds the panel once: LabelConfigClick calls it only while panelConfigu is null, so the members
// set here stay in place between openings. Every control is placed absolutely inside the 400 x 450
// panel, which sits at (312, 170) on the form.
void Tform0::createConfigurationPanel()
{
    const UiText& t = store_.uiText;
    panelConfigu = new QFrame(this);
    panelConfigu->setFrameShape(QFrame::Panel);
    panelConfigu->setFrameShadow(QFrame::Raised);
    panelConfigu->setLineWidth(2);
    panelConfigu->setAutoFillBackground(true);
    QPalette palette = panelConfigu->palette();
    palette.setColor(QPalette::Window, ColorPanel);
    palette.setColor(QPalette::WindowText, ColorLabelText);
    panelConfigu->setPalette(palette);
    panelConfigu->setGeometry(312, 170, 400, 450);

    Labelidioma = labelAt(t[396], panelConfigu, {16, 14});
    const std::array<QString, 4> languages = {QStringLiteral("Castellano"), QStringLiteral("Català/Valencià"),
                                              QStringLiteral("Galego"), QStringLiteral("Euskera")};
    std::array<QRadioButton**, 4> languageButtons = {&cas, &cat, &gal, &eus};
    // The loop index is the stored languageCode (0 Castellano to 3 Euskera), written into cas,
    // cat, gal and eus through pointers so the members keep the order LabelConfigClick and
    // ButtonGrabarClick index by. Example: code 2 puts Galego at y = 42 + 26 * 2 = 94.
    for (int code = 0; code < 4; ++code) {
        auto* button = new QRadioButton(languages[code], panelConfigu);
        button->setFont(kit::arial(9, false));
        button->move(24, 42 + 26 * code);
        button->adjustSize();
        connect(button, &QRadioButton::clicked, this, &Tform0::LanguageClick);
        *languageButtons[code] = button;
    }
    LabelIdiomaSel = labelAt(QString(), panelConfigu, {208, 44});
    LabelIdiomaSel->setFixedWidth(176);

    // The yes/no buttons get their own frame as parent: Qt radio buttons are exclusive among
    // siblings, so checking one of them leaves the language choice untouched.
    PanelCofigu2 = new QFrame(panelConfigu);
    PanelCofigu2->setFrameShape(QFrame::StyledPanel);
    PanelCofigu2->setGeometry(16, 156, 176, 72);
    LabelAnimacion = labelAt(t[606], PanelCofigu2, {8, 8});
    si = new QRadioButton(t[141], PanelCofigu2);
    no = new QRadioButton(t[140], PanelCofigu2);
    si->move(16, 38);
    no->move(92, 38);
    for (QRadioButton* button : {si, no}) {
        button->setFont(kit::arial(9, false));
        button->adjustSize();
        connect(button, &QRadioButton::clicked, this, &Tform0::AnimationClick);
    }
    LabelSINO = labelAt(QString(), panelConfigu, {208, 196});
    LabelSINO->setFixedWidth(176);

    ButtonGrabar = buttonAt(t[608], panelConfigu, {16, 244, 120, 30});
    ButtonRetroConf = buttonAt(t[kit::kBackLine], panelConfigu, {264, 244, 120, 30});
    connect(ButtonGrabar, &QPushButton::clicked, this, &Tform0::ButtonGrabarClick);
    connect(ButtonRetroConf, &QPushButton::clicked, this, &Tform0::ButtonRetroConfClick);
    LabelReiniciar = labelAt(t[kRestartLine], panelConfigu, {16, 284});
    LabelReiniciar->setFont(kit::arial(9, true));
    LabelReiniciar->adjustSize();

    LabelActualizar = labelAt(QStringLiteral("Actualizar durante el curso 2016/17"), panelConfigu, {16, 320});
    ButActualizar = buttonAt(QStringLiteral("Actualizar"), panelConfigu, {16, 350, 120, 30});
    ButActualizar->setEnabled(false);
    lblSize = labelAt(QString(), panelConfigu, {150, 330});
    lblSize->hide();
    ProgressBar1 = new QProgressBar(panelConfigu);
    ProgressBar1->setGeometry(150, 354, 234, 22);
    ProgressBar1->hide();

    // Word wrap in a fixed 368 x 48 box keeps the sources text inside the panel: 390 + 48 = 438,
    // below its 450-pixel height.
    LabelFuentes = labelAt(kSources, panelConfigu, {16, 390});
    LabelFuentes->setFont(kit::arial(7));
    LabelFuentes->setWordWrap(true);
    LabelFuentes->setFixedSize(368, 48);

    for (QPushButton* button : {ButtonGrabar, ButtonRetroConf, ButActualizar})
        button->setFont(kit::arial(9, false));
    kit::nameControls({
        {panelConfigu, "panelConfigu"}, {Labelidioma, "Labelidioma"}, {cas, "cas"}, {cat, "cat"}, {gal, "gal"},
        {eus, "eus"}, {LabelIdiomaSel, "LabelIdiomaSel"}, {PanelCofigu2, "PanelCofigu2"},
        {LabelAnimacion, "LabelAnimacion"}, {si, "si"}, {no, "no"}, {LabelSINO, "LabelSINO"},
        {ButtonGrabar, "ButtonGrabar"}, {LabelReiniciar, "LabelReiniciar"}, {ButtonRetroConf, "ButtonRetroConf"},
        {LabelActualizar, "LabelActualizar"}, {ButActualizar, "ButActualizar"}, {lblSize, "lblSize"},
        {ProgressBar1, "ProgressBar1"}, {LabelFuentes, "LabelFuentes"},
    });
}

// Opens the panel showing the stored settings. setChecked does not emit clicked, so LanguageClick
// and AnimationClick are called afterwards to bring both labels in line with the checks.
void Tform0::LabelConfigClick()
{
    if (!panelConfigu)
        createConfigurationPanel();
    const std::array<QRadioButton*, 4> languageButtons = {cas, cat, gal, eus};
    // A languageCode outside 0..3 leaves whichever button was checked before.
    if (store_.run.languageCode >= 0 && store_.run.languageCode < 4)
        languageButtons[store_.run.languageCode]->setChecked(true);
    const LoadContext ctx = store_.context();
    // Starts true and stays true only while each listed archive exists; && stops checking at the
    // first missing one.
    bool archives = true;
    for (const char* archive : StartupPictures::kWorldArchives)
        archives = archives && ctx.exists(QLatin1String(archive));
    const bool offered = archives && store_.run.worldAvailable;
    PanelCofigu2->setVisible(offered);
    LabelSINO->setVisible(offered);
    (store_.run.savedAnimation ? si : no)->setChecked(true);
    LanguageClick();
    AnimationClick();
    panelConfigu->show();
    panelConfigu->raise();
}

// Copies the checked button's text into the label; with nothing checked the label keeps its old
// text.
void Tform0::LanguageClick()
{
    for (QRadioButton* button : {cas, cat, gal, eus})
        if (button->isChecked())
            LabelIdiomaSel->setText(button->text());
}

void Tform0::AnimationClick()
{
    LabelSINO->setText(si->isChecked() ? si->text() : no->text());
}

// Copies the checks into store_.run and writes them; with no language checked, languageCode keeps
// its value. Example: code 0 before, Galego checked: the code becomes 2, and after a successful
// write the restart line is shown because 2 differs from 0.
void Tform0::ButtonGrabarClick()
{
    const int languageBefore = store_.run.languageCode;
    const bool animationBefore = store_.run.savedAnimation;
    const std::array<QRadioButton*, 4> languageButtons = {cas, cat, gal, eus};
    for (int code = 0; code < 4; ++code)
        if (languageButtons[code]->isChecked())
            store_.run.languageCode = code;
    store_.run.savedAnimation = si->isChecked();
    // Rebuilt from the two run fields just set, so what is written matches what run holds.
    store_.run.settings = {store_.run.languageCode, store_.run.savedAnimation};

    // A failed write shows only kCannotSave; a successful save that changed nothing shows no
    // message.
    if (!settings_.write(store_.run.settings))
        messageService().show(kCannotSave);
    else if (store_.run.languageCode != languageBefore || store_.run.savedAnimation != animationBefore)
        messageService().show(store_.uiText[kRestartLine]);
    panelConfigu->hide();
}

void Tform0::ButtonRetroConfClick()
{
    // Closes without saving; the next LabelConfigClick resets the checks from store_.run, so
    // unsaved clicks are lost.
    panelConfigu->hide();
}
