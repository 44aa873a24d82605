#include "vocational/certificates_screen.h"

#include "fp_screen_support.h"
#include "data/data_store.h"
#include "kit/screen_kit.h"
#include "platform/owner_drawn.h"
#include "platform/print_service.h"
#include "support/fixture_folder.h"
#include "support/recording_messages.h"
#include "support/recording_open.h"
#include "support/screen_grabs.h"
#include "support/ui_steps.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The certificates screen over the edition compiled in the build folder.
class CertificatesScreen : public OpenedScreen<TCertifica> {
protected:
    // The first field with at least two families.
    int fieldWithFamilies()
    {
        for (int field = 0; field < control<OwnerDrawnList>(*form, "ListSelFp").count(); ++field) {
            form->ListSelFpMouseUp(field);
            const bool two = form->families().size() >= 2;
            form->BotRetrocederFPClick();
            if (two)
                return field;
        }
        return -1;
    }

    QPoint rowCentre(const QListWidget* list, int row) const
    {
        return list->visualItemRect(list->item(row)).center();
    }

    // The first family of the edition with both kinds of hours: its field,
    // its row and the rows of a confirmed and an illustrative occupation.
    struct MixedFamily {
        int field = -1, family = -1, confirmed = -1, illustrative = -1;
    };
    MixedFamily mixedFamily() const
    {
        const std::vector<certificates::Field> fields = certificates::fields(*store);
        for (size_t f = 0; f < fields.size(); ++f) {
            const std::vector<certificates::Entry> families = certificates::families(*store, fields[f]);
            for (size_t r = 0; r < families.size(); ++r) {
                MixedFamily found {static_cast<int>(f), static_cast<int>(r)};
                const std::vector<certificates::Entry> occupations = certificates::occupations(*store, families[r].line);
                for (size_t o = 0; o < occupations.size(); ++o)
                    (certificates::hoursConfirmed(*store, occupations[o].line) ? found.confirmed : found.illustrative)
                        = static_cast<int>(o);
                if (found.confirmed >= 0 && found.illustrative >= 0)
                    return found;
            }
        }
        return {};
    }
};

} // namespace

TEST_F(CertificatesScreen, FamiliesFollowThePointerUntilAClickAndAnOccupationShowsItsDetails)
{
    using namespace ui_steps;
    OwnerDrawnList& listSelFp = control<OwnerDrawnList>(*form, "ListSelFp");
    QListWidget& listTitFP = control<QListWidget>(*form, "ListTitFP");
    QListWidget& listFPExpli = control<QListWidget>(*form, "ListFPExpli");
    EXPECT_EQ(listSelFp.count(), 9);
    const int field = fieldWithFamilies();
    ASSERT_GE(field, 0);
    run(*form, {
        {"ListSelFp", clickRow(field),
         [&] {
             return shown(listTitFP) && !shown(listSelFp) && listTitFP.count() >= 2 &&
                    form->view() == TCertifica::View::Families;
         },
         "the field's families"},
    });
    auto showsFamily = [&](int row) {
        return shown(listFPExpli) && listFPExpli.count() > 0 &&
               form->occupations().front().line == form->families()[static_cast<size_t>(row)].line + 1;
    };
    run(*form, {
        {"ListTitFP", hover(rowCentre(&listTitFP, 0)), [&] { return showsFamily(0); },
         "the first family's occupations"},
        {"ListTitFP", hover(rowCentre(&listTitFP, 1)), [&] { return showsFamily(1); }, "the pointer moves on"},
        {"ListTitFP", clickRow(1),
         [&] {
             return form->hoverFrozen() && shown(control<QPushButton>(*form, "BotImprimir")) &&
                    shown(control<QPushButton>(*form, "BotInternet"));
         },
         "a click holds the occupations"},
        {"ListTitFP", hover(rowCentre(&listTitFP, 0)), [&] { return showsFamily(1); }, "held while the pointer moves"},
        {"ListTitFP", clickRow(1), [&] { return !form->hoverFrozen(); }, "clicking the list again releases it"},
        {"ListTitFP", hover(rowCentre(&listTitFP, 0)), [&] { return showsFamily(0); }, "the occupations follow again"},
        {"ListTitFP", clickRow(0), [&] { return form->hoverFrozen(); }, "held"},
        {"ListFPExpli", clickRow(0),
         [&] {
             return shown(control<QFrame>(*form, "PanelResul")) && !form->hoverFrozen() &&
                    control<QLabel>(*form, "LabelTitulo").text() == listFPExpli.item(0)->text() &&
                    !control<QLabel>(*form, "LabelHoras").text().isEmpty();
         },
         "the occupation's requirements, hours and description"},
    });

    RecordingPrintService printer;
    RecordingOpenService opened;
    run(*form, {
        {"BotImprimir", click(), [&] { return printer.jobs.size() == 1; }, "the family printed"},
        {"BotInternet", click(),
         [&] { return opened.opened.size() == 1 && opened.opened.front().scheme() == "https" &&
                      opened.opened.front().path().endsWith("certificados_profesionalidad.html"); },
         "the employment service's page"},
        {"BotRetrocederFP", click(),
         [&] { return shown(listSelFp) && !shown(listTitFP) && form->view() == TCertifica::View::Fields; },
         "back to the fields"},
        {"BotRetrocederFP", click(), [&] { return !form->isVisible() && wentBack == 1; }, "the screen leaves"},
    });
}

