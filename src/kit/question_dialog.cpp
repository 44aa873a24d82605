#include "kit/question_dialog.h"

#include "data/ui_text.h"
#include "kit/screen_kit.h"
#include "platform/modal_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kYesLine = 141;
constexpr int kNoLine = 140;
constexpr int kFontSize = 11;

} // namespace

TForm4::TForm4(const UiText& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , LabelNombre(new QLabel(this))
    , LabelNombre2(new QLabel(this))
    , EditNombre(new QLineEdit(this))
    , ShadowSi(new QPushButton(texts[kYesLine], this))
    , ShadowNo(new QPushButton(texts[kNoLine], this))
{
    setObjectName(QStringLiteral("Form4"));
    kit::nameControls({{LabelNombre, "LabelNombre"}, {LabelNombre2, "LabelNombre2"}, {EditNombre, "EditNombre"},
                       {ShadowSi, "ShadowSi"}, {ShadowNo, "ShadowNo"}});
    setModal(true);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ColorPale);
    setPalette(colours);

    LabelNombre->setFont(kit::arial(kFontSize, true));
    LabelNombre->setWordWrap(true);
    LabelNombre2->setFont(kit::arial(kFontSize, true));
    LabelNombre2->setWordWrap(true);
    EditNombre->setFont(kit::arial(kFontSize));
    // Enter presses "yes", or the button that has the focus.
    ShadowSi->setDefault(true);
    ShadowSi->setAutoDefault(true);
    ShadowNo->setAutoDefault(true);
    for (QPushButton* button : {ShadowSi, ShadowNo}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumWidth(90);
    }
    connect(ShadowSi, &QPushButton::clicked, this, &QDialog::accept);
    connect(ShadowNo, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ShadowSi);
    buttons->addWidget(ShadowNo);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);
    layout->addWidget(LabelNombre);
    layout->addWidget(LabelNombre2);
    layout->addWidget(EditNombre);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    LabelNombre2->hide();
    EditNombre->hide();
}

bool TForm4::ask()
{
    adjustSize();
    return modalService().exec(*this) == QDialog::Accepted;
}

void TForm4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Typed keys reach the question, not the screen behind it.
    activateWindow();
}

bool TForm4::confirm(const QString& question, const QString& secondLine)
{
    LabelNombre->setText(question);
    EditNombre->hide();
    LabelNombre2->setText(secondLine);
    LabelNombre2->setVisible(!secondLine.isEmpty());
    ShadowSi->setFocus(Qt::OtherFocusReason);
    return ask();
}

std::optional<QString> TForm4::askLine(const QString& question, const QString& initial)
{
    LabelNombre->setText(question);
    EditNombre->setText(initial);
    EditNombre->show();
    // The previous use hid the field, which moved the focus to a button.
    EditNombre->setFocus(Qt::OtherFocusReason);
    if (!ask())
        return std::nullopt;
    return EditNombre->text();
}

void TForm4::done(int result)
{
    EditNombre->hide();
    LabelNombre2->hide();
    ShadowNo->show();
    QDialog::done(result);
}
