#include "sheet/find_replace.h"

#include <algorithm>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/cell_entry.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace sheet {
namespace {

namespace text = base::text;

constexpr std::string_view kNotFound = "没有找到您要求的数据，请再试试。";

enum class From { Top, AfterCursor };

std::optional<SheetMatch> Find(const ui::Grid& sheet, const std::string& wanted, From from) {
    if (from == From::Top) return FindInSheet(sheet, wanted, 1, 0);
    return FindInSheet(sheet, wanted, sheet.Row() + 1, sheet.Col());
}

// The cursor on the match, the match at the top left of the sheet. A match in a hidden row stays
// hidden.
void ShowMatch(core::QfroadApp& app, const SheetMatch& match) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    sheet.Select(match.row, match.col);
    sheet.SetTopRow(match.row);
    sheet.SetLeftCol(match.col);
    // The sheet cannot take the focus while the tree form stands in its place; the match is
    // current all the same, and a replacement must still be processed.
    ui::trapSilently(app.Ui(), [&] { sheet.SetFocus(); });
}

void Search(core::QfroadApp& app, From from) {
    ui::trapSilently(app.Ui(), [&] {
        core::frmzhuct& w = app.Main();
        const std::string wanted = text::Trim(w.Text4.Text());
        if (wanted.empty()) return;
        const std::optional<SheetMatch> match = Find(w.VSFlexGrid1, wanted, from);
        if (!match) {
            app.Ui().Inform(kNotFound);
            return;
        }
        ShowMatch(app, *match);
    });
}

void Replace(core::QfroadApp& app, From from) {
    ui::trapSilently(app.Ui(), [&] {
        core::frmzhuct& w = app.Main();
        ui::Grid& sheet = w.VSFlexGrid1;
        const std::string wanted = text::Trim(w.Text2.Text());
        if (wanted.empty()) return;
        const std::optional<SheetMatch> match = Find(sheet, wanted, from);
        if (!match) {
            app.Ui().Inform(kNotFound);
            return;
        }
        const int row = match->row, col = match->col;
        const std::string held = sheet.Text(row, col);
        const std::string cell = text::Trim(held);
        std::string replaced = text::Left(cell, match->position - 1) + text::Trim(w.Text3.Text()) +
                               text::Mid(cell, match->position + text::Len(wanted));
        // The trimming dropped the indent of a norm row's name; the name gets it back. Units,
        // numbers and quantities of norm rows carry no indent of their own.
        if (col == core::RowName && base::LenientNumber(sheet.Text(row, core::NormNo)) > 10000)
            replaced = app.State().identity.NormNameIndent + replaced;
        if (col == core::NormNo) {
            // The cell entry puts the old norm back when it refuses the new number.
            const double before = base::LenientNumber(held);
            w.Editing.NormBeforeEdit = before < core::kSmallestNormCode ? 0 : before;
        }
        sheet.SetText(row, col, replaced);
        ShowMatch(app, *match);
        if (sheet.Col() == core::NormNo) VSFlexGrid1_AfterEdit(app);
        app.State().identity.ProjectModified = 1;
    });
}

}  // namespace

std::optional<SheetMatch> FindInSheet(const ui::Grid& sheet, std::string_view wanted, int firstRow, int firstCol) {
    const int lastCol = std::min(kLastSearchedCol, sheet.Cols() - 1);
    for (int row = std::max(firstRow, 1); row < sheet.Rows(); ++row) {
        for (int col = std::max(firstCol, 0); col <= lastCol; ++col) {
            const std::string cell = text::Trim(sheet.Text(row, col));
            // Byte search of UTF-8 finds whole characters only, so the first byte match is the
            // first character position that matches.
            const int position = text::InStr(cell, wanted);
            if (position > 0) return SheetMatch{row, col, position};
        }
    }
    return std::nullopt;
}

void Command3_Click(core::QfroadApp& app) { Search(app, From::Top); }
void Command4_Click(core::QfroadApp& app) { Search(app, From::AfterCursor); }
void Command5_Click(core::QfroadApp& app) { Replace(app, From::Top); }
void Command6_Click(core::QfroadApp& app) { Replace(app, From::AfterCursor); }

void BindFindReplace(core::QfroadApp& app) {
    core::frmzhuct& w = app.Main();
    w.Command3.Click = [&app] { Command3_Click(app); };
    w.Command4.Click = [&app] { Command4_Click(app); };
    w.Command5.Click = [&app] { Command5_Click(app); };
    w.Command6.Click = [&app] { Command6_Click(app); };
}

}  // namespace sheet
