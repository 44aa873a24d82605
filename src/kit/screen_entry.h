#pragma once

#include <functional>
#include <string_view>
#include <vector>

class DataStore;
class QWidget;

inline constexpr int kLastCreationGroup = 7;

// One screen of the program's creation table.
struct ScreenEntry {
    const char* name;
    // 0: a main window (created before the groups); 1..kLastCreationGroup: a creation group.
    int group;
    // The splash progress shown before the screen is created (0: none).
    int progress;
    // Only when the animated world is enabled.
    bool animatedOnly;
    // The tables the screen loads while it is created, and the tables it reads
    // that earlier screens (or the data store's start-up) load.
    std::vector<std::string_view> loads;
    std::vector<std::string_view> needs;
    std::function<QWidget*(DataStore&)> create;
};
