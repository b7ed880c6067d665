// tests/norms/picker_fixture.h — a running program with the sheet and the norm catalogue bound, the
// resource and mix tables loaded, and helpers that drive the norm picker as a user does: pick a
// book, a chapter, a section, click and double-click norms. Files of the copied norm database may
// be replaced by a test's own lines (written as the build writes them: code page 936, CR LF).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/commands.h"
#include "core/norm_tables_load.h"
#include "core/sheet_columns.h"
#include "norms/bind_norm_catalogue.h"
#include "norms/frmgcxm.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/row_insert_delete.h"
#include "support/app_fixture.h"

namespace normstest {

class PickerApp : public qftest::AppFixture {
protected:
    void SetUp() override {
        sheet::BindSheetEditing(app);
        norms::BindNormCatalogue(app);
        core::Drglj(state, app.ProgramFolder(), ui);  // as the main window's load does
        ui.ClearMessages();
    }

    // A file of the norm database replaced by these lines; an empty list removes it.
    void WriteDatabaseFile(const std::string& relative, const std::vector<std::string>& lines) {
        const std::filesystem::path file = folder.Path() / "sjwjb" / base::PathFromUtf8(relative);
        if (lines.empty()) {
            std::filesystem::remove(file);
            return;
        }
        base::WriteTextLines(file, lines);
    }

    // The picker of this test, loaded as its first opening loads it (without showing it).
    norms::frmgcxm& Picker() {
        if (!picker_) {
            picker_ = std::make_unique<norms::frmgcxm>(app);
            picker_->LoadForm();
        }
        return *picker_;
    }

    // Opens the picker through the command every opener runs, in a mode with a caption; script
    // acts while it is shown and must close it (a button or the close box).
    void OpenPicker(std::int16_t mode, std::function<void(norms::frmgcxm&)> script,
                    std::string caption = "定额编号名称  ") {
        state.handOver.NormPickerMode = mode;
        state.handOver.NormPickerCaption = std::move(caption);
        ui.OnModal("frmgcxm", [script](ui::Form& form) { script(static_cast<norms::frmgcxm&>(form)); });
        app.Commands().Run(core::Command::frmgcxm);
    }

    // A new user row below row, with the given cells; returns its position.
    int AddRowBelow(int row, std::initializer_list<std::pair<int, std::string>> cells = {}) {
        sheet.Select(row, core::RowName);
        EXPECT_TRUE(sheet::Chrh(app));
        for (const auto& [col, text] : cells) sheet.SetText(row + 1, col, text);
        return row + 1;
    }

    static std::vector<std::string> Items(const ui::ListControl& list) {
        std::vector<std::string> items;
        for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
        return items;
    }
    // The first item that begins with prefix, -1 when none does.
    static int ItemStarting(const ui::ListControl& list, std::string_view prefix) {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i).rfind(prefix, 0) == 0) return i;
        return -1;
    }
    static void PickBook(norms::frmgcxm& p, std::string_view book) {
        const int index = p.Combo1.FindItem(book);
        ASSERT_GE(index, 0) << book;
        p.Combo1.UserSelected(index);
    }
    static void PickChapter(norms::frmgcxm& p, std::string_view chapter) {
        const int index = p.Combo2.FindItem(chapter);
        ASSERT_GE(index, 0) << chapter;
        p.Combo2.UserSelected(index);
    }
    static void PickSection(norms::frmgcxm& p, std::string_view prefix) {
        const int index = ItemStarting(p.List1, prefix);
        ASSERT_GE(index, 0) << prefix;
        p.List1.UserClickItem(index);
    }
    static void ClickNorm(norms::frmgcxm& p, std::string_view prefix) {
        const int index = ItemStarting(p.List2, prefix);
        ASSERT_GE(index, 0) << prefix;
        p.List2.UserClickItem(index);
    }
    static void ChooseNorm(norms::frmgcxm& p, std::string_view prefix) {
        const int index = ItemStarting(p.List2, prefix);
        ASSERT_GE(index, 0) << prefix;
        p.List2.UserDblClickItem(index);
    }
    // The content grid's rows below the heads, each "code|name|unit|quantity".
    static std::vector<std::string> ContentRows(const norms::frmgcxm& p) {
        std::vector<std::string> rows;
        const ui::Grid& grid = p.VSFlexGrid1;
        for (int r = 1; r < grid.Rows(); ++r)
            rows.push_back(grid.Text(r, 0) + "|" + grid.Text(r, 1) + "|" + grid.Text(r, 2) + "|" + grid.Text(r, 3));
        return rows;
    }

private:
    std::unique_ptr<norms::frmgcxm> picker_;
};

}  // namespace normstest
