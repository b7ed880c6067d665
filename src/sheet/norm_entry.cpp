/*
 * Turns a number typed into NormNo into a complete norm row. The entry passes the row refusals, is
 * brought to its seven-digit form, is looked up in the catalogue file of the book that fits the
 * row, and then fills the cells or is withdrawn. The grid itself carries the data between the
 * steps, so later steps read what earlier ones wrote. The split buffers and the number from before
 * the edit come from shared application state.
 */
#include "sheet/norm_entry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "calc/row_costing.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/toolbar.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

using core::normdb::NormBookId;
namespace fs = std::filesystem;
namespace text = base::text;

// The smallest code the printed form can give for chapter 1 is 1000000; an entry reading less is
// treated as printed form, not as a code.
constexpr double kFirstNormCode = 1000000;
// From this code on a norm belongs to the supplementary book, whatever the row's tag says.
constexpr double kFirstUnchapteredCode = 9020000;

// The highest RowId of the reserved rows of each project kind: no norm may go into them.
double ReservedRowLimit(int projectKind) {
    switch (projectKind) {
        case core::Budget:
        case core::Estimate: return 32;
        case core::FeasibilityEstimate: return 31;
        case core::ProjectProposal: return 27;
        case core::BillOfQuantities: return 16;
        default: return 0;
    }
}

bool IsDash(std::string_view ch) { return ch == "-" || ch == "－"; }

// Zero stands for a row that had no norm, so putting it back empties the cell instead of showing a
// 0.
std::string ZeroPointOrEmpty(double value) { return value == 0 ? std::string() : base::ZeroPointNumber(value); }

// The first line of the catalogue whose leading number is the code. The catalogue is sorted, but a
// hand-edited one need not be, so the read goes on to the match or the end.
std::optional<std::string> FindCatalogueLine(const fs::path& file, double code) {
    std::error_code ignored;
    // The error_code overload keeps a missing or unreadable catalogue from throwing; it ends like
    // a code that was not found.
    if (!fs::is_regular_file(file, ignored)) return std::nullopt;
    base::TextReader reader(file);
    std::string line;
    while (reader.ReadLine(line))
        if (base::LenientNumber(line) == code) return line;
    return std::nullopt;
}

// With the status-bar toggle on "相关", a norm typed under an item takes the item's quantity and the
// nearest fee class above it.
void TakeFromRowsAbove(core::QfroadApp& app, int row) {
    core::ModPubVar& state = app.State();
    ui::Grid& grid = app.Main().VSFlexGrid1;
    // A quantity other than zero that is already in the row is kept.
    if (base::LenientNumber(grid.Text(row, core::Quantity)) == 0) {
        std::string unit;
        double quantity = 0;
        // The nearest row with a level number decides, even when its quantity is zero; the search
        // does not go on to a higher heading, and nothing is written then.
        for (int h = row; h >= 1; --h) {
            if (!text::Trim(grid.Text(h, core::Level1No)).empty() || !text::Trim(grid.Text(h, core::Level2No)).empty() ||
                !text::Trim(grid.Text(h, core::Level3No)).empty()) {
                unit = text::Trim(grid.Text(h, core::RowUnit));
                quantity = base::LenientNumber(grid.Text(h, core::Quantity));
                break;
            }
        }
        if (quantity != 0) {
            // An item counted in kilograms under which a norm is given in tonnes.
            if (unit == "kg" && text::Trim(grid.Text(row, core::RowUnit)) == "t") quantity /= 1000;
            // 2500 under a "kg" item becomes 2.5 for a norm in "t"; other unit pairs take the
            // quantity unchanged.
            grid.SetText(row, core::Quantity, base::ZeroPointNumber(quantity));
        }
    }
    // A fee class already in the row also protects its three rates, since they are written only
    // together with a class.
    if (!text::Trim(grid.Text(row, core::FeeClassText)).empty()) return;
    for (int h = row; h >= 1; --h) {
        const std::string feeClass = grid.Text(h, core::FeeClassText);
        if (text::Trim(feeClass).empty()) continue;
        // The class text is copied as it stands, while its leading number, cut to an integer,
        // picks the rates.
        const int k = static_cast<int>(base::LenientNumber(feeClass));
        grid.SetText(row, core::FeeClassText, feeClass);
        grid.SetText(row, core::OtherDirectRate, base::ZeroPointNumber(state.rates.CompositeRates(k, 1)));
        grid.SetText(row, core::SiteRate, base::ZeroPointNumber(state.rates.CompositeRates(k, 2)));
        grid.SetText(row, core::IndirectRate, base::ZeroPointNumber(state.rates.CompositeRates(k, 3)));
        return;
    }
}

}  // namespace

