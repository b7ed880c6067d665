// The item adder's insertions of the template tabs: a project-item node as a heading row and a bill
// line as an item or sub-item row, each directly below the sheet's current row. They insert by
// position, not through Chrh, so they renumber SerialNo and empty the undo and redo rings as every
// insertion does: an undo entry keeps the row number of its row, which a row put in above it would
// make wrong.
#include <cstdint>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "project/detail_rows.h"
#include "project/frmxmtj.h"
#include "project/heading_rows.h"
#include "project/standard_item_lists.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace project {

namespace {

namespace text = base::text;
using namespace core;

// Subsjqd writes these marks into AdjustState when the name of a new bill row equals one of the
// two insurance names.
constexpr std::string_view kAllRiskMark = "8001";
constexpr std::string_view kThirdPartyMark = "8002";

// The colour covers the whole row, while the alignment touches the name cell alone.
void ApplyLevel(ui::Grid& sheet, int row, std::int32_t colour, std::int16_t align) {
    sheet.SetCellForeColor(ui::CellRange(row, 0, row, sheet.Cols() - 1), static_cast<ui::Colour>(colour));
    sheet.SetCellAlignment(ui::CellRange(row, RowName), static_cast<ui::Alignment>(align));
}

// Subsjqd uses this test twice: a marked line is a chapter and is not inserted, and a line
// directly below a marked one is an item.
bool BeginsWithChapterMark(std::string_view s) { return text::Left(s, 1) == "第"; }

}  // namespace

// True when the leading number divided by 1000 has no fraction: 3000 gives 3 and is whole, 3050
// gives 3.05 and is not. A number of 0 counts as whole too.
bool IsWholeThousandsNode(std::string_view nodeText) {
    const double v = base::LenientNumber(nodeText) / 1000;
    return v == static_cast<double>(static_cast<long long>(v));
}

// Cuts SplitText[1] at its spaces into number, name and unit. The first space ends the number and
// the last one starts the unit, so a name may itself hold spaces. "101 ab cd m" gives "101", "ab
// cd" and "m". A line without any space leaves all the fields empty.
void Fjwbk(SplitBuffers& buffers) {
    // The fields are shared with the other splitters. They must be empty at the start, because the
    // loop tells by an empty number that it has not yet passed the first space.
    for (int k = 1; k <= 6; ++k) buffers.SplitField(k).clear();
    const std::string t = buffers.SplitText[1];
    std::string& number = buffers.SplitField(1);
    std::string& name = buffers.SplitField(2);
    std::string& unit = buffers.SplitField(3);
    const int n = text::Len(t);
    int s = 0;
    for (int i = 1; i <= n; ++i) {
        if (text::Mid(t, i, 1) == " ") {
            if (number.empty()) {
                number = text::Trim(text::Left(t, i));
                s = i;
            }
            // This also runs for the first space, where the name has length 0 and the unit takes
            // all the rest. Each later space lengthens the name from s and shortens the unit: for
            // "101 ab cd m" the unit goes from "ab cd m" to "cd m" to "m".
            if (!number.empty()) {
                name = text::Trim(text::Mid(t, s, i - s));
                unit = text::Trim(text::Mid(t, i));
            }
        }
        // No further space came after the number, so what the loop put into the unit is really the
        // name: "101 ab" ends with the name "ab" and no unit.
        if (i == n && !number.empty() && name.empty()) {
            name = text::Trim(text::Mid(t, s));
            unit.clear();
        }
    }
}

void frmxmtj::TreeView3_DblClick() {
    ui::trapSilently(app_.Ui(), [&] { Subsjxmj(); });
}
void frmxmtj::TreeView3_KeyPress(int& keyAscii) {
    if (keyAscii == ui::key::Return) ui::trapSilently(app_.Ui(), [&] { Subsjxmj(); });
}
void frmxmtj::TreeView3_MouseDown(int button, int shift, double x, double y) {
    (void)shift, (void)x, (void)y;
    if (button == ui::RightButton) ui::trapSilently(app_.Ui(), [&] { Subsjxmj(); });
}
void frmxmtj::TreeView2_DblClick() {
    ui::trapSilently(app_.Ui(), [&] { Subsjqd(); });
}
void frmxmtj::TreeView2_KeyPress(int& keyAscii) {
    if (keyAscii == ui::key::Return) ui::trapSilently(app_.Ui(), [&] { Subsjqd(); });
}
void frmxmtj::TreeView2_MouseDown(int button, int shift, double x, double y) {
    (void)shift, (void)x, (void)y;
    if (button == ui::RightButton) ui::trapSilently(app_.Ui(), [&] { Subsjqd(); });
}

