/*
 * Keeps the places path as plain state. Each click handler checks its argument, updates the chosen
 * community, comarca, zone, place or town, and sets `view_` together with the rows or centres that
 * the screen reads. `communityClicked` clears everything below the community and then chooses the
 * comarca map, the Madrid zone map, a single place directly, or the place list. `listPlace` is the
 * shared step: for an ordinary place it first builds the town list, and a later call at the town
 * level builds the centre list. `source()` decides which centres are read. `back`, `reset` and
 * `showCommunityMap` unwind the path.
 */
#include "vocational/places_path.h"

#include "data/data_store.h"
#include "platform/cp1252.h"

namespace {
// The `uiText` line used as the sub-heading while `allFp_` is on, in place of the grade's own
// line.
constexpr int kAllFpLine = 391;
// How much of the grade line `text::cut` keeps once the centre-list line is put in front of it.
constexpr int kSubHeadingGradeLength = 38;
} // namespace

PlacesPath::PlacesPath(const DataStore& store, FpGrade grade)
    : store_(store)
    , grade_(std::move(grade))
{
}

void PlacesPath::communityClicked(int community)
{
    // Out-of-range communities are ignored, and the path stays as it was.
    if (community < 1 || community > fp_places::kCommunities)
        return;
    places_ = fp_places::placesOf(store_, community);
    // Everything below the community is cleared, so a comarca, zone, Barcelona list or centre list
    // from the previous community never carries over.
    placeLevel_ = 0;
    comarca_ = 0;
    zone_ = 0;
    centres_ = {};
    barcelonaOpen_ = false;
    // The comarca and zone maps are used only when the grade has `detailedMaps`; otherwise
    // Catalonia and Madrid go through the ordinary place list.
    catalonia_ = community == fp_places::kCatalonia && grade_.detailedMaps;
    madrid_ = community == fp_places::kMadrid && grade_.detailedMaps;
    if (catalonia_) {
        view_ = View::ComarcaMap;
        return;
    }
    if (madrid_) {
        view_ = View::MadridMap;
        return;
    }
    // When the grade allows it, a community with one place skips its list, and `choosePlace(1)`
    // goes straight to that place's towns.
    if (places_.count() == 1 && grade_.listsSinglePlace) {
        choosePlace(1);
        return;
    }
    listRows_ = places_.names;
    view_ = View::PlaceList;
}

void PlacesPath::rowChosen(int position)
{
    if (position < 1)
        return;
    // At `placeLevel_` 1 the rows are towns. Choosing one sets the 1-based `chosenTown_`, and
    // `listPlace` then lists that town's centres, because the town level is already open.
    if (placeLevel_ == 1) {
        if (position > static_cast<int>(towns_.size()))
            return;
        chosenTown_ = position;
        listPlace();
        return;
    }
    if (position > places_.count())
        return;
    choosePlace(position);
}

void PlacesPath::comarcaClicked(int comarca)
{
    if (!catalonia_ || comarca < 1 || comarca > Comarcas::kNumbered)
        return;
    // Barcelona's comarca opens a list of its own instead of listing centres, with each name
    // passed through `cp1252::encode`.
    if (comarca == fp_places::kBarcelonaComarca) {
        // A comarca's centres already listed stay listed under the open list.
        if (view_ != View::CentreList)
            view_ = View::BarcelonaList;
        barcelonaOpen_ = true;
        listRows_.clear();
        for (const QString& name : fp_places::barcelonaList(store_))
            listRows_.push_back(cp1252::encode(name));
        return;
    }
    comarca_ = comarca;
    listPlace();
}

void PlacesPath::barcelonaChosen(int row)
{
    // List rows map to comarca numbers counted from `kBarcelonaListStart`. The heading row and
    // rows past `store_.comarcas.count` are ignored; for example, row 2 becomes comarca
    // `kBarcelonaListStart + 2`.
    if (!catalonia_ || row < 0 || row == fp_places::kBarcelonaHeading ||
        fp_places::kBarcelonaListStart + row > store_.comarcas.count)
        return;
    comarca_ = fp_places::kBarcelonaListStart + row;
    listPlace();
}

void PlacesPath::closeBarcelona()
{
    barcelonaOpen_ = false;
    // If a centre list was opened from the Barcelona list, it stays shown; only the bare list
    // falls back to the comarca map.
    if (view_ == View::BarcelonaList)
        view_ = View::ComarcaMap;
}

void PlacesPath::zoneClicked(int zone)
{
    if (!madrid_ || zone < 1 || zone > MadridZones::kZones)
        return;
    zone_ = zone;
    listPlace();
}

