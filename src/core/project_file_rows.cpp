// The header line and the sheet rows in the current layout ("新版本1.5"), and the identifiers the
// reader gives to rows that have none.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "base/text_views.h"
#include "core/mod_pub_var.h"
#include "core/project_file_format.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace core::project_file {

namespace {

constexpr int kLastColumn = SheetColumnCount - 1;
// A NormNo of this value or more makes a norm row.
constexpr double kFirstNormCode = 1000000;

ui::Colour ColourOf(std::int32_t value) { return static_cast<ui::Colour>(value); }
ui::Alignment AlignmentOf(std::int16_t value) { return static_cast<ui::Alignment>(value); }

// Level rows of the current layout: the deepest filled number column wins; a row without any
// is black and left-aligned.
void ApplyLevelRowLooks(const ModPubVar& state, ui::Grid& sheet, int row) {
    const DisplayOptions& display = state.display;
    ui::Colour fore = ui::colour::Black;
    ui::Alignment align = ui::AlignLeftCenter;
    if (!sheet.TextMatrix(row, Level1No).empty()) {
        fore = ColourOf(display.Level1Color);
        align = AlignmentOf(display.Level1Align);
    }
    if (!sheet.TextMatrix(row, Level2No).empty()) {
        fore = ColourOf(display.Level2Color);
        align = AlignmentOf(display.Level2Align);
    }
    if (!sheet.TextMatrix(row, Level3No).empty()) {
        fore = ColourOf(display.Level3Color);
        align = AlignmentOf(display.Level3Align);
    }
    sheet.SetRowForeColorAndAlignment(row, 0, kLastColumn, fore, RowName, align);
}

}  // namespace

std::string HeaderLine(const ModPubVar& state, std::string_view passwordField) {
    std::string line(kHeaderTag);
    line += '|';
    line += passwordField;
    line += '|';
    line += kCurrentFormatMark;
    line += '|';
    line += std::to_string(state.otherCosts.FeeChainMode);
    for (int s = 1; s <= kCustomFeeSelectorCount; ++s) {
        line += '|';
        line += std::to_string(state.otherCosts.CustomFeeSelector(s));
    }
    return line;
}

namespace {

// The row written field by field, each cleaned as it is appended: the way for a row whose texts
// hold a bar or a control character, and for a sheet narrower than a row line.
void CleanedSheetRowLine(const ui::Grid& sheet, int row, std::string& line) {
    line.clear();
    for (int c = 0; c < Remark; ++c) {
        AppendFieldText(line, sheet.TextMatrix(row, c));
        line += '|';
    }
    // The remark is never left empty, so a row line never ends with "|".
    const std::string remark = base::text::Trim(FieldText(sheet.TextMatrix(row, Remark)));
    if (remark.empty()) {
        line += kEmptyRemark;
    } else {
        line += remark;
    }
}

// The joined row is padded to whole blocks of this many bytes before it is looked through, so that
// the compiler's vector loop over it needs no byte-by-byte tail.
constexpr std::size_t kScanBlock = 16;
// The bars are counted in 16 bits: a longer row, which could hold more, takes the careful way.
constexpr std::size_t kLongestScannedRow = 0xFFFF;

// Whether the blocks hold exactly the row's own separators as bars and no control character: then
// no text needs cleaning. Testing for every control character is cheaper than for CR and LF
// alone; the careful way cleans those two and writes any other as it stands.
bool HoldsOnlyItsSeparators(const char* bytes, std::size_t blocks, std::size_t separators) {
    const std::size_t size = blocks * kScanBlock;
    std::uint16_t bars = 0;
    unsigned char controls = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        bars = static_cast<std::uint16_t>(bars + (c == '|'));
        controls |= c < 0x20;
    }
    return bars == separators && controls == 0;
}

}  // namespace

// The row's texts are joined at once into the reused line, sized first, and looked through once
// for the bytes a field may not hold: almost no row has one, and cleaning field by field cost
// more than the rest of the row. A row that has one is written again the careful way.
void SheetRowLine(const ui::Grid& sheet, int row, std::string& line) {
    if (sheet.Cols() < SheetColumnCount) {
        CleanedSheetRowLine(sheet, row, line);  // fails on the first column the sheet lacks
        return;
    }
    const std::span<const std::string> texts = sheet.RowTexts(row);
    // Cells past the span's end were never written: empty.
    const std::size_t written = std::min(texts.size(), static_cast<std::size_t>(SheetColumnCount));
    const std::size_t beforeRemark = std::min(written, static_cast<std::size_t>(Remark));
    std::size_t size = Remark;  // a bar after each field before the remark
    for (std::size_t c = 0; c < written; ++c) size += texts[c].size();
    if (size > kLongestScannedRow) {
        CleanedSheetRowLine(sheet, row, line);
        return;
    }
    // Padded with blanks to whole blocks for the look through, then cut back.
    const std::size_t blocks = (size + kScanBlock - 1) / kScanBlock;
    line.resize(blocks * kScanBlock);
    char* out = line.data();
    for (std::size_t c = 0; c < beforeRemark; ++c) {
        const std::string& t = texts[c];
        if (!t.empty()) std::memcpy(out, t.data(), t.size());
        out += t.size();
        *out++ = '|';
    }
    for (std::size_t c = beforeRemark; c < Remark; ++c) *out++ = '|';
    const std::size_t remarkAt = static_cast<std::size_t>(out - line.data());
    const std::string_view remark = written > Remark ? std::string_view(texts[Remark]) : std::string_view();
    if (!remark.empty()) std::memcpy(out, remark.data(), remark.size());
    std::memset(line.data() + size, ' ', line.size() - size);
    if (!HoldsOnlyItsSeparators(line.data(), blocks, Remark)) {
        CleanedSheetRowLine(sheet, row, line);
        return;
    }
    line.resize(size);
    // The remark is never left empty, so a row line never ends with "|".
    const std::string_view trimmed = base::text::TrimmedView(remark);
    if (trimmed.empty()) {
        line.resize(remarkAt);
        line += kEmptyRemark;
    } else if (trimmed.size() != remark.size()) {
        line.replace(remarkAt, std::string::npos, trimmed);
    }
}

