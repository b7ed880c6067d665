// The sections of the cell looks, the total-price adjustment, the supplementary resources, the
// checked cells, the management-fee brackets and the report settings:
//
//   单元格设置| row|decimals: price|total|install|recompute|locked|by unit price|spare1|spare2
//   格r行|r,c,bold,italic,underline,back colour|...
//   总价调整数据tz|price factor|rate factor|price state|rate state
//   工料机价格tz|code|saved price            (state 66)    费率数据tz|18 saved rates  (14 lines)
//   补充数据   补充工料|code,name,unit,base,budget,flag   主要材料|codes   主要机械|codes
//   增加数据1  其r行|r,c,1,0,0,0|...
//   建管费|base name   建管费P|i,lower,upper,rate  (15 lines)
//   报表设置   报表设置B|record                 (slots 1..80)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/project_file_format.h"
#include "ui/grid.h"

namespace core::project_file {

namespace {

// Together with kFeeColumns this fixes the saved rates at 14 lines of 18, 252 values in one run of
// indexes from 1. The writer and the reader both step by kFeeColumns.
constexpr int kSavedRateLines = 14;
constexpr int kFeeColumns = 18;
constexpr int kLastSupplementCode = 999;
constexpr int kBrackets = 15;
constexpr int kLastWrittenReportSlot = 80;
// The value of PriceAdjustState or RateAdjustState at which the saved prices or rates are written
// to the file as well.
constexpr std::int16_t kAdjusted = 66;

std::string RowMark(std::string_view mark, int row) {
    return std::string(mark) + std::to_string(row) + std::string(kRowMarkEnd);
}

// A colour as the file keeps it: the 32-bit value as a signed decimal integer.
std::string ColourText(ui::Colour colour) { return std::to_string(static_cast<std::int32_t>(colour)); }
// Rounds to a signed 64-bit integer before the cast, because ColourText writes a colour with its
// top bit set as a negative number, and converting a negative double straight to an unsigned type
// is undefined.
ui::Colour ColourOfValue(double value) {
    return static_cast<ui::Colour>(static_cast<std::int64_t>(std::llround(value)));
}

// Writes one line per row of the entries (in row order): the row mark, then "|" and each entry.
template <class Entry, class Append>
void WriteRowLines(const std::vector<Entry>& entries, std::string_view mark, LineSink& sink, Append append) {
    // The line under construction is written out only when an entry of another row arrives, so the
    // entries of one row must stand together. Entries at (3,2), (3,5) and (7,1) give two lines,
    // the first holding both cells of row 3.
    std::string line;
    int lineRow = -1;
    for (const Entry& entry : entries) {
        if (entry.row != lineRow) {
            if (lineRow >= 0) sink.WriteLine(line);
            line = RowMark(mark, entry.row);
            lineRow = entry.row;
        }
        line += '|';
        line += std::to_string(entry.row);
        line += ',';
        line += std::to_string(entry.col);
        append(line, entry);
    }
    // The last row's line is still pending when the loop ends. With no entries lineRow is still -1
    // and nothing is written.
    if (lineRow >= 0) sink.WriteLine(line);
}

// The cell entries of a "格" or "其" line, fields 2 on, each cut into CellFormatFields 1..6; stops
// at the first empty field. The cell is the one the entry names.
template <class Apply>
void ForEachCellEntry(const LineFields& fields, ReadContext& context, Apply apply) {
    // The split buffers belong to the shared state, and each entry overwrites the one before. The
    // value function handed to apply therefore reads the current entry and must not be kept after
    // the call.
    SplitBuffers& split = context.state.split;
    for (int n = 2; n <= 30; ++n) {
        split.CellFormatText = fields.Trimmed(n);
        if (split.CellFormatText.empty()) return;
        SplitCellFormatLine(split);
        // Takes item k of the entry as a number: in "4,3,1,0,1,255" items 1 and 2 name row 4,
        // column 3, and items 3 to 6 are left to apply.
        auto value = [&](int k) { return base::LenientNumber(split.CellFormatFields[static_cast<std::size_t>(k)]); };
        const int row = base::ToInt32(value(1));
        const int col = base::ToInt32(value(2));
        apply(row, col, value);
    }
}

}  // namespace

// ---- Writers ----

CellMarks CollectCellMarks(const ui::Grid& sheet) {
    // Gathers notes, looks and checks in one pass over the sheet, row by row from 1. That leaves
    // each list in row order, which WriteRowLines depends on to put a row's cells on one line.
    CellMarks marks;
    std::vector<ui::CellOwnSettings> cells;
    for (int r = 1; r < sheet.Rows(); ++r) {
        sheet.CellsWithSettings(r, cells);
        for (const ui::CellOwnSettings& run : cells) {
            if (run.col >= sheet.Cols()) break;
            // A run can reach past the last column; it is cut there so that no mark names a column
            // the sheet does not have.
            const int last = std::min(run.lastCol, sheet.Cols() - 1);
            if (run.data != nullptr && !run.data->empty()) {
                std::string note = base::text::Trim(ListItemText(base::text::Trim(*run.data)));
                if (!note.empty()) marks.notes.push_back({r, run.col, std::move(note)});
            }
            // Tested after the note, so that a cell with a note but no looks of its own still gets
            // its note saved.
            if (!run.hasLooks) continue;
            // Only the cells' own settings count; the grid's font and back colour are not the cells'.
            const bool looks = run.bold || run.italic || run.underline || (run.hasBack && run.back != 0);
            const bool checked = run.check == ui::CellCheck::Checked;
            if (!looks && !checked) continue;
            // The file names single cells, so a run is spread out: a bold run over columns 3 to 5
            // gives three entries. Looks and checks go to separate lists because they are written
            // in different sections.
            for (int c = run.col; c <= last; ++c) {
                if (looks) marks.looks.push_back({r, c, run.bold, run.italic, run.underline, run.hasBack ? run.back : 0});
                if (checked) marks.checks.push_back({r, c});
            }
        }
    }
    return marks;
}

void WriteCellFormatSection(const ModPubVar& state, int lastRow, const CellMarks& marks, LineSink& sink) {
    // A current row outside 1 to lastRow is saved as 1, so the file names a data row even when the
    // sheet's own current row is not one.
    const int current = state.identity.CurrentRow;
    std::string line = std::string(project_format::kCellFormatsMarker) + "| ";
    line += std::to_string(current >= 1 && current <= lastRow ? current : 1);
    ModPubVar& source = const_cast<ModPubVar&>(state);  // read through the table's accessors
    // Values are written in table order right after the row in field 2, whereas the reader picks
    // each by its field number. The table must therefore list its settings in file order,
    // beginning with field 3.
    for (const StateField& field : CellSettingsFields()) {
        line += '|';
        line += std::to_string(field.integer(source));
    }
    sink.WriteLine(line);
    WriteRowLines(marks.looks, kFormatRowMark, sink, [](std::string& out, const CellMarks::Looks& looks) {
        out += looks.bold ? ",1" : ",0";
        out += looks.italic ? ",1" : ",0";
        out += looks.underline ? ",1" : ",0";
        out += ',';
        out += ColourText(looks.back);
    });
}

void WritePriceAdjustmentSection(const ModPubVar& state, LineSink& sink) {
    const OtherCostSettings& costs = state.otherCosts;
    sink.WriteLine(std::string(project_format::kPriceAdjustmentMarker) + "|" + base::ShortNumber(costs.PriceAdjustFactor) + "|" +
                   base::ShortNumber(costs.RateAdjustFactor) + "|" + std::to_string(costs.PriceAdjustState) + "|" +
                   std::to_string(costs.RateAdjustState));
    // Prices are written with their code and only when above 0, so the reader can place each one
    // by itself, and a code without a line keeps the saved price it had before the read.
    if (costs.PriceAdjustState == kAdjusted) {
        for (int code = 1; code <= kLastResourceCode; ++code) {
            if (costs.SavedPrices(code) > 0) {
                sink.WriteLine(std::string(kSavedPriceTag) + "|" + std::to_string(code) + "|" +
                               base::ShortNumber(costs.SavedPrices(code)));
            }
        }
    }
    // Rate lines carry no index, so all 14 are written, zeros included: leaving one out would
    // shift every later line by 18 places when read back.
    if (costs.RateAdjustState == kAdjusted) {
        for (int k = 1; k <= kSavedRateLines; ++k) {
            std::string line(kSavedRatesTag);
            line += '|';
            for (int j = 1; j <= kFeeColumns; ++j) {
                if (j > 1) line += ',';
                line += base::ShortNumber(costs.SavedRates(kFeeColumns * (k - 1) + j));
            }
            sink.WriteLine(line);
        }
    }
}

void WriteSupplementSection(const ModPubVar& state, LineSink& sink) {
    const ResourceCatalogue& catalogue = state.catalogue;
    sink.WriteLine(project_format::kSupplementMarker);
    for (int code = 1; code <= kLastSupplementCode; ++code) {
        // Catalogue resources have flag 0 and are skipped; a negative flag marks a supplementary
        // one. Of those, only the ones with a budget price or in use are written.
        if (catalogue.ResourceFlag(code) >= 0) continue;
        if (state.prices.BudgetPrice(code) == 0 && catalogue.ResourceUsed(code) == 0) continue;
        sink.WriteLine(std::string(kSupplementTag) + "|" + std::to_string(code) + "," +
                       ListItemText(base::text::Trim(catalogue.ResourceName(code))) + "," +
                       ListItemText(base::text::Trim(catalogue.ResourceUnit(code))) + "," +
                       base::ShortNumber(catalogue.BasePrice(code)) + "," +
                       base::ShortNumber(state.prices.BudgetPrice(code)) + "," +
                       std::to_string(catalogue.ResourceFlag(code)));
    }
    sink.WriteLine(std::string(project_format::kMainMaterialsMarker) + "|" + FieldText(state.prices.MainMaterials));
    sink.WriteLine(std::string(project_format::kMainMachinesMarker) + "|" + FieldText(state.prices.MainMachines));
}

void WriteCheckedCellSection(const CellMarks& marks, LineSink& sink) {
    sink.WriteLine(project_format::kCheckedCellsMarker);
    // The reader tests only the first of these four items, the 1; the zeros fill the entry up to
    // six items.
    WriteRowLines(marks.checks, kCheckRowMark, sink, [](std::string& out, const CellMarks::Check&) { out += ",1,0,0,0"; });
}

void WriteManagementFeeSection(const ModPubVar& state, LineSink& sink) {
    const OtherCostSettings& costs = state.otherCosts;
    sink.WriteLine(std::string(project_format::kManagementFeeMarker) + "|" + base::text::Trim(FieldText(costs.BracketName)));
    // All 15 brackets are written, unused ones too, each with its number, by which the reader
    // stores it.
    for (int i = 1; i <= kBrackets; ++i) {
        sink.WriteLine(std::string(kBracketTag) + "|" + std::to_string(i) + "," + base::ShortNumber(costs.BracketLower(i)) +
                       "," + base::ShortNumber(costs.BracketUpper(i)) + "," + base::ShortNumber(costs.BracketRate(i)));
    }
}

void WriteReportSettingsSection(const ModPubVar& state, LineSink& sink) {
    sink.WriteLine(project_format::kReportSettingsMarker);
    for (int slot = 1; slot <= kLastWrittenReportSlot; ++slot) {
        // Blank slots are left out and no separate slot number is written; the reader gets the
        // slot from the record's own text.
        const std::string record = base::text::Trim(FieldText(state.options.ReportSettingsSlots(slot)));
        if (!record.empty()) sink.WriteLine(std::string(kReportSettingsTag) + "|" + record);
    }
}

// ---- Readers ----

void ReadCellSettingsMarker(const LineFields& fields, ReadContext& context) {
    // Only noted here: the row is made current at the end of the read, by RestoreCurrentRow.
    context.savedCurrentRow = fields.Value(2);
    for (const StateField& field : CellSettingsFields()) {
        // An empty or absent field leaves the setting at its present value instead of making it 0.
        if (fields.Trimmed(field.field).empty()) continue;
        field.integer(context.state) = base::ToInt16(fields.Value(field.field));
    }
}

void ReadCellFormatLine(const LineFields& fields, ReadContext& context) {
    // Lines of the section without the row mark are passed over. The row number in the mark is not
    // used, since every entry names its own cell.
    if (!context.line->starts_with(kFormatRowMark)) return;
    ui::Grid& sheet = context.sheet;
    ForEachCellEntry(fields, context, [&](int row, int col, auto value) {
        // Only a value of exactly 1 sets a font property; none is ever cleared here.
        if (value(3) == 1) sheet.SetCellFontBold({row, col}, true);
        if (value(4) == 1) sheet.SetCellFontItalic({row, col}, true);
        if (value(5) == 1) sheet.SetCellFontUnderline({row, col}, true);
        // 0 stands for no back colour of the cell's own, as in CollectCellMarks, so such a cell
        // keeps the grid's colour.
        if (value(6) != 0) sheet.SetCellBackColor({row, col}, ColourOfValue(value(6)));
    });
}

void ReadPriceAdjustmentMarker(const LineFields& fields, ModPubVar& state) {
    OtherCostSettings& costs = state.otherCosts;
    costs.PriceAdjustFactor = fields.Value(2);
    costs.RateAdjustFactor = fields.Value(3);
    // The states come back as saved; a 66 here makes the next save write the saved prices or rates
    // again.
    costs.PriceAdjustState = base::ToInt16(fields.Value(4));
    costs.RateAdjustState = base::ToInt16(fields.Value(5));
}

void ReadPriceAdjustmentLine(const LineFields& fields, ReadContext& context) {
    OtherCostSettings& costs = context.state.otherCosts;
    const std::string tag = fields.Tag();
    if (tag == kSavedPriceTag) {
        costs.SavedPrices(base::ToInt16(fields.Value(2))) = fields.Value(3);
    } else if (tag == kSavedRatesTag) {
        SplitBuffers& split = context.state.split;
        split.SplitText[1] = fields.Trimmed(2);
        SplitFields20(split);
        for (int j = 1; j <= kFeeColumns; ++j) {
            // savedRateIndex is the index of this line's first value and lives in the context, so
            // that it carries on from line to line. From 1, the second line starts at 19.
            costs.SavedRates(context.savedRateIndex + j - 1) = base::LenientNumber(split.SplitFields[static_cast<std::size_t>(j)]);
        }
        context.savedRateIndex += kFeeColumns;
    }
}

void ReadSupplementLine(const LineFields& fields, ModPubVar& state) {
    if (fields.Tag() != kSupplementTag) return;
    const double value = fields.Value(2);
    if (!(value > 0 && value < kLastSupplementCode)) return;
    const std::int16_t code = base::ToInt16(value);
    SplitBuffers& split = state.split;
    split.SplitText[1] = fields.Field(2);
    SplitNormLine(split);
    ResourceCatalogue& catalogue = state.catalogue;
    // The first item is the code itself, so ResourceDefined holds the code and not merely a yes or
    // no. It is set even when the existing name, unit and price are kept.
    catalogue.ResourceDefined(code) = base::ToInt16(base::LenientNumber(split.SplitFields[1]));
    // A resource the catalogue or the supplementary book already names keeps its entry.
    if (catalogue.ResourceName(code).empty() || catalogue.ResourceUnit(code).empty()) {
        catalogue.ResourceName(code) = base::text::Trim(split.SplitFields[2]);
        catalogue.ResourceUnit(code) = base::text::Trim(split.SplitFields[3]);
        catalogue.BasePrice(code) = base::LenientNumber(split.SplitFields[4]);
    }
    // Set for kept entries too: WriteSupplementSection picks resources by their negative flag, and
    // without it this one would be missing from the next save.
    catalogue.ResourceFlag(code) = -1;
}

void ReadCheckedCellLine(const LineFields& fields, ReadContext& context) {
    if (!context.line->starts_with(kCheckRowMark)) return;
    ui::Grid& sheet = context.sheet;
    ForEachCellEntry(fields, context, [&](int row, int col, auto value) {
        if (value(3) == 1) sheet.SetCellChecked({row, col}, ui::CellCheck::Checked);
    });
}

void ReadManagementFeeMarker(const LineFields& fields, ModPubVar& state) {
    std::string name = fields.Trimmed(2);
    // A marker without a name leaves BracketName as it was.
    if (!name.empty()) state.otherCosts.BracketName = std::move(name);
}

void ReadManagementFeeLine(const LineFields& fields, ModPubVar& state) {
    if (fields.Tag() != kBracketTag) return;
    SplitBuffers& split = state.split;
    split.SplitText[1] = fields.Field(2);
    SplitNormLine(split);
    auto value = [&](int k) { return base::LenientNumber(split.SplitFields[static_cast<std::size_t>(k)]); };
    OtherCostSettings& costs = state.otherCosts;
    // The bracket number comes from the line, so the order of the lines does not matter.
    const std::int16_t i = base::ToInt16(value(1));
    costs.BracketLower(i) = value(2);
    costs.BracketUpper(i) = value(3);
    costs.BracketRate(i) = value(4);
}

void ReadReportSettingsLine(const LineFields& fields, ModPubVar& state) {
    if (fields.Tag() != kReportSettingsTag) return;
    // Stored under its own table code, whatever line it stood on.
    state.options.ReportSettingsSlots(base::ToInt16(fields.Value(2))) = fields.Trimmed(2);
}

}  // namespace core::project_file
