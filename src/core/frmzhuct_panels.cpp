// The side panel's click and double-click, the status-bar explanations, the hover look of the
// side trees and leaving the program. Every handler here ends silently on a failure.
#include <string>

#include "base/number.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace core {

namespace {

constexpr int kFavouritesPage = 1;
constexpr int kTaskPanePage = 2;
constexpr int kDataPage = 3;

// What a double-click on a status panel explains, by the panel's key; the panel's text follows.
// Panels without an entry explain nothing.
struct PanelExplanation {
    std::string_view key;
    std::string_view message;
};
constexpr PanelExplanation kPanelExplanations[] = {
    {"stazt1", "本格显示各种编辑状态："},
    {"stazt2", "本格显示选定行可做的方法："},
    {"stazt4", "本格显示选定的行号和总行数："},
    {"stazt5", "本格显示求和数据："},
};

// A hovered tree draws its lines; the sheet's own mouse move takes them away again.
void ShowTreeLines(ui::TreeView& tree) {
    if (tree.Style() != ui::TreeStyle::LinesPlusMinusPictureText) tree.SetStyle(ui::TreeStyle::LinesPlusMinusPictureText);
}

}  // namespace

void frmzhuct::SSTab1_Click(int previousTab) {
    (void)previousTab;
    ui::trapSilently(ui(), [&] {
        SSTab1.SetToolTipText(SSTab1.Tab() == kDataPage ? "双击本页，在行数据和查找窗之间转换" : "");
    });
}

void frmzhuct::SSTab1_DblClick() {
    ui::trapSilently(ui(), [&] {
        const int page = SSTab1.Tab();
        if (page == kFavouritesPage || page == kTaskPanePage) {
            // Construction costs to whole yuan, in place; the project does not count as changed.
            ui::GridBatch batch(VSFlexGrid1);
            for (int row = 1; row < VSFlexGrid1.Rows(); ++row) {
                const double cost = base::LenientNumber(VSFlexGrid1.Text(row, ConstructionCost));
                if (cost != 0)
                    VSFlexGrid1.SetText(row, ConstructionCost, base::ShortNumber(base::RoundHalfUp(cost, 0, 0.5)));
            }
        } else if (page == kDataPage) {
            const bool showFind = Frame1.Visible();
            Frame1.SetVisible(!showFind);
            Frame2.SetVisible(showFind);
            Frame3.SetVisible(showFind);
        }
    });
}

void frmzhuct::StatusBar1_PanelDblClick(ui::StatusPanel& panel) {
    ui::trapSilently(ui(), [&] {
        for (const PanelExplanation& explanation : kPanelExplanations) {
            if (panel.Key() != explanation.key) continue;
            ui().Inform(std::string(explanation.message) + panel.Text());
            return;
        }
    });
}

void frmzhuct::TreeView1_MouseMove(int, int, double, double) {
    ui::trapSilently(ui(), [&] { ShowTreeLines(TreeView1); });
}

void frmzhuct::TreeView3_MouseMove(int, int, double, double) {
    ui::trapSilently(ui(), [&] { ShowTreeLines(TreeView3); });
}

void frmzhuct::TreeView5_MouseMove(int, int, double, double) {
    ui::trapSilently(ui(), [&] { ShowTreeLines(TreeView5); });
}

void frmzhuct::tchu_Click() { ExitProgram(); }

}  // namespace core