void ReadHeaderFeeChain(const LineFields& fields, ModPubVar& state) {
    // The dialog writes only 0 and 8; any other mode would cost no line from 直接费 on, so a file
    // that carries one is read as the standard chain.
    const std::int16_t mode = base::ToInt16(fields.Value(4));
    state.otherCosts.FeeChainMode = mode == 8 ? mode : std::int16_t{0};
    // Fields 5 to 13 hold S1..S9.
    for (int s = 1; s <= kCustomFeeSelectorCount; ++s)
        state.otherCosts.CustomFeeSelector(s) = base::ToInt16(fields.Value(s + 4));
}

namespace {

// A norm row's colour and the alignment of its name; the name itself is the caller's.
void ApplyNormRowColours(const ModPubVar& state, ui::Grid& sheet, int row) {
    sheet.SetRowForeColorAndAlignment(row, 0, kLastColumn, ColourOf(state.display.Level4Color), RowName,
                                      AlignmentOf(state.display.Level4Align));
}

}  // namespace

void ApplyNormRowLooks(const ModPubVar& state, ui::Grid& sheet, int row) {
    ApplyNormRowColours(state, sheet, row);
    sheet.SetTextMatrix(row, RowName, state.identity.NormNameIndent + base::text::Trim(sheet.TextMatrix(row, RowName)));
}

void ReadCurrentLayoutRow(const LineFields& fields, const ModPubVar& state, ui::Grid& sheet, int row) {
    std::string_view texts[kLastColumn + 1];
    fields.TrimmedViews(1, kLastColumn + 1, texts);
    if (texts[Remark] == kEmptyRemark) texts[Remark] = {};
    const bool normRow = fields.Value(NormNo + 1) >= kFirstNormCode;
    // A norm row's name is shown indented: stored so at once rather than written twice. The
    // indented name is put together on the stack; only a very long one takes a string.
    std::array<char, 192> shortName;
    std::string longName;
    if (normRow) {
        const std::string& indent = state.identity.NormNameIndent;
        const std::string_view name = texts[RowName];
        const std::size_t size = indent.size() + name.size();
        char* out = shortName.data();
        if (size > shortName.size()) {
            longName.resize(size);
            out = longName.data();
        }
        std::copy(name.begin(), name.end(), std::copy(indent.begin(), indent.end(), out));
        texts[RowName] = std::string_view(out, size);
    }
    sheet.SetRowTexts(row, texts, kLastColumn + 1);
    if (normRow) {
        ApplyNormRowColours(state, sheet, row);
    } else {
        ApplyLevelRowLooks(state, sheet, row);
    }
}

void ReadSheetRow(RowLayout layout, const LineFields& fields, const ModPubVar& state, ui::Grid& sheet, int row) {
    switch (layout) {
    case RowLayout::Current: ReadCurrentLayoutRow(fields, state, sheet, row); break;
    case RowLayout::Version2: ReadVersion2Row(fields, state, sheet, row); break;
    case RowLayout::Legacy: ReadLegacyRow(fields, state, sheet, row); break;
    }
}

RowIds SheetRowIds(const ui::Grid& sheet) {
    RowIds ids(static_cast<std::size_t>(sheet.Rows()));
    for (int r = 1; r < sheet.Rows(); ++r) ids[static_cast<std::size_t>(r)] = base::LenientNumber(sheet.TextMatrix(r, RowId));
    return ids;
}

namespace {

// The ids must be the sheet's: a count that differs is the caller's mistake, never the file's.
void CheckRowIds(const ui::Grid& sheet, const RowIds& ids) {
    if (ids.size() != static_cast<std::size_t>(sheet.Rows()))
        throw base::Failure("row identifiers for " + std::to_string(ids.size()) + " rows, the sheet has " +
                            std::to_string(sheet.Rows()));
}

void SetRowId(ui::Grid& sheet, RowIds& ids, int row, std::int32_t id) {
    sheet.SetTextMatrix(row, RowId, std::to_string(id));
    ids[static_cast<std::size_t>(row)] = id;
}

}  // namespace

void NumberVersion2Rows(ui::Grid& sheet, RowIds& ids) {
    CheckRowIds(sheet, ids);
    std::int32_t next = 100;
    for (int r = 1; r < sheet.Rows(); ++r) {
        if (ids[static_cast<std::size_t>(r)] == 0) SetRowId(sheet, ids, r, next++);
    }
}

void NumberRowsWithoutId(ui::Grid& sheet, std::int16_t projectKind, RowIds& ids) {
    CheckRowIds(sheet, ids);
    const double firstReservedId = projectKind == BillOfQuantities ? 9 : 2;
    double largest = 0;
    for (int r = 1; r < sheet.Rows(); ++r) largest = std::max(largest, ids[static_cast<std::size_t>(r)]);
    std::int32_t next = base::ToInt32(std::max(largest, 60.0));
    for (int r = 1; r < sheet.Rows(); ++r) {
        const double id = ids[static_cast<std::size_t>(r)];
        if (id == firstReservedId) return;
        if (id == 0) SetRowId(sheet, ids, r, ++next);
    }
}

}  // namespace core::project_file
