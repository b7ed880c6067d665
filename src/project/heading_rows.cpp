/*
 * Gives inserted heading rows their look, price cells and tree node, and runs the batch that
 * inserts several of them. A row's level is not passed to ApplyHeadingLook but read back from the
 * number cells, so these have to be filled first. InsertHeadingRows leaves the writing to its
 * callback and makes each new row current, so that the next one lands below it.
 */
#include "project/heading_rows.h"

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/row_insert_delete.h"
#include "sheet/tree_form.h"
#include "ui/grid.h"
#include "ui/tree_view.h"
#include "ui/ui_services.h"

namespace project {

using namespace core;

// The whole trimmed name has to match; a name that merely contains the phrase gets no mark.
std::string InsuranceMark(std::string_view name) {
    const std::string trimmed = base::text::Trim(name);
    if (trimmed == kAllRiskInsurance) return base::SpacedNumber(8001);
    if (trimmed == kThirdPartyInsurance) return base::SpacedNumber(8002);
    return {};
}

void ApplyHeadingLook(ui::Grid& sheet, int row, const DisplayOptions& display, SectionTest test) {
    int level = 0;
    if (!sheet.Text(row, Level1No).empty()) level = 1;
    if (base::LenientNumber(sheet.Text(row, Level2No)) != 0) level = 2;
    const std::string& section = sheet.Text(row, Level3No);
    // For a row with "2" in Level2No and "-a" in Level3No, ByText gives level 3, while ByNumber
    // reads 0 and stays at level 2.
    if (test == SectionTest::ByNumber ? base::LenientNumber(section) != 0 : !section.empty()) level = 3;
    // Must precede the lookups below, where level 0 would index the arrays at -1.
    if (level == 0) return;
    const std::int32_t colours[] = {display.Level1Color, display.Level2Color, display.Level3Color};
    const std::int16_t aligns[] = {display.Level1Align, display.Level2Align, display.Level3Align};
    sheet.SetCellForeColor(ui::CellRange(row, 0, row, sheet.Cols() - 1), static_cast<ui::Colour>(colours[level - 1]));
    sheet.SetCellAlignment(ui::CellRange(row, RowName), static_cast<ui::Alignment>(aligns[level - 1]));
}

// A quantity of 3 at a price of 250 puts 250 in both NormLibrary and UnitPrice and 750 in
// ConstructionCost.
void WriteUnitPriceRow(ui::Grid& sheet, int row, double quantity, double price) {
    sheet.SetText(row, AdjustState, "DJ");
    sheet.SetText(row, AdjustNote, "数×单");
    sheet.SetText(row, SubstitutionRecord, "");
    sheet.SetText(row, Quantity, base::ShortNumber(quantity));
    sheet.SetText(row, NormLibrary, base::ShortNumber(price));
    sheet.SetText(row, ConstructionCost, base::ShortNumber(price * quantity));
    sheet.SetText(row, UnitPrice, base::ShortNumber(price));
}

void AddHeadingNode(QfroadApp& app, int row, HeadingLevel level, std::string text) {
    frmzhuct& w = app.Main();
    ui::TreeView& tree = w.TreeView4;
    const sheet::TreeRowClass cls = level == HeadingLevel::Item      ? sheet::TreeRowClass::Level1
                                    : level == HeadingLevel::SubItem ? sheet::TreeRowClass::Level2
                                                                     : sheet::TreeRowClass::Level3;
    const auto pictures = sheet::NodePictures(cls, app.State().identity.ProjectKind);
    // The key is built from the sheet row, so the row must exist before its node is added.
    const std::string key = sheet::TreeNodeKey(w.VSFlexGrid1, row);
    ui::TreeNode* selected = tree.SelectedItem();
    // A sibling of the root would stand outside the project: below the root the node goes last.
    if (selected != nullptr && selected->Key() == sheet::kTreeRootKey) selected = nullptr;
    ui::TreeNode& node =
        selected != nullptr
            ? tree.AddNode(selected, ui::NodeRelation::Next, key, std::move(text), std::to_string(pictures.first),
                           std::to_string(pictures.second))
            : tree.AddNode(std::string(sheet::kTreeRootKey), ui::NodeRelation::Child, key, std::move(text),
                           std::to_string(pictures.first), std::to_string(pictures.second));
    // Selecting the new node makes it the anchor of the next call, so nodes added in turn keep
    // their order.
    tree.SetSelectedItem(&node);
}

bool InsertHeadingRows(QfroadApp& app, int count, bool keepEndRow, const std::function<void(int index, int row)>& fill) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    if (w.TreeView4.Visible()) state.handOver.TreeBatchActive = 1;
    for (int i = 0; i < count; ++i) {
        // With 10 rows and row 9 current, this call adds row 10 as the spare; the next one inserts
        // the heading at 10 and pushes the spare to 11. Its result is not tested, because the call
        // below meets a refusal too.
        if (keepEndRow && sheet.Row() == sheet.Rows() - 1) sheet::Chrh(app);
        if (!sheet::Chrh(app)) {
            // Every later entry would meet the same row: nothing of the list goes in.
            if (i == 0) {
                app.Ui().Inform(kNoRowBelow);
                return false;
            }
            break;
        }
        const int n = sheet.Row() + 1;
        state.identity.ProjectModified = 1;
        fill(i, n);
        // Uses the index taken before fill ran, so the batch goes on from the new row even if fill
        // moved the current row. For that, fill must not insert or delete rows above it.
        sheet.SetRow(n);
    }
    state.handOver.TreeBatchActive = 0;
    state.identity.ProjectModified = 1;
    return true;
}

}  // namespace project
