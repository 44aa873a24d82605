/*
 * Implements the 1-based fixed-size record areas. IntRecords and ByteLists hold a file's bytes and
 * compute each field's or list's byte offset, and anything out of range, or read before assign,
 * reads as 0 or as an empty span. CentreTitles and buildAltNameIndex read through these areas.
 * RegionGrid keeps one byte per pixel, column after column; RegionGrids and loadRegionGrids fill
 * the three maps' grids from one file, where each file column carries the three maps' columns in
 * turn.
 */
#include "data/record_files.h"

#include "platform/regular_file.h"

#include <QtEndian>
#include <algorithm>

IntRecords::IntRecords(int rows, int fieldsPerRow)
    : rows_(rows)
    , fields_(fieldsPerRow)
{
}

int IntRecords::field(int row, int field) const
{
    if (row < 1 || row > rows_ || field < 1 || field > fields_ || bytes_.isEmpty())
        return 0;
    // Fields are 4 bytes, stored row after row: row 2, field 3 of a 26-field record starts at byte
    // 4 * (26 + 2) = 112.
    return qFromLittleEndian<qint32>(bytes_.constData() + 4 * ((row - 1) * fields_ + (field - 1)));
}

void IntRecords::assign(const char* bytes)
{
    // Copies exactly byteSize() bytes, so the caller must supply at least that many.
    bytes_ = QByteArray(bytes, byteSize());
}

void IntRecords::assign(const QByteArray& bytes)
{
    bytes_ = bytes;
    // A longer array is kept whole; a shorter one is padded so that field() never reads past its
    // end.
    if (bytes_.size() < byteSize())
        bytes_.append(byteSize() - bytes_.size(), '\0');
}

// Each row holds the count and up to 25 titles, 26 fields in all; the four blocks are stacked as
// 4400 rows.
CentreTitles::CentreTitles()
    : records_(kBlocks * kRowsPerBlock, 1 + kMaxTitles)
{
}

int CentreTitles::recordRow(int block, int row) const
{
    if (block < 1 || block > kBlocks || row < 1 || row > kRowsPerBlock)
        return 0;
    // Block 2, row 5 becomes record row 1105. Out of range gives row 0, which field() reads as 0.
    return (block - 1) * kRowsPerBlock + row;
}

int CentreTitles::titleCount(int block, int row) const
{
    return std::clamp(records_.field(recordRow(block, row), 1), 0, kMaxTitles);
}

int CentreTitles::title(int block, int row, int index) const
{
    // The index is checked against the clamped count, so it never goes past field 26.
    if (index < 1 || index > titleCount(block, row))
        return 0;
    return records_.field(recordRow(block, row), 1 + index);
}

ByteLists::ByteLists(int records, int listsPerRecord, int valuesPerList)
    : records_(records)
    , lists_(listsPerRecord)
    , values_(valuesPerList)
{
}

int ByteLists::offset(int record, int list) const
{
    if (record < 1 || record > records_ || list < 1 || list > lists_ || bytes_.isEmpty())
        return -1;
    // Each list takes values_ + 1 bytes, its length byte first: with 3 lists of 10 values, record
    // 2, list 1 starts at (3 + 0) * 11 = 33.
    return ((record - 1) * lists_ + (list - 1)) * (values_ + 1);
}

int ByteLists::length(int record, int list) const
{
    const int at = offset(record, list);
    // The length byte is read unsigned and capped at the area's size.
    return at < 0 ? 0 : std::min<int>(static_cast<uint8_t>(bytes_[at]), values_);
}

int ByteLists::value(int record, int list, int index) const
{
    const auto area = values(record, list);
    // Bounded by the whole area, not by length(), so an index past the stored length still returns
    // the stored byte.
    return index >= 1 && static_cast<size_t>(index) <= area.size() ? area[static_cast<size_t>(index - 1)] : 0;
}

std::span<const uint8_t> ByteLists::values(int record, int list) const
{
    const int at = offset(record, list);
    if (at < 0)
        return {};
    // Skips the length byte.
    return std::span(reinterpret_cast<const uint8_t*>(bytes_.constData()) + at + 1, static_cast<size_t>(values_));
}

