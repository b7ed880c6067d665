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

// A text wider than its cell shrinks to it where the spreadsheet would cut it: at the next filled
// or merged cell on the side its alignment runs on to, or at the sheet's left edge; a wrapping text
// wraps instead, a text with room beside it runs on at its size, and a text that fits stays.
TEST(XlsxWorkbook, TextsShrinkWhereTheyCannotRunOn) {
    // 11 ideographs at 11 points: 121 points and padding, in a column of 52 points (8.43
    // characters) with two such columns on either side.
    constexpr const char* kLong = "滑模式水泥混凝土摊铺机";
    struct Case {
        const char* name;
        const char* text;
        ui::HAlign align;
        int filled;  // the column of a filled cell in row 2, 0 for none
        bool wrap;
        int col;
        const char* shrink;
    };
    for (const Case& c : {
             Case{"general, next filled", kLong, ui::HAlign::General, 4, false, 3, "1"},
             Case{"general, filled after room", kLong, ui::HAlign::General, 6, false, 3, ""},
             Case{"general, filled one short", kLong, ui::HAlign::General, 5, false, 3, "1"},
             Case{"general, previous filled", kLong, ui::HAlign::General, 2, false, 3, ""},
             Case{"left, next filled", kLong, ui::HAlign::Left, 4, false, 3, "1"},
             Case{"right, previous filled", kLong, ui::HAlign::Right, 2, false, 3, "1"},
             Case{"right, next filled", kLong, ui::HAlign::Right, 4, false, 3, ""},
             Case{"right, off the left edge", kLong, ui::HAlign::Right, 0, false, 2, "1"},
             Case{"centre, previous filled", kLong, ui::HAlign::Centre, 2, false, 3, "1"},
             Case{"centre, next filled", kLong, ui::HAlign::Centre, 4, false, 3, "1"},
             Case{"centre, both empty", kLong, ui::HAlign::Centre, 0, false, 3, ""},
             Case{"wrapping, next filled", kLong, ui::HAlign::Left, 4, true, 3, ""},
             Case{"short, next filled", "台班", ui::HAlign::Left, 4, false, 3, ""},
         }) {
        SCOPED_TRACE(c.name);
        ui::Workbook book;
        ui::Worksheet& sheet = book.AddSheet("Sheet1");
        sheet.SetText(2, c.col, c.text);
        const ui::StyleArea cell = StyleArea::Cells(ui::SheetRange{2, c.col, 2, c.col});
        sheet.SetHorizontal(cell, c.align);
        sheet.SetWrap(cell, c.wrap);
        if (c.filled > 0) sheet.SetNumber(2, c.filled, 1);
        sheet.SetText(3, 7, "the sheet's last column");
        qftest::TempFolder folder;
        xlsx::WriteXlsx(book, folder / "t.xlsx");
        const qftest::XlsxDump d = qftest::ReadBackXlsx(folder / "t.xlsx");
        const std::string address = "Sheet1!" + ui::ColumnLetters(c.col) + "2";
        EXPECT_EQ(At(d, address + ".shrink"), c.shrink);
        EXPECT_EQ(At(d, address + ".align").ends_with("|1"), c.wrap);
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
    book.AddSheet("第二章");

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
    // Figures shrink to fit their columns, a wrapping row's too, rather than print as "###"; so do
    // texts that cannot run on (E5 is wider than its column and F5 is filled, A1 is merged); D5
    // fits its wide column and G5 runs on into the empty H5, both at their own size.
    for (const char* cell : {"F5", "B4", "B7", "E5", "A1"}) {
        EXPECT_EQ(At(d, std::string("Sheet1!") + cell + ".shrink"), "1") << cell;
    }
    EXPECT_EQ(At(d, "Sheet1!B4.align"), "||0");
    EXPECT_EQ(At(d, "Sheet1!D5.shrink"), "");
    EXPECT_EQ(At(d, "Sheet1!G5.shrink"), "");
    EXPECT_EQ(At(d, "Sheet1!merges"), "A1:J1");
    // 29.75 characters are 213 pixels with the padding; the file holds what they show.
    EXPECT_EQ(At(d, "Sheet1!width.D"), "30.42578125");
    EXPECT_EQ(At(d, "Sheet1!hidden.J"), "1");
    EXPECT_EQ(At(d, "Sheet1!height.6"), "28.0");
    EXPECT_EQ(At(d, "Sheet1!height.1"), "26.25") << "the title's 20 points";
    EXPECT_EQ(At(d, "Sheet1!height.5"), "");
    EXPECT_EQ(At(d, "Sheet1!orientation"), "landscape");
    EXPECT_EQ(At(d, "Sheet1!paper"), "9");
    EXPECT_EQ(At(d, "Sheet1!titles"), "$1:$4");
    EXPECT_EQ(At(d, "Sheet1!margin.top"), "60.0");
    EXPECT_EQ(At(d, "Sheet1!margin.bottom"), "40.0");
    EXPECT_EQ(At(d, "Sheet1!margin.header"), "0.0");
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
