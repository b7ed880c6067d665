// The fee program's bill-item picker on the shipped bill template, opened by 添加清单: the chapter
// the current row belongs to, the caption, the split of an item line, the search in up to three
// words, the collected lines written below the current row as numbered rows in their level's
// looks, and a missing template.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "apps/qffee/fee_rows.h"
#include "apps/qffee/frmgclqd.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "fee_app_fixture.h"
#include "ui/menu.h"
#include "support/temp_folder.h"

namespace frmgclqd_test {

namespace fs = std::filesystem;
using qffee::frmgclqd;

// The number ends at the first blank after any leading ones and the unit starts behind the last
// blank, so blanks in between stay in the name, as in 203-2. A line without a blank gives three
// empty parts, and one with a single blank gives the number alone.
TEST(FeeItemLineSplit, NumberNameAndUnitAtTheBlanks) {
    struct Case {
        const char* line;
        const char* number;
        const char* name;
        const char* unit;
    };
    // In 1 a bcd the two blanks stand at positions 2 and 4, counted from 1, so the unit gets 4 − 2
    // − 1 = 1 character, b. That limit is the length of the name: 保险费 has three characters and
    // leaves the two of 总额 whole.
    for (const Case& c : {Case{"101-1", "", "", ""}, Case{"101-1 保险费", "101-1", "", ""},
                          Case{"101-1 保险费 总额", "101-1", "保险费", "总额"},
                          Case{"1 a bcd", "1", "a", "b"},  // the unit cut to bk − b1 − 1 characters
                          Case{"  -a 挖土方 m3", "-a", "挖土方", "m3"},
                          Case{"203-2 改路、改河 改渠挖方 m3", "203-2", "改路、改河 改渠挖方", "m3"}}) {
        SCOPED_TRACE(c.line);
        const qffee::ItemLineParts parts = qffee::fjwjqd(c.line);
        EXPECT_EQ(parts.number, c.number);
        EXPECT_EQ(parts.name, c.name);
        EXPECT_EQ(parts.unit, c.unit);
    }
}

// Each test gets its own copy of the template under folder, so that one test can delete the file
// and another overwrite it while the shipped one stays as it was.
class FeeItemPicker : public qffee_test::FeeAppFixture {
protected:
    void SetUp() override {
        FeeAppFixture::SetUp();
        const fs::path shipped = qftest::BuiltProgramFolder() / "sjwjb" / "dhsjz" / "gnbfb3.dpp";
        fs::create_directories(folder / "sjwjb" / "dhsjz");
        fs::copy_file(shipped, folder / "sjwjb" / "dhsjz" / "gnbfb3.dpp");
    }

    // Opens the picker by the menu on the current row and runs script in it; a picker left open is
    // closed with 取消.
    bool WithPicker(const std::function<void(frmgclqd&)>& script) {
        bool shown = false;
        // The handler has to be in place before the menu click, because the script runs inside
        // that click while the picker is modal. A false result means that the script, and with it
        // its checks, did not run.
        ui.OnModal("frmgclqd", [&](ui::Form& form) {
            shown = true;
            auto& picker = static_cast<frmgclqd&>(form);
            script(picker);
            // The script may already have closed the picker by Command1 or Esc, so 取消 is pressed
            // only on one still loaded.
            if (form.Loaded()) picker.Command2.UserClicked();
        });
        main.muntjqd.UserClicked();
        return shown;
    }

