/*
 * Reads the vocational-training catalogue from the Castilian sources in dependent stages:
 * families, groups of ordinary families, basic fields, requirement texts, then every grade's
 * titles. Each stage fills the shared Catalogue, and later stages resolve keys through what
 * earlier ones built: familyIndex for family keys and requirementNumber for requirement keys.
 * readGrade finally lays out each grade as heading and title lines and records each title's line
 * number. Errors go to diagnostics and reading carries on, so a catalogue with errors is returned
 * partly filled.
 */
#include "fp_catalogue.h"

#include <QDir>
#include <algorithm>

namespace {

constexpr int kAdviceGroups = 13;
constexpr int kRequirementSlots = 13;
constexpr size_t kHigherProfessions = 6;
constexpr size_t kIntermediateProfessions = 3;
constexpr size_t kQuestions = 3;
constexpr int kProfessionRows = 250;
constexpr int kQuestionLines = 1100 - 11; // the questionnaire's wide table after its 11 fields
constexpr const char* kNearHome = "home";
const QString kSportsKey = QStringLiteral("sports");
const QStringList kLabels {QStringLiteral("sports-family"), QStringLiteral("modules-heading"),
                           QStringLiteral("modules-unconfirmed"), QStringLiteral("modules-unknown")};

// The file is read from the cas folder under the catalogue folder, and diagnostics name it by its
// shorter "fp/cas/..." form.
Records readCastilian(const Catalogue& catalogue, const char* file, const QStringList& fields, Diagnostics& diagnostics)
{
    const QString name = QLatin1String(file);
    return readLineFile(languageSource(catalogue.folder, "cas", name), shownSource("cas", name), fields, diagnostics);
}

// Only reports a wrong count; the records are kept as read.
void expectCount(const Records& records, const char* file, int expected, Diagnostics& diagnostics)
{
    if (static_cast<int>(records.size()) != expected)
        diagnostics.error(shownSource("cas", QLatin1String(file)), 0,
                          QStringLiteral("%1 entries given, %2 expected").arg(records.size()).arg(expected));
}

// The families vector is built in a fixed order: ordinary families numbered 1, 2, ... in file
// order, then arts families, then one synthetic sports family. Ordinary family number n therefore
// sits at index n - 1, which the group and heading code relies on.
void readFamilies(Catalogue& catalogue, Diagnostics& diagnostics)
{
    catalogue.familyRecords = readCastilian(catalogue, "families.txt", kNameField, diagnostics);
    expectCount(catalogue.familyRecords, "families.txt", kOrdinaryFamilies, diagnostics);
    catalogue.artsRecords = readCastilian(catalogue, "arts-families.txt", kNameField, diagnostics);
    catalogue.labelRecords = readCastilian(catalogue, "labels.txt", kTextField, diagnostics);
    // Every label must be one of kLabels, and every one of kLabels must be present. A repeated
    // label is not reported.
    for (const Record& record : catalogue.labelRecords)
        if (!kLabels.contains(record.key))
            diagnostics.error(record.file, record.line, QStringLiteral("unknown label \"%1\"").arg(record.key));
    for (const QString& label : kLabels)
        if (std::none_of(catalogue.labelRecords.begin(), catalogue.labelRecords.end(),
                         [&](const Record& r) { return r.key == label; }))
            diagnostics.error(shownSource("cas", QStringLiteral("labels.txt")), 0,
                              QStringLiteral("label \"%1\" is missing").arg(label));

    auto add = [&](const Record& record, Family::Kind kind, int number) {
        // A duplicate key is reported and the first mapping is kept, but the family is still
        // appended, so positions in families keep following the record order.
        if (!catalogue.familyIndex.emplace(record.key, static_cast<int>(catalogue.families.size())).second)
            diagnostics.error(record.file, record.line, QStringLiteral("family key \"%1\" used twice").arg(record.key));
        catalogue.families.push_back({record.key, kind, number});
    };
    int number = 0;
    for (const Record& record : catalogue.familyRecords)
        add(record, Family::Kind::Ordinary, ++number);
    for (const Record& record : catalogue.artsRecords)
        add(record, Family::Kind::Arts, 0);
    add({shownSource("cas", QStringLiteral("labels.txt")), 0, kSportsKey, {}}, Family::Kind::Sports, 0);
}

// Ordinary family keys (at most `most`), or the near-home marker where allowed.
QString familyCodes(const Catalogue& catalogue, const Record& record, bool nearHomeAllowed, Diagnostics& diagnostics,
                    std::vector<int>* numbers = nullptr)
{
    // Reads only the first field's value, so the record must have at least one field. The keys are
    // separated by spaces, and empty pieces are dropped.
    const QStringList keys = record.fields.front().value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString codes;
    // Only the marker standing alone gives "0". Mixed with family keys, it is reported as an
    // unknown family.
    if (nearHomeAllowed && keys == QStringList {QLatin1String(kNearHome)})
        return QStringLiteral("0");
    // A list that is too long is reported but still resolved in full. The returned codes are cut
    // to kGroupFamilies characters, while numbers keeps every resolved family.
    if (keys.isEmpty() || keys.size() > kGroupFamilies)
        diagnostics.error(record.file, record.line, QStringLiteral("one to %1 families expected").arg(kGroupFamilies));
    for (const QString& key : keys) {
        const auto family = catalogue.ordinaryFamily(key);
        if (!family) {
            diagnostics.error(record.file, record.line, QStringLiteral("unknown family \"%1\"").arg(key));
            continue;
        }
        codes += QLatin1Char(familyCode(*family));
        if (numbers)
            numbers->push_back(*family);
    }
    return codes.left(kGroupFamilies);
}

// Each group row records up to its capacity of family numbers. groupOf maps a family number to the
// first line that placed it, so a family placed twice is reported with both lines.
void readGroups(Catalogue& catalogue, Diagnostics& diagnostics)
{
    catalogue.groupRecords = readCastilian(catalogue, "family-groups.txt",
                                           {QStringLiteral("families"), QStringLiteral("name")}, diagnostics);
    expectCount(catalogue.groupRecords, "family-groups.txt", kFamilyGroups, diagnostics);
    std::map<int, int> groupOf;
    for (const Record& record : catalogue.groupRecords) {
        std::vector<int> numbers;
        familyCodes(catalogue, record, false, diagnostics, &numbers);
        FamilyGroup group;
        for (size_t i = 0; i < numbers.size() && i < group.families.size(); ++i) {
            group.families[i] = numbers[i];
            if (!groupOf.emplace(numbers[i], record.line).second)
                diagnostics.error(record.file, record.line,
                                  QStringLiteral("family %1 is already in the group on line %2")
                                      .arg(catalogue.families[size_t(numbers[i] - 1)].key)
                                      .arg(groupOf[numbers[i]]));
        }
        catalogue.groups.push_back(group);
    }
    // Every ordinary family that was read must belong to some group. The check is skipped when
    // there are no group records, which also avoids calling front() on an empty list.
    for (int family = 1; family <= kOrdinaryFamilies && !catalogue.groupRecords.empty(); ++family)
        if (family <= static_cast<int>(catalogue.familyRecords.size()) && !groupOf.count(family))
            diagnostics.error(
                catalogue.groupRecords.front().file, 0,
                QStringLiteral("family %1 is in no group").arg(catalogue.families[size_t(family - 1)].key));
}

void readBasicFields(Catalogue& catalogue, Diagnostics& diagnostics)
{
    catalogue.fieldRecords = readCastilian(catalogue, "basic-fields.txt",
                                           {QStringLiteral("families"), QStringLiteral("name")}, diagnostics);
    expectCount(catalogue.fieldRecords, "basic-fields.txt", kFields, diagnostics);
    for (const Record& record : catalogue.fieldRecords)
        catalogue.basicFields.push_back({familyCodes(catalogue, record, true, diagnostics)});
}

void readRequirements(Catalogue& catalogue, Diagnostics& diagnostics)
{
    catalogue.requirementRecords = readCastilian(catalogue, "requirements.txt", kTextField, diagnostics);
    int number = 0;
    // Numbers count from 1 in file order. With keys a, b, a, the first a gets 1 and b gets 2, and
    // the repeated a keeps 1 because emplace does not overwrite, though it still uses up number 3.
    for (const Record& record : catalogue.requirementRecords)
        catalogue.requirementNumber.emplace(record.key, ++number);
}

Title readTitle(const Catalogue& catalogue, const GradeCatalogue& grade, const Record& record, Diagnostics& diagnostics)
{
    FieldReader reader(record, diagnostics);
    // The family stays -1 when it is missing or cannot be resolved, and such a title then appears
    // under no heading.
    Title title {record.key, record.line, -1, {}, {}, {}, {}};
    if (const auto family = reader.single("family", true)) {
        const auto found = catalogue.familyIndex.find(family->value);
        const bool ordinaryOnly = grade.grade == Grade::Basic;
        if (found == catalogue.familyIndex.end())
            diagnostics.error(family->file, family->line, QStringLiteral("unknown family \"%1\"").arg(family->value));
        else if (ordinaryOnly && catalogue.families[size_t(found->second)].kind != Family::Kind::Ordinary)
            diagnostics.error(family->file, family->line,
                              QStringLiteral("basic FP titles belong to one of the 26 families"));
        else
            title.family = found->second;
    }
    reader.single("name", true);
    reader.single("duration", true);
    reader.all("job");
    const std::vector<Field> modules = reader.all("module");
    // modules-source is accepted only on a record that also lists modules, and only when its value
    // is not blank.
    if (const auto source = reader.single("modules-source", false); source) {
        if (modules.empty() || source->value.trimmed().isEmpty())
            diagnostics.error(source->file, source->line,
                              QStringLiteral("modules-source names the source of the title's modules"));
    }
    const int line = record.line;
    const char* professions = "profession numbers";
    if (grade.grade == Grade::Higher) {
        // Higher-grade titles carry advice groups, professions and requirements; intermediate
        // titles carry professions and question numbers; basic titles carry none of these.
        title.groups = numbersIn(reader, reader.words("groups"), kAdviceGroups, 4, "advice groups", line, diagnostics);
        title.professions = numbersIn(reader, reader.words("professions"), kProfessionRows, kHigherProfessions,
                                      professions, line, diagnostics);
        const QStringList requirements = reader.words("requires");
        // Requirements beyond kRequirementSlots are reported, and only the first kRequirementSlots
        // are looked up.
        if (requirements.size() > kRequirementSlots)
            diagnostics.error(record.file, line,
                              QStringLiteral("at most %1 requirement texts per title").arg(kRequirementSlots));
        for (const QString& key : requirements.mid(0, kRequirementSlots)) {
            const auto found = catalogue.requirementNumber.find(key);
            if (found == catalogue.requirementNumber.end())
                diagnostics.error(record.file, line, QStringLiteral("unknown requirement \"%1\"").arg(key));
            else
                title.requirements.push_back(found->second);
        }
    } else if (grade.grade == Grade::Intermediate) {
        title.professions = numbersIn(reader, reader.words("professions"), kProfessionRows, kIntermediateProfessions,
                                      professions, line, diagnostics);
        title.questions = numbersIn(reader, reader.words("questions"), kQuestionLines, kQuestions, "question numbers",
                                    line, diagnostics);
    }
    reader.finish();
    return title;
}

void readGrade(const Catalogue& catalogue, GradeCatalogue& grade, Diagnostics& diagnostics)
{
    grade.records = readRecordFile(languageSource(catalogue.folder, "cas", grade.file), shownSource("cas", grade.file),
                                   diagnostics);
    for (const Record& record : grade.records)
        grade.titles.push_back(readTitle(catalogue, grade, record, diagnostics));

    // Lines are built family by family in the order of families, so each heading comes directly
    // before its titles, and titles keep their file order.
    for (int family = 0; family < static_cast<int>(catalogue.families.size()); ++family) {
        const Family::Kind kind = catalogue.families[size_t(family)].kind;
        std::vector<int> titles;
        for (int t = 0; t < static_cast<int>(grade.titles.size()); ++t)
            if (grade.titles[size_t(t)].family == family)
                titles.push_back(t);
        // fp and fp2 head every ordinary family and the sports teachings (the
        // screens reach them by position); other families only when they have titles.
        const bool always = grade.grade != Grade::Basic && kind != Family::Kind::Arts;
        // In the basic grade a family appears only if it has titles. In the other grades, ordinary
        // and sports families always get a heading and arts families only when they have titles.
        if (titles.empty() && !always)
            continue;
        grade.lines.push_back({true, family});
        for (int t : titles) {
            grade.lines.push_back({false, t});
            // numberOf holds the title's 1-based position in lines. A family heading at position 1
            // followed by its first title gives that title the number 2.
            grade.numberOf[grade.titles[size_t(t)].key] = static_cast<int>(grade.lines.size());
        }
    }
    if (static_cast<int>(grade.lines.size()) > kCatalogueCapacity)
        diagnostics.error(shownSource("cas", grade.file), 0,
                          QStringLiteral("the catalogue has %1 lines; the program holds %2")
                              .arg(grade.lines.size())
                              .arg(kCatalogueCapacity));
}

} // namespace

