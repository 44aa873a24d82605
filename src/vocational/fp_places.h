#pragma once

#include "data/map_regions.h"

#include <QString>
#include <string>
#include <vector>

class DataStore;

// Communities, their places, and the captions of the three maps, from the
// `comunida`, `comarcas` and `comarcasm` tables.
namespace fp_places {

using ::kCommunities;
inline constexpr int kCatalonia = 9;
inline constexpr int kMadrid = 13;
inline constexpr int kFirstPlaceLine = 20;
inline constexpr int kBarcelonaComarca = 37;
inline constexpr int kBarcelonaListStart = 42;
inline constexpr int kBarcelonaHeading = 4; // 0-based position in the Barcelona list

// The places of a community: their numbers run from `firstPlace`; a community
// without place lines is its own single place.
struct CommunityPlaces {
    int community = 0;
    int firstPlace = 0;
    std::vector<std::string> names; // as listed: at most 55 characters, right-trimmed

    int count() const { return static_cast<int>(names.size()); }
    int place(int position) const { return firstPlace + position - 1; }
    // The 35-character form of a place's name (position 1-based).
    std::string shortName(int position) const;
};
CommunityPlaces placesOf(const DataStore& store, int community);

// A community's name (characters 3 onwards of its line), right-trimmed and cut.
std::string communityName(const DataStore& store, int community, int length);

// Map captions: empty outside the map's regions.
QString communityCaption(const DataStore& store, int community);
QString comarcaCaption(const DataStore& store, int comarca);
// The names of the zone's lines joined by " - ".
QString zoneCaption(const DataStore& store, int zone);

// The Barcelona list: the names of the comarcas entries from 42 on.
QStringList barcelonaList(const DataStore& store);

} // namespace fp_places
