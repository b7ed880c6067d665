// tests/norms/module_fixture.h — a running program with the sheet and the norm windows bound, and
// helpers for the module folder: module files written as the build writes them (code page 936,
// CR LF), their bytes read back, and grid rows read as "a|b|c" texts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/norm_tables_load.h"
#include "norms/bind_norm_catalogue.h"
#include "norms/norm_module_files.h"
#include "norms/norm_number_slots.h"
#include "sheet/bind_sheet_editing.h"
#include "support/app_fixture.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace normstest {

using Lines = std::vector<std::string>;

class ModuleApp : public qftest::AppFixture {
protected:
    norms::NormNumberSlots* numberSlots = nullptr;

    void SetUp() override {
        sheet::BindSheetEditing(app);
        numberSlots = &norms::BindNormCatalogue(app);
        core::Drglj(state, app.ProgramFolder(), ui);
        ui.ClearMessages();
    }

    std::filesystem::path ModuleFolder() const { return norms::NormModuleFolder(app.ProgramFolder()); }
    std::filesystem::path ModuleFile(const std::string& name) const { return ModuleFolder() / base::PathFromUtf8(name); }
    // A module file of these lines (UTF-8 here, code page 936 with CR LF on disk).
    void WriteModule(const std::string& name, const Lines& lines) {
        std::filesystem::create_directories(ModuleFolder());
        base::WriteTextLines(ModuleFile(name), lines);
    }
    // The module folder without any file.
    void EmptyModuleFolder() {
        std::filesystem::remove_all(ModuleFolder());
        std::filesystem::create_directories(ModuleFolder());
    }
public:
    static std::string Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static Lines Items(const ui::ListControl& list) {
        Lines items;
        for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
        return items;
    }
    // The data rows of a grid, columns 0..cols-1 joined by "|".
    static Lines Rows(const ui::Grid& grid, int cols) {
        Lines rows;
        for (int r = 1; r < grid.Rows(); ++r) {
            std::string row;
            for (int c = 0; c < cols; ++c) row += (c ? "|" : "") + grid.Text(r, c);
            rows.push_back(row);
        }
        return rows;
    }
};

}  // namespace normstest
