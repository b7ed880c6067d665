// tests/project/project_fixture.h — a running program for the project properties: the program's
// bindings, a new project of a kind, the dialog loaded over it, and the bytes of the remembered
// names file.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "project/frmgczy.h"
#include "project/remembered_names.h"
#include "support/app_fixture.h"
#include "ui/grid.h"

namespace projecttest {

class ProjectApp : public qftest::AppFixture {
protected:
    using AppFixture::AppFixture;

    std::unique_ptr<project::frmgczy> dialog;

    void SetUp() override { sheet.SetCols(core::SheetColumnCount); }

    // The dialog loaded afresh over the open project, as its command shows it.
    project::frmgczy& Open() {
        dialog = std::make_unique<project::frmgczy>(app);
        dialog->LoadForm();
        return *dialog;
    }
    // The user edits column 1 of a row: the cell made current, typed and confirmed with Enter.
    static void Type(ui::Grid& grid, int row, const std::string& text) {
        grid.Select(row, 1);
        ASSERT_TRUE(grid.UserStartEdit(text)) << grid.Name() << " row " << row;
        ASSERT_TRUE(grid.UserCommitEdit());
    }

    std::filesystem::path NamesFile() const { return project::RememberedNamesPath(app); }
    void WriteNames(const std::vector<std::string>& lines) { base::WriteTextLines(NamesFile(), lines); }
    // The file's bytes decoded, line ends as they are.
    std::string NamesBytes() const {
        std::ifstream in(NamesFile(), std::ios::binary);
        return base::DecodeCp936(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // Row r of the sheet whose RowId reads id (-1 when none).
    int RowOfId(int id) const {
        for (int r = 1; r < sheet.Rows(); ++r)
            if (sheet.Text(r, core::RowId) == std::to_string(id)) return r;
        return -1;
    }
};

}  // namespace projecttest
