// 附16 in variants 4 to 7 on the page-document model, in the unit-price form and, with
// "计算直接间接费费率", the total-price form: 27 lines a page from page row 4 with the unit before the
// quantity, the item rows and heads of each form, the section lines spanning the unit, quantity and
// unit price and the table ending at the "六、" line, the work-content row's height for short and
// long texts (the lines drawn in it and the RTF's row), the item lines and the closing texts in
// place of the header lines and the footer (the notes as written, the signature lines with the
// compiling unit, the date line by each option, the sheet's number by the item's page count or
// none).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "preview/item_annex_renderers.h"
#include "ui/rtf_writer.h"
#include "table_layout_fixture.h"

namespace {

using qftest::Body;
using qftest::FillGrid;
using qftest::RowTexts;
using qftest::Texts;

constexpr ui::Alignment L = ui::AlignLeftCenter;
constexpr ui::Alignment C = ui::AlignCenterCenter;
constexpr ui::Alignment R = ui::AlignRightCenter;

const std::string kTitle = "综 合 单 价 分 析 表";

class Annex16BidForm : public qftest::TableLayoutFixture {
protected:
    Annex16BidForm() {
        preview::RegisterItemAnnexRenderers(renderers);
        window.title = kTitle;
        window.variant = "4   变体单价分析表市政1";
        state.report.SheetCount = 12;
        state.properties.CompilingUnit = "青枫路桥工程有限公司";
    }
    // The item on sheet `sheet`, page 1, as the preview opens on it.
    const ui::PageTable& OpenSheet(int sheet) {
        state.report.CurrentReportTable = 43;
        state.report.CurrentSheet = static_cast<std::int16_t>(sheet);
        preview = std::make_unique<preview::frmdyyl>(app, window, renderers);
        preview->LoadForm();
        return Table();
    }
    void Next() { preview->Command1_Click(); }
    std::string MessageText() { return ui.Messages().empty() ? "" : ui.Messages().front().text; }
    // The paragraph runs before the table, or after it.
    std::vector<ui::TextRun> Runs(bool afterTable) {
        std::vector<ui::TextRun> runs;
        bool after = false;
        for (const ui::PageBlock& block : preview->Document().Blocks()) {
            if (block.table) after = true;
            else if (after == afterTable) runs.push_back(*block.run);
        }
        return runs;
    }
    static Texts TextsOf(const std::vector<ui::TextRun>& runs) {
        Texts texts;
        for (const ui::TextRun& run : runs) texts.push_back(run.text);
        return texts;
    }
};

// A grid of `rows` rows: the grid's heads, the item row (number, name, quantity, unit, price,
// amount, work content) and the analysis lines Body(r, c).
void ItemGrid(ui::Grid& grid, int rows, const std::string& workContent = "挖装运土方") {
    FillGrid(grid, rows, 7,
             {{"编号", "名称", "数量", "单位", "单价", "金额", "备注"},
              {"203-1-a", "挖土方", "1250.5", " m3 ", "12.34", "15431.17", workContent}});
}

struct FormCase {
    bool totalPrice;
    std::vector<ui::Twips> widths;
    Texts row1, row2;
    std::vector<int> row1Spans, row2Spans;  // at the columns where the cells start
};

const FormCase kForms[] = {
    {false,
     {900, 900, 2600, 1000, 1100, 1000, 1400, 1100},
     {"细目名称", "", "挖土方", "", "", "", "综合单价(元)", "12.34"},
     {"工作内容", "", "挖装运土方", "", "", "", "", ""},
     {2, 0, 4, 0, 0, 0, 1, 1},
     {2, 0, 6, 0, 0, 0, 0, 0}},
    {true,
     {900, 0, 2600, 1100, 1300, 1200, 1600, 1300},
     {"合价项目名称", "", "", "挖土方", "", "", "", ""},
     {"工 作  内 容", "", "", "挖装运土方", "", "", "", ""},
     {3, 0, 0, 5, 0, 0, 0, 0},
     {3, 0, 0, 5, 0, 0, 0, 0}},
};

// Grid row i in page row r: the unit (grid column 3) before the quantity (2), nothing under the
// name's span; the body alignments; 320 twips.
void ExpectLine(const ui::PageTable& t, int r, int i) {
    const int toPage[] = {1, 2, 5, 4, 6, 7, 8};
    for (int j = 0; j < 7; ++j) EXPECT_EQ(t.Text(r, toPage[j]), i < 0 ? "" : Body(i, j)) << r << "," << j;
    EXPECT_EQ(t.Text(r, 3), "") << r;
    const ui::Alignment align[] = {C, L, L, C, R, R, R, C};
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(t.CellAlign(r, c), align[c - 1]) << r << "," << c;
    EXPECT_EQ(t.Cell(r, 2).colSpan, 2) << r;
    EXPECT_EQ(t.Cell(r, 4).colSpan, 1) << r;
    EXPECT_EQ(t.RowHeight(r), 320) << r;
}

TEST_F(Annex16BidForm, PagesOfTwentySevenLinesInEitherForm) {
    struct PageCase {
        int rows, pages;
        std::string ending;
    };
    // A grid without an analysis line counts one page, as the preview's page buttons count it.
    const PageCase pageCases[] = {{29, 1, "页  "}, {30, 2, "页/双页  "}, {60, 3, "页/多页  "}, {2, 1, "页  "}};
    for (const FormCase& f : kForms) {
        for (const PageCase& p : pageCases) {
            SCOPED_TRACE(std::string(f.totalPrice ? "total-price" : "unit-price") + ", rows " + std::to_string(p.rows));
            window.directIndirectRates = f.totalPrice;
            ItemGrid(grid(), p.rows);
            const ui::PageTable& t1 = OpenSheet(5);
            EXPECT_EQ(MessageText(), "");
            EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Portrait);
            ASSERT_EQ(t1.Rows(), 30);
            ASSERT_EQ(t1.Cols(), 8);
            EXPECT_EQ(t1.HeadRows(), 3);
            EXPECT_EQ(preview->Range.PageCount, p.pages);
            EXPECT_EQ(preview->Label1.Caption(), "1");
            EXPECT_FALSE(preview->Command2.Enabled());
            EXPECT_EQ(preview->Command1.Enabled(), p.pages > 1);
            ui::Twips total = 0;
            for (int c = 1; c <= 8; ++c) {
                EXPECT_EQ(t1.ColWidth(c), f.widths[static_cast<std::size_t>(c - 1)]) << c;
                total += t1.ColWidth(c);
            }
            EXPECT_EQ(total, 10000);
            EXPECT_EQ(t1.RowHeight(1), 380);
            EXPECT_EQ(t1.RowHeight(2), 380);
            EXPECT_EQ(t1.RowHeight(3), 320);
            EXPECT_EQ(RowTexts(t1, 1, 1, 8), f.row1);
            EXPECT_EQ(RowTexts(t1, 2, 1, 8), f.row2);
            for (int c = 1; c <= 8; ++c) {
                if (f.row1Spans[static_cast<std::size_t>(c - 1)] > 0) {
                    EXPECT_EQ(t1.Cell(1, c).colSpan, f.row1Spans[static_cast<std::size_t>(c - 1)]) << c;
                    EXPECT_EQ(t1.CellAlign(1, c), C) << c;
                }
                if (f.row2Spans[static_cast<std::size_t>(c - 1)] > 0) {
                    EXPECT_EQ(t1.Cell(2, c).colSpan, f.row2Spans[static_cast<std::size_t>(c - 1)]) << c;
                    // The label centred, the work content left.
                    EXPECT_EQ(t1.CellAlign(2, c), c == 1 ? C : L) << c;
                }
            }
            EXPECT_EQ(RowTexts(t1, 3, 1, 8), (Texts{"序号", "项目名称", "", "单位", "数量", "单价(元)", "合价(元)", "备注"}));
            for (int c = 1; c <= 8; ++c) EXPECT_EQ(t1.CellAlign(3, c), C) << c;
            EXPECT_EQ(t1.Cell(3, 2).colSpan, 2);
            // Page 1: grid rows 2 to 28 in page rows 4 to 30.
            for (int r = 4; r <= 30; ++r) ExpectLine(t1, r, r - 2 < p.rows ? r - 2 : -1);
            const std::string pageNumber = "第5页 共12" + p.ending;
            EXPECT_EQ(TextsOf(Runs(true)).back(), pageNumber);
            for (int page = 2; page <= p.pages; ++page) {
                std::vector<Texts> head;
                for (int r = 1; r <= 3; ++r) head.push_back(RowTexts(Table(), r, 1, 8));
                Next();
                const ui::PageTable& t = Table();
                EXPECT_EQ(preview->Label1.Caption(), std::to_string(page));
                ASSERT_EQ(t.Rows(), 30);
                for (int r = 1; r <= 3; ++r) EXPECT_EQ(RowTexts(t, r, 1, 8), head[static_cast<std::size_t>(r - 1)]) << r;
                // Grid rows 27(page − 1) + 2 on from row 4, the rows after the item's last empty.
                for (int r = 4; r <= 30; ++r) {
                    const int i = r - 2 + 27 * (page - 1);
                    ExpectLine(t, r, i < p.rows ? i : -1);
                }
                // Every page of the item carries the item's number.
                EXPECT_EQ(TextsOf(Runs(true)).back(), pageNumber);
            }
        }
    }
}

