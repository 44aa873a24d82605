#include "degree_fixture.h"

void DegreeFixture::SetUp()
{
    std::map<int, std::string> lines = {{242, "Dobles grados"}, {593, "Se imparte en"}};
    for (int branch = 1; branch <= 5; ++branch)
        lines[514 + branch] = "Rama " + std::to_string(branch);
    loadTexts(lines);
    for (int community = 1; community <= 19; ++community)
        store().comunida.set(community, text::fill("01Comunidad " + std::to_string(community), 55));
    store().comunida.count = 19;
    // carrenue line 2 (slot 1) is the name given by the value 2
    store().carrenue.set(1, text::fill("Nombre alternativo", 60));
    store().carrenue.count = 2;
}

void DegreeFixture::loadTexts(const std::map<int, std::string>& lines)
{
    for (const auto& [n, line] : lines)
        texts_[n] = line;
    std::vector<std::string> all(800, "x");
    for (const auto& [n, line] : texts_)
        all[static_cast<size_t>(n - 1)] = line;
    folder.writeLines("textos", all);
    ASSERT_TRUE(store().uiText.load(folder.context(), "textos"));
}

int DegreeFixture::addPlace(int community, const std::string& name)
{
    const int place = ++store().lugar.count;
    store().lugar.names.set(place, text::fill(name, 35));
    store().lugar.regions[static_cast<size_t>(place)] = community;
    return place;
}

int DegreeFixture::addDegree(const std::string& name, int branch, const std::vector<Taught>& places)
{
    const int degree = ++store().carreran.count;
    store().carreran.set(degree, text::fill(name, 60));
    fields[degree][1] = branch;
    taught[degree] = places;
    return degree;
}

void DegreeFixture::commit()
{
    std::vector<int32_t> records(350 * 14);
    for (const auto& [degree, values] : fields)
        for (const auto& [field, value] : values)
            records[static_cast<size_t>((degree - 1) * 14 + field - 1)] = value;
    store().datgrados.assign(integerBytes(records).constData());
    QByteArray places(2 * 350 * 101, '\0');
    QByteArray altNames(2 * 350 * 101, '\0');
    for (const auto& [degree, list] : taught) {
        const auto at = [degree](int block) { return ((block - 1) * 350 + degree - 1) * 101; };
        places[at(1)] = places[at(2)] = altNames[at(2)] = static_cast<char>(list.size());
        for (size_t k = 0; k < list.size(); ++k) {
            places[at(1) + 1 + static_cast<int>(k)] = static_cast<char>(list[k].place);
            places[at(2) + 1 + static_cast<int>(k)] = static_cast<char>(list[k].mark);
            altNames[at(2) + 1 + static_cast<int>(k)] = static_cast<char>(list[k].altName);
        }
    }
    store().datcarn.assign(places.constData());
    store().datcarnue.assign(altNames.constData());
}

void DegreeFixture::addDoubles(int place, std::vector<DoubleDegrees::Entry> pairs)
{
    auto& universities = store().dobles.universities;
    if (universities.size() <= static_cast<size_t>(place))
        universities.resize(static_cast<size_t>(place) + 1);
    auto& block = universities[static_cast<size_t>(place)];
    block.region = store().lugar.regions[static_cast<size_t>(place)];
    block.name = "UNIVERSIDAD " + std::to_string(place);
    block.count = static_cast<int>(pairs.size());
    block.entries.resize(pairs.size() + 1);
    for (size_t i = 0; i < pairs.size(); ++i)
        block.entries[i + 1] = pairs[i];
    store().dobles.count = std::max(store().dobles.count, place);
}
