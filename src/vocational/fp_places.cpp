#include "vocational/fp_places.h"

#include "data/data_store.h"
#include "platform/cp1252.h"

namespace fp_places {

namespace {

constexpr int kListedName = 55;
constexpr int kShortName = 35;
constexpr int kCaptionName = 45;
constexpr int kComarcaName = 20;

int numberAt(const std::string& line)
{
    int number = 0;
    return text::parseInteger(text::columns(line, 1, 2), number) ? number : 0;
}

} // namespace

std::string CommunityPlaces::shortName(int position) const
{
    if (position < 1 || position > count())
        return {};
    return std::string(text::trimRight(text::cut(names[static_cast<size_t>(position - 1)], kShortName)));
}

std::string communityName(const DataStore& store, int community, int length)
{
    if (community < 1 || community > kCommunities)
        return {};
    return std::string(text::trimRight(text::cut(text::from(store.comunida[community], 3), length)));
}

CommunityPlaces placesOf(const DataStore& store, int community)
{
    CommunityPlaces places;
    if (community < 1 || community > kCommunities)
        return places;
    places.community = community;
    places.firstPlace = numberAt(store.comunida[community]);
    for (int line = kFirstPlaceLine; line <= store.comunida.count; ++line) {
        const std::string& text = store.comunida[line];
        if (numberAt(text) == community)
            places.names.emplace_back(text::trimRight(text::cut(text::from(text, 3), kListedName)));
    }
    if (places.names.empty())
        places.names.push_back(communityName(store, community, kListedName));
    return places;
}

QString communityCaption(const DataStore& store, int community)
{
    return cp1252::decode(communityName(store, community, kCaptionName));
}

QString comarcaCaption(const DataStore& store, int comarca)
{
    if (comarca < 1 || comarca > Comarcas::kNumbered)
        return {};
    return cp1252::decode(text::trimRight(text::cut(store.comarcas.entries[static_cast<size_t>(comarca)].name, kComarcaName)));
}

QString zoneCaption(const DataStore& store, int zone)
{
    if (zone < 1 || zone > MadridZones::kZones)
        return {};
    QStringList names;
    for (int entry : store.comarcasm.zoneEntries[static_cast<size_t>(zone)])
        if (entry > 0)
            names << cp1252::decode(text::trimRight(store.comarcasm.entries[static_cast<size_t>(entry)].name));
    return names.join(QStringLiteral(" - "));
}

QStringList barcelonaList(const DataStore& store)
{
    QStringList names;
    for (int entry = kBarcelonaListStart; entry <= store.comarcas.count; ++entry)
        names << cp1252::decode(text::trimRight(store.comarcas.entries[static_cast<size_t>(entry)].name));
    return names;
}

} // namespace fp_places
