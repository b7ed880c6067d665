// Batch printing on the report window's tab "连打": the ticked tables with all their sheets through
// the hidden preview, the copies collated and read as a 16-bit whole number, the cover in its second
// form, the tables not provided yet named at the end, and the list's click, "全选" and "清除".
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/mod_pub_var.h"
#include "preview/frmdyyl.h"
#include "report_window_fixture.h"
#include "ui/page_document.h"

namespace {

// The strings must equal the entries of List2 and Combo11 to the blank, since EntryOf compares
// whole texts. Two blanks follow the number here, while the job titles checked further down carry
// one.
constexpr const char* k01 = "01表  总概（预）算表";
constexpr const char* k02 = "02表  人工、主要材料、机械台班数量汇总表";
constexpr const char* k03 = "03表  建筑安装工程费计算表";
constexpr const char* kCover = "附29  封面";

class BatchPrinting : public qftest::PreviewOfReportWindow {
protected:
    BatchPrinting() {
        // Table 01 as the sliced fixture too, under its own title; the cover drawn as one line.
        registry.SetRoutine("xd01bg", [](reports::frmdywj& w) {
            // One row more than kSlicedRows, because the loop fills rows 1 to kSlicedRows and
            // leaves row 0 to the head.
            reports::PrepareReportGrid(w, qftest::kSlicedRows + 1, 10, 1, 0);
            for (int r = 1; r <= qftest::kSlicedRows; ++r)
                for (int c = 0; c < 10; ++c) w.VSFlexGrid1.SetTextMatrix(r, c, qftest::SlicedCell(r, c));
            reports::SetReportTitle(w, "总概（预）算表");
            reports::FinishTable(w, 3);
        });
        renderers.Register(1, {qftest::RenderSlicedSheet, {}});
        // A single paragraph between StartDoc and EndDoc makes the cover one sheet, which is why
        // its test expects Sheets(59, 1) and not the default three.
        renderers.Register(59, {[](preview::frmdyyl& p) {
                                    ui::PageDocument& doc = p.Document();
                                    doc.Discard();
                                    doc.StartDoc();
                                    doc.Paragraph("封面");
                                    doc.EndDoc();
                                },
                                {}});
        // Records what the state says at the moment of printing, so a batch that printed the right
        // pages without moving CurrentReportTable and CurrentSheet along would still fail the
        // comparisons.
        ui.OnPrint = [this](const ui::PageDocument&) {
            printed.emplace_back(state.report.CurrentReportTable, state.report.CurrentSheet);
        };
    }

    // ADD_FAILURE marks the test as failed but lets it run on, because FAIL cannot be used in a
    // function that returns a value. A missing title therefore yields entry 0, and later failures
    // in the same test may only follow from that.
    int EntryOf(const std::string& title) {
        for (int i = 0; i < window->List2.ListCount(); ++i)
            if (window->List2.List(i) == title) return i;
        ADD_FAILURE() << title << " is not listed";
        return 0;
    }
    // The user ticks the entry's box.
    void Tick(const std::string& title) { window->List2.UserClickItem(EntryOf(title), 0, true); }
    // Indices come out ascending, so expected vectors have to be written in list order, whatever
    // the order of the ticks.
    std::vector<int> Ticked() {
        std::vector<int> ticked;
        for (int i = 0; i < window->List2.ListCount(); ++i)
            if (window->List2.Selected(i)) ticked.push_back(i);
        return ticked;
    }
    // Every sheet of the table: (code, 1), (code, 2), (code, 3).
    static std::vector<std::pair<int, int>> Sheets(int code, int count = 3) {
        std::vector<std::pair<int, int>> sheets;
        for (int s = 1; s <= count; ++s) sheets.emplace_back(code, s);
        return sheets;
    }