// Positions count characters from 1, so a full-width dash takes one place like "-". For "1-1-2"
// the dashes are at 2 and 4, the parts are 1, 1 and 2, and the result is 1001002. "-1-2" has just
// one dash that counts and comes back as typed.
std::string NormNumberFromPrintedForm(const std::string& typed) {
    const int length = text::Len(typed);
    int firstDash = 0;
    int secondDash = 0;
    for (int i = 1; i <= length; ++i) {
        if (!IsDash(text::Mid(typed, i, 1))) continue;
        if (firstDash == 0) {
            if (i > 1) firstDash = i;
        } else {
            secondDash = i;
            break;
        }
    }
    if (secondDash == 0) return typed;
    const double chapter = base::LenientNumber(text::Left(typed, firstDash - 1));
    const double section = base::LenientNumber(text::Mid(typed, firstDash + 1, secondDash - firstDash - 1));
    const double item = base::LenientNumber(text::Mid(typed, secondDash + 1));
    return base::ZeroPointNumber(chapter * 1000000 + section * 1000 + item);
}

// The order of the rules is their priority, the last match winning. Tag "预算" with code 9020001
// first picks the budget book and then ends at the supplementary one; an untagged 1001002 in a
// bill of quantities stays with the budget book.
std::optional<NormBookId> NormBookForEntry(std::string_view tag, double code, int projectKind) {
    const bool untagged = tag.empty();
    const bool chaptered = code < kFirstUnchapteredCode;
    std::optional<NormBookId> book;
    // Each rule that holds overrides the ones before it.
    if (tag == "预算" || (untagged && (projectKind == core::Budget || projectKind == core::BillOfQuantities) && chaptered))
        book = NormBookId::Budget;
    if (tag == "概算" || (untagged && projectKind == core::Estimate && chaptered)) book = NormBookId::Estimate;
    if (tag == "分指" || (untagged && projectKind == core::FeasibilityEstimate && chaptered))
        book = NormBookId::ItemIndicators;
    if (tag == "综指" || (untagged && projectKind == core::ProjectProposal && chaptered))
        book = NormBookId::CompositeIndicators;
    if (tag == "各省") book = NormBookId::Provincial;
    if (tag == "补充" || !chaptered) book = NormBookId::Supplementary;
    return book;
}

