/*
 * Compiles the geography source files into the region tables of the data folder.
 * compileCommunities reads communities.txt, where unindented lines name communities and
 * tab-indented lines give a place's code and name. It checks the counts and the place codes
 * against the program's centre-code table, writes one comunida per language through
 * writeCommunityTable, then writes comuint from regional-links.txt. compileComarcas merges
 * comarcas.txt and barcelona.txt into one comarcas table, and compileMadridZones writes comarcasm.
 * Each returns its region count only when the call added no error to the diagnostics, otherwise 0;
 * the shared helpers read the sources, split tab fields and check numbers and two-character codes.
 */
#include "geography_tables.h"

#include "keyed_translation.h"
#include "languages.h"
#include "source_file.h"

#include "data/map_regions.h"
#include "platform/cp1252.h"

#include <QDir>
#include <QStringList>
#include <array>
#include <map>
#include <set>

namespace {

constexpr int kCommunityNameWidth = 53; // comunida lines are 55 wide, after the two-column number
// The caption, printed-heading and place-list widths only raise warnings in writeCommunityTable;
// they never stop a name from being written.
constexpr int kCommunityCaption = 45;
constexpr int kPrintedCommunityWidth = 30;
constexpr int kPlaceListWidth = 35;
constexpr int kRegionalLabelWidth = 14;
constexpr int kAddressWidth = 100;
// Both the exact number of comarcas.txt lines and the value compileComarcas returns on success.
constexpr int kComarcas = 41;
constexpr int kComarcaNameWidth = 20;
constexpr int kBarcelonaNameWidth = 30;
// Upper bound on the combined comarca and Barcelona lines in one comarcas table.
constexpr int kComarcaEntries = 60;
// The Barcelona entry with code "-" must be exactly the fifth parsed entry of barcelona.txt.
constexpr int kBarcelonaHeadingPosition = 5;
constexpr int kZones = 28;
constexpr int kZoneNameWidth = 25;
// A Madrid zone may take up to three lines, all with the same code.
constexpr int kLinesPerZone = 3;
constexpr int kZoneEntries = 100;

// The program's centre code of a place number.
QString expectedCode(int place)
{
    // The expected code of a 1-based place comes from the program's centre table, converted as
    // Latin-1 so it can be compared with the code in the source.
    const std::string_view code = centre_codes::code(place);
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

// A source file's lines, plus the name ("geography/NAME") that every message about the file uses.
struct Source {
    QString shown;
    std::vector<SourceLine> lines;
};

// Returns nothing when readSource yields no lines, and each caller then gives up on its table.
std::optional<Source> read(const QString& folder, const char* name, Diagnostics& diagnostics)
{
    const QString shown = QStringLiteral("geography/") + QLatin1String(name);
    auto lines = readSource(QDir(folder).filePath(QLatin1String(name)), shown, diagnostics);
    if (!lines)
        return std::nullopt;
    return Source{shown, std::move(*lines)};
}

// The tab-separated fields of a line, or nothing (reported) when there are not `count`.
std::optional<QStringList> fields(const Source& source, const SourceLine& line, int count, const char* layout,
                                  Diagnostics& diagnostics)
{
    // Empty fields count as missing: "12\t\tName" splits into three parts, one of them empty, so
    // it fails a three-field layout, and so does a line with a trailing tab.
    QStringList parts = line.text.split(QLatin1Char('\t'));
    if (parts.size() != count || parts.contains(QString())) {
        diagnostics.error(source.shown, line.number, QStringLiteral("expected %1").arg(QLatin1String(layout)));
        return std::nullopt;
    }
    return parts;
}

// Accepts only an integer in 1..last. With last 41, "0", "42" and "x" are errors and give nothing,
// so callers fall back to 0.
std::optional<int> numberIn(const QString& text, int last, const Source& source, int line, Diagnostics& diagnostics)
{
    bool numeric = false;
    const int n = text.toInt(&numeric);
    if (numeric && n >= 1 && n <= last)
        return n;
    diagnostics.error(source.shown, line, QStringLiteral("region number must be 1..%1, not \"%2\"").arg(last).arg(text));
    return std::nullopt;
}

// A code is exactly two printable ASCII characters: no blanks, no control characters and nothing
// from DEL up.
bool isCode(const QString& code)
{
    return code.size() == 2 && code.at(0).unicode() > ' ' && code.at(0).unicode() < 127 &&
           code.at(1).unicode() > ' ' && code.at(1).unicode() < 127;
}

// Right-aligns the number in two columns, so 7 becomes " 7" and 12 becomes "12". A wider number is
// not cut.
std::string twoColumns(int n)
{
    return QStringLiteral("%1").arg(n, 2).toStdString();
}

std::string padded(std::string text, size_t width)
{
    text.resize(width, ' ');
    return text;
}

// firstPlace is the 1-based number of the first place listed after the community; line is its
// source line, used for later messages.
struct Community {
    QString name;
    int line = 0;
    int firstPlace = 0;
};

bool checkCount(const Source& source, int found, int expected, const char* what, Diagnostics& diagnostics)
{
    if (found == expected)
        return true;
    diagnostics.error(source.shown, 0, QStringLiteral("%1 %2 given, %3 expected").arg(found).arg(QLatin1String(what)).arg(expected));
    return false;
}

// Reads community<TAB>address lines and writes comuint with one line per community, in
// communities.txt order: the community name cut and padded to 14 bytes, then its address bytes. A
// community without an address gets an error and no line.
void compileRegionalLinks(const QString& folder, const std::vector<Community>& communities, OutputFolder& out,
                          Diagnostics& diagnostics)
{
    const auto source = read(folder, "regional-links.txt", diagnostics);
    if (!source)
        return;
    std::map<QString, std::string> addresses;
    for (const SourceLine& line : source->lines) {
        const auto parts = fields(*source, line, 2, "community<TAB>address", diagnostics);
        if (!parts)
            continue;
        const QString& name = parts->at(0);
        const QString& address = parts->at(1);
        // Unknown and repeated names exclude each other through the else. Neither one stops the
        // address from being stored, so a later line for the same name replaces the earlier
        // address.
        if (std::none_of(communities.begin(), communities.end(), [&](const Community& c) { return c.name == name; }))
            diagnostics.error(source->shown, line.number, QStringLiteral("unknown community \"%1\"").arg(name));
        else if (addresses.count(name))
            diagnostics.error(source->shown, line.number, QStringLiteral("community \"%1\" given twice").arg(name));
        if (address.contains(QLatin1Char(' ')) || address.startsWith(QLatin1String("http")))
            diagnostics.error(source->shown, line.number,
                              QStringLiteral("the address is written without blanks and without \"http://\""));
        addresses[name] = encodeWithin(address, kAddressWidth, source->shown, line.number, diagnostics);
    }
    std::vector<std::string> lines;
    for (const Community& community : communities) {
        const auto found = addresses.find(community.name);
        if (found == addresses.end()) {
            diagnostics.error(source->shown, 0, QStringLiteral("no address for community \"%1\"").arg(community.name));
            continue;
        }
        std::string label = encodeChecked(community.name, source->shown, 0, diagnostics);
        // A name such as "Andalucía" (9 bytes) gets five trailing blanks; a name longer than 14
        // bytes is cut to 14.
        lines.push_back(padded(label.substr(0, kRegionalLabelWidth), kRegionalLabelWidth) + found->second);
    }
    out.writeLines(QStringLiteral("comuint"), lines);
}

// A line of comunida: a community (keyed by its Castilian name, numbered with
// its first place) or a place (keyed by its code, numbered with its community).
struct Entry {
    // key is the name for a community or the code for a place; name is the Castilian text; number
    // is the two-column prefix written before the name.
    QString key;
    QString name;
    int line = 0;
    int number = 0;
};

// LANG/comunida: the communities, then the places, each name in the language
// where geography/translations/LANG/communities.txt gives it. Castilian names
// are checked at their source lines; a translation was checked for characters
// and width by its reader, and gets the warnings of the widths screens show.
void writeCommunityTable(const QString& folder, const Source& source, const Language& language,
                         const std::vector<Entry>& entries, size_t communities, OutputFolder& out,
                         Diagnostics& diagnostics)
{
    // The path is relative to the geography folder; the shown form prefixes "geography/" for
    // messages.
    const QString file = QStringLiteral("translations/%1/communities.txt").arg(QLatin1String(language.name));
    const QString shown = QStringLiteral("geography/") + file;
    std::vector<std::pair<QString, QString>> castilian;
    for (const Entry& entry : entries)
        castilian.emplace_back(entry.key, entry.name);
    // names lines up with entries index by index: the translated text where the language's file
    // gives the key, the Castilian text otherwise. For kLanguages[0] no translation file is read.
    const std::vector<QString> names = keyedTranslation(language, {QDir(folder).filePath(file), shown, source.shown},
                                                        castilian, kCommunityNameWidth, diagnostics);
    // The Castilian table is recognised by identity with the first entry of kLanguages, not by
    // name.
    const bool castilianTable = &language == &kLanguages[0];
    std::vector<std::string> lines;
    for (size_t n = 0; n < entries.size(); ++n) {
        const Entry& entry = entries[n];
        const QString& name = names[n];
        // Only Castilian names are width-checked here, at their source line. keyedTranslation
        // already reported translations that are too wide, so they are only encoded.
        const std::string bytes = castilianTable
                                      ? encodeWithin(name, kCommunityNameWidth, source.shown, entry.line, diagnostics)
                                      : cp1252::encode(name);
        // A community line is numbered with its first place and a place line with its community:
        // the third community, starting at place 20, gives "20" followed by its name.
        lines.push_back(twoColumns(entry.number) + bytes);
        // Names a translated table inherits unchanged from Castilian skip the warnings, because
        // the Castilian pass already gave them.
        if (!castilianTable && name == entry.name)
            continue;
        const auto shownOnly = [&](int width, const char* where) {
            if (name.size() > width)
                diagnostics.warning(castilianTable ? source.shown : shown, castilianTable ? entry.line : 0,
                                    QStringLiteral("\"%1\": %2 show only %3 characters")
                                        .arg(name, QLatin1String(where))
                                        .arg(width));
        };
        // The first `communities` entries are the communities, because compileCommunities puts
        // them ahead of the places.
        if (n < communities) {
            shownOnly(kCommunityCaption, "map captions");
            shownOnly(kPrintedCommunityWidth, "printed headings");
        } else {
            shownOnly(kPlaceListWidth, "place lists");
        }
    }
    out.writeLines(QLatin1String(language.folder) + QStringLiteral("comunida"), lines);
}

} // namespace

int compileCommunities(const QString& folder, OutputFolder& out, Diagnostics& diagnostics)
{
    const auto source = read(folder, "communities.txt", diagnostics);
    if (!source)
        return 0;
    // Success is judged by whether this call raised the error count, not by the total.
    const int errorsBefore = diagnostics.errors();
    std::vector<Community> communities;
    std::vector<Entry> places;
    std::set<QString> codes;
    for (const SourceLine& line : source->lines) {
        // An unindented line opens a community. A repeated name is reported but still added, and
        // its firstPlace is the next place number: after 12 places it is 13.
        if (!line.text.startsWith(QLatin1Char('\t'))) {
            if (std::any_of(communities.begin(), communities.end(), [&](const Community& c) { return c.name == line.text; }))
                diagnostics.error(source->shown, line.number, QStringLiteral("community \"%1\" given twice").arg(line.text));
            communities.push_back({line.text, line.number, static_cast<int>(places.size()) + 1});
            continue;
        }
        if (communities.empty()) {
            diagnostics.error(source->shown, line.number, QStringLiteral("a place before the first community"));
            continue;
        }
        // The leading tab is dropped before splitting, so the line "\tXY\tName" yields the code
        // "XY" and the name "Name".
        const auto parts = fields(*source, {line.number, line.text.mid(1)}, 2, "TAB code TAB place name", diagnostics);
        if (!parts)
            continue;
        const QString& code = parts->at(0);
        // Places are numbered 1-based in file order across all communities.
        const int place = static_cast<int>(places.size()) + 1;
        // The checks form a chain: a malformed code skips the duplicate check, and a duplicate
        // skips the comparison with the centre table. The comparison covers only places numbered
        // up to centre_codes::kPlaces.
        if (!isCode(code) || code.at(0) < QLatin1Char('1') || code.at(0) > QLatin1Char('4'))
            diagnostics.error(source->shown, line.number,
                              QStringLiteral("place code \"%1\": a centre table 1..4 and a province character").arg(code));
        else if (!codes.insert(code).second)
            diagnostics.error(source->shown, line.number, QStringLiteral("place code %1 given twice").arg(code));
        else if (place <= centre_codes::kPlaces && code != expectedCode(place))
            diagnostics.error(source->shown, line.number, QStringLiteral("place %1 has code %2; the program expects %3 there")
                                                             .arg(place).arg(code, expectedCode(place)));
        // A place is kept even when its code has errors, so later place numbers stay aligned. Its
        // number is the 1-based index of the community it belongs to.
        places.push_back({code, parts->at(1), line.number, static_cast<int>(communities.size())});
    }
    checkCount(*source, static_cast<int>(communities.size()), kCommunities, "communities", diagnostics);
    checkCount(*source, static_cast<int>(places.size()), centre_codes::kPlaces, "places", diagnostics);
    for (size_t c = 0; c < communities.size(); ++c) {
        // A community is empty when the next community starts at the same place number; for
        // example, A and B both at firstPlace 5 means A has no place. The last community is
        // compared with places.size() + 1.
        const int next = c + 1 < communities.size() ? communities[c + 1].firstPlace : static_cast<int>(places.size()) + 1;
        if (next == communities[c].firstPlace)
            diagnostics.error(source->shown, communities[c].line, QStringLiteral("community without a place"));
    }
    // The communities come first and the places after them; writeCommunityTable relies on this
    // order.
    std::vector<Entry> entries;
    for (const Community& community : communities)
        entries.push_back({community.name, community.name, community.line, community.firstPlace});
    entries.insert(entries.end(), places.begin(), places.end());
    // Every language's table and comuint are written even after errors; only the return value
    // shows the failure.
    for (const Language& language : kLanguages)
        writeCommunityTable(folder, *source, language, entries, communities.size(), out, diagnostics);
    compileRegionalLinks(folder, communities, out, diagnostics);
    return diagnostics.errors() == errorsBefore ? static_cast<int>(communities.size()) : 0;
}

int compileComarcas(const QString& folder, OutputFolder& out, Diagnostics& diagnostics)
{
    // Both files are read before either result is checked, so a missing second file is reported
    // even when the first is missing too.
    const auto comarcas = read(folder, "comarcas.txt", diagnostics);
    const auto barcelona = read(folder, "barcelona.txt", diagnostics);
    if (!comarcas || !barcelona)
        return 0;
    const int errorsBefore = diagnostics.errors();
    std::vector<std::string> lines;
    std::set<int> numbers;
    std::set<QString> codes;
    // One code set spans both files, so a Barcelona code may not repeat a comarca code.
    auto newCode = [&](const Source& source, int line, const QString& code) {
        if (!isCode(code))
            diagnostics.error(source.shown, line, QStringLiteral("code \"%1\" must be two characters").arg(code));
        else if (!codes.insert(code).second)
            diagnostics.error(source.shown, line, QStringLiteral("code %1 given twice").arg(code));
    };
    for (const SourceLine& line : comarcas->lines) {
        const auto parts = fields(*comarcas, line, 3, "number<TAB>code<TAB>name", diagnostics);
        if (!parts)
            continue;
        const auto number = numberIn(parts->at(0), kComarcas, *comarcas, line.number, diagnostics);
        if (number && !numbers.insert(*number).second)
            diagnostics.error(comarcas->shown, line.number, QStringLiteral("comarca number %1 given twice").arg(*number));
        newCode(*comarcas, line.number, parts->at(1));
        const std::string name = encodeWithin(parts->at(2), kComarcaNameWidth, comarcas->shown, line.number, diagnostics);
        // Each line is the code, the two-column number (" 0" when the number was invalid) and the
        // name bytes, with no padding.
        lines.push_back(parts->at(1).toStdString() + twoColumns(number.value_or(0)) + name);
    }
    // At this point lines holds only the comarca lines, so this checks that there are exactly 41
    // of them.
    checkCount(*comarcas, static_cast<int>(lines.size()), kComarcas, "comarcas", diagnostics);
    int position = 0;
    for (const SourceLine& line : barcelona->lines) {
        const auto parts = fields(*barcelona, line, 2, "code<TAB>name", diagnostics);
        if (!parts)
            continue;
        const bool heading = parts->at(0) == QLatin1String("-");
        // Each parsed entry advances the position, and being the heading must match being entry 5.
        // A heading placed third gives one error at entry 3 and another at entry 5.
        if (heading != (++position == kBarcelonaHeadingPosition))
            diagnostics.error(barcelona->shown, line.number,
                              QStringLiteral("the heading (code \"-\") must be entry %1 of the list").arg(kBarcelonaHeadingPosition));
        if (!heading)
            newCode(*barcelona, line.number, parts->at(0));
        const std::string name = encodeWithin(parts->at(1), kBarcelonaNameWidth, barcelona->shown, line.number, diagnostics);
        // The heading's "-" is replaced by two blanks so that its name starts in the same column
        // as the others.
        lines.push_back((heading ? std::string("  ") : parts->at(0).toStdString()) + name);
    }
    // Fewer than five parsed entries means the heading never got its place.
    if (position < kBarcelonaHeadingPosition)
        diagnostics.error(barcelona->shown, 0, QStringLiteral("the list needs its heading as entry %1").arg(kBarcelonaHeadingPosition));
    // The limit applies to the comarca and Barcelona lines together.
    if (static_cast<int>(lines.size()) > kComarcaEntries)
        diagnostics.error(barcelona->shown, 0, QStringLiteral("%1 entries with the comarcas; the table holds %2")
                                                    .arg(lines.size()).arg(kComarcaEntries));
    out.writeLines(QStringLiteral("comarcas"), lines);
    return diagnostics.errors() == errorsBefore ? kComarcas : 0;
}

int compileMadridZones(const QString& folder, OutputFolder& out, Diagnostics& diagnostics)
{
    const auto source = read(folder, "madrid-zones.txt", diagnostics);
    if (!source)
        return 0;
    const int errorsBefore = diagnostics.errors();
    std::vector<std::string> lines;
    // Maps each zone to the code of its last line and the number of lines it has so far.
    std::map<int, std::pair<QString, int>> zones; // zone -> (code, lines)
    std::map<QString, int> zoneOfCode;
    for (const SourceLine& line : source->lines) {
        const auto parts = fields(*source, line, 3, "zone<TAB>code<TAB>name", diagnostics);
        if (!parts)
            continue;
        const auto zone = numberIn(parts->at(0), kZones, *source, line.number, diagnostics);
        const QString& code = parts->at(1);
        if (!isCode(code))
            diagnostics.error(source->shown, line.number, QStringLiteral("code \"%1\" must be two characters").arg(code));
        if (zone) {
            // Indexing creates an empty entry with count 0, so the first line of a zone is
            // recognised by count == 0.
            auto& [zoneCode, count] = zones[*zone];
            // On a zone's first line the code must not already belong to another zone; zoneOfCode
            // keeps the first zone that took the code.
            if (count == 0 && zoneOfCode.count(code))
                diagnostics.error(source->shown, line.number, QStringLiteral("code %1 belongs to zone %2").arg(code).arg(zoneOfCode[code]));
            // Every later line of a zone must repeat the code of its first line.
            if (count > 0 && code != zoneCode)
                diagnostics.error(source->shown, line.number, QStringLiteral("zone %1 has code %2").arg(*zone).arg(zoneCode));
            if (++count > kLinesPerZone)
                diagnostics.error(source->shown, line.number, QStringLiteral("zone %1 has more than %2 lines").arg(*zone).arg(kLinesPerZone));
            zoneCode = code;
            zoneOfCode.emplace(code, *zone);
        }
        const std::string name = encodeWithin(parts->at(2), kZoneNameWidth, source->shown, line.number, diagnostics);
        // Lines keep file order, and an invalid zone number is written as " 0".
        lines.push_back(code.toStdString() + twoColumns(zone.value_or(0)) + name);
    }
    // Each zone from 1 to 28 needs at least one line.
    for (int zone = 1; zone <= kZones; ++zone)
        if (!zones.count(zone))
            diagnostics.error(source->shown, 0, QStringLiteral("zone %1 has no line").arg(zone));
    if (static_cast<int>(lines.size()) > kZoneEntries)
        diagnostics.error(source->shown, 0, QStringLiteral("%1 lines; the table holds %2").arg(lines.size()).arg(kZoneEntries));
    out.writeLines(QStringLiteral("comarcasm"), lines);
    return diagnostics.errors() == errorsBefore ? kZones : 0;
}
