// The files the material price windows read: in "材料单价计算" the transport-cost and source-price
// schemes (sjwjb/车船养路费) listed by 查找方案, used by a double click, adopted and saved again,
// the factor file of table 09 read as materials are added, and the budget norms' catalogue and
// data as the tab 自采材料 lists a section's norms and takes one for a self-collected material; the
// same catalogue and data in the stand-alone table "自采材料料场价格计算表" (frmzczl). The first
// byte picks the file (and the window) the input stands for.
#include <string>

#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "prices/bind_unit_prices.h"
#include "prices/frmcldjjs.h"
#include "prices/frmysdj.h"
#include "prices/frmzczl.h"
#include "support/fuzz_session.h"
#include "ui/tree_view.h"

namespace {

enum Variant : int { TransportSchemes, SourceSchemes, Factors, Catalogue, NormData, TableCatalogue, TableNormData, VariantCount };

constexpr const char* kFiles[VariantCount] = {"sjwjb/车船养路费/运输费用方案.txt", "sjwjb/车船养路费/原价计算方案.txt",
                                              "sjwjb/dhsjz/ysclbzsh.dpp", "sjwjb/dhsjz/debhmc.dpp",
                                              "sjwjb/dhsjz/desjwj.dpp", "sjwjb/dhsjz/debhmc.dpp",
                                              "sjwjb/dhsjz/desjwj.dpp"};
// Cement and sand in table 09; the piece stone and the resources of its quarry norm beside them.
constexpr int kMaterials[] = {242, 285};
constexpr int kUsed[] = {1, 65, 182, 242, 250, 252, 253, 285, 305};
// More schemes used than a material keeps routes (22) reaches the refusal too.
constexpr int kSchemesUsed = 24;

// The first nodes, and the section of the quarry norms as the sample catalogue has it.
bool ClickedNode(int index, const ui::TreeNode& node) { return index < 8 || node.Text().rfind("8001000", 0) == 0; }

void Pick(prices::frmcldjjs& window, int code) {
    const std::string prefix = std::to_string(code) + ",  ";
    for (int index = 0; index < window.Combo1.ListCount(); ++index) {
        if (window.Combo1.List(index).rfind(prefix, 0) == 0) {
            window.Combo1.UserSelected(index);
            return;
        }
    }
}

void UseSchemes(prices::frmcldjjs& window, bool transport) {
    window.SSTab1.UserSelectedTab(transport ? 2 : 3);
    ui::ListBox& list = transport ? window.List2 : window.List3;
    (transport ? window.Command5 : window.Command10).UserClicked();  // 查找方案
    for (int index = 0; index < list.ListCount() && index < kSchemesUsed; ++index) list.UserDblClickItem(index);
    (transport ? window.Command6 : window.Command9).UserClicked();  // 采用
    ui::Grid& grid = transport ? window.VSFlexGrid3 : window.VSFlexGrid4;
    if (grid.Rows() > 2) grid.Select(2, 1);
    (transport ? window.Command8 : window.Command11).UserClicked();  // 保存方案
}

void ChooseNorms(prices::frmcldjjs& window) {
    window.SSTab1.UserSelectedTab(1);
    Pick(window, 305);
    Pick(window, 305);
    window.VSFlexGrid2.Select(2, 3);
    int index = 0;
    for (ui::TreeNode* node : window.TreeView1.Nodes()) {
        if (!ClickedNode(index++, *node)) continue;
        window.TreeView1.UserClickNode(node);
        if (window.List1.ListCount() > 0) window.List1.UserDblClickItem(0);
    }
}

// The stand-alone table: the piece stone added, its row made the target and norms chosen for it.
void ChooseTableNorms(core::QfroadApp& app) {
    prices::frmzczl table(app);
    table.LoadForm();
    if (!table.Loaded()) return;
    for (int index = 0; index < table.Combo1.ListCount(); ++index)
        if (table.Combo1.List(index).rfind("305,  ", 0) == 0) table.Combo1.UserSelected(index);
    if (table.VSFlexGrid1.Rows() > 2) table.VSFlexGrid1.UserClickCell(2, 3);
    int index = 0;
    for (ui::TreeNode* node : table.TreeView1.Nodes()) {
        if (!ClickedNode(index++, *node)) continue;
        table.TreeView1.UserClickNode(node);
        if (table.List1.ListCount() > 0) table.List1.UserClickItem(0);
    }
}

}  // namespace

QF_FUZZ_TARGET(material_prices) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, VariantCount);
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    const qffuzz::ReplacedFile file(folder.Root() / base::PathFromUtf8(kFiles[picked.variant]), picked.rest);
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(core::Budget);
    core::ModPubVar& state = session.app.State();
    for (int code : kUsed) state.catalogue.ResourceUsed(code) = static_cast<std::int16_t>(code);
    for (int code = 1; code <= 1100; ++code) state.prices.BudgetPrice(code) = state.catalogue.BasePrice(code);
    prices::frmysdj& unitPrices = prices::BindUnitPrices(session.app);
    unitPrices.LoadForm();
    if (!unitPrices.Loaded()) return;
    if (picked.variant >= TableCatalogue) {
        ChooseTableNorms(session.app);
        return;
    }
    prices::frmcldjjs window(session.app, unitPrices);
    window.LoadForm();
    if (!window.Loaded()) return;
    for (int code : kMaterials) Pick(window, code);
    // The sand's row of table 09 clicked: its routes and supply places are the ones shown.
    for (int row = 2; row < window.VSFlexGrid1.Rows(); ++row)
        if (window.VSFlexGrid1.Text(row, prices::MpCode) == "285") window.VSFlexGrid1.UserClickCell(row, prices::MpName);
    switch (picked.variant) {
    case TransportSchemes:
    case SourceSchemes:
        UseSchemes(window, picked.variant == TransportSchemes);
        break;
    case Catalogue:
    case NormData:
        ChooseNorms(window);
        break;
    default:
        break;
    }
}
