// The tables of the sample budget and the annexes of the sample bill of quantities as printed
// pages, built by their own builders: every page the preview draws is laid out as the PDF output
// lays it out, written to PDF and read back word by word with poppler's pdftotext -bbox-layout;
// every word must lie inside the cell it stands in, so that no digit of a number and no character
// of a head is cut by its cell, and no line of a table may run through a word. QF_PDF_OUT names a
// folder to keep the files in, to look at them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "preview/analysis_annex_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/report_window_adapter.h"
#include "preview/sheet_renderers.h"
#include "reports/frmdywj.h"
#include "base/text_file.h"
#include "ui/page_document.h"

#include <QImage>
#include <QPainter>

#include "platform/qt/page_painter.h"
#include "platform/qt/ui_services.h"
#include "support/pdf_reading.h"
#include "printed_words.h"
#include "qt_test_app.h"
#include "report_pdf_fixture.h"

namespace printed_cells_pdf_test {

using pdfreading::Quoted;
using qftest::CellBox;
using qftest::PrintedPage;
using qftest::PrintedWord;
using qftest::WordsCrossingTheirCells;
using qftest::WordsOf;
using qftest::WordsUnderLines;

class PrintedCells : public qftest::ReportPdfFixture {
protected:
    PrintedCells() { preview::RegisterAnalysisAnnexRenderers(renderers); }

    // The number of sheets the next-sheet button steps through: the items of a per-item table,
    // the sheets of the others.
    int SheetsOnShow() const {
        const core::ReportState& report = state.report;
        switch (report.CurrentReportTable) {
            case 8: return report.ItemSheetNo > 0 ? report.ItemSheetNo : report.SheetCount;
            case 48: return report.ItemSheetNo;
            case 58: return report.Annex28SheetNo;
            case 62: return report.Annex32SheetNo;
            default: return report.SheetCount;
        }
    }

    // Every page of every sheet of the table on show (of the first `mostSheets` where that is
    // above 0), as the preview draws it (the pages of a per-item sheet by the next-page button, the
    // sheets by the next-sheet button).
    std::vector<PrintedPage> Printed(const std::string& name, int mostSheets = 0) {
        preview::ReportWindowAdapter link(*window);
        preview::frmdyyl preview(app, link, renderers);
        preview.LoadForm();
        const std::int16_t code = state.report.CurrentReportTable;
        const int sheets = mostSheets > 0 ? std::min(mostSheets, SheetsOnShow()) : SheetsOnShow();
        std::vector<PrintedPage> printed;
        for (int s = 1; s <= sheets; ++s) {
            if (s > 1) preview.Command10_Click();
            const int pages = preview::IsMultiPageTable(code) ? preview.Range.PageCount : 1;
            for (int p = 1; p <= pages; ++p) {
                if (p > 1) preview.Command1_Click();
                const std::string page = name + "-" + std::to_string(s) + "-" + std::to_string(p);
                const std::filesystem::path file = output.Path() / (page + ".pdf");
                qftest::QtUi().WritePdf(preview.Document(), file);
                if (const char* keep = std::getenv("QF_PDF_OUT"))
                    std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                               std::filesystem::copy_options::overwrite_existing);
                const std::vector<ui::LaidOutPage> layout = ui::LayOutPages(preview.Document(), qtui::QtTextWidth());
                const std::vector<std::vector<PrintedWord>> words = WordsOf(file);
                EXPECT_EQ(words.size(), layout.size()) << page;
                for (std::size_t k = 0; k < layout.size() && k < words.size(); ++k)
                    printed.push_back({page + (k > 0 ? "." + std::to_string(k + 1) : ""), layout[k], words[k]});
            }
        }
        preview.cdbggbyl_Click();
        EXPECT_TRUE(ui.Messages().empty()) << (ui.Messages().empty() ? "" : ui.Messages().front().text);
        return printed;
    }

    // The pages of the table on show printed on A4, then on A3 (named name-a4 and name-a3), each
    // looked at by look; A4 is chosen again after.
    void OnBothPapers(const std::string& name, const std::function<void(const std::vector<PrintedPage>&)>& look) {
        for (const bool a3 : {false, true}) {
            SCOPED_TRACE(a3 ? "A3" : "A4");
            (a3 ? window->Option15 : window->Option14).SetValue(true);
            look(Printed(name + (a3 ? "-a3" : "-a4")));
        }
        window->Option14.SetValue(true);
    }
};

