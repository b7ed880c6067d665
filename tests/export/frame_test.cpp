// The export frame: the copy, the title, the borders, the header lines and the footers on table 01;
// the file, the desktop and the failure message of a press.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/paths.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "export_fixture.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/temp_folder.h"
#include "ui/ui_services.h"

namespace xtest {
namespace {

using ui::HAlign;
using ui::VAlign;

// Shared base for the tests of this file. It inherits the constructors of ExportFixture so that a
// derived fixture can hand over a workbook writer, while a plain Frame01 is built without
// arguments.
class Frame01 : public ExportFixture {
protected:
    using ExportFixture::ExportFixture;

    // Table 01 as its builder leaves it: a head row and five lines of ten columns.
    void Table01() {
        // Grid row r lands on sheet row r + 4 and grid column c on sheet column c + 1, because the
        // title and two header lines come first. The six rows therefore fill rows 4 to 9, and the
        // last cell (5, 9) becomes J9. The expected addresses in the tests depend on this size.
        Grid(1, 6, 10, [](int r, int c) -> std::string {
            static const char* head[10] = {"项", "目", "节", "工程或费用名称", "单位", "数量", "预算金额（元）",
                                           "技术经济指标", "各项费用比例（%）", "备注"};
            if (r == 0) return head[c];
            // Every body row repeats this line, whose values each exercise a rule of the copy:
            // leading blanks that must survive, numbers with one and two decimals, and a text
            // starting with an equals sign.
            static const char* line[10] = {"一", "", "", "  临时工程", "公路公里", "3.2", "22433.03", "7010.32", "0.46",
                                           "=HYPERLINK(\"x\")"};
            return line[c];
        });
    }
};

TEST_F(Frame01, CopyTitleBordersWidthsAlignmentsAndFonts) {
    Table01();
    const ui::Worksheet& ws = Build();
    EXPECT_EQ(ws.Name(), "Sheet1");
    struct Cell {
        const char* address;
        const char* value;
    };
    // The part after the bar is the number format, which follows the decimals of the grid text:
    // 3.2 gives 0.0, and 0.46 gives 0.00. The text in J5 has to arrive character for character.
    for (const Cell& c : {Cell{"A1", "总概（预）算表"}, Cell{"D4", "工程或费用名称"}, Cell{"A5", "一"},
                          Cell{"D5", "  临时工程"}, Cell{"F5", "#3.2|0.0"}, Cell{"G5", "#22433|0.00"},
                          Cell{"I5", "#0.46|0.00"}, Cell{"J5", "=HYPERLINK(\"x\")"}, Cell{"J3", "01表"},
                          Cell{"A2", "建设项目名称：青枫至白石公路"}, Cell{"A3", "编制范围：K0+000～K12+500"},
                          Cell{"B5", ""}}) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(Value(ws, c.address), c.value);
    }
    EXPECT_EQ(Merges(ws), "A1:J1 A2:D2 A3:D3");
    // Borders from row 4 to the last copied cell.
    EXPECT_TRUE(Thin(ws, "A4"));
    // J9 is the corner of the table. J10 and K9 lie one step outside it, so a border range that is
    // one row or column too large fails here.
    EXPECT_TRUE(Thin(ws, "J9"));
    EXPECT_FALSE(Thin(ws, "J10"));
    EXPECT_FALSE(Thin(ws, "K9"));
    EXPECT_FALSE(Thin(ws, "A3"));
    const double widths[10] = {5.5, 5, 5, 29.75, 8, 12, 12, 12, 12, 12};
    for (int c = 1; c <= 10; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Width(ws, c), widths[c - 1]);
    }
    struct Align {
        const char* address;
        HAlign horizontal;
        VAlign vertical;
    };
    // D200 lies far below the last table row, 9, so the alignment has to be set for the column and
    // not just for the copied cells.
    for (const Align& a : {Align{"A1", HAlign::Centre, VAlign::Centre}, Align{"D4", HAlign::Centre, VAlign::Centre},
                           Align{"D5", HAlign::Left, VAlign::Centre}, Align{"G5", HAlign::Right, VAlign::Centre},
                           Align{"J5", HAlign::Left, VAlign::Centre}, Align{"E5", HAlign::Centre, VAlign::Centre},
                           Align{"A2", HAlign::Left, VAlign::Centre}, Align{"A3", HAlign::Left, VAlign::Centre},
                           Align{"D200", HAlign::Left, VAlign::Centre}}) {
        SCOPED_TRACE(a.address);
        EXPECT_EQ(Style(ws, a.address).horizontal, a.horizontal);
        EXPECT_EQ(Style(ws, a.address).vertical, a.vertical);
    }
    EXPECT_EQ(Style(ws, "A1").fontName, "黑体");
    EXPECT_TRUE(Style(ws, "A1").bold);
    EXPECT_EQ(Style(ws, "A1").fontSize, 20);
    EXPECT_EQ(Style(ws, "A2").fontSize, 9);
    // With 6 grid rows the small type ends at row 6 + 5 = 11, two rows below the table; row 12 has
    // no size set, which reads as 0.
    EXPECT_EQ(Style(ws, "J11").fontSize, 9);  // rows 2 to Rows + 5
    EXPECT_EQ(Style(ws, "J12").fontSize, 0);
    EXPECT_TRUE(Style(ws, "A4").wrap);
    EXPECT_FALSE(Style(ws, "A5").wrap);
    const ui::WorksheetPageSetup& page = ws.PageSetup();
    EXPECT_EQ(page.orientation, ui::Orientation::Landscape);
    EXPECT_EQ(page.paperSize, 9);
    // The title, the two header lines and the head row of the table repeat on each printed page.
    EXPECT_EQ(page.printTitleRows, (std::pair{1, 4}));
    EXPECT_EQ(page.headerMargin, 0);
    EXPECT_EQ(page.footerMargin, 20);
    EXPECT_EQ(page.topMargin, 60);
    EXPECT_EQ(page.bottomMargin, 40);
    EXPECT_FALSE(page.leftMargin.has_value());
    EXPECT_TRUE(page.centerHorizontally);

