// Table 02-1, 人工、主要材料、机械台班数量汇总表 over the sections: one row per priced resource, the
// open project's quantities in the first section column, up to nine linked files beside it, the
// total over the sections in 总数量.
//
//   row 0   序号 | 规格名称 | 单位 | 总数量 | 编    制    范    围 × 10
//   row 1     "       "        "       "   | scope | linked 1 .. 9
//   row 2.. one resource, in ascending code
//
// The quantities are totalled in a simpler form than table 02's: the whole of part 1 as one block, no
// factor rows, the base-price pair 999 added like any code, codes up to 1100, the machine shifts
// broken down into the quantities themselves, and the off-site loss inside the quantity.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/machine_shift_table.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/linked_section_rows.h"
#include "reports/linked_summary_tables.h"
#include "reports/summary_table_frame.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr int kCols = 14;
constexpr int kLastCode = 1100;
constexpr int kBaseCostCode = 999;
constexpr double kRound = 0.50001;
constexpr ui::Colour kSupplementaryColour = 0x00C00000;
constexpr int kBreakdownCodes[8] = {3, 263, 264, 265, 266, 267, 268, 269};
constexpr const char* kScopeHead = "编    制    范    围";

// ResourceQuantities of one section, by ResourceCode 0 to 1100.
using Quantities = std::vector<double>;

// The quantity entry of a code; a code outside 0 to 1100 is a Failure.
double& Entry(Quantities& quantities, double code) {
    const std::int32_t index = base::ToInt32(code);
    if (index < 0 || index > kLastCode) throw base::Failure("resource code " + std::to_string(index) + " out of range");
    return quantities[static_cast<std::size_t>(index)];
}

const std::string& FieldOrEmpty(const core::SplitBuffers& split, int n) {
    static const std::string empty;
    return n <= core::SplitBuffers::kSplitFieldsLast ? split.SplitField(n) : empty;
}

// Adds a norm record's pairs at qty / unit: from field first, up to a code below 0 or the pair 999.
void AddRecord(core::QfroadApp& app, const std::string& record, int first, double qty, double unit,
               Quantities& quantities) {
    core::SplitBuffers& split = app.State().split;
    split.SplitText[1] = record;
    core::SplitFields200(split);
    for (int j = first; j <= core::SplitBuffers::kSplitFieldsLast; j += 2) {
        const double code = LenientNumber(split.SplitField(j));
        if (code < 0) break;
        Entry(quantities, code) += qty * LenientNumber(FieldOrEmpty(split, j + 1)) / unit;
        if (code == kBaseCostCode) break;
    }
}

// The machine-shift tables, read when first needed: the supplementary bcdejx.dpp, and the standard
// jxtb.dpp only for a machine the supplementary one lacks. A missing table is a Failure there.
class ShiftTables {
public:
    explicit ShiftTables(const base::ProgramFolder& folder) : folder_(folder) {}

    // The composition line of a machine: the project's own when given, else the tables'; "" when
    // none holds the machine.
    std::string Line(std::int32_t machine, std::string_view own) {
        if (!own.empty()) return std::string(own);
        if (!supplementary_)
            supplementary_ = core::normdb::ReadMachineShiftTable(
                core::normdb::SharedFilePath(folder_, core::normdb::SharedFile::SupplementaryMachines));
        if (const core::normdb::MachineShift* line = supplementary_->Find(machine)) return Source(*line);
        if (!standard_)
            standard_ = core::normdb::ReadMachineShiftTable(
                core::normdb::SharedFilePath(folder_, core::normdb::SharedFile::MachineShifts));
        if (const core::normdb::MachineShift* line = standard_->Find(machine)) return Source(*line);
        return {};
    }

private:
    static std::string Source(const core::normdb::MachineShift& line) {
        return line.source.empty() ? core::normdb::MachineShiftLineText(line) : line.source;
    }
    const base::ProgramFolder& folder_;
    std::optional<core::normdb::MachineShiftTable> supplementary_;
    std::optional<core::normdb::MachineShiftTable> standard_;
};

// floor(q × 1000 + c) / 1000, written plain.
std::string ThreeDecimals(double q, double c) { return base::ShortNumber(std::floor(q * 1000 + c) / 1000); }

// The last pass over columns 3 to 13 of the rows: a cell of exactly "0" emptied, the leading zero
// of a fraction.
void CleanUpNumbers(ui::Grid& grid, int firstRow) {
    for (int row = firstRow; row < grid.Rows(); ++row) {
        for (int col = 3; col < kCols; ++col) {
            if (grid.TextMatrix(row, col) == "0") grid.SetTextMatrix(row, col, "");
            const double v = LenientNumber(grid.TextMatrix(row, col));
            if (v > 0 && v < 1) grid.SetTextMatrix(row, col, base::LeadingZeroNumber(v));
        }
    }
}

// The first row from 1 whose column 0 reads as the code, 0 when none.
int RowOfCode(const GridTexts& table, int code) {
    for (int row = 1; row < table.Rows(); ++row)
        if (LenientNumber(table.Text(row, 0)) == code) return row;
    return 0;
}

}  // namespace

