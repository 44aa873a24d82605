#pragma once

#include "data/load_context.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Fixed-size record files of 32-bit little-endian integers and of length-prefixed
// byte lists. Rows, fields, lists and values are numbered from 1; anything
// outside an area, and anything before the file is assigned, reads as 0. An
// area keeps the bytes of the file it is assigned, without copying them.

class IntRecords {
public:
    IntRecords(int rows, int fieldsPerRow);

    int rows() const { return rows_; }
    int fieldsPerRow() const { return fields_; }
    qsizetype byteSize() const { return qsizetype(rows_) * fields_ * 4; }

    int field(int row, int field) const;
    // Reads byteSize() bytes.
    void assign(const char* bytes);
    // Kept as they are; a shorter array is completed with zeros.
    void assign(const QByteArray& bytes);

private:
    int rows_;
    int fields_;
    QByteArray bytes_;
};

// The centre-title files: four blocks (one per centre table lu1..lu4) of 1100
// rows, each a count n (0..25) followed by n title numbers.
class CentreTitles {
public:
    static constexpr int kBlocks = 4;
    static constexpr int kRowsPerBlock = 1100;
    static constexpr int kMaxTitles = 25;
    // The character after a centre line's telephone (lu1..lu4): blank when
    // the titles listed for the centre are the offer of the catalogue's course.
    static constexpr int kOfferMarkColumn = 55;
    static constexpr char kIllustrativeMark = 'I'; // an example, or a course not known
    static constexpr char kLaterCourseMark = 'L';  // the offer of a later course

    CentreTitles();

    qsizetype byteSize() const { return records_.byteSize(); }
    void assign(const char* bytes) { records_.assign(bytes); }
    void assign(const QByteArray& bytes) { records_.assign(bytes); }

    // Clamped to 0..25 so that a damaged count never reads past the row.
    int titleCount(int block, int row) const;
    int title(int block, int row, int index) const;

private:
    int recordRow(int block, int row) const;
    IntRecords records_;
};

// Records of lists: each list a length byte and a fixed area of values.
class ByteLists {
public:
    ByteLists(int records, int listsPerRecord, int valuesPerList);

    qsizetype byteSize() const { return qsizetype(records_) * lists_ * (values_ + 1); }
    int valuesPerList() const { return values_; }

    // The stored length, clamped to the list's area.
    int length(int record, int list) const;
    int value(int record, int list, int index) const;
    // The list's whole area of values (value 1 first); empty outside the area.
    std::span<const uint8_t> values(int record, int list) const;
    // Reads byteSize() bytes.
    void assign(const char* bytes);
    // Kept as they are; a shorter array is completed with zeros.
    void assign(const QByteArray& bytes);

private:
    int offset(int record, int list) const;

    int records_;
    int lists_;
    int values_;
    QByteArray bytes_;
};

// For each degree, the distinct alternative-name lines used by its places.
struct AltNameRow {
    static constexpr int kMaxNames = 10;
    int count = 0;
    std::array<int, kMaxNames> names{};
};
using AltNameIndex = std::vector<AltNameRow>; // index 1..degree count

// Scans record 2 of the alternative-name lists over the positions that the
// degree's place list (record 1 of degreePlaces) uses.
AltNameIndex buildAltNameIndex(const ByteLists& altNames, const ByteLists& degreePlaces, int degreeCount);

// A map's pixel-to-region grid; columns and rows from 1.
class RegionGrid {
public:
    RegionGrid(int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // 0 (no region) outside the grid.
    int at(int x, int y) const;
    void set(int x, int y, uint8_t region);
    // Column x from the low bytes of rows() little-endian integers.
    void assignColumn(int x, const char* integers);

private:
    int columns_;
    int rows_;
    std::vector<uint8_t> cells_;
};

struct RegionGrids {
    static constexpr int kColumns = 281;
    static constexpr int kIntegersPerColumn = 636;
    static constexpr qsizetype kFileSize = qsizetype(kColumns) * kIntegersPerColumn * 4;

    RegionGrid communities{kColumns, 196};
    RegionGrid catalonia{kColumns, 220};
    RegionGrid madrid{kColumns, 220};

    static constexpr qsizetype kColumnSize = qsizetype(kIntegersPerColumn) * 4;

    qsizetype byteSize() const { return kFileSize; }
    // Keeps the low byte of each integer of the file.
    void assign(const char* bytes);
    void assign(const QByteArray& bytes) { assign(bytes.constData()); }
    // Column x (1-based) of the file, kColumnSize bytes.
    void assignColumn(int x, const char* column);
};

namespace loaders {

// Fills the area from the start of the file's bytes. Bytes shorter than the
// area are reported as the file `path` missing and set the abort flag; bytes
// past the area are not read.
template <typename Area>
bool parseRecords(const LoadContext& ctx, const QString& path, const QByteArray& bytes, Area& area)
{
    if (bytes.size() < area.byteSize()) {
        ctx.reportMissing(path);
        return false;
    }
    area.assign(bytes);
    return true;
}

// The region grids read column by column, without a copy of the whole file;
// a file shorter than the grids, or that cannot be read, is missing.
bool loadRegionGrids(const LoadContext& ctx, const QString& path, RegionGrids& grids);

// Reads the file, then parses it; a file that cannot be read is missing too.
template <typename Area>
bool loadRecords(const LoadContext& ctx, const QString& path, Area& area)
{
    const auto bytes = ctx.readFile(path);
    return bytes && parseRecords(ctx, path, *bytes, area);
}

} // namespace loaders
