// The file properties as the estimator works them: opened by 属性 on the file menu, a cell of the
// property table clicked and typed into, 确定; the sheet's period columns reshaped to the count, the
// amounts rewritten in the chosen format, the names and slots stored, and what the fee file keeps
// of them read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "apps/qffee/fee_file.h"
#include "apps/qffee/fee_periods.h"
#include "apps/qffee/fee_rows.h"
#include "apps/qffee/frmwjsx.h"
#include "fee_app_fixture.h"
#include "ui/menu.h"

namespace frmwjsx_test {

namespace fs = std::filesystem;

using qffee::frmwjsx;

constexpr int kItemRow = 3;  // a section below the chapter 第100章

class FileProperties : public qffee_test::FeeAppFixture {
protected:
    // A new sheet with one section: price 1.23456 and quantities 2, 1 and 4 in periods 1, 5 and 15.
    void SheetWithOneSection() {
        qffee::subxjwj(app);
        sheet.Select(2, 4);
        qffee::subchrh(app);
        Type(kItemRow, 2, "101-1");
        Type(kItemRow, 4, "保险费");
        Type(kItemRow, 6, "1.23456");
        Type(kItemRow, 9, "2");
        Type(kItemRow, 17, "1");
        Type(kItemRow, 37, "4");
        state.FeeSheetModified = 0;
    }

    // Opens the dialog by the menu and runs script in it; a dialog the script leaves open is
    // closed by its close box afterwards. False when the dialog never showed.
    bool WithDialog(const std::function<void(frmwjsx&)>& script) {
        bool shown = false;
        ui.OnModal("frmwjsx", [&](ui::Form& form) {
            shown = true;
            script(static_cast<frmwjsx&>(form));
            if (form.Loaded()) form.UserClose();
        });
        main.mnuFileProperties.UserClicked();
        return shown;
    }

    // A click on the cell, the text typed and Enter.
    static void TypeInto(ui::Grid& grid, int row, int col, const std::string& text) {
        grid.UserClickCell(row, col);
        ASSERT_TRUE(grid.UserStartEdit(text));
        ASSERT_TRUE(grid.UserCommitEdit());
    }

    // Enter on the property table, as a user confirms with the keyboard.
    static void PressEnter(frmwjsx& d) {
        int key = ui::key::Return;
        d.VSFlexGrid1.UserKeyPress(key);
    }

