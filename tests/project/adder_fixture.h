// tests/project/adder_fixture.h — the item adder loaded over a new project, with the helpers the
// norm, module and resource tests share: the texts of a list, a user row below a row, the catalogue
// and module files of the copied program folder, and the status panel 相关.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/sheet_columns.h"
#include "project/frmxmtj.h"
#include "project_fixture.h"
#include "sheet/row_insert_delete.h"
#include "ui/controls.h"
#include "ui/toolbar.h"
#include "ui/tree_view.h"

namespace projecttest {

using Lines = std::vector<std::string>;

class AdderApp : public ProjectApp {
protected:
    using ProjectApp::ProjectApp;

    std::unique_ptr<project::frmxmtj> adder;

    project::frmxmtj& Open() {
        adder = std::make_unique<project::frmxmtj>(app);
        adder->LoadForm();
        return *adder;
    }
    static Lines Items(const ui::ListControl& list) {
        Lines items;
        for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
        return items;
    }
    std::filesystem::path Data(const char* folderName, const char* file) const {
        return folder.Path() / "sjwjb" / folderName / file;
    }
    std::filesystem::path ModuleFolder() const { return folder.Path() / "sjwjb" / base::PathFromUtf8("定额模块"); }
    // A user row below row, its cells set, made current; returns its row.
    int AddRowBelow(int row, const std::map<int, std::string>& cells) {
        sheet.SetRow(row);
        EXPECT_TRUE(sheet::Chrh(app));
        for (const auto& [col, value] : cells) sheet.SetText(row + 1, col, value);
        sheet.SetRow(row + 1);
        return row + 1;
    }
    void SetQuantityLink(bool linked) { w.StatusBar1.Panel("stazt6").SetText(linked ? "相关" : "不相关"); }
    // The cells of a row from column 0 to the last.
    Lines RowCells(int row) const {
        Lines cells;
        for (int col = 0; col < core::SheetColumnCount; ++col) cells.push_back(sheet.Text(row, col));
        return cells;
    }
    static ui::TreeNode& NodeNamed(const ui::TreeView& tree, const std::string& text) {
        for (ui::TreeNode* node : tree.Nodes())
            if (node->Text() == text) return *node;
        throw std::runtime_error("no node " + text);
    }
};

}  // namespace projecttest