    // A second build with changed settings: the bold flag must be taken from the setup, and the
    // blanks around the font name must be trimmed.
    window.setup.titleBold = false;
    window.setup.titleFont = "  宋体 ";
    const ui::Worksheet& regular = Build();
    EXPECT_FALSE(Style(regular, "A1").bold);
    EXPECT_EQ(Style(regular, "A1").fontName, "宋体");
}

TEST_F(Frame01, FootersByTheFooterBoxAndTheDateOption) {
    Table01();
    struct Case {
        const char* option;
        const char* compileDate;
        const char* right;
    };
    // The way a date is written tells its source: the current date has no leading zeros
    // (2024-5-6), while the compile date keeps its typed form (2024-05-06). The date option cuts a
    // typed time off, and the date-time option adds none where none was typed. A blank compile
    // date drops the label too, and an unknown option prints no date.
    const Case cases[] = {
        {"打印当前日期", "2024-05-06 10:00", "&10日期：2024-5-6"},
        {"打印当前日期", "2024-05-06", "&10日期：2024-5-6"},
        {"打印编制日期", "2024-05-06 10:00", "&10日期：2024-05-06"},
        {"打印编制日期", "2024-05-06", "&10日期：2024-05-06"},
        {"打印编制日期", "  ", ""},
        {"打印当前日期时间", "2024-05-06 10:00", "&10日期：2024-5-6  10:00:00"},
        {"打印当前日期时间", "2024-05-06", "&10日期：2024-5-6  10:00:00"},
        {"打印编制日期时间", "2024-05-06 10:00", "&10日期：2024-05-06 10:00"},
        {"打印编制日期时间", "2024-05-06", "&10日期：2024-05-06"},
        {"不打印日期时间", "2024-05-06 10:00", ""},
        {"不打印日期时间", "2024-05-06", ""},
        {"别的", "2024-05-06", ""},
    };
    for (const bool footer : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.option) + " / " + c.compileDate + (footer ? " / 有页脚" : " / 无页脚"));
            window.setup.footer = footer;
            window.setup.dateLineOption = c.option;
            state.properties.CompileDate = c.compileDate;
            const ui::WorksheetPageSetup& page = Build().PageSetup();
            // The footer margin stays at 20 even when the footer box is off; only the three texts
            // become empty.
            EXPECT_EQ(page.footerMargin, 20);
            EXPECT_EQ(page.leftHeader + page.centerHeader + page.rightHeader, "");
            EXPECT_EQ(page.leftFooter, footer ? "&10编制：张三" : "");
            EXPECT_EQ(page.centerFooter, footer ? "&10复核：李四" : "");
            EXPECT_EQ(page.rightFooter, footer ? c.right : "");
        }
    }
}

