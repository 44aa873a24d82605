/*
 * Writes the vocational-training catalogue's output files. writeCatalogueTexts, called with one
 * LanguagePass, writes that language's families-and-groups file, its requirement texts and, for
 * each grade, a catalogue listing and a details file. Every text goes through the pass, which
 * supplies the translated record for each Castilian one and fits the text to a width.
 * writeTitleRecords uses no language: it fills fixed binary areas, sized by the DataStore layout,
 * with 32-bit little-endian numbers taken from the titles.
 */
#include "fp_catalogue_files.h"

#include "data/data_store.h"
#include "platform/cp1252.h"

#include <QtEndian>

namespace {

// Widths are counted in characters after any prefix that the line writers add.
constexpr int kFamilyNameWidth = 59; // after the family code character
constexpr int kGroupNameWidth = 54; // after three two-digit family numbers
constexpr int kFirstGroupLine = 30;
constexpr int kRequirementWidth = 55;
constexpr int kFieldCodeColumns = 4;
constexpr const char* kBasicHeading = "-   ";

struct GradeFiles {
    const char* catalogue;
    const char* details;
};
// The table is indexed by the Grade value cast to size_t, so its order must follow the enum's
// order.
constexpr GradeFiles kGradeFiles[] = {{"fp", "asignafp"}, {"fp2", "asignagm"}, {"fpba", "asignaba"}};

struct Texts {
    Records families, arts, labels;
    // Returns the first label record with this key fitted to the width, or an empty string if
    // there is none.
    std::string label(LanguagePass& pass, const char* key, int width) const
    {
        for (const Record& record : labels)
            if (record.key == QLatin1String(key))
                return pass.text(record, "text", width);
        return {};
    }
    // The heading and the unconfirmed note share the heading line after its "-".
    ModuleTexts moduleTexts(LanguagePass& pass) const
    {
        // One character of the line is taken by the "-" in front.
        const int heading = kTextLineWidth - 1;
        ModuleTexts module;
        module.heading = cp1252::decode(label(pass, "modules-heading", heading));
        // The note gets the room left after the heading and one separator. For example, with a
        // line width of 60 and a 20-character heading, it gets 59 - 1 - 20 = 38.
        module.unconfirmed = cp1252::decode(
            label(pass, "modules-unconfirmed", heading - 1 - static_cast<int>(module.heading.size())));
        module.unknown = cp1252::decode(label(pass, "modules-unknown", kTextLineWidth - 2));
        return module;
    }
};

std::string headingLine(const Catalogue& catalogue, const Texts& texts, LanguagePass& pass, int familyIndex,
                        Grade grade)
{
    const Family& family = catalogue.families[size_t(familyIndex)];
    // A basic heading is the family code, then four heading characters, then the name, which is
    // why the name gets 5 fewer characters than the line.
    if (grade == Grade::Basic)
        return std::string(1, familyCode(family.number)) + kBasicHeading
            + pass.text(texts.families[size_t(family.number - 1)], "name", kTextLineWidth - 5);
    switch (family.kind) {
    case Family::Kind::Ordinary:
        return "-" + pass.text(texts.families[size_t(family.number - 1)], "name", kFamilyNameWidth);
    case Family::Kind::Arts:
        // Arts texts are indexed from 0 by subtracting kOrdinaryFamilies, which relies on arts
        // families directly following that many ordinary families.
        return "-|" + pass.text(texts.arts[size_t(familyIndex - kOrdinaryFamilies)], "name", kFamilyNameWidth - 1);
    case Family::Kind::Sports:
        return "-!" + texts.label(pass, "sports-family", kFamilyNameWidth - 1);
    }
    return {};
}

// Counts the record's module fields and points *first at the first one. *first is left untouched
// when there are none.
int moduleCount(const Record& record, const Field** first)
{
    int count = 0;
    for (const Field& field : record.fields)
        if (field.name == QLatin1String("module") && count++ == 0)
            *first = &field;
    return count;
}

// A translation lists the modules of the Castilian record, one for one.
void expectCastilianModules(const Record& castilian, const Record& translated, LanguagePass& pass)
{
    const Field* first = nullptr;
    const Field* translatedFirst = nullptr;
    const int expected = moduleCount(castilian, &first);
    const int given = moduleCount(translated, &translatedFirst);
    // The mismatch is reported only when the translation has modules of its own and the pass owns
    // that field, so a translation with no modules at all is not reported here.
    if (given != expected && translatedFirst && pass.owns(*translatedFirst))
        pass.diagnostics().error(translatedFirst->file, translatedFirst->line,
                                 QStringLiteral("\"%1\": %2 modules translated, the Castilian lists %3")
                                     .arg(castilian.key)
                                     .arg(given)
                                     .arg(expected));
}

void writeGrade(const Catalogue& catalogue, const Texts& texts, const GradeCatalogue& grade, LanguagePass& pass,
                OutputFolder& out)
{
    const Records records = pass.recordFile(grade.records, grade.file, kTitleTextFields);
    const ModuleTexts moduleTexts = texts.moduleTexts(pass);
    std::vector<std::string> lines, blocks;
    if (grade.grade == Grade::Basic) {
        const Records fields = pass.lineFile(catalogue.fieldRecords, "basic-fields.txt", QStringLiteral("name"));
        // In the basic grade, the field lines come before any heading: the field codes padded to
        // kFieldCodeColumns, then the field's name.
        for (size_t f = 0; f < fields.size() && f < catalogue.basicFields.size(); ++f)
            lines.push_back(padded(catalogue.basicFields[f].codes.toStdString(), kFieldCodeColumns)
                            + pass.text(fields[f], "name", kTextLineWidth - kFieldCodeColumns));
    }
    for (const GradeCatalogue::Line& line : grade.lines) {
        if (line.heading) {
            lines.push_back(headingLine(catalogue, texts, pass, line.index, grade.grade));
            // In the details file, each heading takes its own line followed by kBlockLines empty
            // lines, and each title takes its name followed by its detail lines.
            blocks.push_back(lines.back());
            blocks.resize(blocks.size() + kBlockLines);
            continue;
        }
        const Record& record = records[size_t(line.index)];
        expectCastilianModules(grade.records[size_t(line.index)], record, pass);
        const Title& title = grade.titles[size_t(line.index)];
        // An unresolved family (-1) falls back to the first family, so a number can still be read.
        const int familyNumber = catalogue.families[size_t(std::max(title.family, 0))].number;
        const int nameWidth = grade.grade == Grade::Basic ? kTextLineWidth - 1 : kTextLineWidth;
        std::string name = pass.text(record, "name", nameWidth);
        // Basic titles are prefixed with their family code, which is why their names are one
        // character narrower.
        lines.push_back(grade.grade == Grade::Basic ? familyCode(familyNumber) + name : name);
        blocks.push_back(name);
        for (const std::string& detail : detailBlock(pass, record, moduleTexts))
            blocks.push_back(detail);
    }
    const GradeFiles& files = kGradeFiles[static_cast<size_t>(grade.grade)];
    out.writeLines(QLatin1String(pass.language()) + QLatin1Char('/') + QLatin1String(files.catalogue), lines);
    out.writeLines(QLatin1String(pass.language()) + QLatin1Char('/') + QLatin1String(files.details), blocks);
}

void writeFamilies(const Catalogue& catalogue, const Texts& texts, LanguagePass& pass, OutputFolder& out)
{
    std::vector<std::string> lines;
    for (const Record& record : texts.families)
        lines.push_back(familyCode(static_cast<int>(lines.size()) + 1) + pass.text(record, "name", kFamilyNameWidth));
    // resize pads the family lines with empty lines, or cuts them, to 29 lines, so the groups
    // always start on line kFirstGroupLine.
    lines.resize(kFirstGroupLine - 1);
    const Records groups = pass.lineFile(catalogue.groupRecords, "family-groups.txt", QStringLiteral("name"));
    for (size_t g = 0; g < groups.size() && g < catalogue.groups.size(); ++g) {
        std::string line;
        for (int family : catalogue.groups[g].families)
            line += QStringLiteral("%1").arg(family, 2, 10, QLatin1Char('0')).toStdString();
        lines.push_back(line + pass.text(groups[g], "name", kGroupNameWidth));
    }
    out.writeLines(QLatin1String(pass.language()) + QStringLiteral("/familias"), lines);
}

void writeRequirements(const Catalogue& catalogue, LanguagePass& pass, OutputFolder& out)
{
    std::vector<std::string> lines;
    for (const Record& record : pass.lineFile(catalogue.requirementRecords, "requirements.txt", QStringLiteral("text")))
        lines.push_back(pass.text(record, "text", kRequirementWidth));
    out.writeLines(QLatin1String(pass.language()) + QStringLiteral("/reqfp"), lines);
}

void put(QByteArray& bytes, int index, int value)
{
    // Writes value as a 4-byte little-endian integer at byte offset 4 * index.
    qToLittleEndian<qint32>(value, bytes.data() + 4 * index);
}

} // namespace

