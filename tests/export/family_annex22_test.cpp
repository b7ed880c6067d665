// 附22 to the workbook: one worksheet per main resource, Combo9 stepped so that each worksheet holds
// its own resource's items, name and unit; the hidden 备注 column never written; a code outside the
// catalogue ends the export with the message; 260 resources give 260 worksheets of which 250 are
// written; the written file read back against the model.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"
#include "export/page_family.h"
#include "export_fixture.h"
#include "workbook_file_check.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/temp_folder.h"
#include "support/xlsx_readback.h"

namespace family_annex22_test {
namespace {

using qftest::At;
using xtest::ExportFixture;

class Annex22Worksheets : protected qftest::WithWorkbookWriter, public ExportFixture {
protected:
    Annex22Worksheets() : ExportFixture(nullptr, &workbookWriter) {
        state.properties.ContractSection = "K标段";
        window.title = "主要工料机用量分析表";
    }

    // Combo9 with one entry per code, as the table's builder writes them ("code、  name"); the
    // catalogue names the codes it holds "料<code>" in the unit "单<code>". Choosing entry i builds a
    // grid of 6 rows whose body names the entry, and sets CurrentSheet to i + 1.
    void Resources(const std::vector<int>& codes, int shown = 0) {
        state.report.CurrentReportTable = 52;
        state.report.SheetCount = static_cast<std::int16_t>(codes.empty() ? 1 : codes.size());
        window.Combo9.Change = nullptr;
        window.Combo9.Clear();
        for (int code : codes) {
            if (code >= 0 && code <= core::kLastResourceCode) {
                state.catalogue.ResourceName(code) = "料" + std::to_string(code);
                state.catalogue.ResourceUnit(code) = "单" + std::to_string(code);
            }
            window.Combo9.AddItem(std::to_string(code) + "、  料" + std::to_string(code));
        }
        window.Combo9.SetText(codes.empty() ? std::string() : window.Combo9.List(shown));
        BuildSheet(shown);
        window.Combo9.Change = [this] {
            const int i = window.PickerPosition("Combo9");
            chosen.push_back(i);
            BuildSheet(i);
        };
    }
    void BuildSheet(int i) {
        static const char* heads[] = {"细目编号", "项目名称", "单位", "数量", "定额", "用量", "备注"};
        Grid(52, 6, 7, [i](int r, int c) {
            if (r == 0) return std::string(heads[c]);
            if (c == 6) return "备注" + std::to_string(i);
            return "项" + std::to_string(i) + "-" + std::to_string(r) + "-" + std::to_string(c);
        });
        state.report.CurrentSheet = static_cast<std::int16_t>(i + 1);
    }

    const exports::FamilyTable& Table() const { return *exports::FamilyTableOf("dexcel52", 52); }

    // The whole export; the worksheets' names of the file ("" when nothing opened).
    std::string Export() {
        const std::size_t opened = ui.OpenedDocuments().size();
        exports::ExcelFamilyExport(Table(), app, window);
        if (ui.OpenedDocuments().size() == opened) return "";
        dump = qftest::ReadBackXlsx(ui.OpenedDocuments().back());
        return At(dump, "sheets");
    }
    // Whether the file holds a value in column G or in the worksheet at all.
    bool AnyValue(const std::string& prefix) const {
        for (const auto& [key, value] : dump)
            if (key.rfind(prefix, 0) == 0 && key.size() > 6 && key.compare(key.size() - 6, 6, ".value") == 0) return true;
        return false;
    }

