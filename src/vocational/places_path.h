#pragma once

#include "vocational/fp_centres.h"
#include "vocational/fp_grade.h"
#include "vocational/fp_places.h"

#include <string>
#include <vector>

class DataStore;

// The places path of an FP browser as plain state: the community map, then a
// community's places, a place's towns and its centre list; Catalonia and
// Madrid through their comarca and zone maps (and Barcelona's list). Screens
// show what `view()` says and pass the pupil's clicks in.
class PlacesPath {
public:
    enum class View { CommunityMap, PlaceList, ComarcaMap, MadridMap, BarcelonaList, TownList, CentreList };

    PlacesPath(const DataStore& store, FpGrade grade);

    View view() const { return view_; }
    // The rows of the place or town list.
    const std::vector<std::string>& listRows() const { return listRows_; }
    const fp_centres::CentreList& centres() const { return centres_; }
    // The heading (the place, comarca or "Madrid") and whether all grades show.
    const std::string& placeName() const { return placeName_; }
    bool allFp() const { return allFp_; }
    // A place was chosen: the print and all-FP buttons show.
    bool placeChosen() const { return placeLevel_ == 1 || view_ == View::CentreList; }
    int community() const { return places_.community; }

    // Back to the community map, all grades off.
    void reset();

    void communityClicked(int community);
    // A row of the place or town list (1-based; 0: none).
    void rowChosen(int position);
    void comarcaClicked(int comarca);
    // A row of the Barcelona list, 0-based.
    void barcelonaChosen(int row);
    void zoneClicked(int zone);
    void toggleAllFp();
    // One step back; false when the path is left from the community map.
    bool back();

private:
    void choosePlace(int position);
    void listPlace();
    void showCommunityMap();

    const DataStore& store_;
    FpGrade grade_;
    View view_ = View::CommunityMap;
    fp_places::CommunityPlaces places_;
    bool catalonia_ = false;
    bool madrid_ = false;
    int comarca_ = 0;
    int zone_ = 0;
    int placeLevel_ = 0;
    int place_ = 0;      // place number being listed
    int chosenTown_ = 0; // 1-based in the town list
    bool allFp_ = false;
    bool rebuildTowns_ = false;
    std::string placeName_;
    std::vector<std::string> listRows_;
    std::vector<fp_centres::TownRun> towns_;
    fp_centres::CentreList centres_;
};
