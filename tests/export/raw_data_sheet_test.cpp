/*
 * Checks the raw data check sheet of one small budget in two forms: as the model built in memory,
 * read cell by cell, and as the file the command writes, read back. Set-up binds the editing and
 * the export, makes the project and chains three rows below row 1, keeping their grid indexes; the
 * tests add 4 to such an index to get the worksheet row. The constructor settles how the command
 * ends: with a workbook writer a document is opened, without one a message appears.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/commands.h"
#include "core/sheet_columns.h"
#include "export/raw_data_sheet.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/row_insert_delete.h"
#include "support/app_fixture.h"
#include "support/program_services.h"
#include "support/temp_folder.h"
#include "support/xlsx_readback.h"
#include "ui/workbook.h"

namespace {

using namespace core;

// A budget with three rows typed below the part-one row: a heading named like a formula, a combined
// norm and a unit-price row.
class RawDataSheet : public qftest::AppFixture {
protected:
    using AppFixture::AppFixture;

    // Each row goes below the one added before it, so heading, norm and unitPrice become 2, 3 and
    // 4, and no later insertion shifts an index already kept.
    void SetUp() override {
        sheet::BindSheetEditing(app);
        exports::BindRawDataExport(app);
        NewProject(Budget);
        state.properties.ProjectName = "示例公路";
        state.properties.CompileScope = "K0+000～K3+200";
        heading = RowAfter(1, {{Level1No, "一"}, {RowName, "=1+1"}, {Quantity, "3.2"}});
        norm = RowAfter(heading, {{NormNo, "1001001"}, {RowName, "  挖土方"}, {RowUnit, "m3"}, {Quantity, "42000"},
                                  {FeeClassText, "1  人工土方"}, {AdjustState, "1"}, {NormLibrary, "预算"}});
        unitPrice = RowAfter(norm, {{Level2No, "-a"}, {AdjustState, "DJ"}});
    }
    // Selects the row, lets Chrh insert one below it and fills that one. The check is an EXPECT
    // because gtest's ASSERT macros cannot be used in a function that returns a value.
    int RowAfter(int row, std::initializer_list<std::pair<int, const char*>> cells) {
        sheet.SetRow(row);
        EXPECT_TRUE(sheet::Chrh(app));
        for (const auto& [col, text] : cells) sheet.SetText(row + 1, col, text);
        return row + 1;
    }
    int heading = 0, norm = 0, unitPrice = 0;
};

TEST_F(RawDataSheet, TheModelCellByCell) {
    ui::Workbook book;
    exports::BuildRawDataCheckSheet(app, book);
    const ui::Worksheet& ws = book.Sheet(0);
    // The count includes the heading row 0, so the last grid row, n - 1, lands in worksheet row n
    // + 3.
    const int n = sheet.Rows();
    auto text = [&](int row, int col) { return std::string(ws.Cell(row, col).text); };

    EXPECT_EQ(text(1, 1), "工 程 项 目 数 据 核 对 表");
    const ui::CellStyle& title = *ws.Cell(1, 1).style;
    EXPECT_EQ(title.fontName, "新宋体");
    EXPECT_EQ(title.fontSize, 16);
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.horizontal, ui::HAlign::Centre);
    EXPECT_EQ(ws.Merges(), (std::vector<ui::SheetRange>{ui::RangeAt("A1:J1"), ui::RangeAt("A2:D2"), ui::RangeAt("A3:D3")}));
    EXPECT_EQ(text(2, 1), "建设项目名称：示例公路");
    EXPECT_EQ(text(3, 1), "编 制  范 围：K0+000～K3+200");
    EXPECT_EQ(ws.Cell(2, 1).style->horizontal, ui::HAlign::Left);

    EXPECT_EQ(text(4, 4), sheet.Text(0, RowName));
    EXPECT_EQ(text(4, 9), "定额调整");
    EXPECT_EQ(text(4, 10), sheet.Text(0, NormLibrary));
    EXPECT_TRUE(ws.Cell(4, 1).style->wrap);

    // Texts stay texts, numbers become numbers; nothing becomes a formula.
    EXPECT_EQ(ws.Cell(heading + 4, 4).kind, ui::CellKind::Text);
    EXPECT_EQ(text(heading + 4, 4), "=1+1");
    EXPECT_EQ(ws.Cell(norm + 4, 7).kind, ui::CellKind::Number);
    EXPECT_EQ(ws.Cell(norm + 4, 7).number, 42000);
    EXPECT_EQ(text(norm + 4, 4), "  挖土方");
    // Column 9 shows words for the stored AdjustState: "1" of the norm row reads 已组合, "DJ" of the
    // unit-price row reads 数×单.
    EXPECT_EQ(text(norm + 4, 9), "已组合");
    EXPECT_EQ(text(unitPrice + 4, 2), "-a");
    EXPECT_EQ(text(unitPrice + 4, 9), "数×单");

    const double widths[] = {4, 4, 4, 30.5, 5.5, 5.5, 4.5, 7.5, 5, 4.25};
    for (int col = 1; col <= 10; ++col) EXPECT_EQ(ws.ColumnWidth(col), widths[col - 1]) << col;
    EXPECT_EQ(ws.ColumnStyle(4).horizontal, ui::HAlign::General);
    EXPECT_EQ(ws.ColumnStyle(5).horizontal, ui::HAlign::Centre);

    // Borders on A4:J(N+3), font size 8 down to row N+5.
    EXPECT_EQ(ws.Cell(4, 1).style->borders[0], ui::BorderLine::Thin);
    EXPECT_EQ(ws.Cell(n + 3, 10).style->borders[3], ui::BorderLine::Thin);
    // The small font reaches two rows past the borders, so a cell may exist in row n + 4; HasCell
    // is asked first, and an existing cell must have no bottom line.
    EXPECT_FALSE(ws.HasCell(n + 4, 10) && ws.Cell(n + 4, 10).style->borders[3] != ui::BorderLine::None)
        << "bottom border " << static_cast<int>(ws.Cell(n + 4, 10).style->borders[3]);
    EXPECT_EQ(ws.Cell(n + 5, 10).style->fontSize, 8);
    EXPECT_EQ(ws.Cell(2, 1).style->fontSize, 8);
    EXPECT_FALSE(ws.HasCell(n + 6, 10));

    const ui::WorksheetPageSetup& page = ws.PageSetup();
    EXPECT_EQ(page.orientation, ui::Orientation::Portrait);
    EXPECT_EQ(page.paperSize, 9);
    EXPECT_EQ(page.printTitleRows, std::make_pair(1, 4));
    EXPECT_EQ(page.topMargin, 60);
    EXPECT_EQ(page.bottomMargin, 40);
    EXPECT_EQ(page.headerMargin, 0);
    EXPECT_EQ(page.footerMargin, 0);
}

// The same budget on an app that saves its workbooks with the program's workbook writer.
class SavedRawDataSheet : protected qftest::WithWorkbookWriter, public RawDataSheet {
protected:
    // The writer's base class stands before RawDataSheet in the base list, so it is constructed
    // before its address is passed on and destroyed after the app fixture.
    SavedRawDataSheet() : RawDataSheet(nullptr, &workbookWriter) {}
};

TEST_F(SavedRawDataSheet, WrittenFileReadsBack) {
    qftest::TempFolder tmp;
    // The variable is removed again before the first ASSERT, so a failing check cannot leave later
    // tests pointing at a deleted folder.
    setenv("TMPDIR", tmp.Path().c_str(), 1);
    app.Commands().Run(Command::dyyssj_Click);
    unsetenv("TMPDIR");
    ASSERT_EQ(ui.OpenedDocuments().size(), 1u);
    EXPECT_TRUE(ui.Messages().empty());
    const qftest::XlsxDump d = qftest::ReadBackXlsx(ui.OpenedDocuments()[0]);
    EXPECT_EQ(qftest::At(d, "Sheet1!A1.value"), "工 程 项 目 数 据 核 对 表");
    const std::string formulaName = "Sheet1!D" + std::to_string(heading + 4);
    // With heading at 2 this is cell D6. Type "s" is a string; a formula would read back as "f".
    EXPECT_EQ(qftest::At(d, formulaName + ".type"), "s");
    EXPECT_EQ(qftest::At(d, formulaName + ".value"), "=1+1");
    EXPECT_EQ(qftest::At(d, "Sheet1!titles"), "$1:$4");
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

// Without a workbook saver.
TEST_F(RawDataSheet, AFailureShowsTheMessage) {
    // The plain fixture has no writer, so the same command fails; the expected text is announced
    // before the command runs.
    ui.ExpectExactMessage("打印到EXCE出错，因EXCEL版本问题或打印机未安装。");
    app.Commands().Run(Command::dyyssj_Click);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
}

}  // namespace
