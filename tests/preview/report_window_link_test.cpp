// The preview on the real report window: the sample budget opened, table 03 built by a fixture
// builder into frmdywj's report grid, "预览" pressed; the preview reads the window's controls and
// draws its pages. 
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "preview/frmdyyl.h"
#include "calc/project_calculation.h"
#include "preview/budget_table_renderers.h"
#include "report_window_fixture.h"
#include "reports/machine_tables.h"
#include "support/print_note_checks.h"
#include "ui/page_document.h"

namespace {

using qftest::PreviewOfReportWindow;

// The handler is registered before the button fires, because the preview opens modally and its
// checks run inside that press. Each run appends to the list of seen texts, so the later size
// check fails if the preview never opened or opened twice.
TEST_F(PreviewOfReportWindow, PreviewShowsTheSheetsOfTheTableOnShow) {
    OpenSampleBudget();
    // The window comes up on table 03 by itself; nothing is picked from the chooser here.
    ASSERT_EQ(state.report.CurrentReportTable, 3);
    window->Text9.SetText("编制：王五");
    window->Text12(1).SetText("青枫一级公路");
    window->Option15.SetValue(true);  // A3
    std::vector<std::string> seen;
    ui.OnModal("frmdyyl", [&](ui::Form& form) {
        auto& preview = dynamic_cast<preview::frmdyyl&>(form);
        // Compares addresses: the preview must work on this very window, so what is set on its
        // controls above shows in the drawn text.
        EXPECT_EQ(&preview.Report().Window(), window.get());
        EXPECT_EQ(preview.Text1.Text(), "1");
        // 70 body rows at 30 a sheet give sheets of 30, 30 and 10 rows, hence 3.
        EXPECT_EQ(preview.Text2.Text(), "3");
        // A side of A3 is that of A4 times the square root of 2, about 1.4142; the scale follows
        // from the A3 option set above.
        EXPECT_DOUBLE_EQ(preview.PaperScale, 1.4142);
        const ui::PageDocument& doc = preview.Document();
        EXPECT_GE(doc.PageCount(), 1);
        const std::string text = qftest::LinesText(doc);
        // The title comes from the fixture's builder, the other two texts from the boxes filled in
        // above, so both sources must reach the page.
        for (const char* expected : {"建筑安装工程费计算表", "青枫一级公路", "编制：王五"}) {
            SCOPED_TRACE(expected);
            EXPECT_NE(text.find(expected), std::string::npos) << text;
        }
        seen.push_back(text);
        preview.cdbggbyl_Click();
    });
    window->Command3.Click.Fire();
    EXPECT_EQ(ui.ModalForms().back(), "frmdyyl");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(ui.Messages().empty()) << ui.Messages().front().text;
    EXPECT_EQ(state.report.CurrentSheet, 1);
}

// Table 11 as its builder leaves the grid, drawn by its own renderer: the body from grid row 2.
TEST_F(PreviewOfReportWindow, Table11OfItsBuilderInThePreview) {
    // The fixture gave table 11 a builder that does nothing, so the real one has to be registered
    // for the grid to hold any rows.
    reports::RegisterMachineTables(registry);
    preview::RegisterBudgetTableRenderers(renderers);
    OpenSampleBudget();
    state.totals.ResourcesCollected = 0;  // the window's stand-in calculation marked it done
    calc::Gcxmjs(app);
    // Drops whatever the calculation reported, so that the empty message list at the end speaks
    // for the table and its preview alone.
    ui.ClearMessages();
    window->Combo11.SetText("11表  机械台班单价计算表");
    window->Combo11_Click();
    ASSERT_EQ(state.report.CurrentReportTable, 11);
    // Checked before the preview opens, so a failure here points to the builder and not to the
    // renderer.
    ASSERT_EQ(window->VSFlexGrid1.TextMatrix(2, 1), "402");
    bool drawn = false;
    ui.OnModal("frmdyyl", [&](ui::Form& form) {
        auto& preview = dynamic_cast<preview::frmdyyl&>(form);
        for (const ui::PageBlock& block : preview.Document().Blocks()) {
            if (!block.table) continue;
            const ui::PageTable& t = *block.table;
            // A failed ASSERT leaves only this lambda, not the test; the flag then stays false and
            // the check after the press fails too.
            ASSERT_EQ(t.Cols(), 24);
            // The page table counts its columns from 1, the grid from 0: the code 402 in grid
            // column 1 stands in page column 2.
            EXPECT_EQ(t.Text(4, 2), "402");
            EXPECT_EQ(t.Text(4, 3), "135kW以内履带式推土机");
            EXPECT_EQ(t.Text(4, 4), "1342.8");
            EXPECT_EQ(t.Text(4, 24), "822.5");
            drawn = true;
        }
        preview.cdbggbyl_Click();
    });
    window->Command3.Click.Fire();
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(ui.Messages().empty()) << ui.Messages().front().text;
}

TEST_F(PreviewOfReportWindow, PreviewWithoutItsBindingFailsWithItsMessage) {
    OpenSampleBudget();
    registry.SetPreviewOpener(nullptr);
    ui.ExpectExactMessage("在打印预览时发生错误，请重新试试。");
    window->Command3.Click.Fire();
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
}

TEST_F(PreviewOfReportWindow, PrintAndPrintThisSheetGoThroughTheHiddenPreview) {
    OpenSampleBudget();
    std::vector<int> sheets;
    // Called for each print, it records the sheet that is current at that moment; three sheets
    // therefore have to give 1, 2, 3 in that order.
    ui.OnPrint = [&](const ui::PageDocument&) { sheets.push_back(state.report.CurrentSheet); };
    window->Command2.Click.Fire();  // 打印
    EXPECT_EQ(sheets, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(state.report.CurrentSheet, 1) << "the preview's closing";
    EXPECT_TRUE(ui.ModalForms().empty()) << "the preview is not shown";
    sheets.clear();
    // Sheet 2 is neither the first nor the last, so printing always the first sheet, or all of
    // them, would fail the check below.
    state.report.CurrentSheet = 2;
    window->Command5.Click.Fire();  // 打印本页
    EXPECT_EQ(sheets, (std::vector<int>{2}));
    EXPECT_EQ(state.report.CurrentSheet, 1);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PreviewOfReportWindow, ThePrintsOfTheReportWindowAreNotedInTheMainWindowsStatusBar) {
    OpenSampleBudget();
    ui.SetPrinters("办公室", {"办公室"});
    core::frmzhuct& main = app.Main();
    const struct {
        const char* route;
        // A reference to the window's own button, so the table of routes is valid only while the
        // window lives.
        ui::CommandButton& button;
        qftest::PrintRouteLooks looks;
    } routes[] = {
        {"打印", window->Command2, {"在打印全部文件时出错，请您检查后再试", "出错提示", "办公室"}},
        {"打印本页", window->Command5, {"在打印报表时出错，请再试试。", "问题提示", "办公室"}},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        // The press is handed over as a callable, so the helper decides when the button fires.
        qftest::ExpectRefusedToldAndTakenNoted(ui, [&] { r.button.Click.Fire(); }, r.looks, main.StatusBar1, main.PrintNote);
    }
}

TEST_F(PreviewOfReportWindow, PrintingATableWithoutItsRendererRefuses) {
    OpenSampleBudget();
    window->Combo11.SetText("01表  总概（预）算表");
    window->Combo11_Click();
    ASSERT_EQ(state.report.CurrentReportTable, 1);
    for (ui::CommandButton* button : {&window->Command2, &window->Command5}) {
        SCOPED_TRACE(button->Name());
        // Set anew for each button, since both presses must refuse with this text, which quotes
        // the chooser's entry.
        ui.ExpectExactMessage("报表“01表  总概（预）算表”的打印格式尚未提供。");
        button->Click.Fire();
        EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    }
    EXPECT_TRUE(ui.Prints().empty());
}

TEST_F(PreviewOfReportWindow, AFailingPrintOfThisSheetShowsItsMessage) {
    OpenSampleBudget();
    ui.FailNextPrint();
    ui.ExpectExactMessage("在打印报表时出错，请再试试。");
    window->Command5.Click.Fire();
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    // The sheet number must be back at 1 after a failed print as well.
    EXPECT_EQ(state.report.CurrentSheet, 1);
}

TEST_F(PreviewOfReportWindow, TheAdapterReadsTheWindowsControls) {
    OpenSampleBudget();
    // Made before the controls are changed, so the checks below also show that the adapter reads
    // them when asked and keeps no earlier values.
    preview::ReportWindowAdapter link(*window);
    window->Option14.SetValue(true);
    window->Text3.SetText("1300");
    window->Check1.SetValue(1);
    window->Check15.SetValue(0);
    window->Combo10.SetText("不打印日期");
    window->Check21.SetValue(1);
    window->Text10.SetText("复核：赵六");
    const preview::ReportPageSetup setup = link.PageSetup();
    EXPECT_TRUE(setup.a4);
    EXPECT_FALSE(setup.a3);
    EXPECT_EQ(setup.topMargin, "1300");
    EXPECT_EQ(setup.bottomMargin, window->Text4.Text());
    EXPECT_TRUE(setup.titleBold);
    EXPECT_FALSE(setup.footer);
    EXPECT_EQ(setup.dateLineOption, "不打印日期");
    // Compared with the control itself and not a fixed value, so a changed default does not break
    // the test.
    EXPECT_EQ(setup.gridLineStyle, window->Combo5.ListIndex());
    EXPECT_EQ(setup.bodySize, window->Combo6.Text());
    EXPECT_TRUE(link.HeaderBold());
    EXPECT_FALSE(link.HeaderShade());
    // The two boxes of a pair always hold opposite values, so a getter reading its partner's box
    // fails; the second round catches one that returns a constant. With 0, Check4 is off and
    // Check9 on: long names are not cut, and the final accounts wording is used.
    for (const int ticked : {0, 1}) {
        SCOPED_TRACE(ticked);
        window->Check4.SetValue(ticked);
        window->Check9.SetValue(1 - ticked);
        EXPECT_EQ(link.CutLongNames(), ticked == 1);
        EXPECT_EQ(link.FinalAccountsWording(), ticked == 0);
        // "总额无单价数量", "不列出工程细目" and "封面格式2", each on its own box.
        window->Check20.SetValue(ticked);
        window->Check5.SetValue(1 - ticked);
        window->Check26.SetValue(ticked);
        window->Check11.SetValue(1 - ticked);
        EXPECT_EQ(link.LumpSumWithoutPrice(), ticked == 1);
        EXPECT_EQ(link.OmitItemColumn(), ticked == 0);
        EXPECT_EQ(link.CoverForm2(), ticked == 1);
        EXPECT_EQ(link.DirectIndirectRates(), ticked == 0);
    }
    EXPECT_EQ(link.SignOff().centre, "复核：赵六");
    EXPECT_EQ(link.SheetCountCaption(), window->Label3.Caption());
    EXPECT_EQ(link.ChooserText(), window->Combo11.Text());
    EXPECT_EQ(&link.ReportGrid(), &window->VSFlexGrid1);
    window->Combo9.AddItem("甲  /5");
    window->Combo9.AddItem("乙  /6");
    // Starts on the second entry, so that picking the first has a visible effect.
    window->Combo9.SetText("乙  /6");
    link.PickFirstEntry("Combo9");
    EXPECT_EQ(link.PickerText("Combo9"), "甲  /5");
    // A picker name the adapter does not serve must throw, not come back as an empty text.
    EXPECT_THROW(link.PickerText("Combo14"), std::exception);
}

}  // namespace
