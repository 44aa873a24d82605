/*
 * Resolves one language's texts for a keyed table: the list starts as the Castilian texts, and for
 * any language other than kLanguages[0] the entries of the optional translation file replace them
 * by key, with unknown or repeated keys skipped.
 */
#include "keyed_translation.h"

#include "output_folder.h"
#include "source_file.h"

#include <algorithm>
#include <map>

std::vector<QString> keyedTranslation(const Language& language, const TranslationFile& translation,
                                      const std::vector<std::pair<QString, QString>>& castilian, int width,
                                      Diagnostics& diagnostics)
{
    std::vector<QString> texts;
    for (const auto& entry : castilian)
        texts.push_back(entry.second);
    // For the first language nothing is read and no coverage note is printed.
    if (&language == &kLanguages[0])
        return texts;
    const auto lines = readSource(translation.path, translation.shown, diagnostics, true);
    std::map<QString, int> given;
    if (lines) {
        for (const KeyedText& entry : splitKeyed(*lines, translation.shown, diagnostics)) {
            // The key is looked up with a linear search of the Castilian pairs.
            const auto found = std::find_if(castilian.begin(), castilian.end(), [&](const auto& c) { return c.first == entry.key; });
            if (found == castilian.end()) {
                diagnostics.error(translation.shown, entry.line, QStringLiteral("unknown key \"%1\"").arg(entry.key));
                continue;
            }
            // The first entry for a key wins.
            if (!given.emplace(entry.key, entry.line).second) {
                diagnostics.error(translation.shown, entry.line, QStringLiteral("key \"%1\" given twice").arg(entry.key));
                continue;
            }
            // encodeWithin is called only for its diagnostics; a text that is too wide or has bad
            // characters is still applied.
            encodeWithin(entry.text, width, translation.shown, entry.line, diagnostics);
            texts[size_t(found - castilian.begin())] = entry.text;
        }
    }
    const int total = static_cast<int>(castilian.size());
    const int own = static_cast<int>(given.size());
    // An empty table reports 100% instead of dividing by zero.
    diagnostics.note(QStringLiteral("%1 %2: %3 of %4 entries (%5%)")
                         .arg(QLatin1String(language.name), 8).arg(translation.table).arg(own).arg(total)
                         .arg(total ? own * 100 / total : 100));
    return texts;
}