TEST_F(CertificatesScreen, OnlyHoursNoSourceConfirmsCarryTheIllustrativeNote)
{
    using namespace ui_steps;
    QLabel& labelNota = control<QLabel>(*form, "LabelNota");
    const MixedFamily mixed = mixedFamily();
    ASSERT_GE(mixed.field, 0) << "the edition confirms the hours of some certificates, not of all";
    ASSERT_TRUE(store->figureSources.illustrative(FigureDomain::CertificateHours));
    const QString note = store->figureSources.noteFor(FigureDomain::CertificateHours);
    ASSERT_FALSE(note.isEmpty());
    run(*form, {
        {"ListSelFp", clickRow(mixed.field), [&] { return shown(control<QListWidget>(*form, "ListTitFP")); },
         "the field's families"},
        {"ListTitFP", clickRow(mixed.family), [&] { return form->hoverFrozen(); }, "the family's occupations"},
        {"ListFPExpli", clickRow(mixed.illustrative),
         [&] { return shown(control<QFrame>(*form, "PanelResul")) && labelNota.text() == note; },
         "illustrative hours carry the note"},
        {"ListFPExpli", clickRow(mixed.confirmed), [&] { return labelNota.text().isEmpty(); },
         "hours a source confirms carry none"},
    });
}

TEST_F(CertificatesScreen, TheHelpGirlTalksAgainOnEveryVisit)
{
    QTimer& timerAyuda = control<QTimer>(*form, "TimerAyuda");
    auto help = [&](int line) -> QLabel& {
        return control<QLabel>(*form, QByteArray("LabelAyu").append(QByteArray::number(line)).constData());
    };
    for (int step = 1; step <= 7; ++step) {
        form->TimerAyudaTimer();
        EXPECT_EQ(help(step).text(), store->uiText[561 + step]);
    }
    for (int step = 8; step <= 15; ++step)
        form->TimerAyudaTimer();
    EXPECT_FALSE(timerAyuda.isActive());
    form->open();
    EXPECT_TRUE(timerAyuda.isActive()) << "showing the screen starts the help again";
    EXPECT_TRUE(help(1).text().isEmpty());
}

// Each step's heading slides in as the step begins and soon stands whole in
// its panel, also when the pupil does not wait for the help girl.
TEST_F(CertificatesScreen, EachStepShowsItsWholeHeading)
{
    using namespace ui_steps;
    QFrame& panelSelTit0 = control<QFrame>(*form, "PanelSelTit0");
    QLabel& labelTit1 = control<QLabel>(*form, "LabelTit1");
    QFrame& panelSelTit1 = control<QFrame>(*form, "PanelSelTit1");
    QLabel& labelTit2 = control<QLabel>(*form, "LabelTit2");
    QFrame& panelSelTit2 = control<QFrame>(*form, "PanelSelTit2");
    QLabel& labelTit3 = control<QLabel>(*form, "LabelTit3");
    auto whole = [](const QFrame* panel, const QLabel* label, const QString& text) {
        return QTest::qWaitFor(
            [&] {
                return panel->isVisible() && label->text() == text && panel->rect().contains(label->geometry()) &&
                       label->width() >= label->fontMetrics().horizontalAdvance(text);
            },
            1500);
    };
    const QString fields = store->uiText[577], families = store->uiText[578], occupations = store->uiText[579];
    ASSERT_FALSE(fields.isEmpty() || families.isEmpty() || occupations.isEmpty());
    form->show();
    const int field = fieldWithFamilies();
    form->open();
    run(*form, {
        {"ListSelFp", hover(), [&] { return whole(&panelSelTit0, &labelTit1, fields); }, "the fields' heading"},
        {"ListSelFp", clickRow(field), [&] { return whole(&panelSelTit1, &labelTit2, families); },
         "the families' heading"},
        {"ListTitFP", hover(rowCentre(&control<QListWidget>(*form, "ListTitFP"), 0)),
         [&] { return whole(&panelSelTit2, &labelTit3, occupations); }, "the occupations' heading"},
        {"ListTitFP", clickRow(1), [&] { return whole(&panelSelTit2, &labelTit3, occupations); },
         "still whole for the clicked family"},
        {"ListFPExpli", clickRow(0), [&] { return shown(control<QFrame>(*form, "PanelResul")); }, "an occupation"},
        {"BotRetrocederFP", click(),
         [&] { return !shown(panelSelTit1) && !shown(panelSelTit2) &&
                      whole(&panelSelTit0, &labelTit1, fields); },
         "back at the fields, their heading whole again"},
        {"ListSelFp", clickRow(field), [&] { return whole(&panelSelTit1, &labelTit2, families); },
         "the families' heading again"},
    });
}

