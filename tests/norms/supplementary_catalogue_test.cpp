// The supplementary editor's tabs that change the running catalogue and the sheet: the provinces'
// resources and their adoption, 恢复默认 and 显示补充, the code views and their edits (through the
// project file's 补充数据), and the Chinese/English swaps with 还原名称.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/norm_db/machine_shift_table.h"
#include "core/project_file.h"
#include "core/sheet_columns.h"
#include "supplementary_fixture.h"
#include "ui/menu.h"

namespace normstest {
namespace {

using namespace core;
using norms::frmbcde;
using Lines = std::vector<std::string>;

// Fixture for the tabs that change the running catalogue and the sheet. Each test starts with an
// open editor and reads the results back from state, the sheet or the grids, which the form and
// the test share.
class Catalogue : public SupplementaryEditor {
protected:
    // The form opened by SetUp. After another Open(), the tests go on with the form it returns or
    // with editor, so reassign w before using it again.
    frmbcde* w = nullptr;
    // The base set-up comes first, because Open() works on the application and the sample book
    // prepared there.
    void SetUp() override {
        SupplementaryEditor::SetUp();
        w = &Open();
    }
    // Queues the exact text of a coming message and the answer it gets. Call it before the click
    // that raises the message; several calls are queued in the order in which the messages appear.
    void Expect(const std::string& text, ui::MsgAnswer answer = ui::MsgAnswer::OK) { ui.ExpectExactMessage(text, answer); }
    // Goes to the province tab and picks the entry by its text, as a user would, so the combo's
    // click handler fills VSFlexGrid8. The province has to be in the list already.
    void Choose(const std::string& province) {
        w->SSTab1.UserSelectedTab(norms::ProvinceTab);
        w->Combo5.UserSelected(w->Combo5.FindItem(province));
    }
    // Replaces the whole province file. An open window keeps the provinces it read when it opened,
    // so call Open() again before choosing one of the new names.
    void WriteProvinces(const Lines& lines) {
        base::WriteTextLines(app.ProgramFolder().NormDatabase() / "gsbcdesj" / "gsbcglj.dpp", lines);
    }
    // Sheet rows 1.. as given: Level1No, name, NormNo, unit, fee class, NormLibrary.
    void LayRows(const std::vector<std::vector<std::string>>& rows) {
        // Shrinking to the heading row first drops the old rows, so no cell text of an earlier
        // layout survives when the sheet grows again.
        sheet.SetRows(1);
        sheet.SetRows(static_cast<int>(rows.size()) + 1);
        for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
            // Sheet rows count from 1 below the heading and the vector from 0, hence r - 1. Six
            // cells are read without a check, so a row has to list all six, empty ones included.
            const std::vector<std::string>& cells = rows[r - 1];
            sheet.SetText(r, Level1No, cells[0]);
            sheet.SetText(r, RowName, cells[1]);
            sheet.SetText(r, NormNo, cells[2]);
            sheet.SetText(r, RowUnit, cells[3]);
            sheet.SetText(r, FeeClassText, cells[4]);
            sheet.SetText(r, NormLibrary, cells[5]);
        }
    }
};

// Follows one province from the list through adoption to the undo. An adopted resource is marked
// by flag -1 and by a defined entry equal to its own code; 0 there means the code is vacant.
TEST_F(Catalogue, AProvinceBlockIsListedAndAdopted) {
    Choose("广东省");
    // The closing empty string is the blank last row that the grid keeps below its records.
    EXPECT_EQ(Column(w->VSFlexGrid8, 0), (Lines{"381", "981", ""}));
    EXPECT_EQ(w->VSFlexGrid8.Text(2, 1), "小型振动夯实机");
    EXPECT_EQ(w->VSFlexGrid8.Text(2, 3), "88.18");
    // The grid shows the composition without its code. Adoption puts the code in front, so the
    // project holds 981,61.6,3,.5,267,3.6. Resource 381 is a material and its cell stays empty.
    EXPECT_EQ(w->VSFlexGrid8.Text(2, 4), "61.6,3,.5,267,3.6");
    EXPECT_EQ(w->VSFlexGrid8.Text(1, 4), "");
    Expect("完成赋值，可以在本文件中采用该工料机。");
    w->Command6.UserClicked();
    EXPECT_EQ(state.catalogue.ResourceFlag(981), -1);
    EXPECT_EQ(state.catalogue.ResourceDefined(381), 381);
    EXPECT_EQ(state.catalogue.ResourceName(381), "广东河砂");
    EXPECT_EQ(state.prices.MachineCompositionOf(981), "981,61.6,3,.5,267,3.6");
    EXPECT_EQ(state.identity.ProjectModified, 1) << "the project file carries the composition";
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    // 显示补充 lists the adopted codes beside the built-in ones; 恢复默认 takes them back.
    w->Command8.UserClicked();
    EXPECT_EQ(Column(w->VSFlexGrid9, 0), (Lines{"375", "376", "381", "980", "981", ""}));
    // The same question is asked twice: No has to leave 381 adopted, and Yes takes it out.
    Expect("恢复后已采用的某省补充工料机，将不能识别。\r\n\r\n确定吗？", ui::MsgAnswer::No);
    w->Command7.UserClicked();
    EXPECT_EQ(state.catalogue.ResourceDefined(381), 381);
    Expect("恢复后已采用的某省补充工料机，将不能识别。\r\n\r\n确定吗？", ui::MsgAnswer::Yes);
    w->Command7.UserClicked();
    EXPECT_EQ(state.catalogue.ResourceDefined(381), 0);
    EXPECT_EQ(state.catalogue.ResourceDefined(981), 0);
    EXPECT_EQ(state.prices.MachineCompositionOf(981), "");
    // The supplementary resources of the user's own book, 375 and 980 here, outlive the reset.
    // Just the adopted province codes become vacant.
    EXPECT_EQ(state.catalogue.ResourceDefined(980), 980);
    EXPECT_EQ(state.catalogue.BasePrice(980), 2217.27);
    EXPECT_EQ(state.catalogue.ResourceFlag(375), -1);
    // The grid is not refilled by the reset: five codes and the blank row are still six entries,
    // though 381 and 981 are gone from the catalogue.
    EXPECT_EQ(Column(w->VSFlexGrid9, 0).size(), 6u) << "the list shows what it showed";
}

// A composition adopted from a province is not in the book's machine file, so the project file has
// to carry it. The test saves, starts a new project, opens the file and asks the engine's lookup.
TEST_F(Catalogue, AnAdoptedCompositionTravelsWithTheProjectIntoTheEngine) {
    Choose("广东省");
    Expect("完成赋值，可以在本文件中采用该工料机。");
    w->Command6.UserClicked();
    state.prices.BudgetPrice(981) = 90;
    const std::filesystem::path file = folder.Path() / "采用.ggy";
    core::Subbcwjsj(app, file);
    NewProject(Budget);
    // The new project has to forget the composition first; otherwise the value found after opening
    // might be a leftover and prove nothing about the file.
    EXPECT_EQ(state.prices.MachineCompositionOf(981), "");
    ASSERT_EQ(qftest::OpenProjectFile(app, file), ReadOutcome::Completed);
    EXPECT_EQ(state.catalogue.ResourceFlag(981), -1);
    EXPECT_EQ(state.catalogue.ResourceName(981), "小型振动夯实机");
    // The lookup gets the project's own text as its second argument. Source Project shows that
    // this text was used and not a line of the book.
    const normdb::CompositionLookup found =
        normdb::LookupMachineComposition(981, state.prices.MachineCompositionOf(981), app.ProgramFolder());
    EXPECT_EQ(found.source, normdb::CompositionSource::Project);
    EXPECT_EQ(found.line, "981,61.6,3,.5,267,3.6");
}

TEST_F(Catalogue, AdoptionRefusesAndSkipsRowByRow) {
    // A block is a province line followed by records, and a blank line closes it. The text after ┊
    // is the machine's composition. The 山西 block behind the blank line shows that reading stops
    // there.
    WriteProvinces({"河北", "12,河北材料,t,5,-1", "405,河北机械,台班,300,-1┊0,3,1", "400,元机械,元,1,-1┊5,3,1",
                    "1200,超界,t,1,-1", "", "山西", "13,山西材料,t,1,-1"});
    // The window from SetUp has read the sample's provinces; a new one is needed to see the file
    // just written.
    w = &Open();
    Choose("河北");
    EXPECT_EQ(Column(w->VSFlexGrid8, 0), (Lines{"12", "405", "400", ""})) << "1200 skipped, the blank line ends the block";
    EXPECT_EQ(w->VSFlexGrid8.Text(3, 4), "5,3,1");
    // The user's own rows: a code out of range, a standard resource with a name, a placeholder name.
    w->VSFlexGrid8.SetRows(7);
    // Row 4 was the blank closing row and rows 5 and 6 are new, so the three user rows stand
    // behind the three listed records.
    w->VSFlexGrid8.SetText(4, 0, "1500");
    w->VSFlexGrid8.SetText(5, 0, "1");
    w->VSFlexGrid8.SetText(5, 1, "工人");
    w->VSFlexGrid8.SetText(6, 0, "-3");
    state.catalogue.ResourceName(12) = "补充材料12";  // a standard code with a placeholder name
    state.catalogue.ResourceDefined(12) = 12;
    state.catalogue.ResourceFlag(12) = 0;
    // 405 is already a supplementary machine with a composition. The province renames it, but its
    // composition 0,3,1 starts with a fixed cost of 0 and so must not replace the old one.
    state.catalogue.ResourceName(405) = "旧机械";
    state.catalogue.ResourceDefined(405) = 405;
    state.catalogue.ResourceFlag(405) = -1;
    state.prices.MachineCompositionOf(405) = "405,9,3,1";
    state.catalogue.ResourceFlag(400) = -1;  // 400 free for the province
    // Queued in grid order: rows 4, 5 and 6 are refused one by one, and the closing message still
    // comes. A refused row does not stop the others.
    Expect("代号为[1500]的工料机，不符合本软件的要求；\r\n\r\n代号必须在1～999之间。");
    Expect("代号为 [1] 的工料机，为部颁概预算定额所有；\r\n\r\n不能采用本名称、单位和基价。");
    Expect("代号为[-3]的工料机，不符合本软件的要求；\r\n\r\n代号必须在1～999之间。");
    Expect("完成赋值，可以在本文件中采用该工料机。");
    w->Command6.UserClicked();
    EXPECT_EQ(state.catalogue.ResourceName(12), "河北材料");
    EXPECT_EQ(state.catalogue.ResourceFlag(12), -1);
    EXPECT_EQ(state.catalogue.ResourceName(405), "河北机械");
    EXPECT_EQ(state.prices.MachineCompositionOf(405), "405,9,3,1") << "a fixed cost of 0 is no composition";
    EXPECT_EQ(state.catalogue.ResourceName(400), "元机械");
    EXPECT_EQ(state.prices.MachineCompositionOf(400), "") << "only codes above 400 take a composition";
    EXPECT_EQ(state.catalogue.ResourceName(1), "人工");
    // Names were adopted but no composition, so the project is not marked as changed, unlike the
    // adoption of 981 in the first test.
    EXPECT_EQ(state.identity.ProjectModified, 0);
    // An entry no line equals lists nothing.
    w->Combo5.SetText("天津");
    // 天津 is no entry of the list and cannot be picked, so the text is set and the click handler
    // called directly.
    w->Combo5_Click();
    EXPECT_EQ(Column(w->VSFlexGrid8, 0), Lines{""});
}

// The four buttons fill one grid with different selections of codes: Command11 all, Command15
// standard, Command12 supplementary, Command13 vacant. Column 0 counts rows and column 2 holds the
// code, so the two differ as soon as a code is left out.
TEST_F(Catalogue, TheCodeViewsAndTheirEdits) {
    w->SSTab1.UserSelectedTab(norms::CodeViewTab);
    ui::Grid& g = w->VSFlexGrid11;
    w->Command11.UserClicked();
    // One heading row and 1000 codes.
    ASSERT_EQ(g.Rows(), 1001);
    EXPECT_EQ(g.Text(1, 1), "人工");
    EXPECT_EQ(g.Text(1, 5), "");
    EXPECT_EQ(g.Text(2, 5), "-2") << "2 is vacant";
    EXPECT_EQ(g.Text(375, 5), "-2") << "375 is supplementary";
    EXPECT_EQ(g.Text(2, 0), "2");
    w->Command15.UserClicked();
    EXPECT_EQ(g.Text(1, 2), "1");
    // Code 2 is vacant, so the second standard row holds code 3 while its row number stays 2.
    EXPECT_EQ(g.Text(2, 2), "3");
    EXPECT_EQ(g.Text(2, 0), "2");
    EXPECT_EQ(g.Text(2, 5), "0");
    w->Command12.UserClicked();
    EXPECT_EQ(Column(g, 2), (Lines{"375", "376", "980", ""}));
    EXPECT_EQ(g.Text(1, 5), "-1");
    // A vacant code named in its view becomes supplementary and in use; the project file carries it.
    w->Command13.UserClicked();
    const int row = RowOfCode(g, 2, "2");
    ASSERT_EQ(row, 1);
    g.UserClickCell(row, 2);
    EXPECT_FALSE(g.UserStartEdit("x")) << "the code column is never edited";
    // Typing the name, unit and price writes straight into the catalogue; there is no separate
    // store button in this test.
    ASSERT_TRUE(Type(g, row, 1, "自定材料"));
    ASSERT_TRUE(Type(g, row, 3, "kg"));
    ASSERT_TRUE(Type(g, row, 4, "3.5"));
    EXPECT_EQ(state.catalogue.ResourceDefined(2), 2);
    EXPECT_EQ(state.catalogue.ResourceFlag(2), -1);
    EXPECT_EQ(state.catalogue.ResourceUsed(2), 2);
    EXPECT_EQ(state.catalogue.BasePrice(2), 3.5);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    w->Command12.UserClicked();
    EXPECT_EQ(Column(g, 2).front(), "2");
    // A standard code's name changes in the running catalogue only.
    w->Command15.UserClicked();
    ASSERT_TRUE(Type(g, 1, 1, "普工"));
    EXPECT_EQ(state.catalogue.ResourceName(1), "普工");
    EXPECT_EQ(state.catalogue.ResourceFlag(1), 0);
    EXPECT_EQ(state.catalogue.ResourceUsed(1), 0);
    const std::filesystem::path file = folder.Path() / "代号.ggy";
    core::Subbcwjsj(app, file);
    // Counted because the loop alone would also pass on a file without such a line. The renamed
    // standard code 1 and the book's own 375, 376 and 980 must add none.
    int carried = 0;
    for (const std::string& line : base::ReadTextLines(file)) {
        if (line.rfind("补充工料|", 0) != 0) continue;
        EXPECT_EQ(line.rfind("补充工料|2,自定材料,kg,3.5,", 0), 0u) << line;
        ++carried;
    }
    EXPECT_EQ(carried, 1);
}

// The caption names the language the next click gives, and it decides the direction of the swap.
// Both directions end with the same message.
TEST_F(Catalogue, ResourceNamesSwapBothWays) {
    w->SSTab1.UserSelectedTab(norms::NameTab);
    Expect("工料机的名称转换已完成，请关闭窗体。");
    w->Command16.UserClicked();
    EXPECT_EQ(w->Command16.Caption(), "中文工料");
    EXPECT_EQ(state.catalogue.ResourceName(265), "Diesel oil");
    EXPECT_EQ(state.catalogue.ResourceUnit(1), "man-day");
    EXPECT_EQ(state.catalogue.ResourceName(375), "SBS改性沥青防水卷材") << "englj.dpp does not list it";
    EXPECT_EQ(w->VSFlexGrid12.Text(1, 1), "Labour");
    EXPECT_EQ(w->VSFlexGrid12.Text(w->VSFlexGrid12.Rows() - 1, 1), "");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    Expect("工料机的名称转换已完成，请关闭窗体。");
    w->Command16.UserClicked();
    EXPECT_EQ(w->Command16.Caption(), "英文工料");
    EXPECT_EQ(state.catalogue.ResourceName(265), "柴油");
    // A window opened on English names offers Chinese; without englj.dpp only the caption flips.
    w->Command16.SetCaption("英文工料");
    std::filesystem::remove(Names("englj.dpp"));
    w->Command16.UserClicked();
    EXPECT_EQ(w->Command16.Caption(), "中文工料");
    EXPECT_EQ(state.catalogue.ResourceName(265), "柴油");
    // On opening, the caption follows the names in the catalogue: with an English name at code 1
    // the button offers Chinese.
    state.catalogue.ResourceName(1) = "Labour";
    EXPECT_EQ(Open().Command16.Caption(), "中文工料");
    // Two messages for the two swaps; the click without the table raised none.
    EXPECT_EQ(ui.Messages().size(), 2u);
}

// All or nothing: two valid lines stand before code 1101, so applying the table line by line would
// leave 1 and 265 in English.
TEST_F(Catalogue, ANameTableWithACodeOutsideTheCatalogueChangesNoName) {
    w->SSTab1.UserSelectedTab(norms::NameTab);
    base::WriteTextLines(Names("englj.dpp"), {"1,Labour,man-day", "265,Diesel oil,kg", "1101,Beyond,t"});
    Expect("在将工料机名称转换时出错，请再试试。");
    w->Command16.UserClicked();
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(state.catalogue.ResourceName(1), "人工");
    EXPECT_EQ(state.catalogue.ResourceName(265), "柴油");
    EXPECT_EQ(state.catalogue.ResourceUnit(265), "kg");
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

// Answers No, then Yes. Yes also closes the form, and w stays readable afterwards because the test
// asks it for Loaded().
TEST_F(Catalogue, 还原名称PutsTheStartUpNamesBackAndCloses) {
    state.catalogue.ResourceName(265) = "Diesel oil";
    state.catalogue.BasePrice(265) = 9;
    state.catalogue.ResourceName(375) = "SBS";
    Expect("将工料机名称和单位还原为原始状态,确定吗?", ui::MsgAnswer::No);
    w->Command21.UserClicked();
    EXPECT_TRUE(w->Loaded());
    EXPECT_EQ(state.catalogue.ResourceName(265), "Diesel oil");
    Expect("将工料机名称和单位还原为原始状态,确定吗?", ui::MsgAnswer::Yes);
    w->Command21.UserClicked();
    EXPECT_FALSE(w->Loaded());
    EXPECT_EQ(state.catalogue.ResourceName(265), "柴油");
    // The price comes back together with the name, although the question speaks of names and
    // units.
    EXPECT_EQ(state.catalogue.BasePrice(265), 4.9);
    EXPECT_EQ(state.catalogue.ResourceName(375), "SBS") << "supplementary resources stay";
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(Catalogue, BudgetNormNamesSwapOnTheirOwnBook) {
    // The first two rows share a norm number and differ in their library, so a swap by number
    // alone would change both. The third number is not in the name table, and the fourth row is no
    // norm at all.
    LayRows({{"", "  人工挖运普通土 第一个20m", "1001001", "m3", "1  人工土方", "预算"},
             {"", "  人工挖运普通土 第一个20m", "1001001", "m3", "1  人工土方", "概算"},
             {"", "  未列定额", "1009009", "m3", "1  人工土方", "预算"},
             {"", "路基工程", "", "km", "", ""}});
    Expect("预算定额的名称转换已完成，请关闭窗体。");
    w->Command17.UserClicked();
    EXPECT_EQ(w->Command17.Caption(), "中文预算");
    // The two leading spaces of a norm row's name survive the swap in both directions.
    EXPECT_EQ(sheet.Text(1, RowName), "  Manual haulage of ordinary soil first 20 m");
    EXPECT_EQ(sheet.Text(2, RowName), "  人工挖运普通土 第一个20m") << "a 概算 norm";
    EXPECT_EQ(sheet.Text(3, RowName), "  未列定额");
    EXPECT_EQ(sheet.Text(4, RowName), "路基工程");
    EXPECT_EQ(w->VSFlexGrid12.Text(0, 2), "预算定额名称");
    EXPECT_EQ(w->VSFlexGrid12.Text(3, 3), "1000");
    EXPECT_EQ(w->VSFlexGrid12.Text(1, 3), "") << "a heading has no quantity";
    Expect("预算定额的名称转换已完成，请关闭窗体。");
    w->Command17.UserClicked();
    EXPECT_EQ(sheet.Text(1, RowName), "  人工挖运普通土 第一个20m");
    EXPECT_EQ(w->Command17.Caption(), "英文预算");
}

TEST_F(Catalogue, FeeClassesSwapInTheStateThePopupAndTheNormRows) {
    // Class 13 is the user's own and has no counterpart in the name table. It has to stay as
    // typed, in the state and in the rows that use it.
    state.rates.FeeClassNames(13) = "13 自定义";
    LayRows({{"", "  定额", "1001001", "m3", "1  人工土方", "预算"},
             {"", "  定额", "1001002", "m3", "", "预算"},
             {"", "  定额", "1001002", "m3", "13 自定义", "预算"}});
    ui.ExpectMessage("");
    w->Command18.UserClicked();
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(w->Command18.Caption(), "中文取费");
    EXPECT_EQ(state.rates.FeeClassNames(1), "1  Manual earthwork");
    // The index of the popup entry is the number of the fee class, so the menu can be checked
    // against FeeClassNames.
    EXPECT_EQ(app.Main().Menu("fl", 10).Caption(), "10 Technically complex bridges");
    EXPECT_EQ(sheet.Text(1, FeeClassText), "1  Manual earthwork");
    EXPECT_EQ(sheet.Text(2, FeeClassText), "");
    EXPECT_EQ(sheet.Text(3, FeeClassText), "13 自定义");
    EXPECT_EQ(Open().Command18.Caption(), "中文取费");
    ui.ExpectMessage("");
    // Open() has just run again, so the click goes to the new form through editor.
    editor->Command18.UserClicked();
    EXPECT_EQ(state.rates.FeeClassNames(1), "1  人工土方");
    EXPECT_EQ(app.Main().Menu("fl", 1).Caption(), "1  人工土方");
}

TEST_F(Catalogue, BillItemsChaptersAndLumpSumsSwap) {
    // A chapter heading, the same lump sum twice, and a norm row with similar texts. The duplicate
    // shows that the swap does not stop at the first match.
    LayRows({{"第800章", "", "", "", "", ""},
             {"", "保险费", "", "总额", "", ""},
             {"", "保险费", "", "总额", "", ""},
             {"第800章 附", "保险费", "1001001", "总额", "", "预算"}});
    Expect("工程量清单的名称转换已完成，请关闭窗体。");
    w->Command19.UserClicked();
    EXPECT_EQ(w->Command19.Caption(), "中文清单");
    EXPECT_EQ(sheet.Text(1, Level1No), "Chapter 800");
    EXPECT_EQ(sheet.Text(2, RowName), "Insurance");
    EXPECT_EQ(sheet.Text(3, RowName), "Insurance");
    EXPECT_EQ(sheet.Text(2, RowUnit), "L.S.");
    EXPECT_EQ(sheet.Text(4, RowName), "保险费") << "norm rows keep their names";
    EXPECT_EQ(sheet.Text(4, RowUnit), "L.S.") << "but not their units";
    EXPECT_EQ(sheet.Text(4, Level1No), "第800章 附");
    EXPECT_EQ(w->VSFlexGrid12.ColWidth(1), 0);
    Expect("工程量清单的名称转换已完成，请关闭窗体。");
    w->Command19.UserClicked();
    EXPECT_EQ(sheet.Text(1, Level1No), "第800章");
    EXPECT_EQ(sheet.Text(2, RowName), "保险费");
    EXPECT_EQ(sheet.Text(2, RowUnit), "总额");
    EXPECT_EQ(w->Command19.Caption(), "英文清单");
    // Without the table nothing changes, the caption included.
    std::filesystem::remove(Names("engclqd.dpp"));
    // Unlike the resource names, where the caption flips even without a table, a missing bill
    // table leaves the caption alone as well.
    w->Command19.UserClicked();
    EXPECT_EQ(w->Command19.Caption(), "英文清单");
    EXPECT_EQ(sheet.Text(2, RowUnit), "总额");
}

}  // namespace
}  // namespace normstest