void xd36bg(frmdywj& window) {
    const SummaryTableFrame& frame = SummaryFrameOf("xd36bg");
    RunSummaryTable(window, frame, [&] {
        core::QfroadApp& app = window.App();
        core::ModPubVar& state = window.State();
        const std::int16_t kind = state.identity.ProjectKind;
        const ui::Grid& sheet = app.Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        const bool finalAccounts = kind == core::Budget && window.Check9.Value() == ui::CheckBox::Checked;

        // 1. Title, grid and heads.
        const int sheetRows = sheet.Rows();
        BeginSummaryTable(window, frame, SummaryTableTitle(frame.builder, kind, finalAccounts),
                          sheetRows <= 2 ? 4 : sheetRows + 1);
        grid.SetMergeCells(ui::MergeMode::Free);
        grid.SetMergeRow(0, true);
        for (int col = 0; col <= 3; ++col) grid.SetMergeCol(col, true);
        const char* heads[4] = {"序号", "规格名称", "单位", "总数量"};
        const ui::Twips widths[4] = {500, 2800, 600, 900};
        for (int col = 0; col < kCols; ++col) {
            grid.SetColWidth(col, col < 4 ? widths[col] : 900);
            grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
            grid.SetTextMatrix(0, col, col < 4 ? heads[col] : kScopeHead);
            if (col < 4) grid.SetTextMatrix(1, col, heads[col]);
        }
        grid.SetTextMatrix(1, 4, state.properties.CompileScope);
        grid.SetCellAlignment(ui::CellRange(0, 0, 1, kCols - 1), ui::AlignCenterCenter);

        // 2. The priced resources (and 394 whenever it is defined), one spare row below them.
        int r = 2;
        for (int code = 1; code <= kLastCode; ++code) {
            if (state.catalogue.ResourceDefined(code) == 0) continue;
            if (state.prices.BudgetPrice(code) == 0 && code != 394) continue;
            if (r + 2 > grid.Rows()) grid.SetRows(r + 2);
            grid.SetTextMatrix(r, 0, std::to_string(code));
            const std::string& name = state.catalogue.ResourceName(code);
            if (Trim(name).empty()) {
                grid.SetTextMatrix(r, 1, (code < 400 ? "补充材料" : "补充机械") + std::to_string(code));
                grid.SetCellForeColor(ui::CellRange(r, 1), kSupplementaryColour);
            } else {
                grid.SetTextMatrix(r, 1, name);
            }
            grid.SetTextMatrix(r, 2, state.catalogue.ResourceUnit(code));
            grid.SetRows(r + 2);
            ++r;
        }

        // 3. The quantities of part 1 as one block: the reserved rows that close the sheet stay out.
        Quantities quantities(kLastCode + 1, 0.0);
        int closing = 1;
        if (kind == core::Budget || kind == core::Estimate) closing = 31;
        else if (kind == core::FeasibilityEstimate) closing = 30;
        else if (kind == core::ProjectProposal) closing = 26;
        for (int row = 1; row <= sheetRows - 1 - closing; ++row) {
            if (!(LenientNumber(sheet.TextMatrix(row, core::NormNo)) > 1000000)) continue;
            const double unit = LenientNumber(sheet.TextMatrix(row, core::NormUnitSize));
            if (unit == 0) continue;
            const int first = LenientNumber(sheet.TextMatrix(row, core::AdjustState)) > 0 ? 1 : 2;
            AddRecord(app, sheet.TextMatrix(row, core::NormDataRecord), first,
                      LenientNumber(sheet.TextMatrix(row, core::Quantity)), unit, quantities);
        }

        // 4. The first write; the spare row goes.
        for (int row = 2; row < grid.Rows(); ++row) {
            const double code = LenientNumber(grid.TextMatrix(row, 0));
            if (!(code >= 1 && code <= 999)) continue;
            const double q = Entry(quantities, code);
            if (q != 0) grid.SetTextMatrix(row, 4, q < 0 ? std::string("0") : ThreeDecimals(q, kRound));
        }
        grid.SetRows(grid.Rows() - 1);

        // 5. The machine shifts of column 4 into their crews' labour and fuels.
        ShiftTables tables(app.ProgramFolder());
        for (int row = 2; row < grid.Rows(); ++row) {
            const double m = LenientNumber(grid.TextMatrix(row, 0));
            if (!(m >= 400 && m <= 997)) continue;
            const std::int32_t machine = base::ToInt32(m);
            const std::string line = tables.Line(machine, state.prices.MachineComposition(machine - 400));
            if (line.empty() || LenientNumber(line) != m) continue;
            const double shifts = LenientNumber(grid.TextMatrix(row, 4));
            core::SplitBuffers& split = state.split;
            split.SplitText[1] = line;
            core::SplitFields200(split);
            for (int j = 3; j <= core::SplitBuffers::kSplitFieldsLast; j += 2) {
                const double code = LenientNumber(split.SplitField(j));
                if (!(code > 0)) break;
                for (int breakdown : kBreakdownCodes)
                    if (code == breakdown) Entry(quantities, code) += shifts * LenientNumber(FieldOrEmpty(split, j + 1));
            }
        }

        // 6. The final write with the off-site loss.
        for (int row = 2; row < grid.Rows(); ++row) {
            const double code = LenientNumber(grid.TextMatrix(row, 0));
            const double q = Entry(quantities, code);
            if (q != 0) {
                const double rate = code > 240 && code < 370 ? window.OffsiteLossRate(static_cast<int>(code)) : 0;
                grid.SetTextMatrix(row, 4, ThreeDecimals(rate != 0 ? q * (1 + rate / 100) : q, kRound));
                grid.SetTextMatrix(row, 3, grid.TextMatrix(row, 4));
            } else {
                grid.SetTextMatrix(row, 3, "");
                grid.SetTextMatrix(row, 4, "");
            }
        }

        // 7, 8.
        CleanUpNumbers(grid, 0);
        bool anyCode = false;
        for (int row = 2; row < grid.Rows() && !anyCode; ++row) anyCode = LenientNumber(grid.TextMatrix(row, 0)) > 0;
        if (!anyCode) grid.SetRows(3);

        // 9.
        FinishSummaryTable(window, frame);
    });
}

