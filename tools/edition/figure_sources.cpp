/*
 * Compiles figures.txt, a keyed source in which "domain" entries mark each figure domain as
 * official or illustrative and "note" and "later" entries give a text per language. Each entry's
 * text is split at its first tab into a name and a value. One flag line per domain goes to
 * ilustra, and each language gets a two-line ilustra file in its own folder. Errors are reported
 * and reading continues, so the output files are written even when the source is faulty.
 */
#include "figure_sources.h"

#include "data/figure_sources.h"
#include "languages.h"
#include "output_folder.h"
#include "source_file.h"

#include <QDir>
#include <map>

namespace {

const QString kShown = QStringLiteral("figures.txt");

// Linear search that returns the domain's position in kDomainNames, or -1 if the name is not
// there.
int domainIndex(const QString& name)
{
    for (size_t k = 0; k < FigureSources::kDomainNames.size(); ++k)
        if (name == QLatin1String(FigureSources::kDomainNames[k].data()))
            return static_cast<int>(k);
    return -1;
}

// Matches against a language's name, not its folder, and returns the position in kLanguages or -1.
int languageIndex(const QString& name)
{
    for (size_t k = 0; k < kLanguages.size(); ++k)
        if (name == QLatin1String(kLanguages[k].name))
            return static_cast<int>(k);
    return -1;
}

} // namespace

void compileFigureSources(const QString& sourceRoot, OutputFolder& out, Diagnostics& diagnostics)
{
    const auto lines = readSource(QDir(sourceRoot).filePath(kShown), kShown, diagnostics);
    if (!lines)
        return;
    std::map<int, bool> illustrative;
    std::map<int, std::string> notes;
    std::map<int, std::string> laterNotes;
    for (const KeyedText& entry : splitKeyed(*lines, kShown, diagnostics)) {
        // With no tab, indexOf returns -1 and left(-1) returns the whole text. So "Economy" alone
        // gives what = "Economy" and an empty value, and a domain written that way fails the
        // official/illustrative check.
        const int tab = static_cast<int>(entry.text.indexOf(QLatin1Char('\t')));
        const QString what = entry.text.left(tab);
        const QString value = tab < 0 ? QString() : entry.text.mid(tab + 1);
        if (entry.key == QLatin1String("domain")) {
            const int domain = domainIndex(what);
            if (domain < 0)
                diagnostics.error(kShown, entry.line, QStringLiteral("unknown domain \"%1\"").arg(what));
            else if (illustrative.count(domain))
                diagnostics.error(kShown, entry.line, QStringLiteral("domain \"%1\" given twice").arg(what));
            else if (value != QLatin1String("official") && value != QLatin1String("illustrative"))
                diagnostics.error(kShown, entry.line, QStringLiteral("a domain is official or illustrative"));
            else
                illustrative[domain] = value == QLatin1String("illustrative");
        } else if (entry.key == QLatin1String("note") || entry.key == QLatin1String("later")) {
            const int language = languageIndex(what);
            // A repeated language for the same key replaces the earlier text without an error.
            auto& texts = entry.key == QLatin1String("note") ? notes : laterNotes;
            if (language < 0)
                diagnostics.error(kShown, entry.line, QStringLiteral("unknown language \"%1\"").arg(what));
            else
                texts[language] = encodeWithin(value, FigureSources::kNoteLength, kShown, entry.line, diagnostics);
        } else {
            diagnostics.error(kShown, entry.line, QStringLiteral("expected \"domain\", \"note\" or \"later\""));
        }
    }

    // A domain gets "0" only when it was explicitly marked official. An unmarked or illustrative
    // domain gets "1", so after the error above an unmarked domain is written as illustrative.
    std::vector<std::string> flags;
    for (size_t k = 0; k < FigureSources::kDomainNames.size(); ++k) {
        const auto given = illustrative.find(static_cast<int>(k));
        if (given == illustrative.end())
            diagnostics.error(kShown, 0, QStringLiteral("domain \"%1\" has no status")
                                             .arg(QLatin1String(FigureSources::kDomainNames[k].data())));
        flags.push_back(given != illustrative.end() && !given->second ? "0" : "1");
    }
    out.writeLines(QStringLiteral("ilustra"), flags);
    // Index 0 of kLanguages is the fallback for every language that lacks its own note.
    if (!notes.count(0) || !laterNotes.count(0))
        diagnostics.error(kShown, 0, QStringLiteral("the Castilian notes are missing"));
    for (size_t k = 0; k < kLanguages.size(); ++k) {
        const int language = static_cast<int>(k);
        // If the fallback itself is missing, operator[] inserts an empty string, and that empty
        // line is written.
        const auto note = notes.count(language) ? notes[language] : notes[0];
        const auto later = laterNotes.count(language) ? laterNotes[language] : laterNotes[0];
        out.writeLines(QLatin1String(kLanguages[k].folder) + QLatin1String("ilustra"), {note, later});
    }
}