    std::vector<std::pair<int, int>> printed;  // (CurrentReportTable, CurrentSheet) of every print
};

TEST_F(BatchPrinting, TwoCopiesOfTwoTablesGoOutCollated) {
    OpenSampleBudget();
    ASSERT_EQ(window->List2.ListCount(), window->Combo11.ListCount());
    EXPECT_EQ(window->Text13.Text(), "1");
    EXPECT_TRUE(Ticked().empty());
    Tick(k03);
    Tick(k01);  // the list order decides, not the order of the ticks
    window->Text13.SetText("2");
    window->Command12.Click.Fire();
    // Collated means the whole set is repeated: 1-1, 1-2, 1-3, 3-1, 3-2, 3-3 and then the same six
    // again, 12 prints in all. Copies made sheet by sheet would give the same count in another
    // order.
    std::vector<std::pair<int, int>> expected;
    for (int copy = 0; copy < 2; ++copy)
        for (int code : {1, 3})
            for (const auto& sheet : Sheets(code)) expected.push_back(sheet);
    EXPECT_EQ(printed, expected);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(ui.Messages().empty()) << ui.Messages().front().text;
    EXPECT_TRUE(ui.ModalForms().empty()) << "the preview is not shown";
    // The window shows the last table printed; the ticks and the copies stay.
    EXPECT_EQ(state.report.CurrentReportTable, 3);
    EXPECT_EQ(window->Combo11.Text(), k03);
    // The last print was sheet 3, so the batch has to set the sheet back to 1 when it ends.
    EXPECT_EQ(state.report.CurrentSheet, 1);
    EXPECT_EQ(Ticked(), (std::vector<int>{EntryOf(k01), EntryOf(k03)}));
    EXPECT_EQ(window->Text13.Text(), "2");
}

TEST_F(BatchPrinting, EachJobIsNamedAfterItsTableAndSheet) {
    OpenSampleBudget();
    Tick(k03);
    window->Command12.Click.Fire();
    std::vector<std::string> titles;
    for (const qftest::RecordedPrint& print : ui.Prints()) titles.push_back(print.title);
    // The job title has one blank between number and name, although the list entry has two, and
    // ends with the sheet number.
    EXPECT_EQ(titles, (std::vector<std::string>{"03表 建筑安装工程费计算表 第1页", "03表 建筑安装工程费计算表 第2页",
                                                "03表 建筑安装工程费计算表 第3页"}));
}

TEST_F(BatchPrinting, APrintThePrinterRefusesEndsTheBatchWithOneMessage) {
    OpenSampleBudget();
    Tick(k01);
    Tick(k03);
    // Must be set before the click. The print refused is then the first sheet of table 01, so an
    // empty record shows that neither its other sheets nor table 03 were tried.
    ui.FailNextPrint();
    ui.ExpectExactMessage("在打印全部文件时出错，请您检查后再试");
    window->Command12.Click.Fire();
    EXPECT_TRUE(printed.empty()) << "no table after the refused print";
    // ASSERT, because the next lines index the first message.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在打印全部文件时出错，请您检查后再试");
    EXPECT_EQ(ui.Messages()[0].title, "出错提示");
}

TEST_F(BatchPrinting, TheCopiesAreAWholeNumberWithHalvesToEven) {
    OpenSampleBudget();
    Tick(k03);
    // A half goes to the even neighbour: 2.5 gives 2 sets, 3.5 gives 4. Empty text, words and
    // negative numbers give 0 sets without a message.
    const struct {
        const char* copies;
        int sets;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {"1", 1}, {"0", 0}, {"", 0}, {"abc", 0}, {"-3", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copies);
        // The record grows over the loop while the tick stays, so without clearing, the second
        // case would count the first one's 6 prints too.
        printed.clear();
        window->Text13.SetText(c.copies);
        window->Command12.Click.Fire();
        EXPECT_EQ(printed.size(), 3u * c.sets);
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST_F(BatchPrinting, NothingTickedPrintsNothingAndACountBeyondSixteenBitsFailsFirst) {
    OpenSampleBudget();
    window->Command12.Click.Fire();
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(ui.Messages().empty());

    Tick(k03);
    // 40000 is above 32767, the largest 16-bit signed value. The conversion fails before the first
    // sheet goes out, hence no prints although a table is ticked.
    window->Text13.SetText("40000");
    ui.ExpectExactMessage("在连续打印报表时出错，请再试试。");
    window->Command12.Click.Fire();
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
}

TEST_F(BatchPrinting, TheCoverGoesOutInItsSecondForm) {
    OpenSampleBudget();
    window->Check26.SetValue(ui::CheckBox::Unchecked);
    Tick(kCover);
    ASSERT_EQ(state.report.CurrentReportTable, 59);
    // Proves that ticking the cover leaves the box alone, so the Checked value found after the
    // click comes from the batch.
    ASSERT_EQ(window->Check26.Value(), ui::CheckBox::Unchecked);
    window->Command12.Click.Fire();
    EXPECT_EQ(printed, Sheets(59, 1));
    EXPECT_EQ(window->Check26.Value(), ui::CheckBox::Checked);
    EXPECT_TRUE(ui.Messages().empty()) << ui.Messages().front().text;
}

TEST_F(BatchPrinting, ATableNotProvidedYetIsSkippedAndNamedOnce) {
    OpenSampleBudget();
    // With two copies the table is skipped twice but named once, in a single message after the
    // printing.
    Tick(k02);  // built, but without its renderer
    Tick(k03);
    window->Text13.SetText("2");
    ui.ExpectExactMessage(std::string("以下报表尚未提供，未打印：") + k02);
    window->Command12.Click.Fire();
    std::vector<std::pair<int, int>> expected = Sheets(3);
    for (const auto& sheet : Sheets(3)) expected.push_back(sheet);
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
}

TEST_F(BatchPrinting, AClickShowsTheTableWhileSelectAllAndClearOnlyTick) {
    OpenSampleBudget();
    ASSERT_EQ(state.report.CurrentReportTable, 3);
    window->List2.UserClickItem(EntryOf(k01));  // on the entry's text
    EXPECT_EQ(state.report.CurrentReportTable, 1);
    EXPECT_EQ(window->Combo11.Text(), k01);
    // The caption alone could change without a rebuild; the cell shows that table 01 really is in
    // the grid.
    EXPECT_EQ(window->VSFlexGrid1.TextMatrix(1, 1), qftest::SlicedCell(1, 1));
    Tick(k03);
    EXPECT_EQ(state.report.CurrentReportTable, 3);

    window->Command14.Click.Fire();  // 全选
    EXPECT_EQ(static_cast<int>(Ticked().size()), window->List2.ListCount());
    EXPECT_EQ(state.report.CurrentReportTable, 3) << "no table is built for the ticks";
    // A value other than 1, so that the check after the clear button proves a reset.
    window->Text13.SetText("3");
    window->Command13.Click.Fire();  // 清除
    EXPECT_TRUE(Ticked().empty());
    EXPECT_EQ(window->Text13.Text(), "1");
    EXPECT_EQ(state.report.CurrentReportTable, 3);
    EXPECT_TRUE(ui.Messages().empty()) << ui.Messages().front().text;
}

}  // namespace