TEST_F(Annex16BidForm, SectionLinesSpanTheUnitQuantityAndPriceAndTheTableEndsAtSix) {
    for (const FormCase& f : kForms) {
        SCOPED_TRACE(f.totalPrice ? "total-price" : "unit-price");
        window.directIndirectRates = f.totalPrice;
        // Sections 一 to 六 in grid rows 2, 5, 8, 11, 14 and 17 (page rows 4 to 19); a blank before a
        // mark is no mark; nothing after 六.
        ItemGrid(grid(), 18);
        const char* marks[] = {"一、", "二、", "三、", "四、", "五、", "六、"};
        for (int k = 0; k < 6; ++k) grid().SetTextMatrix(2 + 3 * k, 0, marks[k]);
        grid().SetTextMatrix(9, 0, " 三、");
        const ui::PageTable& t = OpenSheet(1);
        EXPECT_EQ(MessageText(), "");
        ASSERT_EQ(t.Rows(), 19);
        for (int r = 4; r <= 19; ++r) {
            const bool section = r >= 7 && (r - 4) % 3 == 0;
            EXPECT_EQ(t.Cell(r, 4).colSpan, section ? 3 : 1) << r;
        }
        EXPECT_EQ(t.Text(19, 1), "六、");
        EXPECT_EQ(t.Text(19, 4), Body(17, 3));
        // The closing texts follow the table at once.
        EXPECT_EQ(TextsOf(Runs(true)).front(), "\r\n");
    }
    // 六 on page 2 only (grid row 35, page row 10): page 1 keeps its 30 rows.
    window.directIndirectRates = false;
    ItemGrid(grid(), 40);
    grid().SetTextMatrix(35, 0, "六、");
    EXPECT_EQ(OpenSheet(1).Rows(), 30);
    Next();
    const ui::PageTable& t2 = Table();
    ASSERT_EQ(t2.Rows(), 10);
    EXPECT_EQ(t2.Cell(10, 4).colSpan, 3);
    EXPECT_EQ(t2.Text(10, 2), Body(35, 1));
}

