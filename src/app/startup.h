#pragma once

#include "data/data_store.h"
#include "kit/screen_entry.h"

#include <functional>
#include <vector>

class TBienvenida;

// The screens' tables loaded in groups, before any screen is made: a group
// with a failing loader is finished, and no later group is started.
class TableLoading {
public:
    TableLoading(DataStore& store, TBienvenida* splash);

    // Loads the main windows' tables, then each group's, checking the abort
    // flag after each group. False when start-up was aborted.
    bool loadAll(const std::vector<ScreenEntry>& screens);
    // The same on another thread, while this one runs `alongside` (work that
    // reads none of the tables) and then paints the splash and its progress; a
    // loader's message is shown here, the loader waiting for it.
    bool loadAllAside(const std::vector<ScreenEntry>& screens, const std::function<void()>& alongside = {});

    // The entries whose tables were loaded (or that have none), in order.
    const std::vector<const char*>& loaded() const { return loaded_; }

private:
    void load(const ScreenEntry& entry);

    DataStore& store_;
    TBienvenida* splash_;
    std::vector<const char*> loaded_;
};

// The data store's start-up, with the toolkit speaking Castilian, the language
// of the start-up's fixed messages, until the run's language is known.
void startDataStore(DataStore& store, const DataStore::StartOptions& options);

// The program: data store, toolkit, single instance, splash, screens, event loop.
int runProgram(int argc, char** argv);