    static std::vector<std::string> Lines(const ui::ListBox& list) {
        std::vector<std::string> lines;
        for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
        return lines;
    }
    // Collects the offered line that begins with start by a double-click.
    static void Collect(frmgclqd& picker, const std::string& start) {
        for (int i = 0; i < picker.List1.ListCount(); ++i) {
            // rfind at position 0 tests the beginning of the line alone, and the first match wins.
            // Callers end start with a blank, so that 101-1 cannot match a number such as 101-10.
            if (picker.List1.List(i).rfind(start, 0) != 0) continue;
            picker.List1.UserDblClickItem(i);
            return;
        }
        ADD_FAILURE() << "no offered line begins with " << start;
    }
    static void Search(frmgclqd& picker, const std::string& words) {
        picker.Text1.UserTyped(words);
        picker.Command3.UserClicked();
    }
    ui::Colour LevelColour(int level) const { return static_cast<ui::Colour>(std::stoul(state.LevelColors[level])); }
};

// 203 leads to 第200章 by its own number, while -a carries no chapter number and opens on 第100章, the
// chapter row above it. 903 also ends at 第100章 and does not leave the box empty.
TEST_F(FeeItemPicker, OpensOnTheChapterOfTheCurrentRow) {
    struct Case {
        int col;
        const char* number;
        const char* chapter;
        const char* caption;
        const char* firstLine;
    };
    for (const Case& c : {Case{2, "203", "第200章  路基", "国内招标文件分项项目范本  203 挖方", "202-1 清理与掘除 m2"},
                          Case{3, "-a", "第100章  总则", "国内招标文件分项项目范本  -a 挖方", "101-1 保险费 总额"},
                          Case{1, "第300章", "第300章  路面", "国内招标文件分项项目范本  第300章 挖方", nullptr},
                          Case{2, "903", "第100章  总则", "国内招标文件分项项目范本  903 挖方", "101-1 保险费 总额"}}) {
        SCOPED_TRACE(c.number);
        // A new sheet for each case drops the row the previous case inserted, so the typed row is
        // again row 3, right below 第100章.
        qffee::subxjwj(app);
        sheet.Select(2, 4);
        qffee::subchrh(app);
        sheet.SetText(3, c.col, c.number);
        sheet.SetText(3, 4, "挖方");
        sheet.Select(3, 4);
        ASSERT_TRUE(WithPicker([&](frmgclqd& picker) {
            EXPECT_EQ(picker.Caption(), c.caption);
            EXPECT_EQ(picker.Combo1.Text(), c.chapter);
            EXPECT_EQ(picker.Combo1.ListCount(), 7);
            EXPECT_FALSE(picker.List3.Visible());
            EXPECT_FALSE(picker.Command1.Enabled());
            EXPECT_EQ(picker.Text1.Text(), "");
            const std::vector<std::string> lines = Lines(picker.List1);
            ASSERT_FALSE(lines.empty());
            if (c.firstLine != nullptr) {
                EXPECT_EQ(lines.front(), c.firstLine);
            }
            for (const std::string& line : lines) EXPECT_NE(line.rfind("第", 0), 0u) << line;
        }));
    }
    // A chapter row: its 章号 in the caption; choosing another chapter lists that one.
    qffee::subxjwj(app);
    sheet.Select(4, 4);  // 第300章 with its name
    ASSERT_TRUE(WithPicker([&](frmgclqd& picker) {
        EXPECT_EQ(picker.Caption(), "国内招标文件分项项目范本  第300章 路面");
        picker.Combo1.UserSelected(1);
        EXPECT_EQ(picker.List1.ListCount(), 38);
        EXPECT_EQ(picker.List1.List(37), "-b C20片石混凝土挡土墙 m3");
    }));
}

// Each search starts afresh and not from the lines the last one left: the list grows from one line
// to three between the first two searches. A word that matches nothing is passed over, so 路基 XYZ
// gives what 路基 alone finds.
TEST_F(FeeItemPicker, SearchNarrowsButNeverEmptiesTheList) {
    sheet.Select(3, 4);
    ASSERT_TRUE(WithPicker([&](frmgclqd& picker) {
        Search(picker, "路基 挖方");
        EXPECT_EQ(Lines(picker.List1), (std::vector<std::string>{"203-1 路基挖方 m3"}));
        Search(picker, "路基 XYZ");
        EXPECT_EQ(Lines(picker.List1), (std::vector<std::string>{"203-1 路基挖方 m3", "204-1 路基填筑(包括填前压实) m3",
                                                                 "206-1 路基整修 km"}));
        Search(picker, "XYZ");  // nothing found: the list stays, no message
        EXPECT_EQ(picker.List1.ListCount(), 3);
        EXPECT_TRUE(ui.Messages().empty());
        Search(picker, "路基  整修");  // two blanks: an empty second word, the third narrows
        EXPECT_EQ(Lines(picker.List1), (std::vector<std::string>{"206-1 路基整修 km"}));
    }));
}

// The sheet grows from 10 rows to 13, one for each collected line, and 第200章 moves from row 3 to
// row 6. Column 0 counts from below the two head rows, so row 6 shows 5.
TEST_F(FeeItemPicker, CollectedLinesBecomeNumberedRowsBelowTheCurrentRow) {
    // 第100章 (row 2) and 第200章 (row 3) both named: three new rows between them, in order.
    sheet.Select(2, 4);
    ASSERT_TRUE(WithPicker([&](frmgclqd& picker) {
        Collect(picker, "101-1 ");
        Collect(picker, "-a ");
        Collect(picker, "102-1 ");
        EXPECT_TRUE(picker.Command1.Enabled());
        EXPECT_EQ(picker.Text1.Text(), "102-1 竣工文件 总额");
        // List2 holds the collected lines in order, counted from 0, so index 2 is 102-1. A removed
        // line can be collected again.
        picker.List2.UserDblClickItem(2);  // removed again
        Collect(picker, "102-1 ");
        picker.Command1.UserClicked();
        EXPECT_FALSE(picker.Loaded());
    }));
    EXPECT_EQ(sheet.Rows(), 13);
    EXPECT_EQ(sheet.Text(3, 2), "101-1");
    EXPECT_EQ(sheet.Text(3, 4), "保险费");
    EXPECT_EQ(sheet.Text(3, 5), "总额");
    EXPECT_EQ(sheet.CellForeColor(3, 1), LevelColour(qffee::SectionLevel));
    EXPECT_EQ(sheet.CellForeColor(3, 40), LevelColour(qffee::SectionLevel));
    // A number that begins with - goes into column 3 and leaves column 2 empty, and the row takes
    // the colour and alignment of a subsection.
    EXPECT_EQ(sheet.Text(4, 2), "");
    EXPECT_EQ(sheet.Text(4, 3), "-a");
    EXPECT_EQ(sheet.Text(4, 4), "按合同条款规定，提供建筑工程一切险");
    EXPECT_EQ(sheet.Text(4, 5), "总额");
    EXPECT_EQ(sheet.CellForeColor(4, 4), LevelColour(qffee::SubSectionLevel));
    EXPECT_EQ(sheet.CellAlignment(4, 4), static_cast<ui::Alignment>(state.LevelAlignments[qffee::SubSectionLevel]));
    EXPECT_EQ(sheet.Text(5, 2), "102-1");
    EXPECT_EQ(sheet.Text(6, 1), "第200章");
    EXPECT_EQ(sheet.Text(6, 0), "5");
    EXPECT_EQ(sheet.Row(), 5);
    EXPECT_EQ(state.FeeSheetModified, 1);
}

// The first line fills empty row 3, yet 第200章 still moves from row 4 to row 6, so two rows are
// inserted for two lines. One takes 102-1 as row 4, the other stays empty as row 5.
TEST_F(FeeItemPicker, OnAnEmptyRowTheFirstLineFillsItAndAnEmptyRowStaysAboveTheNamedOne) {
    sheet.Select(2, 4);
    qffee::subchrh(app);  // row 3 empty, 第200章 in row 4
    sheet.Select(3, 4);
    ASSERT_TRUE(WithPicker([&](frmgclqd& picker) {
        Collect(picker, "101-1 ");
        Collect(picker, "102-1 ");
        picker.Command1.UserClicked();
    }));
    EXPECT_EQ(sheet.Text(3, 4), "保险费");
    EXPECT_EQ(sheet.Text(4, 4), "竣工文件");
    EXPECT_EQ(sheet.Text(5, 4), "");
    EXPECT_EQ(sheet.Text(6, 1), "第200章");
}

TEST_F(FeeItemPicker, CancelAndEscWriteNothing) {
    sheet.Select(2, 4);
    // With Esc the script closes the picker itself; without it WithPicker presses 取消. Both passes
    // share one sheet, so the checks after the loop would show a row left by either.
    for (bool esc : {true, false}) {
        ASSERT_TRUE(WithPicker([&](frmgclqd& picker) {
            Collect(picker, "101-1 ");
            if (esc) {
                int key = ui::key::Escape;
                picker.List1.UserKeyPress(key);
                EXPECT_FALSE(picker.Loaded());
            }
        }));
    }
    EXPECT_EQ(sheet.Rows(), 10);
    EXPECT_EQ(state.FeeSheetModified, 0);
}

// Opening gives two messages, the missing file and then the failed loading; the search reads the
// file again and gives the missing file and then its own message, four in all. The chapter box
// keeps its seven entries, so they do not depend on the template.
TEST_F(FeeItemPicker, AMissingTemplateIsReportedAtOpeningAndAtEverySearch) {
    fs::remove(folder / "sjwjb" / "dhsjz" / "gnbfb3.dpp");
    const std::string missing =
        "文件：" + base::NativePath(folder / "sjwjb" / "dhsjz" / "gnbfb3.dpp") + "  不存在，请重新安装本软件。";
    ui.ExpectExactMessage(missing);
    ui.ExpectExactMessage("在加载工程量清单项目时出错\r\n请先试试其他按钮");
    sheet.Select(3, 4);
    ASSERT_TRUE(WithPicker([&](frmgclqd& picker) {
        EXPECT_EQ(picker.List1.ListCount(), 0);
        EXPECT_EQ(picker.Combo1.ListCount(), 7);
        ui.ExpectExactMessage(missing);
        ui.ExpectExactMessage("没有查到关于本信息的任何数据，请换数据试试。");
        Search(picker, "路基");
    }));
    ASSERT_EQ(ui.Messages().size(), 4u);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(ui.Messages()[1].title, "问题提示");
}

// The template is taken up to 2000 lines, as the main program's picker takes it: a longer one
// fails the opening (the fee program's picker used to take any length).
TEST_F(FeeItemPicker, ATemplateOfMoreThan2000LinesFailsTheOpening) {
    const fs::path file = folder / "sjwjb" / "dhsjz" / "gnbfb3.dpp";
    const std::vector<std::string> shipped = base::ReadTextLines(file);
    // The two totals sit on either side of the limit: 2000 lines still load, while 2001 leave the
    // item list empty and bring one message. The chapter box is filled in both passes.
    for (const std::size_t total : {std::size_t{2000}, std::size_t{2001}}) {
        SCOPED_TRACE(total);
        {
            // The inner braces close the stream before the file is read back; otherwise buffered
            // lines could be missing from the count.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            std::vector<std::string> lines = shipped;
            lines.resize(total, "x");
            for (const std::string& line : lines) out << base::EncodeCp936(line) << "\r\n";
        }
        ASSERT_EQ(base::ReadTextLines(file).size(), total);
        if (total > 2000) ui.ExpectExactMessage("在加载工程量清单项目时出错\r\n请先试试其他按钮");
        sheet.Select(3, 4);
        ASSERT_TRUE(WithPicker([&](frmgclqd& picker) {
            EXPECT_EQ(picker.Combo1.ListCount(), 7);
            EXPECT_EQ(picker.List1.ListCount() == 0, total > 2000);
        }));
        EXPECT_EQ(ui.Messages().size(), total > 2000 ? 1u : 0u);
        ui.ClearMessages();
    }
}

}  // namespace frmgclqd_test