// 1 to 9 become '1' to '9', 10 becomes 'A', and 26 becomes 'P'; 0 becomes '0', as used for the
// near-home marker.
char familyCode(int number)
{
    return number <= 9 ? char('0' + number) : char('A' + number - 10);
}

// Gives the family number only for ordinary families. Arts, sports and unknown keys give nullopt.
std::optional<int> Catalogue::ordinaryFamily(const QString& key) const
{
    const auto found = familyIndex.find(key);
    if (found == familyIndex.end() || families[size_t(found->second)].kind != Family::Kind::Ordinary)
        return std::nullopt;
    return families[size_t(found->second)].number;
}

// The real path of a language's source file under the catalogue folder.
QString languageSource(const QString& folder, const char* language, const QString& file)
{
    return QDir(folder).filePath(QLatin1String(language) + QLatin1Char('/') + file);
}

// The path form used in diagnostics, independent of where the folder actually is.
QString shownSource(const char* language, const QString& file)
{
    return QStringLiteral("fp/") + QLatin1String(language) + QLatin1Char('/') + file;
}

// The stages run in this order because each one resolves keys through the tables built by the
// stages before it.
Catalogue readCatalogue(const QString& folder, Diagnostics& diagnostics)
{
    Catalogue catalogue;
    catalogue.folder = folder;
    readFamilies(catalogue, diagnostics);
    readGroups(catalogue, diagnostics);
    readBasicFields(catalogue, diagnostics);
    readRequirements(catalogue, diagnostics);
    for (GradeCatalogue& grade : catalogue.grades)
        readGrade(catalogue, grade, diagnostics);
    return catalogue;
}
