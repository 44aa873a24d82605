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
    // Counts the centre lists made, so that each new one is shown afresh.
    int listings() const { return listings_; }
    // The heading (the place, comarca or "Madrid") and whether all grades show.
    const std::string& placeName() const { return placeName_; }
    bool allFp() const { return allFp_; }
    // A place was chosen: the print and all-FP buttons show.
    bool placeChosen() const { return placeLevel_ == 1 || view_ == View::CentreList; }
    // A centre list is shown: a town, comarca or zone has been chosen.
    bool centresListed() const { return view_ == View::CentreList || (view_ == View::TownList && chosenTown_ > 0); }
    // The Barcelona list stays open, whatever is chosen in it, until closed.
    bool barcelonaOpen() const { return barcelonaOpen_; }
    int community() const { return places_.community; }
    // The sub-heading over a chosen place: the grade's line (or the all-FP
    // line), after the grade's centre-list line once the centres are listed.
    std::string subHeading() const;
    // The printout of the chosen place's whole centre list, whichever town is chosen.
    fp_centres::PlacePrint print() const;

    // Back to the community map, all grades off.
    void reset();

    void communityClicked(int community);
    // A row of the place or town list (1-based; 0: none).
    void rowChosen(int position);
    void comarcaClicked(int comarca);
    // A row of the Barcelona list, 0-based.
    void barcelonaChosen(int row);
    void closeBarcelona();
    void zoneClicked(int zone);
    void toggleAllFp();
    // One step back; false when the path is left from the community map.
    bool back();

private:
    void choosePlace(int position);
    fp_centres::Source source() const;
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
    bool barcelonaOpen_ = false;
    int listings_ = 0;
    std::string placeName_;
    std::vector<std::string> listRows_;
    std::vector<fp_centres::TownRun> towns_;
    fp_centres::CentreList centres_;
};