void writeCatalogueTexts(const Catalogue& catalogue, const Records& families, LanguagePass& pass, OutputFolder& out)
{
    Texts texts;
    texts.families = families;
    texts.arts = pass.lineFile(catalogue.artsRecords, "arts-families.txt", QStringLiteral("name"));
    texts.labels = pass.lineFile(catalogue.labelRecords, "labels.txt", QStringLiteral("text"));
    writeFamilies(catalogue, texts, pass, out);
    writeRequirements(catalogue, pass, out);
    for (const GradeCatalogue& grade : catalogue.grades)
        writeGrade(catalogue, texts, grade, pass, out);
}

void writeTitleRecords(const Catalogue& catalogue, OutputFolder& out)
{
    const DataStore& layout = DataStore::instance();
    auto write = [&](const IntRecords& area, Grade g, const char* file, auto fill) {
        // The buffer starts zeroed. Row d matches catalogue line d, so heading rows stay zero, and
        // lines beyond area.rows() are dropped.
        QByteArray bytes(area.byteSize(), '\0');
        const GradeCatalogue& grade = catalogue.grade(g);
        for (size_t d = 0; d < grade.lines.size() && static_cast<int>(d) < area.rows(); ++d) {
            if (grade.lines[d].heading)
                continue;
            const Title& title = grade.titles[size_t(grade.lines[d].index)];
            // A title without a resolved family is written with family 0.
            const int family = title.family < 0 ? 0 : catalogue.families[size_t(title.family)].number;
            fill(
                [&](int field, int value) { put(bytes, static_cast<int>(d) * area.fieldsPerRow() + field - 1, value); },
                title, family);
        }
        out.writeBytes(QLatin1String(file), bytes);
    };
    auto fields = [](auto set, int first, const std::vector<int>& values) {
        for (size_t i = 0; i < values.size(); ++i)
            set(first + static_cast<int>(i), values[i]);
    };
    // In datfps, up to 4 groups fill fields 1 to 4, up to 13 requirements fill 5 to 17, up to 6
    // professions fill 18 to 23, and the family number goes in field 24.
    write(layout.datfps, Grade::Higher, "datfps", [&](auto set, const Title& title, int family) {
        fields(set, 1, title.groups);
        fields(set, 5, title.requirements);
        fields(set, 18, title.professions);
        set(24, family);
    });
    // In datfpm, up to 3 professions fill fields 1 to 3, the family number goes in field 4, and up
    // to 3 question numbers fill fields 5 to 7.
    write(layout.datfpm, Grade::Intermediate, "datfpm", [&](auto set, const Title& title, int family) {
        fields(set, 1, title.professions);
        set(4, family);
        fields(set, 5, title.questions);
    });
}
