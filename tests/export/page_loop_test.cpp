// The page loop of the per-item tables: the question and its three answers, the worksheets of the
// sheet on show and of all sheets, the pickers stepped so that the grid holds sheet k when it is
// read (Combo9 entries, 附03's pairs, 08's walk over 项 and 细目), the 250-sheet limit, the file
// and the failure message; grid texts and footer texts as the written file holds them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"
#include "export/page_loop.h"
#include "export_fixture.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/temp_folder.h"
#include "support/xlsx_readback.h"
#include "ui/toolbar.h"
#include "ui/ui_services.h"

namespace xtest {
namespace {

using qftest::At;

class PageLoop : protected qftest::WithWorkbookWriter, public ExportFixture {
protected:
    PageLoop() : ExportFixture(nullptr, &workbookWriter) {}


    static const exports::PageTable& Table(const char* exporter) { return *exports::PageTableOf(exporter); }

    // 附08 with `items` entries in Combo9; choosing entry i builds its grid (item name "项i") and
    // sets CurrentSheet to i + 1, as the item builder does.
    void Annex08(int items, int currentSheet = 1) {
        state.report.CurrentReportTable = 28;
        state.report.SheetCount = static_cast<std::int16_t>(items);
        window.Combo9.Clear();
        for (int i = 0; i < items; ++i) window.Combo9.AddItem("00" + std::to_string(i) + "    项" + std::to_string(i) + "    /" + std::to_string(i + 1));
        window.Combo9.Change = nullptr;
        BuildItem(currentSheet - 1);
        if (items > 0) window.Combo9.SetText(window.Combo9.List(currentSheet - 1));
        state.report.CurrentSheet = static_cast<std::int16_t>(currentSheet);
        window.Combo9.Change = [this] {
            const int i = window.PickerPosition("Combo9");
            chosen.push_back(i);
            BuildItem(i);
            state.report.CurrentSheet = static_cast<std::int16_t>(i + 1);
        };
    }
    void BuildItem(int i) {
        Grid(28, 5, 7, [i](int r, int c) {
            if (r == 0) return std::string("头") + std::to_string(c);
            if (r == 1 && c == 1) return "项" + std::to_string(i);
            return std::to_string(r) + "," + std::to_string(c);
        });
    }

    // Runs the whole export; the names of the written file's worksheets ("" when nothing opened).
    std::string Export(const char* exporter) {
        const std::size_t opened = ui.OpenedDocuments().size();
        exports::ExcelPageLoop(Table(exporter), app, window);
        if (ui.OpenedDocuments().size() == opened) return "";
        dump = qftest::ReadBackXlsx(ui.OpenedDocuments().back());
        return At(dump, "sheets");
    }

    std::vector<int> chosen;
    qftest::XlsxDump dump;
    WorkbookFolder files;
};

TEST_F(PageLoop, TheQuestionAndItsAnswers) {
    EXPECT_EQ(exports::PageQuestion(12),
              "本表格共有：12页；输出本页请按是，全部输出请按否（最大250页）。\r\n全部导出到Excel较慢，请等待。");

    // Cancel: nothing written, opened or stepped.
    Annex08(12, 7);
    ui.ExpectExactMessage(exports::PageQuestion(12), ui::MsgAnswer::Cancel);
    EXPECT_EQ(Export("dexcel28"), "");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::YesNoCancel);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_TRUE(ui.OpenedDocuments().empty());
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(std::filesystem::is_empty(files.tmp.Path()));

    // Yes on sheet 7: the grid as shown, with the user's edit, nothing stepped.
    window.ReportGrid1.SetTextMatrix(3, 1, "用户改的");
    ui.ExpectExactMessage(exports::PageQuestion(12), ui::MsgAnswer::Yes);
    EXPECT_EQ(Export("dexcel28"), "7");
    EXPECT_EQ(At(dump, "7!B6.value"), "用户改的");
    EXPECT_EQ(At(dump, "7!A3.value"), "分项名称：项6" + std::string(29, ' ') + "单价：1,4");
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(At(dump, "Sheet1!A1.value"), "");

