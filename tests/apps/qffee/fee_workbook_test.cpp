// The report window's 到Excel, read back as the spreadsheet reads the file: table 1 of a new sheet
// on A4 portrait with its title, contract-section line, label, frame, widths, margins, repeated
// rows and footers; table 4 on A3 landscape with its pair titles; cells as numbers only when they
// read wholly as numbers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "base/paths.h"
#include "apps/qffee/frmdywj.h"
#include "fee_app_fixture.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/xlsx_readback.h"
#include "ui/menu.h"
#include "ui/workbook.h"

namespace fee_workbook_test {

using qffee::frmdywj;
using qftest::At;

// The width the file keeps for a width in characters (the spreadsheet's padding of five pixels).
double FileWidth(double width) {
    const int pixels = static_cast<int>(width * 7 + 0.5) + 5;
    return static_cast<int>(pixels / 7.0 * 256.0) / 256.0;
}

class FeeWorkbook : public qffee_test::FeeAppFixture {
protected:
    qftest::TempFolder tmp;

    // The saver writes under the user's temporary folder: this test's own, and the next test's
    // folders where they were before.
    FeeWorkbook() : previous_(std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "") {
        setenv("TMPDIR", tmp.Path().c_str(), 1);
        ui.SetNow(ui::DateTime{2026, 3, 7, 9, 5, 0});
    }

