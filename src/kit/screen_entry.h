#pragma once

#include <functional>
#include <string_view>
#include <vector>

class DataStore;

inline constexpr int kLastCreationGroup = 7;

// One screen of the program's start-up table: the tables it reads, loaded at
// start-up in the table's order, whenever the screen itself is made.
struct ScreenEntry {
    const char* name;
    // 0: a main window (its tables first); 1..kLastCreationGroup: a loading group.
    int group;
    // The splash progress shown before the screen's tables load (0: none).
    int progress;
    // Only when the animated world is enabled.
    bool animatedOnly;
    // The tables `load` loads, and the tables the screen reads that earlier
    // entries (or the data store's start-up) load.
    std::vector<std::string_view> loads;
    std::vector<std::string_view> needs;
    std::function<void(DataStore&)> load;
};
