#include "university/arts_sections.h"

#include "data/data_store.h"
#include "university/degree_lines.h"

#include <QString>

namespace arts_sections {

namespace {

constexpr int kMaxCodes = 5;
constexpr int kDramaSpecialties = 8;
constexpr int kBlankPrefix = 16;

using degree_lines::toBytes;

QByteArray trimmedRight(QByteArray line)
{
    while (!line.isEmpty() && line.back() == ' ')
        line.chop(1);
    return line;
}

// Columns first..last (1-based) of a line.
QByteArray columns(const QByteArray& line, int first, int last)
{
    return line.mid(first - 1, last - first + 1);
}

bool isNumber(const QByteArray& text, int& value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok;
}

QByteArray communityName(const DataStore& store, int community)
{
    return trimmedRight(toBytes(text::from(store.comunida[community], 3)));
}

// A school's name and telephone; without a telephone, no label for it.
QByteArray schoolLine(const School& school, const QByteArray& mark)
{
    const QByteArray name = mark + school.name.trimmed();
    return school.phone.isEmpty() ? name : name + "  -  Tel. " + school.phone;
}

QList<QByteArray> trimmedLines(const QList<QByteArray>& lines)
{
    QList<QByteArray> result;
    for (const QByteArray& line : lines)
        result.append(trimmedRight(line));
    return result;
}

QList<QByteArray> dramaPlaces(const QList<QByteArray>& third)
{
    QList<QByteArray> names(kDramaSpecialties);
    QList<QByteArray> lines;
    for (qsizetype i = 0; i < third.size(); ++i) {
        const QByteArray& line = third[i];
        if (!line.isEmpty() && line[0] >= '0' && line[0] < '0' + kDramaSpecialties && lines.isEmpty()) {
            names[line[0] - '0'] = trimmedRight(line.mid(1));
            continue;
        }
        if (!line.startsWith('-'))
            continue;
        lines.append(line.left(25) + names[0]);
        for (char digit : line.mid(40)) {
            if (digit < '0' || digit > '9')
                break;
            lines.append("   " + names.value(digit - '0'));
        }
        const QByteArray phone = columns(line, 26, 34);
        if (!phone.trimmed().isEmpty())
            lines.append("Tel. " + phone);
        for (qsizetype j = i + 1; j < third.size() && !third[j].startsWith('-'); ++j) {
            if (third[j].startsWith("http")) {
                lines.append(trimmedRight(third[j]));
                lines.append(QByteArray());
            }
        }
    }
    return lines;
}

QList<QByteArray> musicPlaces(const DataStore& store, const QList<QByteArray>& third)
{
    QList<QByteArray> lines;
    for (const QByteArray& line : third) {
        int community = 0;
        if (isNumber(line.left(2), community))
            lines.append("- " + communityName(store, community));
        const qsizetype http = line.indexOf("http");
        if (http >= 3) {
            lines.append("  " + trimmedRight(line.mid(2, http - 2)));
            lines.append(trimmedRight(line.mid(http)));
        }
    }
    return lines;
}

} // namespace

Sections split(const QList<QByteArray>& file)
{
    Sections sections;
    QList<QByteArray>* current = &sections.first;
    for (const QByteArray& line : file) {
        if (line.startsWith("f1"))
            current = &sections.second;
        else if (line.startsWith("f2"))
            current = &sections.third;
        else
            current->append(line);
    }
    return sections;
}

QList<QByteArray> specialtyNames(const Sections& sections)
{
    QList<QByteArray> names;
    for (int code = 0; code < kSpecialties; ++code)
        names.append(trimmedRight(sections.second.value(code).mid(2)));
    return names;
}

QList<School> plasticSchools(const Sections& sections)
{
    QList<School> schools;
    for (qsizetype i = kSpecialties; i + 1 < sections.second.size(); i += 2) {
        const QByteArray& line = sections.second[i];
        School school;
        if (!isNumber(line.left(2), school.community))
            continue;
        school.name = columns(line, 3, 24);
        school.phone = trimmedRight(columns(line, 25, 33));
        const QByteArray codes = columns(line, 35, 44);
        for (int k = 0; k < kMaxCodes; ++k) {
            int code = 0;
            if (isNumber(codes.mid(2 * k, 2), code) && code >= 0 && code < kSpecialties)
                school.codes.append(code);
        }
        school.web = trimmedRight(sections.second[i + 1]);
        schools.append(school);
    }
    return schools;
}

QList<QByteArray> communitySchools(const QList<School>& schools, const QList<QByteArray>& names, int community)
{
    QList<QByteArray> lines;
    for (const School& school : schools) {
        if (school.community != community)
            continue;
        lines.append(schoolLine(school, "-  "));
        for (int code : school.codes)
            lines.append("   " + names.value(code));
        lines.append("     " + school.web);
        lines.append(QByteArray());
    }
    return lines;
}

QList<QByteArray> specialtySchools(const DataStore& store, const QList<School>& schools, int code)
{
    QList<QByteArray> lines;
    int previous = 0;
    for (const School& school : schools) {
        if (!school.codes.contains(code))
            continue;
        if (school.community != previous)
            lines.append("- " + communityName(store, school.community));
        previous = school.community;
        lines.append(schoolLine(school, "   "));
        lines.append("     " + school.web);
        lines.append(QByteArray());
    }
    return lines;
}

QList<QByteArray> wherePlaces(const DataStore& store, Art art, const Sections& sections)
{
    switch (art) {
    case Art::Music:
        return musicPlaces(store, sections.third);
    case Art::Dance:
        return sections.third;
    case Art::Drama:
        return dramaPlaces(sections.third);
    case Art::Plastic:
        break;
    }
    return {};
}

QList<QByteArray> printout(const DataStore& store, Art art, const Sections& sections, const QByteArray& title)
{
    QList<QByteArray> lines = {title, QByteArray()};
    switch (art) {
    case Art::Music:
    case Art::Dance:
        lines.append(trimmedLines(sections.first));
        lines.append(trimmedLines(sections.second));
        for (const QByteArray& line : sections.third)
            lines.append(trimmedRight(art == Art::Music ? line.mid(2) : line));
        break;
    case Art::Plastic: {
        lines.append(trimmedLines(sections.first));
        const QList<QByteArray> names = specialtyNames(sections);
        int previous = 0;
        for (const School& school : plasticSchools(sections)) {
            if (school.community != previous)
                lines.append("- " + communityName(store, school.community));
            previous = school.community;
            lines.append(schoolLine(school, "  "));
            for (int code : school.codes)
                lines.append("   " + names.value(code));
            lines.append("     " + school.web);
        }
        break;
    }
    case Art::Drama:
        lines.append(trimmedLines(sections.first));
        lines.append(trimmedLines(sections.second));
        lines.append(dramaPlaces(sections.third));
        break;
    }
    return lines;
}

QList<QByteArray> otherStudiesText(const DataStore& store, int item)
{
    const BlockTable& pages = store.asignaot;
    QList<QByteArray> lines;
    if (item < 1 || item > pages.groupCount)
        return lines;
    auto blank = [](const std::string& line) { return text::isBlank(text::cut(line, kBlankPrefix)); };
    const int count = pages.linesPerGroup();
    for (int slot = 1; slot <= count; ++slot) {
        if (slot < count && blank(pages.line(item, slot)) && blank(pages.line(item, slot + 1)))
            break;
        lines.append(toBytes(pages.line(item, slot)));
    }
    return lines;
}

OtherRow otherStudiesRow(int row, const QByteArray& text)
{
    if (row == 2)
        return OtherRow::SportsCentres;
    if (text.startsWith("   "))
        return OtherRow::Nothing;
    if (!otherStudiesLink(text).isEmpty())
        return OtherRow::Link;
    return OtherRow::Item;
}

QString otherStudiesLink(const QByteArray& text)
{
    static const char* const paths[] = {"/cursos-superiores/", "/cursos-formacion/", "/centros/centros-estudios-no-reglados/"};
    for (int link = 1; link <= 3; ++link)
        if (text.startsWith("  " + QByteArray::number(link)))
            return QStringLiteral("https://www.emagister.com") + QLatin1String(paths[link - 1]);
    return {};
}

} // namespace arts_sections