// The work content in 9-point 宋体 (one em, 180 twips, a line): the unit-price form's content runs
// over columns 3 to 8 (8200 − 2 × 45 padding: 45 characters a line), the total-price form's over
// columns 4 to 8 (6500 − 90: 35 a line); a row of n lines needs 180n + 30.
TEST_F(Annex16BidForm, WorkContentRowFitsItsWrappedLinesWithinLimits) {
    struct Case {
        bool totalPrice;
        int characters;
        ui::Twips height;
        int lines;  // drawn at 9 points; 0: the text shrinks into the row
    };
    const Case cases[] = {
        {false, 40, 380, 1},    // up to 40 characters: the row's own height
        {false, 41, 380, 1},    // one line (210) raised to 380
        {false, 80, 390, 2},
        {false, 135, 570, 3},   // three full lines
        {false, 136, 750, 4},   // a fourth line
        {false, 300, 1160, 0},  // seven lines (1290) held to 1160
        {true, 40, 380, 2},     // 40 characters keep 380: their two lines (360) fit without the margin
        {true, 80, 570, 3},     // 35 + 35 + 10
        {true, 210, 1110, 6},   // six full lines
        {true, 211, 1160, 0},   // seven lines (1290) held to 1160
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.totalPrice ? "total-price " : "unit-price ") + std::to_string(k.characters));
        window.directIndirectRates = k.totalPrice;
        std::string content;
        for (int i = 0; i < k.characters; ++i) content += "挖";
        ItemGrid(grid(), 12, content);
        const ui::PageTable& t = OpenSheet(1);
        EXPECT_EQ(MessageText(), "");
        EXPECT_EQ(t.RowHeight(2), k.height);
        EXPECT_EQ(t.Text(2, k.totalPrice ? 4 : 3), content);
        // Drawn in that height: every character, at its own size on the lines measured.
        const std::vector<ui::LaidOutPage> pages = ui::LayOutPages(preview->Document(), ui::EstimatedTextWidth());
        ASSERT_EQ(pages.size(), 1u);
        bool found = false;
        for (const ui::PlacedText& placed : pages[0].texts) {
            std::string joined;
            for (const std::string& line : placed.lines) joined += line;
            if (joined != content) continue;
            found = true;
            EXPECT_EQ(placed.box.height, k.height);
            if (k.lines > 0) {
                EXPECT_EQ(placed.font.size, 9);
                EXPECT_EQ(static_cast<int>(placed.lines.size()), k.lines);
            } else {
                EXPECT_LT(placed.font.size, 9);
            }
        }
        EXPECT_TRUE(found);
        // The RTF export gives the row the same height, in which the reader wraps the text.
        EXPECT_NE(ui::RtfText(preview->Document()).find("\\trrh-" + std::to_string(k.height) + "\\"), std::string::npos);
    }
}