// "Dejar de estudiar" -> a field -> a family -> an occupation -> back: the
// occupation's details must not lie over the lower fields.
TEST_F(CertificatesScreen, BackAtTheFieldsEveryFieldTakesAClick)
{
    using namespace ui_steps;
    OwnerDrawnList& listSelFp = control<OwnerDrawnList>(*form, "ListSelFp");
    form->show();
    int computing = -1;
    for (int row = 0; row < listSelFp.count(); ++row)
        if (listSelFp.item(row)->text().startsWith(QString::fromUtf8("Informática")))
            computing = row;
    ASSERT_GE(computing, 0);
    auto atField = [&](int row) {
        const std::vector<certificates::Entry> families =
            certificates::families(*store, certificates::fields(*store)[static_cast<size_t>(row)]);
        return shown(control<QListWidget>(*form, "ListTitFP")) && !shown(listSelFp) && !families.empty() &&
               form->families().size() == families.size() && form->families().front().line == families.front().line;
    };
    run(*form, {
        {"ListSelFp", clickRowAsSeen(computing), [&] { return atField(computing); }, "the computing field"},
        {"ListTitFP", clickRow(0), [&] { return form->hoverFrozen(); }, "a family"},
        {"ListFPExpli", clickRow(0), [&] { return shown(control<QFrame>(*form, "PanelResul")); },
         "an occupation's details"},
        {"BotRetrocederFP", click(), [&] { return shown(listSelFp); }, "back at the fields"},
    });
    for (int row = 0; row < listSelFp.count(); ++row) {
        SCOPED_TRACE(row + 1);
        run(*form, {
            {"ListSelFp", clickRowAsSeen(row), [&] { return atField(row); }, "the click reaches the field"},
            {"BotRetrocederFP", click(), [&] { return shown(listSelFp); }, "back at the fields"},
        });
    }
}

TEST_F(CertificatesScreen, ScreensGrabbedAndFamilyPrintedToPdf)
{
    const QString folder = grabFolder(config.path());
    auto grab = [&](const char* name, QWidget* shown) {
        screen_grabs::expectGrabbed(*form, folder + QLatin1Char('/') + QLatin1String(name), *shown);
    };
    for (int tick = 0; tick < 15; ++tick)
        form->TimerAyudaTimer();
    for (int tick = 0; tick < 150; ++tick)
        form->TimerAyuTimer();
    grab("certificates_fields.png", &control<OwnerDrawnList>(*form, "ListSelFp"));
    form->ListSelFpMouseUp(fieldWithFamilies());
    form->ListTitFPMouseUp(0);
    for (int tick = 0; tick < 150; ++tick)
        form->TimerAyuTimer();
    form->ListFPExpliMouseUp(0);
    grab("certificates_occupation.png", &control<QFrame>(*form, "PanelResul"));
    const MixedFamily mixed = mixedFamily();
    form->BotRetrocederFPClick();
    form->ListSelFpMouseUp(mixed.field);
    form->ListTitFPMouseUp(mixed.family);
    form->ListFPExpliMouseUp(mixed.confirmed);
    grab("certificates_confirmed_hours.png", &control<QLabel>(*form, "LabelHoras"));
    const QString pdf = folder + QStringLiteral("/certificates_family.pdf");
    std::unique_ptr<PrintService> printer = pdfPrintService(pdf);
    setPrintService(printer.get());
    form->BotImprimirClick();
    setPrintService(nullptr);
    const QStringList pages = screen_grabs::pdfPages(pdf);
    ASSERT_FALSE(pages.isEmpty());
    const QString printed = pages.join(QLatin1Char('\f'));
    ASSERT_GE(form->occupations().size(), 2u);
    for (const certificates::Entry& occupation : form->occupations())
        EXPECT_TRUE(printed.contains(kit::display(occupation.text))) << occupation.text;
    EXPECT_TRUE(pages.back().trimmed().endsWith(store->figureSources.noteFor(FigureDomain::CertificateHours)))
        << "the illustrative hours' note ends the printout";
}
