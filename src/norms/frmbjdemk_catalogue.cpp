// The catalogues of the module editor: the chapters and sections of the budget or estimate book in
// TreeView2 (the supplementary book as one flat list), the norm lines of a section in List2, picked
// lines added to the grid, and typed numbers looked up again after every edit.
#include <cmath>
#include <filesystem>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "core/split_buffers.h"
#include "norms/frmbjdemk.h"
#include "norms/norm_module_files.h"
#include "norms/norm_picker_books.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
namespace normdb = core::normdb;

constexpr double kFirstNormCode = 1000000;
constexpr double kFirstSupplementaryCode = 9020000;

std::filesystem::path CatalogueOf(const core::QfroadApp& app, const normdb::NormBook& book) {
    return app.ProgramFolder().NormDatabase() / book.folder / book.catalogue;
}

bool IsWhole(double v) { return std::floor(v) == v; }

}  // namespace

const normdb::NormBook& frmbjdemk::ChosenBook() const {
    if (Option2.Value()) return normdb::Book(normdb::NormBookId::Estimate);
    if (Option3.Value()) return normdb::Book(normdb::NormBookId::Supplementary);
    return normdb::Book(normdb::NormBookId::Budget);
}

void frmbjdemk::ShowCatalogue(const normdb::NormBook& book) {
    ui::trap(app_.Ui(), kEditorCatalogueFailed, ui::MsgIcon::Information, ui::kTitleError, [&] {
        List2.Clear();
        TreeView2.Clear();
        int chapter = 1;
        ForEachLine(CatalogueOf(app_, book), [&](const std::string& line) {
            const double v = LineNumber(line);
            if (IsWhole(v / 1000000)) {
                TreeView2.AddRoot(std::to_string(chapter++) + "_", line, "1").SetSelectedImage("2");
            } else if (IsWhole(v / 1000)) {
                // A section finds its chapter by its chapter digit; a chapter missing there fails.
                const std::string parent = base::ShortNumber(std::trunc(v / 1000000)) + "_";
                TreeView2.AddNode(parent, ui::NodeRelation::Child, base::ShortNumber(v / 1000) + "_", line, "3", "4");
            }
            return true;
        });
    });
}

void frmbjdemk::Option1_Click() { ShowCatalogue(ChosenBook()); }

void frmbjdemk::Option2_Click() { ShowCatalogue(ChosenBook()); }

void frmbjdemk::Option3_Click() {
    ui::trap(app_.Ui(), kEditorCatalogueFailed, ui::MsgIcon::Information, ui::kTitleError, [&] {
        TreeView2.Clear();
        List2.Clear();
        ForEachLine(CatalogueOf(app_, normdb::Book(normdb::NormBookId::Supplementary)), [&](const std::string& line) {
            List2.AddItem(line);
            return true;
        });
    });
}

void frmbjdemk::TreeView2_NodeClick(ui::TreeNode& node) {
    ui::trap(app_.Ui(), kEditorSectionFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        List2.Clear();
        const double s = SectionKeyValue(node.Text());
        ForEachLine(CatalogueOf(app_, ChosenBook()), [&](const std::string& line) {
            const double key = SectionKeyValue(line);
            if (IsNormNumber(LineNumber(line)) && key == s) List2.AddItem(line);
            return key <= s;
        });
        Label2.SetCaption(node.Text());
    });
}

void frmbjdemk::List2_Click() {
    ui::trap(app_.Ui(), kEditorListFailed, ui::MsgIcon::Information, ui::kTitleInformation,
             [&] { Label2.SetCaption(List2.Text()); });
}

void frmbjdemk::AddPickedLine() {
    ui::trapSilently(app_.Ui(), [&] {
        // fenxiang: the picked line cut as SplitNormLine cuts it, with its own message on a failure.
        core::SplitBuffers& split = app_.State().split;
        split.SplitText[1] = List2.Text();
        core::SplitNormLine(split, app_.Ui());
        ui::Grid& grid = VSFlexGrid1;
        int target = -1;
        for (int row = 1; row < grid.Rows(); ++row) {
            if (base::LenientNumber(grid.Text(row, EdNormNo)) < kFirstNormCode) {
                target = row;
                break;
            }
        }
        if (target < 0) {
            grid.SetRows(grid.Rows() + 1);
            target = grid.Rows() - 1;
        }
        grid.SetText(target, EdNormNo, base::ShortNumber(base::LenientNumber(split.SplitFields[1])));
        grid.SetText(target, EdName, split.SplitFields[2]);
        grid.SetText(target, EdUnitSize, base::ShortNumber(base::LenientNumber(split.SplitFields[3])));
        grid.SetText(target, EdUnit, split.SplitFields[4]);
        grid.SetText(target, EdBook, ChosenBook().tag);
        SortNormModuleGrid(grid);
    });
}

void frmbjdemk::List2_DblClick() { AddPickedLine(); }

void frmbjdemk::List2_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode == ui::key::Return) AddPickedLine();
}

void frmbjdemk::List2_MouseDown(int button, int shift, double x, double y) {
    (void)shift, (void)x, (void)y;
    if (button == ui::RightButton) AddPickedLine();
}

void frmbjdemk::VSFlexGrid1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& grid = VSFlexGrid1;
        const int col = grid.Col();
        grid.SetEditable(col == EdNormNo || col == EdName ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
        const int row = grid.Row();
        if (row >= 1 && row < grid.Rows() && !grid.Text(row, EdName).empty()) Label2.SetCaption(grid.Text(row, EdName));
    });
}

void frmbjdemk::VSFlexGrid1_AfterEdit(int row, int col) {
    (void)row, (void)col;
    LookUpRow(VSFlexGrid1.Row());
}

void frmbjdemk::LookUpRow(int row) {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& grid = VSFlexGrid1;
        const double v = base::LenientNumber(grid.Text(row, EdNormNo));
        const normdb::NormBook* book = nullptr;
        if (v >= kFirstSupplementaryCode) book = &normdb::Book(normdb::NormBookId::Supplementary);
        else if (!Option3.Value()) book = &ChosenBook();
        bool found = false;
        if (book != nullptr) {
            core::SplitBuffers& split = app_.State().split;
            ForEachLine(CatalogueOf(app_, *book), [&](const std::string& line) {
                if (LineNumber(line) != v) return true;
                split.SplitText[1] = line;
                core::SplitNormLine(split);
                if (!split.SplitFields[3].empty() && !split.SplitFields[4].empty()) {
                    grid.SetText(row, EdName, split.SplitFields[2]);
                    grid.SetText(row, EdUnitSize, split.SplitFields[3]);
                    grid.SetText(row, EdUnit, split.SplitFields[4]);
                    grid.SetText(row, EdBook, book->tag);
                    found = true;
                }
                return false;
            });
        }
        if (!found) {
            app_.Ui().Problem(kEditorNotFound);
            grid.SetText(row, EdNormNo, "");
            return;
        }
        if (row == grid.Rows() - 1) grid.SetRows(grid.Rows() + 1);
    });
}

void frmbjdemk::VSFlexGrid1_MouseDown(int button, int shift, double x, double y) {
    (void)shift, (void)x, (void)y;
    if (button != ui::RightButton) return;
    ui::trap(app_.Ui(), kEditorDeleteFailed, [&] {
        const int row = VSFlexGrid1.Row();
        if (row >= 1 && row <= VSFlexGrid1.Rows() - 1) VSFlexGrid1.RemoveItem(row);
    });
}

}  // namespace norms
