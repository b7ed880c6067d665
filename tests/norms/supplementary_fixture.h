// tests/norms/supplementary_fixture.h — a running program with a new budget project (the catalogue
// read, the supplementary resources of bcdecl.dpp loaded) and the supplementary editor open on it,
// with helpers for the book's files and the user's typing into the editor's grids.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "core/norm_tables_load.h"
#include "norms/frmbcde.h"
#include "support/app_fixture.h"
#include "ui/grid.h"

namespace normstest {

class SupplementaryEditor : public qftest::AppFixture {
protected:
    std::unique_ptr<norms::frmbcde> editor;

    void SetUp() override {
        core::Drglj(state, app.ProgramFolder(), ui);
        NewProject(core::Budget);
        ui.ClearMessages();
    }
    // A fresh editor, loaded as the opening loads it.
    norms::frmbcde& Open() {
        editor = std::make_unique<norms::frmbcde>(app);
        editor->LoadForm();
        return *editor;
    }
    std::filesystem::path Book(const char* name) const { return app.ProgramFolder().NormDatabase() / "bchde" / name; }
    std::filesystem::path Names(const char* name) const { return app.ProgramFolder().NormDatabase() / "Enydesj" / name; }

public:
    static std::string Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::vector<std::string> FileLines(const std::filesystem::path& file) { return base::ReadTextLines(file); }
    static std::string Tail(const std::filesystem::path& file) {
        const std::vector<std::string> lines = base::ReadTextLines(file);
        return lines.empty() ? std::string() : lines.back();
    }
    // Column col of the data rows, the empty last row included.
    static std::vector<std::string> Column(const ui::Grid& grid, int col) {
        std::vector<std::string> cells;
        for (int r = 1; r < grid.Rows(); ++r) cells.push_back(grid.Text(r, col));
        return cells;
    }
    // The user clicks the cell and types text into it; false when the cell did not open.
    static bool Type(ui::Grid& grid, int row, int col, const std::string& typed) {
        grid.UserClickCell(row, col);
        if (!grid.UserStartEdit(typed)) return false;
        grid.UserCommitEdit();
        return true;
    }
    static int RowOfCode(const ui::Grid& grid, int col, const std::string& code) {
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.Text(r, col) == code) return r;
        return 0;
    }
};

}  // namespace normstest
