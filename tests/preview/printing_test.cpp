// Printing from the preview: the walks of qbdy and subfbdy over the sheets and pages, the range
// boxes' checks, "打印设置" with its copies, and a failing print.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/mod_pub_var.h"
#include "preview_fixture.h"
#include "support/print_note_checks.h"
#include "ui/toolbar.h"

namespace {

// Logs the sheet and page at the moment of each print, so the tests compare the order of a whole
// walk and not just the number of prints.
class PrintingTest : public qftest::PreviewFixture {
protected:
    PrintingTest() {
        // The hook reads through preview, so a test has to call Open() before anything prints.
        ui.OnPrint = [this](const ui::PageDocument&) {
            printed.emplace_back(state.report.CurrentSheet, preview->Range.CurrentPage);
        };
    }
    std::vector<std::pair<int, int>> printed;  // (CurrentSheet, CurrentPage) of every print
};

TEST_F(PrintingTest, PrintAllWalksEverySheetOfASlicedTable) {
    BuildSlicedTable(app, window);
    preview::frmdyyl& w = Open();
    w.Command15.Click.Fire();
    // The page half stays 0 for the sliced table, which is walked by sheet alone; the item table
    // in the next test counts its pages from 1.
    EXPECT_EQ(printed, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(w.Text1.Text(), "3");
    EXPECT_EQ(ui.Prints().size(), 3u);
    EXPECT_EQ(ui.Prints().front().printer, "");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PrintingTest, PrintAllPrintsEveryPageOfEveryItem) {
    BuildItemTable(app, window);  // items of 2, 33 and 100 rows: 1, 1 and 4 pages
    preview::frmdyyl& w = Open();
    // List counts from 0, so this puts the third item on show. The walk then has to go back to {1,
    // 1} by itself instead of starting where the picker stands.
    window.Combo9.SetText(window.Combo9.List(2));
    w.qbdy();
    EXPECT_EQ(printed, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}))
        << "qbdy starts with the first item";
}

TEST_F(PrintingTest, PrintAllFromALaterSheetStepsBackFirst) {
    BuildSlicedTable(app, window);
    preview::frmdyyl& w = Open();
    w.Command10.Click.Fire();
    w.Command10.Click.Fire();
    w.Command15.Click.Fire();  // sheet 3 on show: subfbdy over 1 to 3
    EXPECT_EQ(printed, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}}));
    // Without this the second walk would be compared together with the three entries of the first.
    printed.clear();
    w.Text3.SetText("2");
    w.Command15.Click.Fire();
    EXPECT_EQ(printed, (std::vector<std::pair<int, int>>{{2, 0}, {3, 0}}));
}

TEST_F(PrintingTest, ARangeWhoseStartWasRaisedPastItsEndPrintsNothing) {
    BuildSlicedTable(app, window);
    // The range boxes take their upper limit from this caption, so a start of 4 is accepted
    // although the table has three sheets.
    window.sheetCountCaption = "共 5 页";
    preview::frmdyyl& w = Open();
    // The end goes in first, while the start is still below it. With the start already at 4, an
    // end of 2 would be raised to the start, and the reversed range could not arise.
    w.Text4.SetText("2");
    w.Text3.SetText("4");
    EXPECT_EQ(w.Text4.Text(), "2");
    w.Command15.Click.Fire();
    EXPECT_TRUE(printed.empty());
    // The sheet number moves to the start of the range even though no sheet is printed.
    EXPECT_EQ(w.Text1.Text(), "4");
}