TEST_F(PrintedCells, TheSumOf03IsOneWordInsideItsColumnOnA4AndA3) {
    OpenSampleBudget();
    Choose("03表  建筑安装工程费计算表", 3);
    OnBothPapers("table03", [&](const std::vector<PrintedPage>& pages) {
        int found = 0;
        for (const PrintedPage& page : pages) {
            for (const PrintedWord& w : page.words) {
                if (w.text != "1430962.50") continue;
                // The column's x range on the page, from the page document's layout: that of the
                // cell the word stands in.
                const double middle = (w.left + w.right) / 2;
                for (const ui::PlacedText& t : page.layout.texts) {
                    const ui::Rect column = CellBox(t);
                    if (!t.clip || t.text != w.text || middle < column.left || middle > column.left + column.width) continue;
                    ++found;
                    EXPECT_GE(w.left, column.left) << page.name;
                    EXPECT_LE(w.right, column.left + column.width) << page.name;
                }
            }
        }
        EXPECT_GE(found, 1);
    });
}

// "截除03表过长的项目名称" ticked, as a new project has it, a long item name of 03 prints as the
// whole characters of its first 24 bytes and the mark "…" (26 bytes with it); cut bare at its 26th
// byte "…运土 第一个1km" read "…运土 第一个1", another haul. Unticked, the name prints whole,
// smaller. The pages differ in their ink.
TEST_F(PrintedCells, TheLongNamesOf03AreCutWithAMarkTickedAndPrintWholeUnticked) {
    OpenSampleBudget();
    Choose("03表  建筑安装工程费计算表", 3);
    ASSERT_EQ(window->Check4.Value(), ui::CheckBox::Checked);
    const auto wordsOf = [](const std::vector<PrintedPage>& pages) {
        std::string words;
        for (const PrintedPage& page : pages)
            for (const PrintedWord& w : page.words) words += w.text + " ";
        return words;
    };
    const std::vector<PrintedPage> cut = Printed("table03-cut");
    window->Check4.SetValue(ui::CheckBox::Unchecked);
    const std::vector<PrintedPage> whole = Printed("table03-whole");
    window->Check4.SetValue(ui::CheckBox::Checked);
    const std::string cutWords = wordsOf(cut);
    const std::string wholeWords = wordsOf(whole);
    EXPECT_NE(wholeWords.find("8t以内自卸汽车运土 第一个1km"), std::string::npos) << wholeWords;
    EXPECT_EQ(cutWords.find("第一个1"), std::string::npos) << cutWords;
    // 8t (2 bytes), 以内自卸汽车运土 (16), the blank and 第一 (5): 个 would make 25.
    EXPECT_NE(cutWords.find("8t以内自卸汽车运土 第一… "), std::string::npos) << cutWords;
    // Every name cut: at most 26 bytes with its mark, its characters whole as they are read back.
    int marked = 0;
    for (const PrintedPage& page : cut)
        for (const ui::PlacedText& t : page.layout.texts) {
            if (!t.text.ends_with("…")) continue;
            ++marked;
            EXPECT_LE(base::EncodeCp936(t.text).size(), 26u) << t.text;
            EXPECT_NE(cutWords.find(t.text.substr(t.text.rfind(' ') + 1) + " "), std::string::npos) << t.text;
        }
    EXPECT_GE(marked, 2);
    EXPECT_EQ(wholeWords.find("…"), std::string::npos);
    // The first sheet's page as a user's viewer draws it.
    const auto ink = [&](const std::string& name) {
        return pdfreading::Shell("pdftoppm -r 60 -gray -f 1 -l 1 " + Quoted(output.Path() / (name + "-1-1.pdf")));
    };
    const std::optional<std::string> cutInk = ink("table03-cut");
    const std::optional<std::string> wholeInk = ink("table03-whole");
    ASSERT_TRUE(cutInk && wholeInk);
    EXPECT_FALSE(cutInk->empty());
    EXPECT_NE(*cutInk, *wholeInk);
}