    std::vector<int> chosen;
    qftest::XlsxDump dump;
    xtest::WorkbookFolder files;
};

// Three main materials and two machines, the window on the third: No writes "1" to "5", each with
// its own resource's name and unit; the 备注 column reaches no worksheet; the window is left on the
// last resource.
TEST_F(Annex22Worksheets, FiveResourcesEachWithItsOwnNameAndUnit) {
    const std::vector<int> codes = {1, 101, 102, 405, 406};
    Resources(codes, 2);
    ui.ExpectExactMessage(exports::PageQuestion(5), ui::MsgAnswer::No);
    EXPECT_EQ(Export(), "1|2|3|4|5");
    EXPECT_EQ(chosen, (std::vector<int>{0, 1, 2, 3, 4}));
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const std::string p = std::to_string(k) + "!";
        const std::string code = std::to_string(codes[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(At(dump, p + "A3.value"), "工料机名称：料" + code);
        EXPECT_EQ(At(dump, p + "F3.value"), "单位：单" + code);
        EXPECT_EQ(At(dump, p + "A5.value"), "项" + std::to_string(k - 1) + "-1-0");
        EXPECT_EQ(At(dump, p + "F9.value"), "项" + std::to_string(k - 1) + "-5-5");
        EXPECT_FALSE(AnyValue(p + "G"));
        EXPECT_EQ(At(dump, p + "G4.border"), "");
    }
    EXPECT_EQ(window.PickerPosition("Combo9"), 4);
    EXPECT_EQ(state.report.CurrentSheet, 5);
}

// One worksheet's layout: the head lines, the widths, alignments, the font, borders and heights to
// the grid's last row L = R + 3, the page set-up without footers; the file is the model.
TEST_F(Annex22Worksheets, TheWorksheetLayout) {
    Resources({101});
    window.setup.footer = true;
    EXPECT_EQ(Export(), "1");
    EXPECT_TRUE(ui.Messages().empty());
    ui::Workbook model;
    exports::BuildFamilyWorkbook(Table(), app, window, {{1, 1, false}, 1}, model);
    const ui::Worksheet& ws = model.Sheet(0);
    xtest::ExpectFileIsTheModel(ws, dump);
    EXPECT_EQ(Merges(ws), "A1:F1 A2:B2 A3:B3");
    xtest::ExpectWidths(ws, {6, 28, 10, 10, 11, 11});
    EXPECT_FALSE(ws.ColumnWidth(7).has_value());
    xtest::ExpectCells(ws, {{"A1", "主要工料机用量分析表"},
                            {"A2", "合同段：K标段"},
                            {"F2", "附表"},
                            {"A3", "工料机名称：料101"},
                            {"F3", "单位：单101"},
                            {"A4", "细目编号"},
                            {"F4", "用量"},
                            {"C2", ""},
                            {"E3", ""}});
    for (const auto& [cell, align] : {std::pair{"A2", "left|center|0"}, std::pair{"A3", "left|center|0"},
                                      std::pair{"F2", "right|center|0"}, std::pair{"F3", "right|center|0"},
                                      std::pair{"B4", "center|center|0"}, std::pair{"B5", "left|center|0"},
                                      std::pair{"A5", "center|center|0"}, std::pair{"E9", "center|center|0"}}) {
        SCOPED_TRACE(cell);
        // The alignment the layout sets; whether the text wraps is the fit's (the writer's tests).
        const std::string written = At(dump, std::string("1!") + cell + ".align");
        EXPECT_EQ(written.substr(0, written.rfind('|')), std::string_view(align).substr(0, std::string_view(align).rfind('|')));
    }
    for (const char* cell : {"A4", "F4", "A9", "F9"}) EXPECT_TRUE(Thin(ws, cell)) << cell;
    for (const char* cell : {"A3", "F3", "A10"}) EXPECT_FALSE(ws.HasCell(ui::RangeAt(cell).firstRow, 1) && Thin(ws, cell)) << cell;
    EXPECT_EQ(Style(ws, "A2").fontSize, 9);
    EXPECT_EQ(Style(ws, "F9").fontSize, 9);
    EXPECT_FALSE(ws.RowHeight(1).has_value());
    EXPECT_EQ(ws.RowHeight(2), 19);
    EXPECT_EQ(ws.RowHeight(9), 19);
    EXPECT_FALSE(ws.RowHeight(10).has_value());
    EXPECT_EQ(At(dump, "1!orientation"), "portrait");
    EXPECT_EQ(At(dump, "1!titles"), "$1:$4");
    EXPECT_EQ(At(dump, "1!margin.top"), "60.0");
    EXPECT_EQ(At(dump, "1!margin.bottom"), "40.0");
    EXPECT_EQ(At(dump, "1!margin.footer"), "0.0");
    EXPECT_EQ(At(dump, "1!footer"), "");
    EXPECT_EQ(At(dump, "1!centre"), "1");
}

// Yes on the fifth sheet: the first worksheet is "5" and holds the sheet on show; no main resource
// at all: one sheet, no question.
TEST_F(Annex22Worksheets, TheSheetOnShow) {
    Resources({1, 2, 3, 4, 5}, 4);
    ui.ExpectExactMessage(exports::PageQuestion(5), ui::MsgAnswer::Yes);
    EXPECT_EQ(Export(), "5");
    EXPECT_EQ(At(dump, "5!A3.value"), "工料机名称：料5");
    EXPECT_EQ(At(dump, "5!A5.value"), "项4-1-0");
    EXPECT_TRUE(chosen.empty());

    Resources({});
    const std::size_t asked = ui.Messages().size();
    EXPECT_EQ(Export(), "1");
    EXPECT_EQ(ui.Messages().size(), asked);
    EXPECT_EQ(At(dump, "1!A3.value"), "工料机名称：");
    EXPECT_EQ(At(dump, "1!F3.value"), "单位：");
}

// A code outside the catalogue (above 1100, or negative) is read through no index: the export stops
// on its worksheet with the message, the worksheets before it written, the rest left empty.
TEST_F(Annex22Worksheets, ACodeOutsideTheCatalogueShowsTheFailureMessage) {
    for (const int bad : {1200, -3, 1101}) {
        SCOPED_TRACE(bad);
        Resources({1, 2, 3, bad, 5});
        ui.ExpectExactMessage(exports::PageQuestion(5), ui::MsgAnswer::No);
        ui.ExpectExactMessage(std::string(exports::kExportFailed));
        EXPECT_EQ(Export(), "1|2|3|4");  // the empty worksheets are not written
        EXPECT_EQ(ui.Messages().back().title, "信息提示");
        EXPECT_EQ(At(dump, "3!A3.value"), "工料机名称：料3");
        EXPECT_EQ(At(dump, "4!A2.value"), "合同段：K标段");
        EXPECT_EQ(At(dump, "4!A3.value"), "");
        EXPECT_FALSE(AnyValue("Sheet2!"));
        ui.ClearMessages();
    }
}

// 260 resources and the answer No: 260 worksheets before "Sheet1", "1" to "250" written after their
// entries were chosen, the ten past them empty under the spreadsheet's own names, which the file
// leaves out as it leaves out "Sheet1".
TEST_F(Annex22Worksheets, Above250TheRestStayEmpty) {
    std::vector<int> codes;
    for (int i = 1; i <= 260; ++i) codes.push_back(i);
    Resources(codes);
    ui.ExpectExactMessage(exports::PageQuestion(260), ui::MsgAnswer::No);
    std::string names;
    for (int k = 1; k <= 250; ++k) names += (k > 1 ? "|" : "") + std::to_string(k);
    EXPECT_EQ(Export(), names);
    ASSERT_EQ(chosen.size(), 249u);  // entry 0 was on show
    EXPECT_EQ(chosen.back(), 249);
    EXPECT_EQ(At(dump, "250!A3.value"), "工料机名称：料250");
    EXPECT_EQ(At(dump, "250!A5.value"), "项249-1-0");
    EXPECT_EQ(At(dump, "1!A3.value"), "工料机名称：料1");
    for (int n = 2; n <= 11; ++n) EXPECT_FALSE(AnyValue("Sheet" + std::to_string(n) + "!")) << n;
    EXPECT_EQ(window.PickerPosition("Combo9"), 249);
    EXPECT_EQ(ui.Messages().size(), 1u);
}

}  // namespace
}  // namespace family_annex22_test
