// The editing tool on a copy of the sample norm database: every data set opened and saved without
// an edit leaves its files byte for byte, and a new price of 人工 saved and recomputed gives the
// budget norms their new base prices.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/qfedit/data_sets.h"
#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "base/paths.h"
#include "edit_app_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

namespace sample_database_test {

using qfedit_test::FileBytes;

// Drives the editing tool through its menu items on a copied program folder, with the message
// boxes answered by script. Each test opens a data set into the one shared grid, saves it and then
// looks at the files or at the grid. The members depend on their order: the application is built
// from the copy's path and the scripted user, and the window and grid are references into the
// application. The window has to be loaded before a menu item is clicked.
class SampleDatabase : public ::testing::Test {
protected:
    qftest::ProgramFolderCopy copy;
    qftest::ScriptedUi ui;
    qfedit::EditApp app{base::ProgramFolder(copy.Path()), ui};
    qfedit::frmqfedit& main = app.Main();
    ui::Grid& grid = app.DataGrid();

    void SetUp() override { main.LoadForm(); }
    void Save() {
        // Both messages are queued before the click, because the question and the closing notice
        // come up while the click is still running.
        ui.ExpectMessage("保存吗？", ui::MsgAnswer::Yes);
        ui.ExpectExactMessage("修改后的数据文件已经保存完成。");
        main.cdbaoc.UserClicked();
    }
    int RowOf(const std::string& code) const { return grid.FindRow(code, 1, 0); }
};

TEST_F(SampleDatabase, EverySetSavedUneditedKeepsItsFiles) {
    EXPECT_TRUE(ui.Messages().empty());  // start-up read the database whole
    struct Opening {
        ui::MenuItem* item;
        int code;
    };
    const Opening openings[] = {
        {&main.cddkglj, qfedit::ResourceSet},          {&main.cddkjxtb, qfedit::MachineSet},
        {&main.cddkbccl, qfedit::SupplementaryResourceSet}, {&main.cddkbcjx, qfedit::SupplementaryMachineSet},
        {&main.cddkysmc, qfedit::BudgetBookSet},       {&main.cddkgsmc, qfedit::EstimateBookSet},
        {&main.cddkbcmc, qfedit::SupplementaryBookSet}, {&main.menugsbcde, qfedit::ProvincialBookSet},
        {&main.menugsglj, qfedit::ProvincialResourceSet}, {&main.cdhntsj, qfedit::MixSet},
    };
    for (const Opening& opening : openings) {
        const qfedit::DataSetInfo& info = qfedit::DataSetOf(opening.code);
        SCOPED_TRACE(std::string(info.caption));
        std::vector<std::string> before;
        // The bytes are read before the menu click, so a change made by opening the set would show
        // as well as one made by saving it.
        for (std::string_view file : info.files) before.push_back(FileBytes(qfedit::DataSetFile(app.ProgramFolder(), file)));
        opening.item->UserClicked();
        // Without this check a menu item that opened nothing, or another set, could still pass,
        // since the files compared below would simply be untouched.
        EXPECT_EQ(app.State().OpenDataSet, opening.code);
        EXPECT_GE(grid.Rows(), 3);
        Save();
        for (std::size_t i = 0; i < info.files.size(); ++i)
            EXPECT_EQ(FileBytes(qfedit::DataSetFile(app.ProgramFolder(), info.files[i])), before[i]) << info.files[i];
    }
}

TEST_F(SampleDatabase, NewLabourPriceSavedThenRecomputed) {
    main.cddkglj.UserClicked();
    // An assertion that stops the test: were row 1 another resource, the price would go to the
    // wrong one.
    ASSERT_EQ(grid.Text(1, 1), "人工");
    grid.Select(1, 3);
    ASSERT_TRUE(grid.UserStartEdit(std::string("50")));
    ASSERT_TRUE(grid.UserCommitEdit());
    Save();
    main.cddkysmc.UserClicked();
    main.menujsjj.UserClicked();
    // The norm uses 181.1 of resource 1, so its new base price is 181.1 × 50 = 9055.
    EXPECT_EQ(grid.Text(RowOf("1001001"), 5), "1,181.1,999,9055,-1");
    // 4.5 × 50 + 0.35 × 1169.95 + 2.41 × 881.71 = 2759.40.
    EXPECT_EQ(grid.Text(RowOf("1002001"), 5), "1,4.5,402,.35,410,2.41,999,2759,-1");
}

}  // namespace sample_database_test