void AddSectionTo021(frmdywj& window, GridTexts& table, int s) {
    core::QfroadApp& app = window.App();
    core::ModPubVar& state = window.State();
    const ui::Grid& section = window.VSFlexGrid2;

    // 1, 2. The norm rows of the section.
    Quantities quantities(kLastCode + 1, 0.0);
    for (int i = 1; i < section.Rows(); ++i) {
        if (!(LenientNumber(section.TextMatrix(i, LinkNormNo)) > 1000000)) continue;
        double unit = LenientNumber(section.TextMatrix(i, LinkNormUnitSize));
        if (unit == 0) unit = 100;
        const int first = LenientNumber(section.TextMatrix(i, LinkAdjustState)) > 0 ? 1 : 2;
        AddRecord(app, section.TextMatrix(i, LinkNormData), first, LenientNumber(section.TextMatrix(i, LinkQuantity)),
                  unit, quantities);
    }

    // Writes a total into column s of the code's row, or of a new row named from the catalogue.
    const auto write = [&](int code, double total) {
        const std::string text = total < 0 ? std::string("0") : ThreeDecimals(total, 0.5);
        int row = RowOfCode(table, code);
        if (row == 0) {
            row = table.AppendRow();
            table.Set(row, 0, std::to_string(code));
            table.Set(row, 1, state.catalogue.ResourceName(code));
            table.Set(row, 2, state.catalogue.ResourceUnit(code));
        }
        table.Set(row, s, text);
    };

    // 3. Machine shifts first.
    for (int code = 400; code <= 999; ++code)
        if (quantities[static_cast<std::size_t>(code)] != 0) write(code, quantities[static_cast<std::size_t>(code)]);

    // 4. Every resource of the shifts in column s, from the norm database's compositions only.
    ShiftTables tables(app.ProgramFolder());
    for (int row = 1; row < table.Rows(); ++row) {
        const double m = LenientNumber(table.Text(row, 0));
        const double x = LenientNumber(table.Text(row, s));
        if (!(m >= 400 && m < 998) || !(x > 0)) continue;
        const std::string line = tables.Line(base::ToInt32(m), {});
        if (line.empty() || LenientNumber(line) != m) continue;
        core::SplitBuffers& split = state.split;
        split.SplitText[1] = line;
        core::SplitFields200(split);
        for (int j = 3; j <= core::SplitBuffers::kSplitFieldsLast; j += 2) {
            const double code = LenientNumber(split.SplitField(j));
            if (!(code > 0)) break;
            Entry(quantities, std::floor(code + 0.5)) += LenientNumber(FieldOrEmpty(split, j + 1)) * x;
        }
    }

    // 5. Labour and materials, with the off-site loss.
    for (int code = 1; code <= 400; ++code) {
        double total = quantities[static_cast<std::size_t>(code)];
        const double rate = code > 240 && code < 370 ? window.OffsiteLossRate(code) : 0;
        if (rate != 0 && total != 0) total *= 1 + rate / 100;
        if (total != 0) write(code, total);
    }
}

void FinishSectionOf021(frmdywj& window) {
    ui::Grid& grid = window.VSFlexGrid1;
    const int rows = grid.Rows();
    // 6. The rows by code.
    if (rows > 3) {
        std::vector<ui::SortKey> keys;
        for (int col = 0; col < kCols; ++col) keys.push_back({col, ui::SortOrder::GenericAscending});
        grid.SortRows(2, rows - 1, keys);
    }
    // 7. 总数量 over the sections, then the clean-up.
    for (int row = 2; row < rows; ++row) {
        double sum = 0;
        for (int col = 4; col < kCols; ++col) sum += LenientNumber(grid.TextMatrix(row, col));
        if (sum != 0) grid.SetTextMatrix(row, 3, ThreeDecimals(sum, 0.5));
    }
    CleanUpNumbers(grid, 2);
}

}  // namespace reports