NormEntryResult EnterNormNumber(core::QfroadApp& app, int row) {
    core::ModPubVar& state = app.State();
    core::frmzhuct& w = app.Main();
    ui::Grid& grid = w.VSFlexGrid1;
    ui::UiServices& ui = app.Ui();

    // The limit is inclusive: in a budget, RowId 32 is refused and 33 passes. Both refusals empty
    // the cell and come before the lookup, so the other cells of the row stay as they were.
    if (base::LenientNumber(grid.Text(row, core::RowId)) <= ReservedRowLimit(state.identity.ProjectKind)) {
        ui.Problem(kReservedRowRefusal);
        grid.SetText(row, core::NormNo, "");
        return NormEntryResult::Refused;
    }
    if (row >= 1 && text::Trim(grid.Text(row - 1, core::AdjustState)) == "DJ") {
        ui.Problem(kUnderUnitPriceRowRefusal);
        grid.SetText(row, core::NormNo, "");
        return NormEntryResult::Refused;
    }

    // "1-1-2" reads as 1 and is converted; a seven-digit entry skips this. Text without two dashes
    // is written back the same and is judged further down.
    if (base::LenientNumber(grid.Text(row, core::NormNo)) < kFirstNormCode)
        grid.SetText(row, core::NormNo, NormNumberFromPrintedForm(grid.Text(row, core::NormNo)));

    const double before = w.Editing.NormBeforeEdit;
    const bool lookedUp = base::LenientNumber(grid.Text(row, core::NormNo)) >= kFirstNormCode;
    bool found = false;
    if (lookedUp) {
        const double code = base::LenientNumber(grid.Text(row, core::NormNo));
        // The cell keeps just the number, so text typed after it is dropped.
        grid.SetText(row, core::NormNo, base::ZeroPointNumber(code));
        const std::optional<NormBookId> bookId =
            NormBookForEntry(text::Trim(grid.Text(row, core::NormLibrary)), code, state.identity.ProjectKind);
        if (bookId) {
            const core::normdb::NormBook& book = core::normdb::Book(*bookId);
            if (const std::optional<std::string> line =
                    FindCatalogueLine(core::normdb::CataloguePath(app.ProgramFolder(), book), code)) {
                core::SplitBuffers& split = state.split;
                // The split works through buffers in the shared state: the line goes into slot 1,
                // and fields 2 to 4 come back as name, unit size and unit.
                split.SplitText[1] = *line;
                core::SplitNormLine(split, ui);
                const std::string name = split.SplitField(2);
                const std::string unitSize = split.SplitField(3);
                const std::string unit = split.SplitField(4);
                // A chapter or section heading has neither unit nor unit quantity: no norm.
                found = !unit.empty() && !unitSize.empty();
                if (found) {
                    grid.SetText(row, core::RowName, state.identity.NormNameIndent + name);
                    grid.SetText(row, core::RowUnit, unit);
                    grid.SetText(row, core::NormUnitSize, unitSize);
                    // Typing the same number again refreshes name and unit but keeps the
                    // adjustments made to the norm.
                    if (code != before) {
                        // Another norm: the adjustments of the one it replaces do not fit it.
                        for (int col : {core::AdjustState, core::AdjustNote, core::SubstitutionRecord,
                                        core::CombinationRecord, core::NormDataRecord, core::PriceRecord})
                            grid.SetText(row, col, "");
                    }
                    // The tag now fixes the book for later entries in this row, ahead of the
                    // project kind. It also tells the check below that the row has a norm.
                    grid.SetText(row, core::NormLibrary, std::string(book.tag));
                    grid.SetCellAlignment(ui::CellRange(row, core::RowName),
                                          static_cast<ui::Alignment>(state.display.Level4Align));
                    grid.SetCellForeColor(ui::CellRange(row, core::RowName, row, core::SheetColumnCount - 1),
                                          static_cast<ui::Colour>(state.display.Level4Color));
                    state.totals.ResourcesCollected = 0;
                }
            }
        }
    }

    const double number = base::LenientNumber(grid.Text(row, core::NormNo));
    // The order matters: an untagged row that failed the lookup is emptied without a message,
    // while a tagged one gets the refusal and its old number back. An entry reading zero or less
    // enters neither branch, so the cell stays as it is.
    if (text::Trim(grid.Text(row, core::NormLibrary)).empty() && number > 0) {
        // A new row whose number is no norm of the book is simply left without one.
        grid.SetText(row, core::NormNo, "");
    } else if ((lookedUp && !found && number >= kFirstNormCode) || (number > 0 && number < kFirstNormCode)) {
        ui.Problem(kUnknownNormRefusal);
        grid.SetText(row, core::NormNo, ZeroPointOrEmpty(before));
    }

    // This runs after the fill because the kg to t conversion compares the unit just written to
    // the row. A refused number takes nothing from above.
    if (found && text::Trim(w.StatusBar1.Panel(6).Text()) == "相关") TakeFromRowsAbove(app, row);
    return NormEntryResult::Continue;
}

}  // namespace sheet