void ByteLists::assign(const char* bytes)
{
    bytes_ = QByteArray(bytes, byteSize());
}

void ByteLists::assign(const QByteArray& bytes)
{
    bytes_ = bytes;
    if (bytes_.size() < byteSize())
        bytes_.append(byteSize() - bytes_.size(), '\0');
}

AltNameIndex buildAltNameIndex(const ByteLists& altNames, const ByteLists& degreePlaces, int degreeCount)
{
    // Row 0 is unused so that degree numbers index the vector directly; a negative count gives
    // just that unused row.
    AltNameIndex index(static_cast<size_t>(std::max(degreeCount, 0)) + 1);
    for (int degree = 1; degree <= degreeCount; ++degree) {
        AltNameRow& row = index[static_cast<size_t>(degree)];
        // Positions past the alternative names' area read as no name.
        const auto names = altNames.values(2, degree);
        const size_t places = std::min(static_cast<size_t>(degreePlaces.length(1, degree)), names.size());
        // seen marks the names already added, so each name appears once, in order of first use.
        std::array<bool, 256> seen{};
        seen[0] = true; // no name
        for (const uint8_t name : names.first(places)) {
            if (seen[name])
                continue;
            seen[name] = true;
            row.names[static_cast<size_t>(row.count++)] = name;
            // Stops at the tenth distinct name; any further names are dropped.
            if (row.count == AltNameRow::kMaxNames)
                break;
        }
    }
    return index;
}

RegionGrid::RegionGrid(int columns, int rows)
    : columns_(columns)
    , rows_(rows)
    , cells_(static_cast<size_t>(columns * rows))
{
}

int RegionGrid::at(int x, int y) const
{
    if (x < 1 || x > columns_ || y < 1 || y > rows_)
        return 0;
    // Column x starts at cell (x - 1) * rows_.
    return cells_[static_cast<size_t>((x - 1) * rows_ + (y - 1))];
}

void RegionGrid::assignColumn(int x, const char* integers)
{
    if (x < 1 || x > columns_)
        return;
    uint8_t* cell = cells_.data() + size_t(x - 1) * size_t(rows_);
    for (int y = 0; y < rows_; ++y)
        cell[y] = static_cast<uint8_t>(integers[4 * y]);
}

void RegionGrid::set(int x, int y, uint8_t region)
{
    if (x >= 1 && x <= columns_ && y >= 1 && y <= rows_)
        cells_[static_cast<size_t>((x - 1) * rows_ + (y - 1))] = region;
}

void RegionGrids::assign(const char* bytes)
{
    // Each column of the file holds the three maps' columns one after the
    // other, as the grids store them; a cell keeps the low (first) byte of its
    // little-endian integer.
    for (int x = 1; x <= kColumns; ++x)
        assignColumn(x, bytes + size_t(x - 1) * size_t(kColumnSize));
}

void RegionGrids::assignColumn(int x, const char* column)
{
    for (RegionGrid* grid : {&communities, &catalonia, &madrid}) {
        grid->assignColumn(x, column);
        // 196 + 220 + 220 = 636 integers, which is kIntegersPerColumn, so the three grids take
        // exactly one file column.
        column += size_t(grid->rows()) * 4;
    }
}

namespace loaders {

bool loadRegionGrids(const LoadContext& ctx, const QString& path, RegionGrids& grids)
{
    constexpr size_t kColumnsPerPiece = 25;
    int column = 0;
    const bool read = regular_file::readInPieces(
        ctx.absolutePath(path), regular_file::kMaxSize, kColumnsPerPiece * RegionGrids::kColumnSize,
        [&](const char* piece, size_t length) {
            // Pieces are a whole number of columns; only whole columns are assigned, and counting
            // stops at 281, so any bytes after that are ignored.
            for (size_t at = 0; at + RegionGrids::kColumnSize <= length && column < RegionGrids::kColumns;
                 at += RegionGrids::kColumnSize)
                grids.assignColumn(++column, piece + at);
        });
    // A file with fewer than 281 complete columns counts as missing, even when the read itself
    // succeeded.
    if (!read || column < RegionGrids::kColumns) {
        ctx.reportMissing(path);
        return false;
    }
    return true;
}

} // namespace loaders
