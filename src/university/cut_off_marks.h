#pragma once

#include <QByteArray>
#include <QList>
#include <vector>

class DataStore;

// The degrees whose cut-off mark reached a threshold at some place.
namespace cut_off_marks {

constexpr int kMaxRows = 300;
constexpr int kMaxEntries = 78;

struct Entry {
    int place = 0;
    int mark = 0; // tenths
};

// A qualifying degree: its name (within the first 50 characters of its
// carreran line, a longer name shortened at a word) and its whole name, the
// count column (entries and, in brackets, places with a mark) and its entries
// in place order.
struct Row {
    int degree = 0;
    QByteArray name;
    QByteArray wholeName;
    QByteArray count;
    std::vector<Entry> entries;
};

// Every degree with a mark of at least `threshold` tenths, in degree order;
// a place without a mark (10) counts neither as an entry nor in the total.
QList<Row> degreesReaching(const DataStore& store, int threshold);

// A row's places: the place's name (35 characters) and the mark (" 8,5").
struct PlaceMark {
    QByteArray place;
    QByteArray mark;
};
QList<PlaceMark> placesOf(const DataStore& store, const Row& row);

} // namespace cut_off_marks
