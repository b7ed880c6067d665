/*
 * Writes the project sheet out as plain text for the clipboard and works out a state word for a
 * single row. RawDataText only reads the grid and returns one string. fzyssj_Click finishes that
 * string before it touches the clipboard, all inside one trap, so a failure while building leaves
 * the clipboard as it was. RawDataStateWord is no step of that path: it judges a row by its cells
 * and the project kind.
 */
#include "sheet/raw_data.h"

#include <cstdint>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

std::string Bracketed(const ui::Grid& sheet, int row, int col) { return "  [" + sheet.Text(row, col) + "]"; }

}  // namespace

std::string RawDataText(core::QfroadApp& app) {
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    std::string text;
    for (int row = 0; row < sheet.Rows(); ++row) {
        text += "\r\n";
        text += sheet.Text(row, core::Level1No) + "  " + sheet.Text(row, core::Level2No) + "  " +
                sheet.Text(row, core::Level3No) + "  " + sheet.Text(row, core::RowName);
        for (int col : {core::NormNo, core::RowUnit, core::Quantity}) text += Bracketed(sheet, row, col);
        // Lines differ in length: a row below the norm limit ends after three bracketed cells, a
        // norm row after six.
        if (base::LenientNumber(sheet.Text(row, core::NormNo)) >= core::kSmallestNormCode)
            for (int col : {core::FeeClassText, core::AdjustState, core::NormLibrary}) text += Bracketed(sheet, row, col);
    }
    return text;
}

std::string RawDataStateWord(core::QfroadApp& app, int row) {
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    const std::int16_t kind = app.State().identity.ProjectKind;
    const double state = base::LenientNumber(sheet.Text(row, core::AdjustState));
    const double id = base::LenientNumber(sheet.Text(row, core::RowId));
    const bool norm = base::LenientNumber(sheet.Text(row, core::NormNo)) >= core::kSmallestNormCode;
    const bool budgetKind = kind == core::Budget || kind == core::Estimate || kind == core::FeasibilityEstimate ||
                            kind == core::ProjectProposal;
    // Every rule that holds writes its word over the earlier one's; the last that holds stands.
    std::string word;
    if (state == 8001 || state == 8002) word = "已设置";
    if (base::text::Trim(sheet.Text(row, core::AdjustState)) == "DJ") word = "数×单";
    // The norm rules come after the general ones and override them: 8001 first gives "已设置", but on
    // a norm row it is also at least 4 and ends as "已组+抽". A norm state of 3 matches no rule and
    // stays empty.
    if (norm && state == 0) word.clear();
    if (norm && state == 1) word = "已组合";
    if (norm && state == 2) word = "已抽换";
    if (norm && state >= 4) word = "已组+抽";
    // The id has no lower bound here, so a row whose RowId reads 0 falls under these two rules as
    // well; the bill rules below need 8 to 16.
    if (budgetKind && !norm && id < 32 && state == 0) word.clear();
    if (budgetKind && !norm && id < 32 && (state == 8 || state == 9)) word = "已设置";
    if (kind == core::BillOfQuantities && !norm && id >= 8 && id <= 16 && state == 0) word.clear();
    if (kind == core::BillOfQuantities && !norm && id >= 8 && id <= 16 && state == 9) word = "已设置";
    return word;
}

void fzyssj_Click(core::QfroadApp& app) {
    ui::trap(app.Ui(), "在将原始数据复制到剪切板时出错，请再试试。", [&] {
        const std::string text = RawDataText(app);
        app.Ui().SetClipboardText(text);
        app.Ui().Inform("已经将原始数据复制到剪切板，可以粘贴到其他软件中。");
    });
}

}  // namespace sheet