TEST_F(Annex16BidForm, ItemLinesInPlaceOfTheHeaderLines) {
    window.setup.bodyFont = "仿宋";
    window.setup.bodySize = "11";
    for (const FormCase& f : kForms) {
        SCOPED_TRACE(f.totalPrice ? "total-price" : "unit-price");
        window.directIndirectRates = f.totalPrice;
        ItemGrid(grid(), 12);
        OpenSheet(1);
        const std::vector<ui::TextRun> runs = Runs(false);
        const Texts expected = f.totalPrice
                                   ? Texts{kTitle + "\r\n", "", "\r\n", "\r\n合价序号：203-1-a", "\r\n"}
                                   : Texts{kTitle + "\r\n", "", "\r\n", "\r\n工程量清单序号：203-1-a",
                                           "计量单位：m3" + std::string(8, ' '), "\r\n"};
        ASSERT_EQ(TextsOf(runs), expected);
        EXPECT_EQ(runs[0].font.size, 18);
        for (std::size_t i = 1; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].font.name, "仿宋") << i;
            EXPECT_EQ(runs[i].font.size, 9) << i;
            EXPECT_FALSE(runs[i].font.italic) << i;
            // The empty text and the break after it bold, the lines after them not.
            EXPECT_EQ(runs[i].font.bold, i <= 2) << i;
            // The unit and the break that ends its line on the right.
            const bool unit = !f.totalPrice && i >= 4;
            EXPECT_EQ(runs[i].align, unit ? ui::ParagraphAlign::Right : ui::ParagraphAlign::Left) << i;
        }
        // The table in the body size; no corner text, sign-off or common footer anywhere.
        EXPECT_EQ(Table().CellFont(10, 2).size, 11);
        for (const ui::PageBlock& block : preview->Document().Blocks()) {
            if (!block.run) continue;
            for (const char* foreign : {"编制范围：", "第一合同段", "编制：张三", "复核：李四"})
                EXPECT_EQ(block.run->text.find(foreign), std::string::npos) << block.run->text;
        }
    }
}

