#include "app/toolkit_language.h"

#include "data/ui_text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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
        ASSERT_TRUE(toolkit_language::install(language, UiText()));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar") << language;
        for (QTranslator* installed : QCoreApplication::instance()->findChildren<QTranslator*>())
            delete installed;
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), english);
    }
}
