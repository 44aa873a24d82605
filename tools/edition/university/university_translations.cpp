#include "university_translations.h"

#include "keyed_translation.h"
#include "university_model.h"

#include <QDir>
#include <QStringList>

namespace {

bool isCastilian(const Language& language)
{
    return &language == &kLanguages[0];
}

QString translationPath(const Language& language, const QString& file)
{
    return QStringLiteral("university/translations/") + QLatin1String(language.name) + QLatin1Char('/') + file;
}

} // namespace

std::vector<QString> translatedTexts(const QString& sourceRoot, const Language& language, const QString& file,
                                     const std::vector<std::pair<QString, QString>>& castilian, int width,
                                     Diagnostics& diagnostics)
{
    const QString shown = translationPath(language, file);
    return keyedTranslation(language, {QDir(sourceRoot).filePath(shown), shown, QStringLiteral("university/") + file},
                            castilian, width, diagnostics);
}

DocumentConverter::DocumentConverter(QString sourceRoot, Diagnostics& diagnostics)
    : sourceRoot_(std::move(sourceRoot))
    , diagnostics_(diagnostics)
{
}

std::optional<std::vector<std::string>> DocumentConverter::lines(const Language& language, const QString& file,
                                                                 const Convert& convert)
{
    auto& [translated, asked] = coverage_[file.section(QLatin1Char('/'), 0, 0)];
    ++asked;
    if (!isCastilian(language)) {
        const QString shown = translationPath(language, file);
        if (auto source = readSource(QDir(sourceRoot_).filePath(shown), shown, diagnostics_, true)) {
            ++translated;
            return convert(Document{shown, std::move(*source)});
        }
    }
    auto cached = castilian_.find(file);
    if (cached == castilian_.end()) {
        const QString shown = QStringLiteral("university/") + file;
        auto source = readSource(QDir(sourceRoot_).filePath(shown), shown, diagnostics_);
        std::optional<std::vector<std::string>> converted;
        if (source)
            converted = convert(Document{shown, std::move(*source)});
        cached = castilian_.emplace(file, std::move(converted)).first;
    }
    return cached->second;
}

void DocumentConverter::noteCoverage(const Language& language)
{
    if (!isCastilian(language)) {
        int translated = 0;
        int asked = 0;
        QStringList folders;
        for (const auto& [folder, counts] : coverage_) {
            translated += counts.first;
            asked += counts.second;
            folders << QStringLiteral("%1 %2/%3").arg(folder).arg(counts.first).arg(counts.second);
        }
        diagnostics_.note(QStringLiteral("%1 university documents: %2 of %3 translated (%4)")
                              .arg(QLatin1String(language.name), 8)
                              .arg(translated)
                              .arg(asked)
                              .arg(folders.join(QStringLiteral(", "))));
    }
    coverage_.clear();
}