    // No question below two sheets: the sheet on show, named after CurrentSheet.
    for (const int count : {0, 1}) {
        SCOPED_TRACE(count);
        Annex08(1);
        state.report.SheetCount = static_cast<std::int16_t>(count);
        const std::size_t asked = ui.Messages().size();
        EXPECT_EQ(Export("dexcel28"), "1");
        EXPECT_EQ(ui.Messages().size(), asked);
    }
}

TEST_F(PageLoop, AllSheetsStepTheItemPickerAndLeaveTheWindowOnTheLastItem) {
    Annex08(3, 2);
    ui.ExpectExactMessage(exports::PageQuestion(3), ui::MsgAnswer::No);
    EXPECT_EQ(Export("dexcel28"), "1|2|3");
    EXPECT_EQ(chosen, (std::vector<int>{0, 1, 2}));
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(At(dump, std::to_string(k) + "!A3.value"), "分项名称：项" + std::to_string(k - 1) + std::string(29, ' ') + "单价：1,4");
        EXPECT_EQ(At(dump, std::to_string(k) + "!centre"), "1");
    }
    EXPECT_EQ(window.PickerPosition("Combo9"), 2);
    EXPECT_EQ(state.report.CurrentSheet, 3);
    EXPECT_EQ(ui.Messages().size(), 1u);
    ASSERT_EQ(ui.OpenedDocuments().size(), 1u);
    EXPECT_EQ(ui.OpenedDocuments()[0].filename(), "附08_20240506-100000.xlsx");
}

// While the walk runs, each sheet's rebuild sees the step on the main window's status bar, the
// report window greyed, the wait cursor and the report grid in one batch; afterwards all is as before.
TEST_F(PageLoop, AllSheetsShowTheirStepsAndGiveTheWindowBack) {
    Annex08(3, 2);
    ui::StatusPanel& panel = app.Main().StatusBar1.Panel(2);
    panel.SetText("状态栏");
    struct Seen {
        std::string step;
        bool enabled, waiting, redraw;
    };
    std::vector<Seen> seen;
    window.Combo9.Change = [&] {
        const int i = window.PickerPosition("Combo9");
        BuildItem(i);
        state.report.CurrentSheet = static_cast<std::int16_t>(i + 1);
        seen.push_back({panel.Text(), window.Enabled(), ui.WaitCursorOn(), window.ReportGrid1.Redraw()});
    };
    ui.ExpectExactMessage(exports::PageQuestion(3), ui::MsgAnswer::No);
    EXPECT_EQ(Export("dexcel28"), "1|2|3");
    ASSERT_EQ(seen.size(), 3u);
    for (std::size_t k = 0; k < seen.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(seen[k].step, "正在写入工作簿 第 " + std::to_string(k + 1) + " 张");
        EXPECT_FALSE(seen[k].enabled);
        EXPECT_TRUE(seen[k].waiting);
        EXPECT_FALSE(seen[k].redraw);
    }
    EXPECT_EQ(panel.Text(), "状态栏");
    EXPECT_TRUE(window.Enabled());
    EXPECT_FALSE(ui.WaitCursorOn());
    EXPECT_TRUE(window.ReportGrid1.Redraw());
    EXPECT_GT(ui.DoEventsCalls(), 0);
}

TEST_F(PageLoop, AtMost250Worksheets) {
    Annex08(260);
    ui.ExpectExactMessage(exports::PageQuestion(260), ui::MsgAnswer::No);
    ui::Workbook book;
    const std::optional<exports::PageRange> range = exports::AskPageRange(ui, 260, 1);
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->last, 250);
    exports::BuildPageWorkbook(Table("dexcel28"), app, window, *range, book);
    ASSERT_EQ(book.SheetCount(), 251);
    for (int i = 0; i < 250; ++i) EXPECT_EQ(book.Sheet(i).Name(), std::to_string(i + 1));
    EXPECT_EQ(book.Sheet(250).Name(), "Sheet1");
    EXPECT_EQ(Value(book.Sheet(249), "A3"), "分项名称：项249" + std::string(29, ' ') + "单价：1,4");
    EXPECT_EQ(window.PickerPosition("Combo9"), 249);
}