    ~FeeWorkbook() override {
        if (previous_.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", previous_.c_str(), 1);
    }

    // The report window with setup done, then 到Excel; the workbook the desktop was given.
    qftest::XlsxDump Export(const std::function<void(frmdywj&)>& setup) {
        ui.OnModal("frmdywj", [&](ui::Form& form) {
            auto& w = static_cast<frmdywj&>(form);
            setup(w);
            w.Command4.UserClicked();
            form.UserClose();
        });
        main.mnuFilePrintPreview.UserClicked();
        if (ui.OpenedDocuments().size() != 1) {
            ADD_FAILURE() << "no workbook opened";
            return {};
        }
        return qftest::ReadBackXlsx(ui.OpenedDocuments().back());
    }
    static bool EndsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    static void Choose(ui::ComboBox& box, std::string_view entry) {
        for (int i = 0; i < box.ListCount(); ++i)
            if (box.List(i) == entry) return box.UserSelected(i);
        ADD_FAILURE() << entry;
    }

private:
    std::string previous_;
};

TEST_F(FeeWorkbook, TableOneOfANewSheet) {
    state.FeeFileProperties[11] = "张&李";
    const qftest::XlsxDump d = Export([](frmdywj&) {});
    EXPECT_EQ(At(d, "sheets"), "Sheet1");
    EXPECT_EQ(At(d, "Sheet1!A1.value"), "工  程  量  清  单");
    EXPECT_EQ(At(d, "Sheet1!A1.font"), "新宋体|18.0|1|0");
    EXPECT_EQ(At(d, "Sheet1!A1.align"), "center|center|0");
    EXPECT_EQ(At(d, "Sheet1!merges"), "A1:F1 A3:C3");
    EXPECT_EQ(At(d, "Sheet1!A3.value"), "合同段编号：");
    EXPECT_EQ(At(d, "Sheet1!A3.align"), "left|center|0");
    EXPECT_EQ(At(d, "Sheet1!F3.value"), "表1");
    EXPECT_EQ(At(d, "Sheet1!B4.value"), "细  目  名  称");
    EXPECT_EQ(At(d, "Sheet1!A5.value"), "第100章");
    EXPECT_EQ(At(d, "Sheet1!B12.value"), "第100章至700章清单合计");
    EXPECT_EQ(At(d, "Sheet1!G4.value"), "");  // no 备注
    EXPECT_EQ(At(d, "Sheet1!G5.value"), "");
    EXPECT_EQ(At(d, "Sheet1!A4.border"), "thin|thin|thin|thin");
    EXPECT_EQ(At(d, "Sheet1!F12.border"), "thin|thin|thin|thin");
    EXPECT_EQ(At(d, "Sheet1!A13.border"), "");
    EXPECT_TRUE(EndsWith(At(d, "Sheet1!B6.font"), "|9.0|0|0")) << At(d, "Sheet1!B6.font");
    EXPECT_EQ(At(d, "Sheet1!B6.align"), "left|center|0");
    EXPECT_EQ(At(d, "Sheet1!D6.align"), "center|center|0");
    EXPECT_EQ(At(d, "Sheet1!height.12"), "23.0");
    const double widths[] = {6, 33, 7, 9, 8, 10};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(std::stod(At(d, "Sheet1!width." + ui::ColumnLetters(c + 1))), FileWidth(widths[c])) << c;
    EXPECT_EQ(At(d, "Sheet1!orientation"), "portrait");
    EXPECT_EQ(At(d, "Sheet1!paper"), "9");
    EXPECT_EQ(At(d, "Sheet1!titles"), "$1:$4");
    const std::pair<const char*, double> margins[] = {{"header", 0}, {"footer", 20}, {"bottom", 40},
                                                      {"top", 70},   {"left", 70},   {"right", 45}};
    for (const auto& [name, points] : margins) EXPECT_EQ(std::stod(At(d, std::string("Sheet1!margin.") + name)), points) << name;
    EXPECT_EQ(At(d, "Sheet1!header"), "");
    EXPECT_EQ(At(d, "Sheet1!footer"), "&L&10    记录人：张&&李&C&10复核人：&R&10&D");
}

TEST_F(FeeWorkbook, TableFourOnA3Landscape) {
    const qftest::XlsxDump d = Export([](frmdywj& w) { Choose(w.Combo3, "表4  工程项目所有数据"); });
    EXPECT_EQ(At(d, "Sheet1!orientation"), "landscape");
    EXPECT_EQ(At(d, "Sheet1!paper"), "8");
    EXPECT_EQ(At(d, "Sheet1!titles"), "$1:$5");
    EXPECT_EQ(At(d, "Sheet1!A1.value"), "工程项目所有数据");
    EXPECT_EQ(At(d, "Sheet1!AO3.value"), "表4");
    std::string merges = "A1:AO1 A4:A5";
    for (const char* m : {"AB4:AC4", "AD4:AE4", "AF4:AG4", "AH4:AI4", "AJ4:AK4", "AL4:AM4", "AN4:AO4", "B4:B5", "C4:C5",
                          "D4:D5", "E4:E5", "F4:F5", "G4:G5", "H4:I4", "J4:K4", "L4:M4", "N4:O4", "P4:Q4", "R4:S4", "T4:U4",
                          "V4:W4", "X4:Y4", "Z4:AA4"})
        merges += std::string(" ") + m;
    EXPECT_EQ(At(d, "Sheet1!merges"), merges);
    EXPECT_EQ(At(d, "Sheet1!A4.value"), "序号");
    EXPECT_EQ(At(d, "Sheet1!H4.value"), "合同价");
    EXPECT_EQ(At(d, "Sheet1!I5.value"), "金额");
    EXPECT_EQ(At(d, "Sheet1!AN4.value"), "合计");
    EXPECT_EQ(At(d, "Sheet1!B6.value"), "第100章");
    EXPECT_EQ(At(d, "Sheet1!E6.align"), "left|center|0");
    EXPECT_EQ(At(d, "Sheet1!AO13.border"), "thin|thin|thin|thin");
    EXPECT_EQ(At(d, "Sheet1!AO14.border"), "|||");  // styled (its font size), no lines
    EXPECT_TRUE(EndsWith(At(d, "Sheet1!B20.font"), "|8.0|0|0")) << At(d, "Sheet1!B20.font");
    EXPECT_EQ(std::stod(At(d, "Sheet1!margin.top")), 57);
    EXPECT_EQ(std::stod(At(d, "Sheet1!margin.left")), 45);
    EXPECT_EQ(std::stod(At(d, "Sheet1!width.E")), FileWidth(sheet.ColWidth(4) / 140.0));
}

TEST_F(FeeWorkbook, TextsStayTextsAndNumbersBecomeNumbers) {
    Type(2, 4, "=1+2");
    sheet.SetText(2, 6, "37.50");
    state.FeeFileProperties[2] = "A3合同段";
    const qftest::XlsxDump d = Export([](frmdywj&) {});
    EXPECT_EQ(At(d, "Sheet1!B5.type"), "s");
    EXPECT_EQ(At(d, "Sheet1!B5.value"), "=1+2");
    EXPECT_EQ(At(d, "Sheet1!E5.type"), "n");
    EXPECT_EQ(At(d, "Sheet1!E5.value"), "37.5");
    EXPECT_EQ(At(d, "Sheet1!E5.format"), "0.00");
    EXPECT_EQ(At(d, "Sheet1!A3.value"), "合同段编号：A3合同段");
}

TEST_F(FeeWorkbook, AFailedExportSaysSo) {
    // The user's temporary folder is a file: the saver cannot make its folder there.
    const std::filesystem::path notAFolder = tmp / "not-a-folder";
    base::WriteTextLines(notAFolder, {"x"});
    setenv("TMPDIR", notAFolder.c_str(), 1);
    ui.ExpectExactMessage("在导出到excel时出错，请再试试。");
    ui.OnModal("frmdywj", [&](ui::Form& form) {
        static_cast<frmdywj&>(form).Command4.UserClicked();
        form.UserClose();
    });
    main.mnuFilePrintPreview.UserClicked();
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_TRUE(ui.OpenedDocuments().empty());
}

// A desktop with no program for workbooks: the file is written, and the message says so, where it
// is and that nothing was found to open it; the failure text is kept for a write that failed.
TEST_F(FeeWorkbook, AWorkbookWrittenButNotOpenedSaysWhereItIs) {
    ui.SetDesktopOpens(false);
    ui.ExpectMessage("工作簿已写好，保存在：");
    ui.OnModal("frmdywj", [&](ui::Form& form) {
        static_cast<frmdywj&>(form).Command4.UserClicked();
        form.UserClose();
    });
    main.mnuFilePrintPreview.UserClicked();
    ASSERT_EQ(ui.OpenedDocuments().size(), 1u);
    const std::filesystem::path file = ui.OpenedDocuments().back();
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    ASSERT_NE(ui.LastMessage(), nullptr);
    EXPECT_EQ(ui.LastMessage()->text, "工作簿已写好，保存在：\n" + base::NativePathInLines(file) +
                                          "\n\n没有找到能打开它的程序，请用电子表格程序打开这个文件。");
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(ui.LastMessage()->text.find("出错"), std::string::npos);
}

}  // namespace fee_workbook_test