void PlacesPath::choosePlace(int position)
{
    // The grade may map the listed place to another place number through `placeAlias`. The name
    // comes from the 1-based position, so `names[position - 1]` is used.
    place_ = grade_.placeAlias(places_.place(position));
    placeName_ = places_.names[static_cast<size_t>(position - 1)];
    // Clearing the town keeps `listPlace` from indexing a town of an earlier place. Because
    // `placeLevel_` is still 0 here, the call builds the town list.
    chosenTown_ = 0;
    listPlace();
}

fp_centres::Source PlacesPath::source() const
{
    // A comarca source takes precedence over a Madrid zone, and a Madrid zone over a place.
    if (catalonia_)
        return fp_centres::comarcaSource(store_, comarca_);
    if (madrid_)
        return fp_centres::madridZoneSource(store_, zone_);
    return fp_centres::placeSource(grade_, place_);
}

void PlacesPath::listPlace()
{
    const fp_centres::Source source = this->source();
    // Comarca entries are indexed directly by comarca number; the name is trimmed on the right for
    // the heading.
    if (catalonia_)
        placeName_ = std::string(text::trimRight(store_.comarcas.entries[static_cast<size_t>(comarca_)].name));
    else if (madrid_)
        placeName_ = "Madrid";

    // For an ordinary place, the first call, or any call after `toggleAllFp`, builds the town list
    // and returns with no centres. Catalonia and Madrid skip towns and list their centres at once.
    if (!catalonia_ && !madrid_) {
        if (placeLevel_ != 1 || rebuildTowns_) {
            towns_ = fp_centres::townList(store_, grade_, source, allFp_);
            listRows_.clear();
            for (const fp_centres::TownRun& town : towns_)
                listRows_.emplace_back(text::trimRight(town.town));
            placeLevel_ = 1;
            rebuildTowns_ = false;
            chosenTown_ = 0;
            centres_ = {};
            view_ = View::TownList;
            return;
        }
    }
    // The chosen town's first line, or 0 when no town is chosen (the same value `print()` always
    // passes).
    const int townLine = chosenTown_ > 0 ? towns_[static_cast<size_t>(chosenTown_ - 1)].firstLine : 0;
    centres_ = fp_centres::centreList(store_, grade_, source, allFp_, townLine);
    // Each centre list bumps the count, even when it has the same contents, so the screen can tell
    // that a fresh list was made.
    ++listings_;
    // A place's centres are shown under its town list, so the view stays `TownList`.
    view_ = catalonia_ || madrid_ ? View::CentreList : View::TownList;
}

void PlacesPath::toggleAllFp()
{
    if (!placeChosen())
        return;
    // The town list is rebuilt under the new setting, which also clears the chosen town; for a
    // comarca or zone, the centres are simply listed again.
    rebuildTowns_ = true;
    allFp_ = !allFp_;
    centres_ = {};
    listPlace();
}

std::string PlacesPath::subHeading() const
{
    const std::string grade(store_.uiText.bytes(allFp_ ? kAllFpLine : grade_.ownGradeLine));
    // Until centres are listed, or when the grade has no centre-list line, only the grade's line
    // is shown.
    if (!centresListed() || grade_.centreListLine == 0)
        return grade;
    return std::string(store_.uiText.bytes(grade_.centreListLine)) + " - " +
           std::string(text::cut(grade, kSubHeadingGradeLength));
}

fp_centres::PlacePrint PlacesPath::print() const
{
    return fp_centres::placePrint(store_, grade_, placeName_,
                                  fp_centres::centreList(store_, grade_, source(), allFp_, 0));
}

void PlacesPath::showCommunityMap()
{
    // Clears only what is shown. `places_`, `towns_` and the comarca, zone and place numbers
    // remain until `reset()`.
    view_ = View::CommunityMap;
    barcelonaOpen_ = false;
    placeLevel_ = 0;
    listRows_.clear();
    centres_ = {};
    placeName_.clear();
    allFp_ = false;
    catalonia_ = madrid_ = false;
}

void PlacesPath::reset()
{
    places_ = {};
    comarca_ = zone_ = place_ = chosenTown_ = 0;
    rebuildTowns_ = false;
    towns_.clear();
    showCommunityMap();
}

bool PlacesPath::back()
{
    // This reverses the skip in `communityClicked`: from a town list the path goes back to the
    // place list only if that list was actually shown.
    if (placeLevel_ == 1 && (places_.count() > 1 || !grade_.listsSinglePlace)) {
        placeLevel_ = 0;
        centres_ = {};
        listRows_ = places_.names;
        view_ = View::PlaceList;
        return true;
    }
    placeLevel_ = 0;
    // From the community map there is nothing left to undo, so the caller leaves the path.
    if (view_ == View::CommunityMap)
        return false;
    showCommunityMap();
    return true;
}