    std::vector<std::string> Heads(int row) const {
        std::vector<std::string> heads;
        for (int c = qffee::FirstPeriodColumn; c < sheet.Cols(); ++c) heads.push_back(sheet.Text(row, c));
        return heads;
    }
};

TEST_F(FileProperties, NewSheetOpensWithTheSheetsCountTheDefaultFormatAndTheDefaultNames) {
    ASSERT_TRUE(WithDialog([&](frmwjsx& d) {
        EXPECT_EQ(d.Caption(), "文件属性");
        EXPECT_EQ(d.SSTab1.TabCaption(0), "属性");
        EXPECT_EQ(d.SSTab1.TabCaption(1), "各期名称");
        ASSERT_EQ(d.VSFlexGrid1.Rows(), 18);
        EXPECT_EQ(d.VSFlexGrid1.Text(0, 0), "项  目  名  称");
        EXPECT_EQ(d.VSFlexGrid1.Text(4, 0), "合同段长度(Km)");
        EXPECT_EQ(d.VSFlexGrid1.Text(9, 0), "承    包    人");
        EXPECT_EQ(d.VSFlexGrid1.Text(16, 0), "金  额  位  数");
        EXPECT_EQ(d.VSFlexGrid1.Text(17, 0), "");
        EXPECT_EQ(d.VSFlexGrid1.Text(15, 1), "15期");
        EXPECT_EQ(d.VSFlexGrid1.Text(16, 1), "2位");
        for (int r : {0, 1, 10, 14, 17}) EXPECT_EQ(d.VSFlexGrid1.Text(r, 1), "") << r;
        ASSERT_EQ(d.VSFlexGrid2.Rows(), 16);
        EXPECT_EQ(d.VSFlexGrid2.Text(0, 0), "期号");
        EXPECT_EQ(d.VSFlexGrid2.Text(0, 1), "各 期 名 称");
        EXPECT_EQ(d.VSFlexGrid2.Text(1, 1), "第1期");
        EXPECT_EQ(d.VSFlexGrid2.Text(15, 0), "15");
        EXPECT_EQ(d.VSFlexGrid2.Text(15, 1), "第15期");
        // The two rows with lists take typed text as well.
        d.VSFlexGrid1.UserClickCell(15, 1);
        EXPECT_EQ(ui::Grid::ComboItems(d.VSFlexGrid1.ComboList()).size(), 20u);
        EXPECT_TRUE(ui::Grid::ComboIsEditable(d.VSFlexGrid1.ComboList()));
        d.VSFlexGrid1.UserClickCell(16, 1);
        EXPECT_EQ(ui::Grid::ComboItems(d.VSFlexGrid1.ComboList()),
                  (std::vector<std::string>{"0位", "1位", "2位", "3位", "4位", "任意位"}));
        d.VSFlexGrid1.UserClickCell(3, 1);
        EXPECT_EQ(d.VSFlexGrid1.ComboList(), "");
    }));
}

TEST_F(FileProperties, ConfirmReshapesTheSheetAndRewritesTheAmounts) {
    struct Case {
        const char* name;
        std::string count, format;
        int cols;
        double decimals;
        const char* periodOneAmount;  // row kItemRow
        const char* totalAmount;
        const char* totalQuantity;
        int names;
    };
    const Case cases[] = {
        {"3位", "15期", "3位", 41, 1000, "2.469", "8.642", "7.000", 15},
        {"任意位", "15期", "任意位", 41, 8, "2.46912", "8.64192", "7.000", 15},
        {"5位 typed", "15期", "5位", 41, 100, "2.47", "8.64", "7.000", 15},
        {"5期", "5期", "2位", 21, 100, "2.47", "3.70", "3.000", 5},
        {"25 typed", "25", "2位", 61, 100, "2.47", "8.64", "7.000", 25},
        {"44期", "44期", "2位", 99, 100, "2.47", "8.64", "7.000", 44},
        // A fraction of a period rounds to the nearest count, a half to the even one: every period
        // keeps its quantity and its amount column.
        {"3.5期", "3.5期", "2位", 19, 100, "2.47", "2.47", "2.000", 4},
        {"2.5期", "2.5期", "2位", 15, 100, "2.47", "2.47", "2.000", 2},
        {"5.4 typed", "5.4", "2位", 21, 100, "2.47", "3.70", "3.000", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetWithOneSection();
        ASSERT_TRUE(WithDialog([&](frmwjsx& d) {
            TypeInto(d.VSFlexGrid1, 15, 1, c.count);
            TypeInto(d.VSFlexGrid1, 16, 1, c.format);
            EXPECT_EQ(d.VSFlexGrid2.Rows(), c.names + 1);
            PressEnter(d);
            EXPECT_FALSE(d.Loaded());
        }));
        ASSERT_EQ(sheet.Cols(), c.cols);
        EXPECT_EQ(state.AmountDecimals, c.decimals);
        EXPECT_EQ(state.FeeFileProperties[16], c.count);
        EXPECT_EQ(state.FeeFileProperties[17], c.format);
        EXPECT_EQ(sheet.Text(kItemRow, 10), c.periodOneAmount);
        EXPECT_EQ(sheet.Text(kItemRow, c.cols - 1), c.totalAmount);
        EXPECT_EQ(sheet.Text(kItemRow, c.cols - 2), c.totalQuantity);
        EXPECT_EQ(sheet.Text(sheet.Rows() - 1, c.cols - 1), c.totalAmount);  // the grand total
        EXPECT_EQ(sheet.Text(0, c.cols - 2), "合计");
        EXPECT_EQ(sheet.Text(1, c.cols - 1), "金额");
        if (c.names <= 15) {  // the last period whole, under the name the dialog gave it
            EXPECT_EQ(sheet.Text(0, c.cols - 4), "第" + std::to_string(c.names) + "期");
            EXPECT_EQ(sheet.Text(0, c.cols - 3), "第" + std::to_string(c.names) + "期");
        }
        EXPECT_EQ(sheet.Text(1, c.cols - 4), "数量");
        EXPECT_EQ(sheet.Text(1, c.cols - 3), "金额");
        EXPECT_EQ(sheet.ColAlignment(c.cols - 1), ui::AlignCenterCenter);
        EXPECT_EQ(state.FeeSheetModified, 1);
        int commas = 0;
        for (char ch : state.PeriodNames) commas += ch == ',';
        EXPECT_EQ(commas, c.names - 1);
    }
}

TEST_F(FileProperties, AddedPeriodsStartEmptyAndKeepTheTotals) {
    SheetWithOneSection();
    ASSERT_TRUE(WithDialog([&](frmwjsx& d) {
        TypeInto(d.VSFlexGrid1, 15, 1, "5期");
        PressEnter(d);
    }));
    ASSERT_EQ(sheet.Cols(), 21);
    EXPECT_EQ(state.PeriodNames, "第1期,第2期,第3期,第4期,第5期");
    ASSERT_TRUE(WithDialog([&](frmwjsx& d) {
        EXPECT_EQ(d.VSFlexGrid1.Text(15, 1), "5期");
        TypeInto(d.VSFlexGrid1, 15, 1, "7期");
        ASSERT_EQ(d.VSFlexGrid2.Rows(), 8);
        EXPECT_EQ(d.VSFlexGrid2.Text(7, 0), "7");
        EXPECT_EQ(d.VSFlexGrid2.Text(7, 1), "");
        TypeInto(d.VSFlexGrid2, 6, 1, "甲,乙｜丙|丁");
        d.Command1.UserClicked();
    }));
    ASSERT_EQ(sheet.Cols(), 25);
    EXPECT_EQ(Heads(0), (std::vector<std::string>{"第1期", "第1期", "第2期", "第2期", "第3期", "第3期", "第4期", "第4期",
                                                  "第5期", "第5期", "甲、乙｜丙｜丁", "甲、乙｜丙｜丁", "", "", "合计", "合计"}));
    EXPECT_EQ(state.PeriodNames, "第1期,第2期,第3期,第4期,第5期,甲、乙｜丙｜丁,");
    for (int c = 19; c <= 22; ++c) EXPECT_EQ(sheet.Text(kItemRow, c), "") << c;  // the old totals' pair too
    EXPECT_EQ(sheet.Text(kItemRow, 17), "1");
    EXPECT_EQ(sheet.Text(kItemRow, 24), "3.70");
    EXPECT_EQ(sheet.Text(kItemRow, 23), "3.000");
}

TEST_F(FileProperties, RefusedCountsWriteNothingAndKeepTheDialogOpen) {
    struct Case {
        std::string count;
        const char* message;
    };
    for (const Case& c : {Case{"0期", "请输入正确的总共期数。"}, Case{"abc", "请输入正确的总共期数。"},
                          Case{"45期", "期数不能超过44期。"}, Case{"44.3", "期数不能超过44期。"}}) {
        SCOPED_TRACE(c.count);
        SheetWithOneSection();
        state.FeeFileProperties[1] = "旧名称";
        ui.ExpectExactMessage(c.message);
        ASSERT_TRUE(WithDialog([&](frmwjsx& d) {
            TypeInto(d.VSFlexGrid1, 0, 1, "新名称");
            TypeInto(d.VSFlexGrid1, 16, 1, "3位");
            TypeInto(d.VSFlexGrid1, 15, 1, c.count);
            d.Command1.UserClicked();
            EXPECT_TRUE(d.Loaded());
        }));
        EXPECT_EQ(sheet.Cols(), 41);
        EXPECT_EQ(state.FeeFileProperties[1], "旧名称");
        EXPECT_EQ(state.FeeFileProperties[17], "");
        EXPECT_EQ(state.AmountDecimals, 100);
        EXPECT_EQ(state.FeeSheetModified, 0);
        ui.VerifyAndClear();
    }
}

TEST_F(FileProperties, EscAndTheCloseBoxChangeNothing) {
    SheetWithOneSection();
    for (bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "close box");
        ASSERT_TRUE(WithDialog([&](frmwjsx& d) {
            TypeInto(d.VSFlexGrid1, 15, 1, "5期");
            TypeInto(d.VSFlexGrid1, 2, 1, "K段");
            if (esc) {
                int key = ui::key::Escape;
                d.VSFlexGrid1.UserKeyPress(key);
                EXPECT_FALSE(d.Loaded());
            }
        }));
        EXPECT_EQ(sheet.Cols(), 41);
        EXPECT_EQ(state.FeeFileProperties[3], "");
        EXPECT_EQ(state.FeeSheetModified, 0);
    }
}

TEST_F(FileProperties, SlotsNamesAndFormatComeBackFromTheFile) {
    SheetWithOneSection();
    state.FeeFileProperties[19] = "十九";
    state.FeeFileProperties[20] = "二十";
    ASSERT_TRUE(WithDialog([&](frmwjsx& d) {
        TypeInto(d.VSFlexGrid1, 1, 1, "A3|B");
        TypeInto(d.VSFlexGrid1, 10, 1, "张三");
        TypeInto(d.VSFlexGrid1, 17, 1, "第十八格");
        TypeInto(d.VSFlexGrid1, 15, 1, "3期");
        TypeInto(d.VSFlexGrid1, 16, 1, "4位");
        TypeInto(d.VSFlexGrid2, 2, 1, " 二期 ");
        d.Command1.UserClicked();
    }));
    EXPECT_EQ(state.FeeFileProperties[2], "A3｜B");
    EXPECT_EQ(state.FeeFileProperties[18], "第十八格");
    EXPECT_EQ(state.FeeFileProperties[19], "十九");
    EXPECT_EQ(state.FeeFileProperties[20], "二十");
    EXPECT_EQ(state.PeriodNames, "第1期,二期,第3期");
    const std::string path = PathText(folder / "项目文件夹" / "属性.qfe");
    state.FeeFilePath = path;
    ASSERT_TRUE(qffee::subbcwj(app));
    qffee::subxjwj(app);
    ASSERT_EQ(state.FeeFileProperties[11], "");
    state.FeeFilePath = path;
    qffee::subdkwj(app);
    EXPECT_EQ(state.FeeFileProperties[2], "A3｜B");
    EXPECT_EQ(state.FeeFileProperties[11], "张三");
    EXPECT_EQ(state.FeeFileProperties[16], "3期");
    EXPECT_EQ(state.FeeFileProperties[18], "第十八格");
    EXPECT_EQ(state.FeeFileProperties[19], "十九");  // slot 20 is written, never read
    EXPECT_EQ(state.PeriodNames, "第1期,二期,第3期");
    EXPECT_EQ(state.AmountDecimals, 10000);
    EXPECT_EQ(sheet.Cols(), 17);
    EXPECT_EQ(sheet.Text(0, 11), "二期");
    ASSERT_TRUE(WithDialog([&](frmwjsx& d) {
        EXPECT_EQ(d.VSFlexGrid1.Text(16, 1), "4位");
        EXPECT_EQ(d.VSFlexGrid2.Text(2, 1), "二期");
    }));
}

TEST_F(FileProperties, TheSheetsHeadsTheNameTableAndAnAddedPeriodReadTheNamesAlike) {
    // The names a file keeps, its periods, and the titles by hand: period n's is the list's nth
    // name trimmed, an empty one past the list's last name, 第n期 for every period of a file
    // without names. A file may hold more periods than the dialog's 44 and more than the list's
    // fifty names.
    std::string fiftyNames;
    for (int n = 1; n <= 50; ++n) fiftyNames += (n > 1 ? "," : "") + ("名" + std::to_string(n));
    const struct {
        const char* name;
        std::string names;
        int periods;
        std::vector<std::pair<int, std::string>> titles;
    } cases[] = {
        {"no names", "", 3, {{1, "第1期"}, {2, "第2期"}, {3, "第3期"}}},
        {"names trimmed, one left empty, fewer than the periods", " 一期 ,,三期，四期 ", 6,
         {{1, "一期"}, {2, ""}, {3, "三期"}, {4, "四期"}, {5, ""}, {6, ""}}},
        {"sixty periods without names", "", 60, {{1, "第1期"}, {50, "第50期"}, {51, "第51期"}, {60, "第60期"}}},
        {"sixty periods, fifty names", fiftyNames, 60, {{1, "名1"}, {49, "名49"}, {50, "名50"}, {51, ""}, {60, ""}}},
        {"sixty periods, one name", "甲", 60, {{1, "甲"}, {2, ""}, {51, ""}, {60, ""}}},
    };
    int opened = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int cols = 2 * c.periods + 11;
        const fs::path file = WriteFile("期名" + std::to_string(++opened) + ".qfe",
                                        {"[AA99000]|文件头|  ", "[AA99010]|表格数据|2|" + std::to_string(cols - 1),
                                         "[AA99020]|文件属性|" + c.names, std::string(19, '|'), "[AA99030]|单元格设置",
                                         "[AA99040]|单元格其他"});
        ui.QueueOpenFile(file);
        main.mnuFileOpen.UserClicked();
        EXPECT_TRUE(ui.Messages().empty());
        ASSERT_EQ(sheet.Cols(), cols);
        for (const auto& [period, title] : c.titles) {
            const int q = qffee::FirstPeriodColumn + 2 * (period - 1);
            EXPECT_EQ(sheet.Text(0, q), title) << "period " << period;
            EXPECT_EQ(sheet.Text(0, q + 1), title) << "period " << period;
        }
        ASSERT_TRUE(WithDialog([&](frmwjsx& d) {
            ASSERT_EQ(d.VSFlexGrid2.Rows(), c.periods + 1);
            for (const auto& [period, title] : c.titles) EXPECT_EQ(d.VSFlexGrid2.Text(period, 1), title) << "period " << period;
        }));
        // 增加期数 takes a sheet of fewer columns only; the names it keeps before the period it
        // adds are the titles shown, every period listed.
        if (cols >= qffee::kMaxPeriodColumns) continue;
        ASSERT_EQ(static_cast<int>(c.titles.size()), c.periods);
        std::string kept;
        for (const auto& [period, title] : c.titles) kept += title + ",";
        ui.QueueInput("新");
        main.munzjqs.UserClicked();
        EXPECT_EQ(state.PeriodNames, kept + "新");
        state.FeeSheetModified = 0;  // the next file opens without the question to save this one
    }
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace frmwjsx_test
