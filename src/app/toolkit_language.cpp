#include "app/toolkit_language.h"

#include "data/run_state.h"
#include "data/ui_text.h"
#include "platform/message_service.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace toolkit_language {

namespace {
constexpr int kYesLine = 141;
constexpr int kNoLine = 140;
} // namespace

int runLanguage(const QString& languageFolder)
{
    for (int code = 1; code <= 3; ++code)
        if (languageFolderFor(code) == languageFolder)
            return code;
    return 0;
}

QStringList translationNames(int languageCode)
{
    switch (languageCode) {
    case 1:
        return {QStringLiteral("qtbase_ca"), QStringLiteral("qtbase_es")};
    case 2:
        return {QStringLiteral("qtbase_gl"), QStringLiteral("qtbase_es")};
    case 3:
        return {QStringLiteral("qtbase_eu"), QStringLiteral("qtbase_es")};
    default:
        return {QStringLiteral("qtbase_es")};
    }
}

bool install(int languageCode, const UiText& texts)
{
    setAnswerTexts(texts[kYesLine], texts[kNoLine]);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : translationNames(languageCode)) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

} // namespace toolkit_language
