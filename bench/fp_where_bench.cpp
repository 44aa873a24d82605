// The FP where-to-study lookups over full-size centre tables: four tables of
// 1100 lines with full title records.
#include "data/data_store.h"
#include "data/screen_files.h"
#include "data/settings.h"
#include "support/recording_messages.h"
#include "support/synthetic_edition.h"
#include "vocational/centre_zones.h"
#include "vocational/fp_centres.h"
#include "vocational/fp_titles.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const DataStore* loadedStore()
{
    static const DataStore* store = [] {
        static QTemporaryDir working;
        static RecordingMessages messages;
        writeSyntheticEdition(working.filePath(QStringLiteral("trazela16_17")));
        const SettingsStore settings(working.filePath(QStringLiteral("bench.ini")));
        const QString home = QDir::currentPath();
        static DataStore loaded;
        loaded.initialise({{}, working.path(), working.path(), &settings});
        screen_files::loadAll(loaded);
        prepareCentreZones(loaded);
        QDir::setCurrent(home);
        return loaded.run.startupAborted ? nullptr : &loaded;
    }();
    return store;
}

template <typename Lookup>
void run(benchmark::State& state, Lookup lookup)
{
    const DataStore* store = loadedStore();
    if (!store) {
        state.SkipWithError("the synthetic edition did not load");
        return;
    }
    const FpGrade grade = intermediateGrade();
    for (auto _ : state)
        lookup(*store, grade);
}

void BM_PlaceCentreList(benchmark::State& state)
{
    run(state, [](const DataStore& store, const FpGrade& grade) {
        const fp_centres::Source source = fp_centres::placeSource(grade, 11);
        benchmark::DoNotOptimize(fp_centres::centreList(store, grade, source, false, 0).rows.size());
    });
}
BENCHMARK(BM_PlaceCentreList)->Unit(benchmark::kMicrosecond);

void BM_TownList(benchmark::State& state)
{
    run(state, [](const DataStore& store, const FpGrade& grade) {
        benchmark::DoNotOptimize(fp_centres::townList(store, grade, fp_centres::placeSource(grade, 11), false).size());
    });
}
BENCHMARK(BM_TownList)->Unit(benchmark::kMicrosecond);

void BM_TitleCommunities(benchmark::State& state)
{
    run(state, [](const DataStore& store, const FpGrade& grade) {
        benchmark::DoNotOptimize(fp_titles::titleCommunities(store, grade, 7));
    });
}
BENCHMARK(BM_TitleCommunities)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