TEST_F(Annex16BidForm, NotesSignatureLinesAsWritten) {
    const Texts unitPriceNotes = {
        "\r\n",
        "单价分析表填表说明：",
        "\r\n① 单价分析表中的所有数字在小数点后第三位四舍五入保留两位小数。",
        "\r\n② 材料费、机械使用费项下应列明主要材料、机械的名称、规格数量、单价。若项目不够,投标人可自行补充栏目。",
        "\r\n但计费程序必须清晰。",
        "\r\n③ 工作内容应按本项目单价包含的所有工作内容填写。",
        "\r\n④ 采用细目号,指本项目单价计量单位工作内容包含几个细目号的应在栏内列明。",
        "\r\n\r\n",
    };
    const Texts totalPriceNotes = {
        "\r\n",
        "合价分析表填表说明：",
        "\r\n①合价分析表中的所有数字在小数点后第三位四舍五入保留两位小数。",
        "\r\n②材料费、机械使用费项目下应列明主要材料、机械的名称、规格数量、单价。若合价以费率形式计算，则在备注",
        "\r\n栏列明计算公式。",
        "\r\n③工作内容应按本项目合价包含的所有工作内容填写。",
        "\r\n\r\n",
    };
    for (bool totalPrice : {false, true}) {
        SCOPED_TRACE(totalPrice ? "total-price" : "unit-price");
        window.directIndirectRates = totalPrice;
        ItemGrid(grid(), 12);
        OpenSheet(3);
        const std::vector<ui::TextRun> runs = Runs(true);
        Texts expected = totalPrice ? totalPriceNotes : unitPriceNotes;
        const std::size_t notes = expected.size();
        for (const char* text : {"法定代表人或被委托人(签字)：", "\r\n\r\n投标人名称(盖法人公章)：青枫路桥工程有限公司",
                                 "\r\n\r\n日期：2025-3-7", "第3页 共12页  "})
            expected.push_back(text);
        ASSERT_EQ(TextsOf(runs), expected);
        for (std::size_t i = 1; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].font.size, 10) << i;
            EXPECT_FALSE(runs[i].font.bold) << i;
            EXPECT_EQ(runs[i].align, i + 1 == runs.size() ? ui::ParagraphAlign::Right : ui::ParagraphAlign::Left) << i;
        }
        EXPECT_GT(notes, 0u);
    }
    // "有页号" unticked: the date line is the last text.
    window.setup.pageNumbers = false;
    OpenSheet(3);
    EXPECT_EQ(TextsOf(Runs(true)).back(), "\r\n\r\n日期：2025-3-7");
}

TEST_F(Annex16BidForm, DateLineByEachOption) {
    struct Case {
        std::string option, compileDate, line;
    };
    const Case cases[] = {
        {"打印当前日期", " 2024-12-1 10:30 ", "日期：2025-3-7"},
        {"打印当前日期时间", "", "日期：2025-3-7  09:05:00"},
        {"打印编制日期", " 2024-12-1 10:30 ", "日期：2024-12-1"},
        {"打印编制日期", " 2024-12-1 ", "日期：2024-12-1"},  // no time: the whole date
        {"打印编制日期", "   ", ""},
        {"打印编制日期时间", " 2024-12-1 10:30 ", "日期： 2024-12-1 10:30 "},
        {"不打印日期时间", " 2024-12-1 10:30 ", ""},
        {"", " 2024-12-1 10:30 ", ""},
    };
    ItemGrid(grid(), 12);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.option + " / " + k.compileDate);
        window.setup.dateLineOption = k.option;
        state.properties.CompileDate = k.compileDate;
        OpenSheet(1);
        const Texts texts = TextsOf(Runs(true));
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[texts.size() - 2], "\r\n\r\n" + k.line);
        EXPECT_EQ(texts.back(), "第1页 共12页  ");
    }
}

TEST_F(Annex16BidForm, HeadRowTicksAndTheSameWidthsOnA3) {
    window.headerShade = true;
    window.headerBold = true;
    Paper(true);
    ItemGrid(grid(), 12);
    const ui::PageTable& t = OpenSheet(1);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 8; ++c) {
            const ui::PageCell& cell = t.Cell(r, c);
            EXPECT_EQ(cell.backColor.has_value(), r <= 3) << r << "," << c;
            if (cell.backColor) { EXPECT_EQ(*cell.backColor, qftest::kLayoutShade); }
            EXPECT_EQ(t.CellFont(r, c).bold, r <= 3) << r << "," << c;
        }
    EXPECT_EQ(t.ColWidth(3), 2600);
    EXPECT_EQ(t.RowHeight(10), 320);
    EXPECT_EQ(preview->Document().Blocks().front().run->font.size, 18);
}

}  // namespace
