#include "app/toolkit_language.h"

#include "app/startup.h"
#include "data/settings.h"
#include "platform/message_service.h"
#include "platform/open_service.h"
#include "support/recording_messages.h"
#include "support/recording_open.h"
#include "support/synthetic_edition.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(ToolkitLanguage, EachLanguageFindsItsTranslationOrCastilian)
{
    using toolkit_language::translationNames;
    EXPECT_EQ(translationNames(0), QStringList{"qtbase_es"});
    EXPECT_EQ(translationNames(1), (QStringList{"qtbase_ca", "qtbase_es"}));
    EXPECT_EQ(translationNames(2), (QStringList{"qtbase_gl", "qtbase_es"}));
    EXPECT_EQ(translationNames(3), (QStringList{"qtbase_eu", "qtbase_es"}));
    EXPECT_EQ(toolkit_language::runLanguage("galego/"), 2);
    EXPECT_EQ(toolkit_language::runLanguage("cas/"), 0);
}

TEST(ToolkitLanguage, StandardButtonsSpeakThePupilsLanguage)
{
    QTranslator probe;
    if (!probe.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        GTEST_SKIP() << "the toolkit's translations are not installed";
    const QString english = QCoreApplication::translate("QPlatformTheme", "Cancel");
    for (int language : {0, 3}) {
        toolkit_language::install(1);
        ASSERT_TRUE(toolkit_language::install(language));
        EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1) << "in place of the last one";
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar") << language;
        for (QTranslator* installed : QCoreApplication::instance()->findChildren<QTranslator*>())
            delete installed;
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), english);
    }
}

namespace {

// Answers the real message boxes shown while it exists with a click on their
// first button, recording each box's text and button captions.
class AnsweredBoxes {
public:
    struct Box {
        QString text;
        QStringList buttons;
    };

    AnsweredBoxes()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            Box seen{box->text(), {}};
            for (QAbstractButton* button : box->buttons())
                seen.buttons << button->text();
            boxes.push_back(seen);
            QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
        });
        timer_.start(0);
    }

    std::vector<Box> boxes;

private:
    QTimer timer_;
};

class StartupMessages : public ::testing::Test {
protected:
    void SetUp() override { writeSyntheticEdition(root.filePath(QStringLiteral("trazela16_17"))); }

    void TearDown() override
    {
        delete QCoreApplication::instance()->findChild<QTranslator*>();
        setButtonTexts({});
        setCannotOpenText({});
        QDir::setCurrent(QDir::tempPath());
    }

    void start()
    {
        startDataStore(store, {{}, root.path(), root.path(), &settings});
    }

    QTemporaryDir root;
    SettingsStore settings{root.filePath(QStringLiteral("config/trazela16_17.ini"))};
    DataStore store;
};

} // namespace

TEST_F(StartupMessages, MissingFilesAreToldWithButtonsInCastilianThenInThePupilsWords)
{
    QTranslator probe;
    if (!probe.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        GTEST_SKIP() << "the toolkit's translations are not installed";
    struct Case {
        const char* missing;
        const char* button;
    };
    for (const Case c : {Case{"cas/textos", "Aceptar"}, Case{"heli.bmp", "Texto 19"}}) {
        ASSERT_TRUE(QFile::remove(root.filePath(QStringLiteral("trazela16_17/")) + QLatin1String(c.missing)));
        AnsweredBoxes answered;
        start();
        EXPECT_TRUE(store.run.startupAborted);
        ASSERT_FALSE(answered.boxes.empty()) << c.missing;
        EXPECT_TRUE(answered.boxes.front().text.contains(QLatin1String(c.missing))) << c.missing;
        EXPECT_EQ(answered.boxes.front().buttons, QStringList{QLatin1String(c.button)})
            << c.missing << ": the texts' line 19 once they are loaded, the toolkit's Castilian before";
        writeSyntheticEdition(root.filePath(QStringLiteral("trazela16_17")));
    }
}

TEST_F(StartupMessages, WhatCannotBeOpenedIsToldWithItsAddress)
{
    RecordingMessages messages;
    RecordingOpenService opener;
    start();
    ASSERT_FALSE(store.run.startupAborted);
    EXPECT_TRUE(openService().open(QUrl(QStringLiteral("http://www.todofp.es/"))));
    EXPECT_TRUE(messages.shown.isEmpty());

    opener.fails = true;
    const QString document = root.filePath(QStringLiteral("trazela16_17/pdf/Andalucia.pdf"));
    EXPECT_FALSE(openService().open(QUrl(QStringLiteral("http://www.todofp.es/"))));
    EXPECT_FALSE(openService().open(QUrl::fromLocalFile(document)));
    EXPECT_EQ(messages.shown,
              (QStringList{"Texto 752\rhttp://www.todofp.es/", QStringLiteral("Texto 752\r") + document}));
}