TEST_F(Frame01, UserTextsInFootersShowAsTypedAndFitTheLimit) {
    Table01();
    // An ampersand starts a code in a spreadsheet footer, so one typed by the user has to be
    // doubled; otherwise the &P in the date below would print a page number. The 300 letters push
    // the joined footer over its limit.
    window.signOff = {"编制：张&李", "复核：" + std::string(300, 'x')};
    window.setup.dateLineOption = "打印编制日期时间";
    state.properties.CompileDate = "2024-05-06 &P";
    const ui::WorksheetPageSetup& page = Build().PageSetup();
    EXPECT_EQ(page.leftFooter, "&10编制：张&&李");
    EXPECT_EQ(page.rightFooter, "&10日期：2024-05-06 &&P");
    const std::string whole = ui::HeaderFooterText(page.leftFooter, page.centerFooter, page.rightFooter);
    // Equality shows that the text is cut no further than needed. The sides checked above stay
    // whole, so the centre alone gives way.
    EXPECT_EQ(base::text::Len(whole), ui::kHeaderFooterLimit);
    // The prefix is 12 bytes in UTF-8: 3 for the size code and 3 for each of the three characters
    // after it.
    EXPECT_EQ(page.centerFooter.substr(0, 12), "&10复核：");
}

// ---- A press of "到Excel" ----

// On an app that has no workbook saver.
class PressWithoutWorkbookSaver : public Frame01 {
protected:
    using Frame01::Frame01;

    // The ASSERT protects the index 0 below, but it leaves this helper only: the calling test runs
    // on after a failure here.
    void ExpectFailureMessageOnce() {
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, exports::kExportFailed);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::OK);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    }
    WorkbookFolder files;
};

// On an app that saves its workbooks with the program's workbook writer.
class Press : protected qftest::WithWorkbookWriter, public PressWithoutWorkbookSaver {
protected:
    // The writer's base class stands first in the base list, so workbookWriter is constructed
    // before its address is passed on and destroyed after the fixture that uses it. Swapping the
    // bases would break both.
    Press() : PressWithoutWorkbookSaver(nullptr, &workbookWriter) {}
};

TEST_F(Press, EachPressWritesANewFileAndTheDesktopOpensIt) {
    Table01();
    exports::dexcel20(app, window);
    exports::dexcel20(app, window);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(ui.OpenedDocuments().size(), 2u);
    EXPECT_NE(ui.OpenedDocuments()[0], ui.OpenedDocuments()[1]);
    for (const auto& file : ui.OpenedDocuments()) {
        SCOPED_TRACE(file.string());
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
        // Both presses give the same file name, since the time in it is the same. The paths differ
        // because each file sits in its own folder, one level below the temporary one.
        EXPECT_EQ(file.filename(), "01_20240506-100000.xlsx");
        EXPECT_EQ(file.parent_path().parent_path(), files.tmp.Path());
    }
    // The stem joins the table's label with the date and time padded to two digits, so 9:05:07
    // becomes 090507. Code 1000 falls back to a general label.
    EXPECT_EQ(exports::ExportFileStem(35, 2024, 12, 1, 9, 5, 7), "01-1_20241201-090507");
    EXPECT_EQ(exports::ExportFileStem(1000, 2024, 12, 1, 9, 5, 7), "表_20241201-090507");
}

TEST_F(Press, ARefusingDesktopSaysTheWorkbookWasWrittenWhereAndThatNothingOpensIt) {
    Table01();
    ui.SetDesktopOpens(false);
    ui.ExpectMessage("工作簿已写好");
    exports::dexcel20(app, window);
    // The list records the attempt to open, even though the desktop refused it, and so gives the
    // path expected in the message.
    ASSERT_EQ(ui.OpenedDocuments().size(), 1u);
    const std::filesystem::path file = ui.OpenedDocuments()[0];
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "工作簿已写好，保存在：\n" + base::NativePathInLines(file) +
                                         "\n\n没有找到能打开它的程序，请用电子表格程序打开这个文件。");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::OK);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    // The work is kept: the file stays where it was written.
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(file.parent_path().parent_path(), files.tmp.Path());
}

TEST_F(PressWithoutWorkbookSaver, WithoutAFileTheMessageShowsAndNothingOpens) {
    Table01();
    ui.ExpectExactMessage(std::string(exports::kExportFailed));
    exports::dexcel20(app, window);
    ExpectFailureMessageOnce();
    EXPECT_TRUE(ui.OpenedDocuments().empty());
}

TEST_F(Press, AFailureWhileBuildingShowsTheMessageAfterWhatWasBuiltIsOpened) {
    // Table 03 reads head texts up to grid column 18: a grid of five columns fails in its block.
    PlainGrid(3, 4, 5);
    ui.ExpectExactMessage(std::string(exports::kExportFailed));
    exports::dexcel20(app, window);
    ExpectFailureMessageOnce();
    // The failure does not discard the workbook: what was laid out before it is still saved and
    // handed to the desktop, and the fault is recorded once in addition to the message.
    ASSERT_EQ(ui.OpenedDocuments().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_regular_file(ui.OpenedDocuments()[0]));
    ASSERT_EQ(ui.Failures().size(), 1u);
}

}  // namespace
}  // namespace xtest
