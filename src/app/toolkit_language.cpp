#include "app/toolkit_language.h"

#include "data/run_state.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace toolkit_language {

namespace {
QPointer<QTranslator> installed;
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

bool install(int languageCode)
{
    delete installed; // removes it from the application
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : translationNames(languageCode)) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            installed = translator;
            return true;
        }
        delete translator;
    }
    return false;
}

} // namespace toolkit_language