// The cases run in order on one open preview, and the boxes keep their values between them. The
// fifth case leaves the start at 5, which is the lower limit for the end cases after it: 3 and 0
// both become 5. Fractions are cut, not rounded (7.9 gives 7), and 99 falls to the 12 of the
// caption.
TEST_F(PrintingTest, RangeBoxChecks) {
    BuildSlicedTable(app, window);
    window.sheetCountCaption = "共 12 页";
    preview::frmdyyl& w = Open();
    const struct {
        // True types into Text3, the start box; false into Text4, the end box.
        bool start;
        const char* typed;
        const char* result;
    } cases[] = {{true, "2.7", "2"}, {true, "", "1"}, {true, "abc", "1"}, {true, "99", "12"}, {true, "5", "5"},
                 {false, "3", "5"}, {false, "7.9", "7"}, {false, "99", "12"}, {false, "0", "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::TextBox& box = c.start ? w.Text3 : w.Text4;
        box.SetText(c.typed);
        EXPECT_EQ(box.Text(), c.result);
    }
}

TEST_F(PrintingTest, PrintSettingsPrintsOncePerCopyAndNothingWhenCancelled) {
    BuildSlicedTable(app, window);
    preview::frmdyyl& w = Open();
    ui::PrintSettings chosen;
    chosen.printer = "办公室";
    chosen.copies = 2;
    ui.QueuePrinter(chosen);
    w.cdbgdysz.Click.Fire();
    ASSERT_EQ(ui.Prints().size(), 2u);
    EXPECT_EQ(ui.Prints()[0].printer, "") << "the current printer, the one just chosen";
    // An empty choice stands for the cancelled dialog. The list of prints keeps growing over the
    // test, so a count still at 2 means nothing was added.
    ui.QueuePrinter(std::nullopt);
    w.cdbgdysz.Click.Fire();
    EXPECT_EQ(ui.Prints().size(), 2u);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PrintingTest, APrintToFileChosenInPrintSettingsHoldsUntilThePreviewCloses) {
    BuildSlicedTable(app, window);
    preview::frmdyyl& w = Open();
    ui::PrintSettings chosen;
    chosen.outputFile = "/tmp/全部打印.pdf";
    ui.QueuePrinter(chosen);
    w.cdbgdysz.Click.Fire();
    w.Command15.Click.Fire();  // 全部打印
    w.Command13.Click.Fire();  // 打印本页
    // One print from the settings button itself, three from the walk over the sheets and one of
    // the current page.
    ASSERT_EQ(ui.Prints().size(), 5u);
    for (const qftest::RecordedPrint& print : ui.Prints()) EXPECT_EQ(print.outputFile, "/tmp/全部打印.pdf");
    w.cdbggbyl.Click.Fire();  // 关闭预览
    w.LoadForm();  // opened again
    w.Command13.Click.Fire();
    EXPECT_EQ(ui.Prints().back().outputFile, "") << "the next opening prints on the printer";
}

TEST_F(PrintingTest, AFailingPrintStopsTheWalkWithOneMessage) {
    BuildSlicedTable(app, window);
    preview::frmdyyl& w = Open();
    // Replaces the fixture's hook. The log is never cleared here, so its size is 1 just once and
    // the failure is armed a single time; the page print further down needs its own FailNextPrint.
    ui.OnPrint = [this](const ui::PageDocument&) {
        printed.emplace_back(state.report.CurrentSheet, 0);
        if (printed.size() == 1) ui.FailNextPrint();
    };
    ui.ExpectExactMessage("在打印全部文件时出错，请您检查后再试");
    w.Command15.Click.Fire();
    EXPECT_EQ(ui.Prints().size(), 1u);
    EXPECT_EQ(ui.LastMessage()->title, "出错提示");
    EXPECT_EQ(ui.Messages().size(), 1u);
    ui.ExpectExactMessage("分页打印时出现错误，可能是您操作系统有问题。");
    ui.FailNextPrint();
    w.Command13.Click.Fire();
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
}

TEST_F(PrintingTest, APrintTheQueueTookIsNotedInTheStatusBarForAFewSeconds) {
    BuildSlicedTable(app, window);
    ui.SetPrinters("办公室", {"办公室", "PDF"});
    preview::frmdyyl& w = Open();
    // Taken before the first print, to show that noting a print leaves this panel's text alone.
    const std::string ownTable = w.StatusBar1.Panel(5).Text();
    const struct {
        const char* route;
        std::function<void()> press;
        qftest::PrintRouteLooks looks;
    } routes[] = {
        {"打印本页", [&] { w.Command13.Click.Fire(); }, {"分页打印时出现错误，可能是您操作系统有问题。", "问题提示", "办公室"}},
        {"全部打印", [&] { w.Command15.Click.Fire(); }, {"在打印全部文件时出错，请您检查后再试", "出错提示", "办公室"}},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        qftest::ExpectRefusedToldAndTakenNoted(ui, r.press, r.looks, w.StatusBar1, w.PrintNote);
        EXPECT_EQ(w.StatusBar1.Panel(5).Text(), ownTable);
    }
    // A print to a file goes to no queue: no note.
    ui::PrintSettings toFile;
    toFile.outputFile = "/tmp/本页.pdf";
    ui.QueuePrinter(toFile);
    w.cdbgdysz.Click.Fire();
    EXPECT_EQ(ui.Prints().back().outputFile, "/tmp/本页.pdf");
    EXPECT_EQ(w.StatusBar1.Style(), ui::StatusBarStyle::Normal);
}

}  // namespace
