#include "apps/qffee/fee_import.h"

#include <optional>
#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_file_lines.h"
#include "apps/qffee/fee_read_completion.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/project_format/section_markers.h"
#include "core/project_format/sheet_columns.h"
#include "password/password_prompt.h"
#include "password/project_password.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qffee {

namespace {

// A norm code starts above this: such rows are the norms under an item, not items.
constexpr double kNormCodeFloor = 1000000;
// AdjustState of the two insurance items, whose quantity holds a rate.
constexpr double kInsuranceItem1 = 8001;
constexpr double kInsuranceItem2 = 8002;

// The fields of a sheet row line the import reads. A bill item's amount stands in the sheet's
// construction-cost column.
using project_format::FieldOfColumn;
constexpr int kLevel1Field = FieldOfColumn(project_format::Level1No);
constexpr int kLevel2Field = FieldOfColumn(project_format::Level2No);
constexpr int kLevel3Field = FieldOfColumn(project_format::Level3No);
constexpr int kNameField = FieldOfColumn(project_format::RowName);
constexpr int kNormNoField = FieldOfColumn(project_format::NormNo);
constexpr int kUnitField = FieldOfColumn(project_format::RowUnit);
constexpr int kQuantityField = FieldOfColumn(project_format::Quantity);
constexpr int kAdjustStateField = FieldOfColumn(project_format::AdjustState);
constexpr int kAmountField = FieldOfColumn(project_format::ConstructionCost);
constexpr int kUnitPriceField = FieldOfColumn(project_format::UnitPrice);

// The typed password, checked against the header's field and then overwritten, so that it stays
// nowhere in the program. Cancelling counts as wrong.
bool PasswordPasses(FeeApp& app, std::string_view field) {
    std::optional<std::string> typed = password::AskPassword(app.Ui(), &app.Main());
    if (!typed) return false;
    bool matches = false;
    try {
        matches = core::PasswordMatches(*typed, field, app.Crypto());
    } catch (const base::Failure&) {
        matches = false;
    }
    typed->assign(typed->size(), '\0');
    typed->clear();
    return matches;
}

void CopyText(ui::Grid& sheet, int row, int col, const std::string& field) {
    if (field == "|") return;
    sheet.SetText(row, col, WithoutFieldSeparator(field));
}

bool IsNumberedRow(const ui::Grid& sheet, int row) {
    for (int c = ChapterNoColumn; c <= SubSectionNoColumn; ++c)
        if (!base::text::Trim(sheet.Text(row, c)).empty()) return true;
    return false;
}

void CopyNumber(ui::Grid& sheet, int row, int col, const std::string& field) {
    const double value = base::LenientNumber(field);
    if (value != 0) sheet.SetText(row, col, base::ShortNumber(value));
}

enum class Outcome { Read, Refused };

struct ImportResult {
    Outcome outcome = Outcome::Read;
    bool protectedFile = false;
};

ImportResult ReadRows(FeeApp& app) {
    ui::Grid& sheet = app.Sheet();
    const FeeModuleState& state = app.State();
    base::TextReader reader(base::PathFromUtf8(state.FeeFilePath));
    // The sheet is drawn again once the rows are in, not while the password is asked for.
    std::optional<ui::GridBatch> batch;
    ImportResult result;
    int r = kHeadingRows;
    std::string line;
    while (reader.ReadLine(line)) {
        const SplitFields f = SplitFeeFileLine(line);
        if (f[1] == project_format::kHeaderTag) {
            if (!base::text::Trim(f[2]).empty()) {
                result.protectedFile = true;
                if (!PasswordPasses(app, f[2])) {
                    result.outcome = Outcome::Refused;
                    return result;
                }
            }
            continue;
        }
        if (f[1] == project_format::kPropertiesMarker) break;
        if (!batch) batch.emplace(sheet);
        if (base::LenientNumber(f[kNormNoField]) > kNormCodeFloor) continue;
        CopyText(sheet, r, ChapterNoColumn, f[kLevel1Field]);
        CopyText(sheet, r, SectionNoColumn, f[kLevel2Field]);
        CopyText(sheet, r, SubSectionNoColumn, f[kLevel3Field]);
        CopyText(sheet, r, ItemNameColumn, f[kNameField]);
        CopyText(sheet, r, ItemUnitColumn, f[kUnitField]);
        CopyNumber(sheet, r, UnitPriceColumn, f[kUnitPriceField]);
        CopyNumber(sheet, r, ContractQuantityColumn, f[kQuantityField]);
        CopyNumber(sheet, r, ContractAmountColumn, f[kAmountField]);
        const double adjust = base::LenientNumber(f[kAdjustStateField]);
        const double amount = base::LenientNumber(f[kAmountField]);
        if ((adjust == kInsuranceItem1 || adjust == kInsuranceItem2) && amount != 0) {
            // The quantity of an insurance item is a rate: its amount is its price, once.
            sheet.SetText(r, UnitPriceColumn, base::ShortNumber(amount));
            sheet.SetText(r, ContractQuantityColumn, "1");
        }
        sheet.SetCellAlignment({r, ItemNameColumn}, ui::AlignLeftCenter);
        const std::string name = WithoutFieldSeparator(base::text::Trim(f[kNameField]));
        bool numbered = false;
        const int levels[] = {ChapterLevel, SectionLevel, SubSectionLevel};
        for (int k = 0; k < 3; ++k) {
            if (base::text::Trim(sheet.Text(r, ChapterNoColumn + k)).empty()) continue;
            ApplyLevelLooks(sheet, state, r, levels[k]);
            sheet.SetText(r, ItemNameColumn, name);
            numbered = true;
        }
        // The new sheet's chapter rows lie under the first rows filled: a detail row must not keep
        // a chapter row's colour.
        if (!numbered) ApplyLevelLooks(sheet, state, r, DetailLevel);
        sheet.SetRows(r + 3);
        if (base::text::Trim(f[kNameField]) == kGrandTotalName) break;
        ++r;
    }
    sheet.SetRows(sheet.Rows() - 2);
    // The last row taken is the grand total row: it looks as the new sheet's grand total row does,
    // in no level's colour, unless it carries a number of its own.
    const int total = sheet.Rows() - 1;
    if (total >= kHeadingRows && !IsNumberedRow(sheet, total))
        sheet.ClearCellOwn({total, 1, total, sheet.Cols() - 1}, ui::CellProperty::ForeColor);
    return result;
}

}  // namespace

void importBoqProject(FeeApp& app) {
    FeeModuleState& state = app.State();
    ui::UiServices& ui = app.Ui();
    app.Main().SetCaption(FeeCaption({}));
    ImportResult result;
    // The rows and their completion under one trap: a bill whose amounts overflow fails in the
    // completion, and a half-completed bill would pass for the whole one as surely as a half-read one.
    const bool read = ui::trapSilently(ui, [&] {
        result = ReadRows(app);
        if (result.outcome == Outcome::Read) CompleteReadSheet(app);
    });
    state.FeeFilePath.clear();
    if (!read) {
        // The user gets the new sheet and a word.
        subxjwj(app);
        ui.MsgBox(kImportFailed, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
        return;
    }
    if (result.outcome == Outcome::Refused) {
        ui.MsgBox(kWrongPassword, ui::MsgIcon::Exclamation, ui::MsgButtons::OK, ui::kTitleInformation);
        CompleteReadSheet(app);
        return;
    }
    if (result.protectedFile)
        ui.MsgBox(kImportedWithoutPassword, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
}

}  // namespace qffee
