// Tests of the .xlsx writer: a workbook model written and read back by a spreadsheet reader.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "base/failure.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/temp_folder.h"
#include "support/xlsx_readback.h"
#include "ui/workbook.h"

namespace {

using qftest::At;
using ui::StyleArea;

// The font size a cell prints at, as the dump gives it ("Calibri|7.0|0|0"), the default's 11 where
// the cell has no font of its own.
std::string SizeOf(const std::string& font) {
    const std::size_t bar = font.find('|');
    return bar == std::string::npos ? "11.0" : font.substr(bar + 1, font.find('|', bar + 1) - bar - 1);
}

// A text wider than its cell is fitted as the preview fits it where the spreadsheet would cut it
// (at the next filled or merged cell on the side its alignment runs on to, or at the sheet's left
// edge): it wraps while its lines fit the row, shrinks only where they do not, and never below 4
// points; a wrapping text in a row of no height of its own keeps its size and the row grows to its
// lines, a text with room beside it runs on at its size, and a text that fits stays.
// By hand: the column of 8.43 characters is 48 points, 43.5 inside the padding, of which nine
// tenths are the text's (783 twips); a row holds its height over 1.5 of the preview's one-em lines
// (the suites' Chinese lines). The 11 ideographs of 11 points (one em each) take 4 lines of 3 at
// their size, 4 lines of 16.5 points: 66. A row of no height of its own holds one line of 16.5
// points, 11 of the preview's (220 twips): they wrap to 2 lines of 7 at 5.5 points (7 × 110 twips
// fit 783, 2 × 110 fit 220; at 5.55 points 2 lines are 222), the row 2 lines of 8.25 points high;
// a row of 16 points holds 213 twips: 2 lines of 7 at 5.3 points, written at the half point below,
// 5; in a row of 10 points not even 4 points holds the 38 of kLonger (9 a line, 5 lines of 80 twips
// are more than 133): 4 points, the rest cut.
TEST(XlsxWorkbook, TextsFitTheirCellsAsThePreviewFitsThem) {
    constexpr const char* kLong = "滑模式水泥混凝土摊铺机";
    constexpr const char* kLonger = "滑模式水泥混凝土摊铺机滑模式水泥混凝土摊铺机滑模式水泥混凝土摊铺机滑模式水泥";
    struct Case {
        const char* name;
        const char* text;
        ui::HAlign align;
        int filled;  // the column of a filled cell in row 2, 0 for none
        bool wrap;
        int col;
        double rowHeight;  // 0: none of its own
        const char* size;  // as written
        bool wraps;
        const char* height;  // row 2's height in the file
    };
    for (const Case& c : {
             Case{"general, next filled", kLong, ui::HAlign::General, 4, false, 3, 0, "5.5", true, "16.5"},
             Case{"general, filled after room", kLong, ui::HAlign::General, 6, false, 3, 0, "11.0", false, ""},
             Case{"general, filled one short", kLong, ui::HAlign::General, 5, false, 3, 0, "5.5", true, "16.5"},
             Case{"general, previous filled", kLong, ui::HAlign::General, 2, false, 3, 0, "11.0", false, ""},
             Case{"left, next filled", kLong, ui::HAlign::Left, 4, false, 3, 0, "5.5", true, "16.5"},
             Case{"right, previous filled", kLong, ui::HAlign::Right, 2, false, 3, 0, "5.5", true, "16.5"},
             Case{"right, next filled", kLong, ui::HAlign::Right, 4, false, 3, 0, "11.0", false, ""},
             Case{"right, off the left edge", kLong, ui::HAlign::Right, 0, false, 2, 0, "5.5", true, "16.5"},
             Case{"centre, previous filled", kLong, ui::HAlign::Centre, 2, false, 3, 0, "5.5", true, "16.5"},
             Case{"centre, next filled", kLong, ui::HAlign::Centre, 4, false, 3, 0, "5.5", true, "16.5"},
             Case{"centre, both empty", kLong, ui::HAlign::Centre, 0, false, 3, 0, "11.0", false, ""},
             Case{"wrapping, next filled", kLong, ui::HAlign::Left, 4, true, 3, 0, "11.0", true, "66.0"},
             Case{"wrapping, a row of 16 points", kLong, ui::HAlign::Left, 4, true, 3, 16, "5.0", true, "16.0"},
             Case{"too long for the floor", kLonger, ui::HAlign::Left, 4, false, 3, 10, "4.0", true, "10.0"},
             Case{"short, next filled", "台班", ui::HAlign::Left, 4, false, 3, 0, "11.0", false, ""},
         }) {
        SCOPED_TRACE(c.name);
        ui::Workbook book;
        ui::Worksheet& sheet = book.AddSheet("Sheet1");
        sheet.SetText(2, c.col, c.text);
        const ui::StyleArea cell = StyleArea::Cells(ui::SheetRange{2, c.col, 2, c.col});
        sheet.SetHorizontal(cell, c.align);
        sheet.SetWrap(cell, c.wrap);
        if (c.rowHeight > 0) sheet.SetRowHeight(2, 2, c.rowHeight);
        if (c.filled > 0) sheet.SetNumber(2, c.filled, 1);
        sheet.SetText(3, 7, "the sheet's last column");
        qftest::TempFolder folder;
        xlsx::WriteXlsx(book, folder / "t.xlsx");
        const qftest::XlsxDump d = qftest::ReadBackXlsx(folder / "t.xlsx");
        const std::string address = "Sheet1!" + ui::ColumnLetters(c.col) + "2";
        EXPECT_EQ(SizeOf(At(d, address + ".font")), c.size);
        EXPECT_EQ(At(d, address + ".align").ends_with("|1"), c.wraps);
        EXPECT_EQ(At(d, address + ".shrink"), "") << "LibreOffice shrinks a text past the least size";
        EXPECT_EQ(At(d, "Sheet1!height.2"), c.height);
    }
}

// A number shrinks as the preview's page shrinks it, to the size its column's width needs, and
// keeps the spreadsheet's shrinking besides: Gnumeric shrinks no cell and shows "###" for a figure
// wider than its column. By hand: "123,456,789,012.00" is 18 characters of half an em, 9 ems; in a
// column of 10 characters (75 pixels, 56.25 points, 51.75 inside the padding, nine tenths of it
// 931 twips) it fits at 931 / 9 / 20 = 5.17 points, written at 5; "1234.50" (3.5 ems at 8 points,
// 560 twips) fits.
TEST(XlsxWorkbook, NumbersShrinkToTheirColumnsWidth) {
    ui::Workbook book;
    ui::Worksheet& sheet = book.AddSheet("Sheet1");
    sheet.SetColumnWidth(1, 1, 10);
    sheet.SetFontSize(StyleArea::Columns(1, 1), 8);
    sheet.SetFontSize(StyleArea::Cells("A1:A3"), 8);
    sheet.SetNumber(1, 1, 123456789012.0, "#,##0.00");
    sheet.SetNumber(2, 1, 1234.5, "0.00");
    sheet.SetNumber(3, 1, -0.5, "#.00");
    qftest::TempFolder folder;
    xlsx::WriteXlsx(book, folder / "t.xlsx");
    const qftest::XlsxDump d = qftest::ReadBackXlsx(folder / "t.xlsx");
    EXPECT_EQ(SizeOf(At(d, "Sheet1!A1.font")), "5.0");
    EXPECT_EQ(SizeOf(At(d, "Sheet1!A2.font")), "8.0");
    EXPECT_EQ(SizeOf(At(d, "Sheet1!A3.font")), "8.0");
    for (const char* cell : {"A1", "A2", "A3"}) EXPECT_EQ(At(d, std::string("Sheet1!") + cell + ".shrink"), "1") << cell;
}

// The defined names the print area and the print titles make quote a worksheet's name by the
// spreadsheets' rule: a plain name stays bare, any other is put in apostrophes, its own doubled.
TEST(XlsxWorkbook, SheetReferencesQuoteTheNamesThatNeedIt) {
    struct Case {
        const char* name;
        const char* quoted;
    };
    const Case cases[] = {
        {"1", "'1'"},          {"12", "'12'"},          {"1a", "'1a'"},           {"第 1 页", "'第 1 页'"},
        {"第二章", "'第二章'"}, {"Sheet 2", "'Sheet 2'"}, {"O'Brien", "'O''Brien'"}, {"A1", "'A1'"},
        {"R1C1", "'R1C1'"},    {"rc", "'rc'"},          {"a-b", "'a-b'"},         {"Sheet1", "Sheet1"},
        {"_x.y", "_x.y"},      {"Table", "Table"},      {"ABCD1", "ABCD1"},
    };
    ui::Workbook book;
    for (const Case& c : cases) {
        EXPECT_EQ(xlsx::QuotedSheetName(c.name), c.quoted) << c.name;
        ui::Worksheet& sheet = book.AddSheet(c.name);
        sheet.SetText(6, 18, "x");
        sheet.PageSetup().printTitleRows = {1, 6};
        sheet.PageSetup().printTitleColumns = {1, 3};
    }
    qftest::TempFolder folder;
    xlsx::WriteXlsx(book, folder / "t.xlsx");
    const qftest::XlsxDump d = qftest::ReadBackXlsx(folder / "t.xlsx");
    const std::string names = "|" + At(d, "names") + "|";
    for (const Case& c : cases) {
        const std::string q = c.quoted;
        EXPECT_NE(names.find("|_xlnm.Print_Area=" + q + "!$A$1:$R$6|"), std::string::npos) << c.name << " in " << names;
        // Rows and columns as one reference in brackets (Gnumeric refuses the bare list).
        EXPECT_NE(names.find("|_xlnm.Print_Titles=(" + q + "!$A:$C," + q + "!$1:$6)|"), std::string::npos)
            << c.name << " in " << names;
    }
}

// Only the worksheets that hold a table are written: the empty worksheet a per-page export ends
// with stands as no tab; a workbook of nothing but empty worksheets keeps its first.
TEST(XlsxWorkbook, EmptyWorksheetsAreLeftOut) {
    ui::Workbook book;
    book.AddSheet("1").SetText(1, 1, "附07");
    book.AddSheet("2").SetBorders(StyleArea::Cells("B2:C3"), ui::BorderLine::Thin);
    book.AddSheet("Sheet2").SetFontSize(StyleArea::Cells("A1:H9"), 9);
    book.AddSheet("Sheet1");
    ui::Workbook empty;
    empty.AddSheet("Sheet1");
    empty.AddSheet("Sheet2");
    qftest::TempFolder folder;
    xlsx::WriteXlsx(book, folder / "t.xlsx");
    xlsx::WriteXlsx(empty, folder / "e.xlsx");
    EXPECT_EQ(At(qftest::ReadBackXlsx(folder / "t.xlsx"), "sheets"), "1|2");
    EXPECT_EQ(At(qftest::ReadBackXlsx(folder / "e.xlsx"), "sheets"), "Sheet1");
}

// The bottom margin holds the footer's line: where the set margins leave less room between the
// footer margin and the body than a line of the footer's largest size takes (1.3125 times the size
// in whole pixels: 13.5 points for 10, 15 for the default 11, 15.75 for 12), the bottom margin grows to the footer
// margin and that line; where they leave room, or there is no footer, they stay. The top margin of
// 30 gives the room back, so that the body keeps its height (and its pages), down to the header
// margin of 0 where no header stands, to the header margin and the header's line where one does
// (26.25 points for a 20-point header).
TEST(XlsxWorkbook, TheBottomMarginGrowsToHoldTheFootersLine) {
    struct Case {
        const char* footer;
        double bottom, footerMargin;
        const char* written;
        const char* top;
        const char* header = "";
    };
    for (const Case& c : {
             Case{"&10编制：张", 20, 15, "28.5", "21.5"},
             Case{"&L&10编制：张&R&12日期：2024-5-6", 20, 15, "30.75", "19.25"},
             Case{"编制：张", 20, 15, "30.0", "20.0"},
             Case{"&10编制：张", 40, 20, "40.0", "30.0"},
             Case{"&10编制：张", 30, 20, "33.5", "26.5"},
             Case{"", 20, 15, "20.0", "30.0"},
             Case{"&10编制：张", 20, 15, "28.5", "26.25", "&20分项工程"},
         }) {
        SCOPED_TRACE(c.footer);
        ui::Workbook book;
        ui::Worksheet& sheet = book.AddSheet("1");
        sheet.SetText(1, 1, "附18");
        ui::WorksheetPageSetup& page = sheet.PageSetup();
        page.bottomMargin = c.bottom;
        page.footerMargin = c.footerMargin;
        page.topMargin = 30;
        page.headerMargin = 0;
        page.leftFooter = c.footer;
        page.centerHeader = c.header;
        qftest::TempFolder folder;
        xlsx::WriteXlsx(book, folder / "t.xlsx");
        const qftest::XlsxDump d = qftest::ReadBackXlsx(folder / "t.xlsx");
        EXPECT_EQ(At(d, "1!margin.bottom"), c.written);
        EXPECT_EQ(At(d, "1!margin.top"), c.top);
        EXPECT_EQ(At(d, "1!margin.footer"), std::to_string(static_cast<int>(c.footerMargin)) + ".0");
    }
}

// Gnumeric turns a landscape page's margins a quarter round (the left margin above the body less
// the header margin, the footer margin on the left, the header margin on the right, the right
// margin under the footer): a landscape page without a header is written with a header margin of
// the left and right margins less the footer margin, and where the top margin is less than the
// right margin's excess over the footer margin, the right margin is as large as the top and footer
// margins and the left takes the rest. A page with a header, and a portrait page, keep their own.
TEST(XlsxWorkbook, ALandscapePageWithoutAHeaderGetsTheHeaderMarginGnumericReads) {
    struct Case {
        bool landscape;
        double top, bottom, footerMargin;
        const char* header;
        const char* left;
        const char* right;
        const char* headerMargin;
    };
    for (const Case& c : {
             // 08表: 50.4 + 50.4 - 20; the top of 50 and the footer margin's 20 above the 50.4.
             Case{true, 50, 40, 20, "", "50.4", "50.4", "80.8"},
             // 附18: the bottom grows to 15 + 13.5 = 28.5, the top gives 8.5 back to 21.5; the right
             // margin 21.5 + 15 = 36.5, the left 100.8 - 36.5 = 64.3, the header 100.8 - 15.
             Case{true, 30, 20, 15, "", "64.3", "36.5", "85.8"},
             Case{true, 50, 40, 20, "&10分项工程", "50.4", "50.4", "0.0"},
             Case{false, 50, 40, 20, "", "50.4", "50.4", "0.0"},
         }) {
        SCOPED_TRACE(std::string(c.landscape ? "landscape " : "portrait ") + c.header + " " + std::to_string(c.top));
        ui::Workbook book;
        ui::Worksheet& sheet = book.AddSheet("1");
        sheet.SetText(1, 1, "表");
        ui::WorksheetPageSetup& page = sheet.PageSetup();
        page.orientation = c.landscape ? ui::Orientation::Landscape : ui::Orientation::Portrait;
        page.topMargin = c.top;
        page.bottomMargin = c.bottom;
        page.headerMargin = 0;
        page.footerMargin = c.footerMargin;
        page.leftFooter = "&10编制：张";
        page.centerHeader = c.header;
        qftest::TempFolder folder;
        xlsx::WriteXlsx(book, folder / "t.xlsx");
        const qftest::XlsxDump d = qftest::ReadBackXlsx(folder / "t.xlsx");
        EXPECT_EQ(At(d, "1!margin.left"), c.left);
        EXPECT_EQ(At(d, "1!margin.right"), c.right);
        EXPECT_EQ(At(d, "1!margin.header"), c.headerMargin);
        EXPECT_EQ(At(d, "1!margin.footer"), std::to_string(static_cast<int>(c.footerMargin)) + ".0");
    }
}

TEST(XlsxWorkbook, CellsStylesMergesSizesAndPageSetUpComeBack) {
    ui::Workbook book;
    ui::Worksheet& sheet = book.AddSheet("Sheet1");
    sheet.SetText(1, 1, "01表  总概算表");
    sheet.Merge("A1:J1");
    sheet.SetFontName(StyleArea::Cells("A1:J1"), "黑体");
    sheet.SetFontSize(StyleArea::Cells("A1:J1"), 20);
    sheet.SetBold(StyleArea::Cells("A1:J1"), true);
    sheet.SetHorizontal(StyleArea::Cells("A1:J1"), ui::HAlign::Centre);
    sheet.SetVertical(StyleArea::Cells("A1:J1"), ui::VAlign::Centre);
    sheet.SetNumber(5, 6, 1234.5, "#,##0.00");
    sheet.SetText(5, 4, "=SUM(A1:A2)");
    sheet.SetText(5, 5, "第一行\r\n第二行");
    sheet.SetText(5, 7, "_x0041_");
    sheet.SetBorders(StyleArea::Cells("A4:J5"), ui::BorderLine::Thin);
    sheet.SetHorizontal(StyleArea::Columns(4, 4), ui::HAlign::Left);
    sheet.SetWrap(StyleArea::Rows(4, 4), true);
    sheet.SetColumnWidth(4, 4, 29.75);
    sheet.SetColumnWidth(10, 10, 0);
    sheet.SetRowHeight(6, 6, 28);
    sheet.SetNumber(4, 2, 3169692.56, "0.00");
    sheet.SetNumber(7, 2, 42000);
    ui::WorksheetPageSetup& page = sheet.PageSetup();
    page.orientation = ui::Orientation::Landscape;
    page.paperSize = 9;
    page.printTitleRows = {1, 4};
    page.headerMargin = 0;
    page.footerMargin = 20;
    page.topMargin = 60;
    page.bottomMargin = 40;
    page.leftFooter = "&10编制：" + ui::HeaderFooterLiteral("张&李");
    page.rightFooter = "&10日期：2024-5-6";
    page.centerHorizontally = true;
    book.AddSheet("第二章").SetText(1, 1, "第二章");

    qftest::TempFolder folder;
    const auto file = folder / "t.xlsx";
    xlsx::WriteXlsx(book, file);
    const qftest::XlsxDump d = qftest::ReadBackXlsx(file);
    EXPECT_EQ(At(d, "sheets"), "Sheet1|第二章");
    EXPECT_EQ(At(d, "Sheet1!A1.value"), "01表  总概算表");
    EXPECT_EQ(At(d, "Sheet1!A1.font"), "黑体|20.0|1|0");
    EXPECT_EQ(At(d, "Sheet1!A1.align"), "center|center|0");
    EXPECT_EQ(At(d, "Sheet1!F5.type"), "n");
    EXPECT_EQ(At(d, "Sheet1!F5.value"), "1234.5");
    EXPECT_EQ(At(d, "Sheet1!F5.format"), "#,##0.00");
    EXPECT_EQ(At(d, "Sheet1!F5.border"), "thin|thin|thin|thin");
    EXPECT_EQ(At(d, "Sheet1!D5.type"), "s");
    EXPECT_EQ(At(d, "Sheet1!D5.value"), "=SUM(A1:A2)");
    EXPECT_EQ(At(d, "Sheet1!D5.align"), "left||0");
    EXPECT_EQ(At(d, "Sheet1!E5.value"), "第一行\r\n第二行");
    EXPECT_EQ(At(d, "Sheet1!G5.value"), "_x0041_");
    EXPECT_EQ(At(d, "Sheet1!A4.align"), "||1");
    // Figures shrink to fit their columns, a wrapping row's too, rather than print as "###"; a text
    // that cannot run on keeps its own lines (E5's two, as the row of no height of its own grows to
    // them); D5 fits its wide column and G5 runs on into the empty H5, both at their own size, and
    // the merged title fits its width.
    for (const char* cell : {"F5", "B4", "B7"}) {
        EXPECT_EQ(At(d, std::string("Sheet1!") + cell + ".shrink"), "1") << cell;
    }
    EXPECT_EQ(At(d, "Sheet1!E5.align"), "||1");
    EXPECT_EQ(At(d, "Sheet1!A1.shrink"), "");
    EXPECT_EQ(At(d, "Sheet1!B4.align"), "||0");
    EXPECT_EQ(At(d, "Sheet1!D5.shrink"), "");
    EXPECT_EQ(At(d, "Sheet1!G5.shrink"), "");
    EXPECT_EQ(At(d, "Sheet1!merges"), "A1:J1");
    // 29.75 characters are 213 pixels with the padding; the file holds what they show.
    EXPECT_EQ(At(d, "Sheet1!width.D"), "30.42578125");
    EXPECT_EQ(At(d, "Sheet1!hidden.J"), "1");
    EXPECT_EQ(At(d, "Sheet1!height.6"), "28.0");
    EXPECT_EQ(At(d, "Sheet1!height.1"), "26.25") << "the title's 20 points";
    EXPECT_EQ(At(d, "Sheet1!height.5"), "33.0") << "E5's two lines of 16.5 points";
    EXPECT_EQ(At(d, "Sheet1!orientation"), "landscape");
    EXPECT_EQ(At(d, "Sheet1!paper"), "9");
    EXPECT_EQ(At(d, "Sheet1!titles"), "$1:$4");
    EXPECT_EQ(At(d, "Sheet1!margin.top"), "60.0");
    EXPECT_EQ(At(d, "Sheet1!margin.bottom"), "40.0");
    // The landscape page without a header: the default left and right margins of 50.4 points less
    // the footer margin's 20, where Gnumeric reads the body's width and height as the other suites.
    EXPECT_EQ(At(d, "Sheet1!margin.header"), "80.8");
    EXPECT_EQ(At(d, "Sheet1!margin.left"), "50.4");
    EXPECT_EQ(At(d, "Sheet1!margin.right"), "50.4");
    EXPECT_EQ(At(d, "Sheet1!margin.footer"), "20.0");
    EXPECT_EQ(At(d, "Sheet1!footer"), "&L&10编制：张&&李&R&10日期：2024-5-6");
    EXPECT_EQ(At(d, "Sheet1!header"), "");
    EXPECT_EQ(At(d, "Sheet1!centre"), "1");
}

TEST(XlsxWorkbook, TheSaverWritesANewFileInAPrivateFolderEachTime) {
    qftest::TempFolder tmp;
    setenv("TMPDIR", tmp.Path().c_str(), 1);
    ui::Workbook book;
    book.AddSheet("Sheet1").SetText(1, 1, "x");
    xlsx::XlsxWorkbookSaver saver;
    const auto first = saver.SaveNew(book, "01_20240506-100000");
    const auto second = saver.SaveNew(book, "01_20240506-100000");
    unsetenv("TMPDIR");
    EXPECT_NE(first, second);
    // The folder is named after the program that runs (here this test program), not another one.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").filename().string();
    for (const auto& file : {first, second}) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(file.parent_path().parent_path(), tmp.Path());
        const std::string folder = file.parent_path().filename().string();
        EXPECT_EQ(folder.substr(0, program.size() + 1), program + "-");
        EXPECT_EQ(folder.size(), program.size() + 7);
        EXPECT_EQ(file.filename(), "01_20240506-100000.xlsx");
        struct stat info {};
        ASSERT_EQ(stat(file.parent_path().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
    }
    EXPECT_THROW(saver.SaveNew(book, "../x"), base::Failure);
}

TEST(XlsxWorkbook, AnExistingFileIsNeverReplaced) {
    qftest::TempFolder folder;
    const auto file = folder / "t.xlsx";
    std::ofstream(file) << "keep";
    ui::Workbook book;
    book.AddSheet("Sheet1");
    EXPECT_THROW(xlsx::WriteXlsx(book, file), base::Failure);
    std::ifstream in(file);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "keep");
}

TEST(XlsxWorkbook, ALongFooterOfWideCharactersIsWrittenWithinTheLimit) {
    ui::Workbook book;
    ui::Worksheet& sheet = book.AddSheet("Sheet1");
    std::string name;
    for (int i = 0; i < 300; ++i) name += "编";
    sheet.PageSetup().leftFooter = ui::CutHeaderFooterText("&10" + name, ui::kHeaderFooterLimit - 2);
    qftest::TempFolder folder;
    xlsx::WriteXlsx(book, folder / "t.xlsx");
    const qftest::XlsxDump d = qftest::ReadBackXlsx(folder / "t.xlsx");
    EXPECT_EQ(At(d, "Sheet1!footer"), "&L&10" + name.substr(0, 250 * 3));
}

}  // namespace