// Inserts the selected project-item node as a heading row. Each refusal comes before InsertRowAt,
// so a refused node leaves the rows of the sheet as they were.
void frmxmtj::Subsjxmj() {
    if (TreeFormShown(app_)) {
        app_.Ui().Inform(kAddInTreeForm);
        return;
    }
    ui::trap(app_.Ui(), kAddSectionFailed, [&] {
        ModPubVar& state = app_.State();
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int r = sheet.Row();
        state.identity.CurrentRow = r;
        const double id = RowIdOf(sheet, r);
        const std::int16_t kind = state.identity.ProjectKind;
        ui::TreeNode* node = TreeView3.SelectedItem();
        if (node == nullptr) throw base::Failure("no project-item node selected");
        if (RefusesRow(kind, id)) return;
        // In a bill of quantities the nodes with a whole-thousands number are not inserted; in the
        // other kinds they are.
        if (kind == BillOfQuantities && IsWholeThousandsNode(node->Text())) return;
        if (node->Key() == kSectionTreeRootKey) return;

        const int n = r + 1;
        InsertRowAt(app_, n);
        SplitBuffers& split = state.split;
        split.SplitText[1] = node->Text();
        SplitResourceLine(split, app_.Ui());
        const SectionLevels levels = LevelsOfCode(split.SplitField(1));
        // Only the deepest level present gets its number. A section of 2 puts 2 into Level3No
        // whatever the levels above it are; with section 0 and sub-item 3, Level2No gets 3;
        // otherwise the item's numeral goes into Level1No.
        if (levels.section != 0) sheet.SetText(n, Level3No, base::LeadingZeroNumber(levels.section));
        else if (levels.subItem != 0) sheet.SetText(n, Level2No, base::LeadingZeroNumber(levels.subItem));
        else sheet.SetText(n, Level1No, std::string(ItemNumeral(levels.item)));
        // These nodes carry the unit in field 3, whereas the catalogue lines of List2 have the
        // unit size there and the unit in field 4.
        const std::string unit = text::Trim(split.SplitField(3));
        sheet.SetText(n, RowName, text::Trim(split.SplitField(2)));
        sheet.SetText(n, RowUnit, unit);
        const DisplayOptions& d = state.display;
        // The level cell just written chooses the colour and alignment, so the numbers must be in
        // place before these three tests.
        if (!sheet.Text(n, Level1No).empty()) ApplyLevel(sheet, n, d.Level1Color, d.Level1Align);
        if (!sheet.Text(n, Level2No).empty()) ApplyLevel(sheet, n, d.Level2Color, d.Level2Align);
        if (!sheet.Text(n, Level3No).empty()) ApplyLevel(sheet, n, d.Level3Color, d.Level3Align);
        const double length = state.properties.RouteLength;
        // For these two units the project's route length is entered as the quantity. A length of 0
        // counts as not given and writes nothing.
        if ((unit == "公路公里" || unit == "桥长米") && length != 0)
            sheet.SetText(n, Quantity, base::LeadingZeroNumber(length));
        sheet.SetText(n, RowId, std::to_string(NextUserRowId(sheet)));
        FinishInsertion(app_);
        // The new row becomes the current one, so the next node goes in below it and repeated
        // insertions keep the order in which they were made.
        sheet.SetRow(n);
        node->SetExpanded(true);
        state.identity.ProjectModified = 1;
    });
}

// Inserts the selected bill line, with its level taken from its place in the tree and not from its
// number. As in Subsjxmj, the refusals come before the sheet gains a row.
void frmxmtj::Subsjqd() {
    if (TreeFormShown(app_)) {
        app_.Ui().Inform(kAddInTreeForm);
        return;
    }
    ui::trap(app_.Ui(), kAddBillLineFailed, [&] {
        ModPubVar& state = app_.State();
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int r = sheet.Row();
        state.identity.CurrentRow = r;
        const double id = RowIdOf(sheet, r);
        const std::int16_t kind = state.identity.ProjectKind;
        ui::TreeNode* node = TreeView2.SelectedItem();
        if (node == nullptr) throw base::Failure("no bill line selected");
        if (BeginsWithChapterMark(node->Text())) return;
        if (RefusesRow(kind, id)) return;
        if (node->Key() == kSectionTreeRootKey) return;

        const int n = r + 1;
        InsertRowAt(app_, n);
        SplitBuffers& split = state.split;
        split.SplitText[1] = node->Text();
        // The row is already in the sheet at this point. The inner trap reports a failed split
        // under its own message and the rest still runs, so the new row gets its level, its id and
        // the final FinishInsertion.
        ui::trap(app_.Ui(), kBillSplitFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] { Fjwbk(split); });
        // A line directly below a chapter is an item and is numbered in Level2No. Any other, a
        // node without a parent included, is a sub-item in Level3No.
        const bool item = node->Parent() != nullptr && BeginsWithChapterMark(node->Parent()->Text());
        sheet.SetText(n, item ? Level2No : Level3No, text::Trim(split.SplitField(1)));
        sheet.SetText(n, RowName, text::Trim(split.SplitField(2)));
        sheet.SetText(n, RowUnit, text::Trim(split.SplitField(3)));
        const DisplayOptions& d = state.display;
        if (item) ApplyLevel(sheet, n, d.Level2Color, d.Level2Align);
        else ApplyLevel(sheet, n, d.Level3Color, d.Level3Align);
        // The id is kept in m because the empty closing row, if one is added, takes m + 1.
        const std::int16_t m = NextUserRowId(sheet);
        sheet.SetText(n, RowId, std::to_string(m));
        const std::string& name = sheet.Text(n, RowName);
        if (name == kAllRiskInsurance) sheet.SetText(n, AdjustState, kAllRiskMark);
        if (name == kThirdPartyInsurance) sheet.SetText(n, AdjustState, kThirdPartyMark);
        sheet.SetRow(n);
        // A free table always ends in an empty row.
        if (kind == BillOfQuantities && state.identity.SheetStyle == FreeTableStyle && n == sheet.Rows() - 1) {
            // Reached only if the new row has become the last one. With 10 rows and row 9 current,
            // the line goes to row 10 of now 11, and row 11 is added empty.
            InsertRowAt(app_, n + 1);
            sheet.SetText(n + 1, RowId, std::to_string(m + 1));
        }
        // Called after the possible second row, so that one call covers both insertions.
        FinishInsertion(app_);
        node->SetExpanded(true);
        state.identity.ProjectModified = 1;
    });
}

}  // namespace project
