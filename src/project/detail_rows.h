// project/detail_rows.h — how the item adder puts its rows into the project sheet: the refusal rule
// below reserved rows, the insertion by position, and the detail rows (a norm of a book, a norm of
// another library with its own record, a single resource) with the quantity of the item above.
// No Qt.
//
//   row r      the current row (an item, a norm, RowId 1, a chapter row ...)
//   row r + 1  the new detail row: cells of the caller, the detail look, Quantity under "相关",
//              RowId one above the largest (at least 51); it becomes the current row
//   (free table: one more empty row when the new row is the last)
//
// Every insertion by position renumbers SerialNo and empties the undo and redo rings: an undo entry
// keeps the row number of its row, which a row put in above it would make wrong.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace core {
class QfroadApp;
struct ModPubVar;
struct SplitBuffers;
}  // namespace core
namespace ui {
class Grid;
}

namespace project {

inline constexpr std::string_view kNormAddFailed = "在双击添加定额时出错，请重新试试。";
inline constexpr std::string_view kResourceAddFailed = "在补充工料机时出错，请重新试试。";
inline constexpr std::string_view kOutsideResourceCode = "本定额有超过本软件规定外的工料机代号,不能引用。";  // 信息提示

// The norm whose rows stand for a single resource, and the resource it stands in for.
inline constexpr std::string_view kResourceRowNorm = "9020008";
inline constexpr int kPlaceholderResource = 390;

// The rows below which the adder puts nothing: the reserved rows of the kind but RowId 1 (the
// heading of Part One); in a bill of quantities, free tables too, the summary rows 8 to 16.
bool RefusesRow(std::int16_t kind, double id);
// Whether the main window shows the sheet as a tree.
bool TreeFormShown(core::QfroadApp& app);
// An empty row at position row with the sheet's row height.
void InsertRowAt(core::QfroadApp& app, int row);
// SerialNo of every row renumbered, the undo and redo rings forgotten.
void FinishInsertion(core::QfroadApp& app);

// The detail-row insertion shared by the norm list, the other library and the resource grid. Steps:
// the current row into CurrentRow; the item row above (the current row first) gives the reference
// unit and quantity; a refused current row ends it (false, no message); a row at CurrentRow + 1;
// writeCells fills it; height, the name's alignment and the colour of every cell of a detail row;
// under "相关" the reference quantity (kg over a norm in t divided by 1000); the RowId; the current
// row moves there; a free table's trailing empty row; ProjectModified 1 and ResourcesCollected 0.
bool InsertDetailRow(core::QfroadApp& app, const std::function<void(ui::Grid& sheet, int row)>& writeCells);

// The record of a norm of another library as the sheet keeps it: the code, then the resource
// pairs up to and including the pair 999 with the base price, every number written compactly
// (.75); mixes and the closing -1 dropped. nullopt when a resource code above 999 comes before the
// pair 999; a Failure when the record holds no pair 999 at the even fields 2 to 198 (an empty
// record too). Cuts the record through the shared buffers.
std::optional<std::string> NormalisedNormRecord(core::SplitBuffers& split, std::string_view record);

// Writes the cells of a resource row for the resource code into the row, in the order name, norm,
// unit, unit size, book, the two records left empty, adjust state, note, substitution, norm record.
void WriteResourceRow(ui::Grid& sheet, int row, const core::ModPubVar& state, int code);

}  // namespace project