TEST_F(PageLoop, Annex03TakesEveryOtherEntry) {
    state.report.CurrentReportTable = 23;
    state.report.SheetCount = 3;
    for (int i = 0; i < 5; ++i) window.Combo3.AddItem("100101" + std::to_string(i) + " 分项" + std::to_string(i) + "  /" + std::to_string(i));
    window.Combo3.SetText(window.Combo3.List(1));
    window.Combo3.Change = [this] {
        const int i = window.PickerPosition("Combo3");
        chosen.push_back(i);
        const int first = i - i % 2;
        Grid(23, 40, 10, [&](int r, int c) { return r == 1 && c == 4 ? "分项" + std::to_string(first) : std::to_string(r) + "," + std::to_string(c); });
    };
    ui.ExpectExactMessage(exports::PageQuestion(3), ui::MsgAnswer::No);
    EXPECT_EQ(Export("dexcel23"), "1|2|3");
    EXPECT_EQ(chosen, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(At(dump, "1!E5.value"), "分项0");
    EXPECT_EQ(At(dump, "3!E5.value"), "分项4");
}

// Table 08: a 项 of six 细目 and one of three; the 项 picker refills the 细目 picker and picks its
// first entry, the 细目 picker builds the group of four that holds its entry.
TEST_F(PageLoop, Table08WalksThroughTheItemsInGroupsOfFour) {
    state.report.CurrentReportTable = 8;
    state.report.ItemSheetNo = 3;
    const std::vector<std::pair<std::string, int>> items = {{"路基  /3", 6}, {"路面  /20", 3}};
    std::vector<std::string> groups;
    const auto detail = [](int p, int i) { return std::to_string(p) + "-" + std::to_string(i); };
    ItemPickers(items, 4, detail, [&](const std::string& group) {
        groups.push_back(group);
        Grid(8, 37, 18, [&](int r, int c) { return r == 0 && c == 4 ? group : std::to_string(r) + "," + std::to_string(c); });
    });
    // The window shows the second 项.
    window.Combo2.SetText(items[1].first);
    groups.clear();
    ui.ExpectExactMessage(exports::PageQuestion(3), ui::MsgAnswer::No);
    EXPECT_EQ(Export("dexcel08"), "1|2|3");
    EXPECT_EQ(groups, (std::vector<std::string>{"0-0 0-1 0-2 0-3", "0-4 0-5", "1-0 1-1 1-2"}));
    EXPECT_EQ(At(dump, "1!E4.value"), "0-0 0-1 0-2 0-3");
    EXPECT_EQ(At(dump, "1!A3.value"), "工程名称：路基");
    EXPECT_EQ(At(dump, "1!P3.value"), "第1页  共3页  08表");
    EXPECT_EQ(At(dump, "2!E4.value"), "0-4 0-5");
    EXPECT_EQ(At(dump, "3!E4.value"), "1-0 1-1 1-2");
    EXPECT_EQ(At(dump, "3!A3.value"), "工程名称：路面");
    EXPECT_EQ(At(dump, "3!P3.value"), "第3页  共3页  08表");
    EXPECT_EQ(window.PickerText("Combo2"), items[1].first);
    EXPECT_EQ(window.PickerText("Combo1"), "1-0");
}

TEST_F(PageLoop, AFailingStepShowsTheMessageAfterWhatWasBuiltIsOpened) {
    // Three sheets counted, two items listed: the third cannot be chosen.
    Annex08(2);
    state.report.SheetCount = 3;
    ui.ExpectExactMessage(exports::PageQuestion(3), ui::MsgAnswer::No);
    ui.ExpectExactMessage(std::string(exports::kExportFailed));
    EXPECT_EQ(Export("dexcel28"), "1|2");
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[1].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[1].title, "信息提示");
    EXPECT_EQ(ui.Failures().size(), 1u);
}

// Grid texts that look like formulas stay texts, a plain number is a number shown as written; a
// sign-off's "&" shows as typed in the footer.
TEST_F(PageLoop, GridTextsAndSignOffsAsTheFileHoldsThem) {
    Annex08(1);
    const char* texts[] = {"=1+1", "-2+3", "@SUM(A1)", "＝建安费总金额/工程量", "12.50"};
    for (int c = 0; c < 5; ++c) window.ReportGrid1.SetTextMatrix(2, c, texts[c]);
    window.signOff = {"编制：A&B", "复核：李四"};
    window.setup.dateLineOption = "打印编制日期";
    state.properties.CompileDate = "2024-05-06 10:00";
    EXPECT_EQ(Export("dexcel28"), "1");
    for (const auto& [cell, text] : {std::pair{"A5", "=1+1"}, std::pair{"B5", "-2+3"}, std::pair{"C5", "@SUM(A1)"},
                                     std::pair{"D5", "＝建安费总金额/工程量"}}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(At(dump, std::string("1!") + cell + ".type"), "s");
        EXPECT_EQ(At(dump, std::string("1!") + cell + ".value"), text);
    }
    EXPECT_EQ(At(dump, "1!E5.type"), "n");
    EXPECT_EQ(At(dump, "1!E5.value"), "12.5");
    EXPECT_EQ(At(dump, "1!E5.format"), "0.00");
    EXPECT_EQ(At(dump, "1!footer"), "&L&10编制：A&&B&C&10复核：李四&R&10日期：2024-05-06");
}

}  // namespace
}  // namespace xtest