TEST_F(PrintedCells, NoWordOfTheSampleBudgetsTablesCrossesItsCell) {
    OpenSampleBudget();
    struct Case {
        const char* title;
        std::int16_t code;
        const char* name;
        bool english;
    };
    const Case cases[] = {
        {"01表  总概（预）算表", 1, "table01", false},
        {"02表  人工、主要材料、机械台班数量汇总表", 2, "table02", false},
        {"03表  建筑安装工程费计算表", 3, "table03", false},
        {"04表  其他直接费、现场经费及间接费综合费率计算表", 4, "table04", false},
        {"04表  其他直接费、现场经费及间接费综合费率计算表", 4, "table04-english", true},
        {"05表  设备、工具、器具购置费计算表", 5, "table05", false},
        {"06表  工程建设其他费用及回收金额计算表", 6, "table06", false},
        {"07表  人工、材料、机械单价汇总表", 7, "table07", false},
        {"08表  分项工程概（预）算表", 8, "table08", false},
        {"09表  材料预算单价计算表", 9, "table09", false},
        {"10表  自采材料料场价格计算表", 10, "table10", false},
        {"11表  机械台班单价计算表", 11, "table11", false},
        {"12表  辅助生产工、料、机械台班单位数量表", 12, "table12", false},
        {"附11  综合费率计算表", 31, "annex11", false},
        {"01-1表  总概（预）算汇总表", 35, "table01-1", false},
        {"02-1表  总概（预）算人工、主要材料、机械台班数量汇总表", 36, "table02-1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->Check18.SetValue(c.english ? 1 : 0);
        Choose(c.title, c.code);
        const std::vector<PrintedPage> pages = Printed(c.name);
        ASSERT_FALSE(pages.empty());
        int words = 0;
        EXPECT_EQ(WordsCrossingTheirCells(pages, words), "");
        EXPECT_GT(words, 0) << "no word read back in a cell";
        EXPECT_EQ(WordsUnderLines(pages), "");
    }
    window->Check18.SetValue(0);
}

// The annexes of the computed sample bill of quantities in each of their forms, the first two
// sheets of each (every page of a sheet that runs over several), as the report window leaves them
// on A4 and again on A3 with the heads bold and long names printed whole, at their widest: no word
// stands out of its cell, and no line of a table runs through a word.
// The ink a page drawn on the screen (at 100 %: 15 twips a pixel) has in a box of the page, lines
// aside: the pixels of the box less its edge pixels.
int InkIn(const ui::LaidOutPage& page, const ui::Rect& box) {
    constexpr double kTwipsPerPixel = 15;
    QImage image(static_cast<int>(page.width / kTwipsPerPixel) + 1, static_cast<int>(page.height / kTwipsPerPixel) + 1,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
        qtui::PaintPage(painter, page);
    }
    int ink = 0;
    for (int x = static_cast<int>(box.left / kTwipsPerPixel) + 2; x < (box.left + box.width) / kTwipsPerPixel - 1; ++x)
        for (int y = static_cast<int>(box.top / kTwipsPerPixel) + 2; y < (box.top + box.height) / kTwipsPerPixel - 1; ++y)
            if (qGray(image.pixel(x, y)) < 160) ++ink;
    return ink;
}

// 09's code column is one twip wide (on either paper): its head and its codes are written but show
// nowhere, neither in the column nor beside it, at the end of 规格名称's cell, on the screen or on
// the printed page.
TEST_F(PrintedCells, TheOneTwipCodeColumnOf09ShowsNothing) {
    OpenSampleBudget();
    Choose("09表  材料预算单价计算表", 9);
    OnBothPapers("table09", [&](const std::vector<PrintedPage>& pages) {
        ASSERT_FALSE(pages.empty());
        for (const PrintedPage& page : pages) {
            std::string words;
            for (const PrintedWord& w : page.words) words += w.text + " ";
            EXPECT_EQ(words.find("代号"), std::string::npos) << page.name << ": " << words;
            EXPECT_NE(words.find("规格名称"), std::string::npos) << page.name << ": " << words;
            // The room of the glyphs a text in the column would take, centred on it: the last 200
            // twips of 规格名称's head cell and the first of 单位's.
            int found = 0;
            for (const ui::PlacedText& t : page.layout.texts) {
                if (t.text != "代号") continue;
                ++found;
                const ui::Twips middle = t.box.left + t.box.width / 2;
                EXPECT_EQ(InkIn(page.layout, ui::Rect{middle - 200, t.box.top, 190, t.box.height}), 0) << page.name;
            }
            EXPECT_EQ(found, 1) << page.name;
        }
    });
}

TEST_F(PrintedCells, NoWordOfTheSampleBillsAnnexesCrossesItsCell) {
    OpenSampleBill();
    struct Case {
        const char* title;
        std::int16_t code;
        const char* name;
        const char* variant;  // the form chosen in the report window; "" for the table's own
        bool english;
    };
    const Case cases[] = {
        {"附01  工程量清单", 21, "annex01-0", "0, 2003年版工程量清单", false},
        {"附01  工程量清单", 21, "annex01-1", "1, 1999年版工程量清单", false},
        {"附01  工程量清单", 21, "annex01-2", "2, 浙江省版工程量清单", false},
        {"附01  工程量清单", 21, "annex01-0-english", "0, 2003年版工程量清单", true},
        {"附01  工程量清单", 21, "annex01-1-english", "1, 1999年版工程量清单", true},
        {"附02  工程量清单汇总表", 22, "annex02-0", "0, 2003年版工程量清单", false},
        {"附02  工程量清单汇总表", 22, "annex02-1", "1, 1999年版工程量清单", false},
        {"附02  工程量清单汇总表", 22, "annex02-0-english", "0, 2003年版工程量清单", true},
        {"附02  工程量清单汇总表", 22, "annex02-1-english", "1, 1999年版工程量清单", true},
        {"附03  分项工程预算表（分项）", 23, "annex03", "", false},
        {"附04  原始数据核对表", 24, "annex04", "", false},
        {"附05  工程量清单（01表格式）", 25, "annex05", "", false},
        {"附06  单价分析表（03表格式）", 26, "annex06-0", "0   默认单价分析表", false},
        {"附06  单价分析表（03表格式）", 26, "annex06-1", "1   浙江单价分析表", false},
        {"附06  单价分析表（03表格式）", 26, "annex06-2", "2   变体单价分析表", false},
        {"附07  单价分析表（03表分项）", 27, "annex07-0", "0   默认单价分析表", false},
        {"附07  单价分析表（03表分项）", 27, "annex07-1", "1   变体单价分析表", false},
        {"附09  专项暂定金额汇总表", 29, "annex09", "", false},
        {"附10  计日工汇总表", 30, "annex10", "", false},
        {"附10-1  计日工劳务单价表", 44, "annex10-1", "", false},
        {"附10-2  计日工材料单价表", 45, "annex10-2", "", false},
        {"附10-3  计日工施工机械单价表", 46, "annex10-3", "", false},
        {"附11  综合费率计算表", 31, "annex11", "", false},
        {"附12  工程项目单价构成分析表", 32, "annex12-0", "0   默认单价构成分析表", false},
        {"附12  工程项目单价构成分析表", 32, "annex12-1", "1   纵向单价构成分析表", false},
        {"附12  工程项目单价构成分析表", 32, "annex12-2", "2   纵向单价构成分析表2", false},
        {"附12  工程项目单价构成分析表", 32, "annex12-3", "3   纵向单价构成分析表3", false},
        {"附12  工程项目单价构成分析表", 32, "annex12-4", "4   纵向单价构成分析表4", false},
        {"附13  机械台班单价分析表", 40, "annex13", "", false},
        {"附17  单价分析表（北京）", 47, "annex17", "", false},
        {"附18  单价分析表（云南）", 48, "annex18-0", "0   默认单价分析表", false},
        {"附18  单价分析表（云南）", 48, "annex18-1", "1   变体单价分析表", false},
        {"附18  单价分析表（云南）", 48, "annex18-2", "2   变体单价分析表", false},
        {"附18  单价分析表（云南）", 48, "annex18-3", "3   变体单价分析表（安徽1）", false},
        {"附18  单价分析表（云南）", 48, "annex18-3b", "3   变体单价分析表（安徽2）", false},
        {"附18  单价分析表（云南）", 48, "annex18-4", "4   变体单价分析表(4-3)", false},
        {"附19  机械台班价格分析表（内蒙）", 49, "annex19", "", false},
        {"附20  工程细目单价组成表（内蒙）", 50, "annex20", "", false},
        {"附21  主要材料需求数量及单价", 51, "annex21", "", false},
        {"附22  主要工料机用量分析表", 52, "annex22", "", false},
        {"附23  工料机用量费用汇总表", 53, "annex23", "", false},
        {"附24  材料价格分析表（内蒙）", 54, "annex24", "", false},
        {"附25  工程细目单价组成表（内蒙2）", 55, "annex25-0", "0   默认单价分析表", false},
        {"附25  工程细目单价组成表（内蒙2）", 55, "annex25-1", "1   变体单价分析表", false},
        {"附26  工料机单价表", 56, "annex26-0", "0   默认工料机单价表", false},
        {"附26  工料机单价表", 56, "annex26-1", "1   主要材料设备价格表", false},
        {"附27  各章项工料机汇总表", 57, "annex27", "", false},
        {"附28  单价分析表（湖南）", 58, "annex28", "", false},
        {"附28  单价分析表（湖南）", 58, "annex28-english", "", true},
        {"附32  单价分析表（云南2）", 62, "annex32-0", "0   默认单价分析表", false},
        {"附32  单价分析表（云南2）", 62, "annex32-1", "1   变体单价分析表", false},
        {"附32  单价分析表（云南2）", 62, "annex32-2", "2   变体单价分析表", false},
        {"附32  单价分析表（云南2）", 62, "annex32-3", "3   变体单价分析表", false},
    };
    for (const bool widest : {false, true}) {
        // "截除03表过长的项目名称" and "表头加粗", kept by the window from table to table.
        window->Check4.SetValue(widest ? 0 : 1);
        window->Check21.SetValue(widest ? 1 : 0);
        for (const Case& c : cases) {
            const std::string name = std::string(c.name) + (widest ? "-a3-widest" : "");
            SCOPED_TRACE(name);
            window->Check18.SetValue(c.english ? 1 : 0);
            ASSERT_NO_FATAL_FAILURE(Choose(c.title, c.code));
            if (*c.variant != '\0') {
                window->Combo15.SetText(c.variant);
                window->Combo15_Click();
            }
            // The paper after the table's own paper rule, as the user chooses it last where the
            // rule leaves the choice open.
            if (window->Option15.Enabled()) (widest ? window->Option15 : window->Option14).SetValue(true);
            const std::vector<PrintedPage> pages = Printed(name, 2);
            ASSERT_FALSE(pages.empty());
            int words = 0;
            EXPECT_EQ(WordsCrossingTheirCells(pages, words), "");
            EXPECT_GT(words, 0) << "no word read back in a cell";
            EXPECT_EQ(WordsUnderLines(pages), "");
        }
    }
    window->Check18.SetValue(0);
}

// The title and the header lines each end in a line break that leaves one empty line: on paper the
// title stands one empty line of its own size above the header line, and the header line stands
// clear of the table's top rule. Read back on the first page of 附10-1 of the sample bill and of
// table 01 of the sample budget.
TEST_F(PrintedCells, AnEmptyLineUnderTheTitleAndUnderTheHeader) {
    struct Case {
        bool bill;
        const char* title;
        std::int16_t code;
        const char* name;
    };
    const Case cases[] = {{true, "附10-1  计日工劳务单价表", 44, "annex10-1-spacing"},
                          {false, "01表  总概（预）算表", 1, "table01-spacing"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bill) {
            OpenSampleBill();
        } else {
            OpenSampleBudget();
        }
        Choose(c.title, c.code);
        const std::vector<PrintedPage> pages = Printed(c.name, 1);
        ASSERT_FALSE(pages.empty());
        std::vector<PrintedWord> words = pages.front().words;
        ASSERT_GE(words.size(), 3u);
        std::sort(words.begin(), words.end(), [](const PrintedWord& a, const PrintedWord& b) { return a.top < b.top; });
        // The title's line: the words level with the topmost one; the header's: the next line down.
        const PrintedWord& title = words.front();
        double titleBottom = title.bottom;
        for (const PrintedWord& w : words)
            if (w.top < title.bottom - 20) titleBottom = std::max(titleBottom, w.bottom);
        const PrintedWord* header = nullptr;
        for (const PrintedWord& w : words)
            if (w.top >= titleBottom - 20) {
                header = &w;
                break;
            }
        ASSERT_NE(header, nullptr);
        double headerBottom = 0;
        for (const PrintedWord& w : words)
            if (w.top < header->bottom - 10 && w.top >= titleBottom - 20) headerBottom = std::max(headerBottom, w.bottom);
        // The table's top rule: the top of its topmost cell; the line heights of the title and the
        // header as the page was laid out (the words' boxes are taller than the lines).
        double tableTop = 1e9;
        std::vector<const ui::PlacedText*> lines;
        for (const ui::PlacedText& t : pages.front().layout.texts) {
            if (t.clip) {
                tableTop = std::min<double>(tableTop, CellBox(t).top);
            } else {
                lines.push_back(&t);
            }
        }
        ASSERT_LT(tableTop, 1e9);
        std::sort(lines.begin(), lines.end(), [](const ui::PlacedText* a, const ui::PlacedText* b) { return a->box.top < b->box.top; });
        ASSERT_GE(lines.size(), 2u);
        const double titleLine = lines.front()->box.height;
        const ui::PlacedText* headerText = nullptr;
        for (const ui::PlacedText* t : lines)
            if (t->box.top > lines.front()->box.top) {
                headerText = t;
                break;
            }
        ASSERT_NE(headerText, nullptr);
        const double headerLine = headerText->box.height;
        // Baseline to baseline: the title's empty line and the header's own line.
        EXPECT_GE(header->bottom - title.bottom, titleLine + 0.75 * headerLine)
            << title.text << " " << title.bottom << ", " << header->text << " " << header->bottom;
        EXPECT_GE(header->top - titleBottom, 0.5 * titleLine) << header->text;
        EXPECT_GE(tableTop - headerBottom, 0.6 * headerLine) << header->text << " " << headerBottom << " " << tableTop;
    }
}

}  // namespace printed_cells_pdf_test
