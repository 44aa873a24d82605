#pragma once

#include "kit/screen_entry.h"

#include <string>
#include <string_view>
#include <vector>

struct RunState;

// Every screen of the program in the order its tables load at start-up.
std::vector<ScreenEntry> programScreens();

// Whether the table holds the animated world's screen; without it the run
// treats animation as unavailable, whatever the settings and the display.
void settleAnimation(RunState& run, const std::vector<ScreenEntry>& screens);

// The tables that a screen needs but neither the start-up nor an entry before
// it loads, walking the table in loading order (the main windows, then
// groups 1..7), as "TForm2 needs carreran".
std::vector<std::string> unmetNeeds(const std::vector<ScreenEntry>& screens,
                                    const std::vector<std::string_view>& startupTables);
