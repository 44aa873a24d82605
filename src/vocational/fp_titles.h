#pragma once

#include "vocational/fp_centres.h"
#include "vocational/fp_grade.h"

#include <array>
#include <string>
#include <vector>

class DataStore;

// Where one title of a grade is taught: the communities that get a star, the
// centres of a community, and the community sections of the title's printout.
namespace fp_titles {

// Flags by community 1..19 (slot 0 unused).
using CommunityFlags = std::array<bool, 20>;
CommunityFlags titleCommunities(const DataStore& store, const FpGrade& grade, int title);

// The centres of the community that teach the title, place by place (under a
// heading per place when it has several), each place's block followed by a
// blank row; with whether any centre's titles are illustrative or a later offer.
fp_centres::CentreList titleInCommunity(const DataStore& store, const FpGrade& grade, int title, int community);

// The community sections of a title printout over the given communities, in
// that order: for each that teaches it, "***  NAME  ***" (the grade's end), a
// blank line and its rows with their telephones, at most 65 characters each.
std::vector<std::string> titlePrintSections(const DataStore& store, const FpGrade& grade, int title,
                                            const std::vector<int>& communities);

// A community's heading in a title printout: "***  NAME  ***" (the grade's end).
std::string communityHeading(const DataStore& store, const FpGrade& grade, int community);

// A printout over every community longer than this asks which communities to print.
inline constexpr int kLongTitlePrint = 150;
bool asksForCommunities(int printedLines, bool allCommunities);

} // namespace fp_titles
