// The fee program's preview, opened by 预览 of the report window and checked on the page document
// it draws: the sheet's rows and padding, the sizes on A3, the page-number footer, the table foot
// with its date lines, the sheet label, the steps between sheets and printing every sheet.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "apps/qffee/fee_rows.h"
#include "apps/qffee/frmdywj.h"
#include "apps/qffee/frmdyyl.h"
#include "fee_app_fixture.h"
#include "support/print_note_checks.h"
#include "ui/menu.h"
#include "ui/page_document.h"

namespace frmdyyl_test {

using qffee::frmdywj;
using qffee::frmdyyl;

class FeePreview : public qffee_test::FeeAppFixture {
protected:
    void SetUp() override {
        FeeAppFixture::SetUp();
        ui.SetNow(ui::DateTime{2026, 3, 7, 9, 5, 0});
    }
    // In the report window: setup, then 预览 with script in the preview.
    bool WithPreview(const std::function<void(frmdywj&)>& setup, const std::function<void(frmdyyl&)>& script) {
        bool shown = false;
        ui.OnModal("frmdywj", [&](ui::Form& form) {
            auto& w = static_cast<frmdywj&>(form);
            setup(w);
            ui.OnModal("frmdyyl", [&](ui::Form& preview) {
                shown = true;
                script(static_cast<frmdyyl&>(preview));
                if (preview.Loaded()) preview.UserClose();
            });
            w.Command3.UserClicked();
            if (form.Loaded()) form.UserClose();
        });
        main.mnuFilePrintPreview.UserClicked();
        return shown;
    }
    static void Choose(ui::ComboBox& box, std::string_view entry) {
        for (int i = 0; i < box.ListCount(); ++i)
            if (box.List(i) == entry) return box.UserSelected(i);
        ADD_FAILURE() << entry;
    }
    void BodyRows(int rows) {
        sheet.Select(2, 4);
        while (sheet.Rows() - 2 < rows) qffee::subchrh(app);
    }
    static const ui::PageTable& Table(const ui::PageDocument& doc) {
        for (const ui::PageBlock& block : doc.Blocks())
            if (block.table) return *block.table;
        throw std::runtime_error("no table");
    }
    static std::vector<ui::TextRun> Runs(const ui::PageDocument& doc) {
        std::vector<ui::TextRun> runs;
        for (const ui::PageBlock& block : doc.Blocks())
            if (block.run) runs.push_back(*block.run);
        return runs;
    }
};

TEST_F(FeePreview, SheetTwoOfFortyFiveRowsIsPaddedToTheFullTable) {
    BodyRows(45);
    for (int r = 2; r < sheet.Rows() - 1; ++r) sheet.SetText(r, 4, "项" + std::to_string(r - 1));
    ASSERT_TRUE(WithPreview([](frmdywj&) {}, [&](frmdyyl& p) {
        EXPECT_EQ(p.Label1.Caption(), "共2页 第1页");
        p.Command3.UserClicked();  // 后一页 on the first sheet: nothing
        EXPECT_EQ(state.FeeReportSheet, 1);
        p.Command4.UserClicked();
        EXPECT_EQ(p.Label1.Caption(), "共2页 第2页");
        const ui::PageTable& t = Table(p.Document());
        ASSERT_EQ(t.Rows(), 31);
        ASSERT_EQ(t.Cols(), 6);
        EXPECT_EQ(t.Text(1, 2), "细   目   名   称");
        EXPECT_EQ(t.Text(1, 4), "数  量");
        EXPECT_EQ(t.Text(2, 2), "项31");   // report row 31
        EXPECT_EQ(t.Text(15, 2), "项44");
        EXPECT_EQ(t.Text(16, 2), "第100章至700章清单合计");  // report row 45, the totals
        for (int r = 17; r <= 31; ++r) EXPECT_EQ(t.Text(r, 2), "") << r;
        EXPECT_EQ(t.ColWidth(2), 4000);
        EXPECT_EQ(t.RowHeight(31), 400);
        EXPECT_EQ(t.CellAlign(5, 2), ui::AlignLeftCenter);
        EXPECT_EQ(t.CellAlign(1, 2), ui::AlignCenterCenter);
        EXPECT_EQ(t.CellAlign(5, 3), ui::AlignCenterCenter);
        p.Command4.UserClicked();  // 前一页 on the last sheet: nothing
        EXPECT_EQ(state.FeeReportSheet, 2);
        EXPECT_EQ(p.Document().MarginTop(), 1247);
        EXPECT_EQ(p.Document().FooterText(), "");
    }));
}

TEST_F(FeePreview, A3SizesTheTablesByTheFactor) {
    ASSERT_TRUE(WithPreview([](frmdywj& w) { w.Option4.UserClicked(); }, [&](frmdyyl& p) {
        EXPECT_DOUBLE_EQ(p.FeePaperScale(), 1.42);
        const ui::PageTable& t = Table(p.Document());
        EXPECT_EQ(t.ColWidth(2), 5680);
        EXPECT_EQ(t.RowHeight(1), 568);
        EXPECT_EQ(p.Document().Paper(), ui::PaperSize::A3);
        EXPECT_EQ(t.BaseFont().size, 14);
    }));
    ASSERT_TRUE(WithPreview(
        [&](frmdywj& w) {
            Choose(w.Combo3, "表4  工程项目所有数据");
            w.Option4.UserClicked();
        },
        [&](frmdyyl& p) {
            const ui::PageTable& t = Table(p.Document());
            ASSERT_EQ(t.Rows(), 29);
            ASSERT_EQ(t.Cols(), 41);
            int width = 0;
            for (int c = 1; c <= 41; ++c) width += t.ColWidth(c);
            EXPECT_NEAR(width, 20590, 41);
            EXPECT_EQ(t.Cell(1, 1).rowSpan, 2);
            EXPECT_EQ(t.Cell(1, 8).colSpan, 2);
            EXPECT_EQ(t.Text(1, 8), "合同价");
            EXPECT_EQ(t.Text(2, 41), "金额");
            EXPECT_EQ(t.Text(1, 40), "合计");
            EXPECT_EQ(t.Text(3, 2), "第100章");  // report row 2 in table row 3
            EXPECT_EQ(t.RowHeight(3), 426);
            EXPECT_EQ(p.Document().Orientation(), ui::PageOrientation::Landscape);
        }));
}

TEST_F(FeePreview, TheTableFootAndThePageNumbers) {
    state.FeeFileProperties[11] = "张三";
    state.FeeFileProperties[12] = "李四";
    state.FeeFileProperties[13] = "2026年3月";
    struct Case {
        const char* table;
        const char* date;
        const char* size;
        bool pageNumbers;
        const char* dateLine;  // nullptr: none
        ui::ParagraphAlign align;
        double footSize;
    };
    // The page count in the date line, on A4 with the margins 1247 above and 851 below: table 2 at
    // 10 points takes 4 × 360 + 2 × 180 + 31 × 400 + 45 + 2 × 200 = 14645 of 14740, one page; table 4
    // landscape takes 3 × 360 + 29 × 300 = 9780 of 9808, and the gap of 45 under it goes on to page 2.
    const Case cases[] = {
        {"表1  工程量清单", "打印当前日期", "9", false, "日期：2026-3-7    09:05:00      共1页 第1页", ui::ParagraphAlign::Center, 9},
        {"表2  工程项目某期数据", "打印记录日期", "10", true, "日期：2026年3月      共1页 第1页", ui::ParagraphAlign::Right, 10},
        {"表4  工程项目所有数据", "不打印日期", "abc", false, "      共2页 第2页", ui::ParagraphAlign::Center, 8},
        {"表3  工程项目合计数据", "无", "9", true, nullptr, ui::ParagraphAlign::Center, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.date);
        ASSERT_TRUE(WithPreview(
            [&](frmdywj& w) {
                Choose(w.Combo3, c.table);
                w.Combo4.UserTyped(c.date);
                w.Combo2.UserTyped(c.size);
                if ((w.Check1.Value() == ui::CheckBox::Checked) != c.pageNumbers) w.Check1.UserClicked();
            },
            [&](frmdyyl& p) {
                const ui::PageDocument& doc = p.Document();
                EXPECT_EQ(doc.FooterText(), c.pageNumbers ? "||.%d.        " : "");
                const std::vector<ui::TextRun> runs = Runs(doc);
                std::size_t sign = 0;
                while (sign < runs.size() && runs[sign].text.rfind("记录人：", 0) != 0) ++sign;
                ASSERT_LT(sign, runs.size());
                EXPECT_EQ(runs[sign].text, "记录人：张三        复核人：李四\r\n");
                EXPECT_EQ(runs[sign].font.size, c.footSize);
                EXPECT_EQ(runs[sign].align, ui::ParagraphAlign::Left);
                EXPECT_EQ(runs[sign - 1].font.size, 2.25);  // the thin gap under the table
                if (c.dateLine == nullptr) {
                    EXPECT_EQ(sign + 1, runs.size());
                } else {
                    ASSERT_EQ(sign + 2, runs.size());
                    EXPECT_EQ(runs[sign + 1].text, std::string(c.dateLine) + "\r\n");
                    EXPECT_EQ(runs[sign + 1].align, c.align);
                }
            }));
    }
}

// A full sheet with its foot on the page: tables 1 to 3 on A4 with the margins 1247 above and
// 1.5 cm (851) below have 14740 twips; the title of 18 points and three empty lines (4 × 360), the
// contract line and an empty one (2 × 180), 31 rows of 400, the gap of 2.25 points (45) and the two
// foot lines of 9 points (2 × 180) take 14605, the date line standing at 15672. Table 4 on A4
// landscape: the title and two empty lines (3 × 360), 29 rows of 300, the gap and two lines of
// 7 points take 10105: within the 10375 of a bottom margin of 0.5 cm (284), which lines of 1.25 em
// (10456) would overrun; over the 9808 of 1.5 cm, where the gap can no longer follow the table's
// foot at 11027 and the foot stands at the top of a second page.
TEST_F(FeePreview, AFullSheetAndItsFootStandOnOnePage) {
    struct Case {
        const char* table;
        const char* bottom;
        int bodyRows;
        int pages;
        ui::Twips signTop, dateTop;
    };
    // The sheet grows from case to case: 27 body rows fill table 4's sheet, 30 table 1's.
    const Case cases[] = {
        {"表4  工程项目所有数据", "0.5", 27, 1, 11072, 11212},
        {"表4  工程项目所有数据", "1.5", 27, 2, 1292, 1432},
        {"表1  工程量清单", "1.5", 30, 1, 15492, 15672},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " bottom " + c.bottom);
        BodyRows(c.bodyRows);
        ASSERT_TRUE(WithPreview(
            [&](frmdywj& w) {
                Choose(w.Combo3, c.table);
                w.Text2.UserTyped(c.bottom);
            },
            [&](frmdyyl& p) {
                EXPECT_EQ(p.Label1.Caption(), "共1页 第1页");  // one sheet
                const ui::PageDocument& doc = p.Document();
                EXPECT_EQ(doc.PageCount(), c.pages);
                const std::vector<ui::TextRun> runs = Runs(doc);
                ASSERT_FALSE(runs.empty());
                EXPECT_EQ(runs.back().text.rfind("日期：", 0), 0u) << runs.back().text;
                EXPECT_NE(runs.back().text.find("共" + std::to_string(c.pages) + "页 第" + std::to_string(c.pages) + "页\r\n"), std::string::npos) << runs.back().text;
                const std::vector<ui::LaidOutPage> pages = ui::LayOutPages(doc, ui::EstimatedTextWidth());
                ASSERT_EQ(static_cast<int>(pages.size()), c.pages);
                const ui::LaidOutPage& last = pages.back();
                const ui::Twips bottom = last.height - doc.MarginBottom();
                auto top = [&](std::string_view prefix) -> ui::Twips {
                    for (const ui::PlacedText& t : last.texts)
                        if (t.text.rfind(prefix, 0) == 0) {
                            EXPECT_LE(t.box.top + t.box.height, bottom) << t.text;
                            return t.box.top;
                        }
                    ADD_FAILURE() << "no " << prefix;
                    return -1;
                };
                EXPECT_EQ(top("记录人："), c.signTop);
                EXPECT_EQ(top("日期："), c.dateTop);
            }));
    }
}

TEST_F(FeePreview, PrintAllFromTheThirdSheetPrintsEverySheetInOrder) {
    BodyRows(5 * 30);
    std::vector<int> printed;
    ui.OnPrint = [&](const ui::PageDocument&) { printed.push_back(state.FeeReportSheet); };
    ASSERT_TRUE(WithPreview([](frmdywj&) {}, [&](frmdyyl& p) {
        p.Command4.UserClicked();
        p.Command4.UserClicked();
        EXPECT_EQ(p.Label1.Caption(), "共5页 第3页");
        p.Command6.UserClicked();
        EXPECT_EQ(p.Label1.Caption(), "共5页 第5页");
        // 打印报表 in the pop-up prints the shown sheet, as 打印本页 does.
        ui.OnPopup("menudyyl", [&](ui::MenuItem&) { p.menudyby.UserClicked(); });
        p.Command2.UserMouseUp(ui::LeftButton, 0, 10, 10);
    }));
    EXPECT_EQ(printed, (std::vector<int>{1, 2, 3, 4, 5, 5}));
    EXPECT_EQ(state.FeeReportSheet, 5);
}

TEST_F(FeePreview, APrintTheQueueRefusedIsToldAndOneItTookIsNoted) {
    BodyRows(2 * 30);
    ui.SetPrinters("办公室", {"办公室"});
    ASSERT_TRUE(WithPreview([](frmdywj&) {}, [&](frmdyyl& p) {
        const struct {
            const char* route;
            std::function<void()> press;
        } routes[] = {
            {"打印本页", [&] { p.Command5.UserClicked(); }},
            {"设置 > 打印报表", [&] {
                 ui.OnPopup("menudyyl", [&](ui::MenuItem&) { p.menudyby.UserClicked(); });
                 p.Command2.UserMouseUp(ui::LeftButton, 0, 10, 10);
             }},
            {"全部打印", [&] { p.Command6.UserClicked(); }},
        };
        for (const auto& r : routes) {
            SCOPED_TRACE(r.route);
            qftest::ExpectRefusedToldAndTakenNoted(ui, r.press, {"在打印全部文件时出错，请您检查后再试", "出错提示", "办公室"},
                                                   p.StatusBar1, p.PrintNote);
        }
    }));
    EXPECT_EQ(ui.Prints().size(), 8u);  // 打印本页 and 打印报表 twice, the two sheets of 全部打印 twice
}

TEST_F(FeePreview, TheReportWindowsPrintIsNotedInTheMainWindowsStatusBar) {
    BodyRows(2 * 30);
    ui.SetPrinters("办公室", {"办公室"});
    const std::string ownText = main.sbStatusBar.Panel(1).Text();
    ui.OnModal("frmdywj", [&](ui::Form& form) {
        auto& w = static_cast<frmdywj&>(form);
        w.Command2.UserClicked();  // 打印
        EXPECT_EQ(main.sbStatusBar.Style(), ui::StatusBarStyle::Simple);
        EXPECT_EQ(main.sbStatusBar.SimpleText(), "已送打印机：办公室");
        w.UserClose();
    });
    main.mnuFilePrintPreview.UserClicked();
    EXPECT_EQ(ui.Prints().size(), 2u);
    main.PrintNote.Clock().UserElapsed();
    EXPECT_EQ(main.sbStatusBar.Style(), ui::StatusBarStyle::Normal);
    EXPECT_EQ(main.sbStatusBar.Panel(1).Text(), ownText);
}

TEST_F(FeePreview, APrintToFileChosenInPrintSettingsHoldsForPrintAll) {
    BodyRows(2 * 30);
    ui::PrintSettings chosen;
    chosen.outputFile = "/tmp/表1.pdf";
    ui.QueuePrinter(chosen);
    ASSERT_TRUE(WithPreview([](frmdywj&) {}, [&](frmdyyl& p) {
        ui.OnPopup("menudyyl", [&](ui::MenuItem&) { p.menudydysz.UserClicked(); });
        p.Command2.UserMouseUp(ui::LeftButton, 0, 10, 10);
        p.Command6.UserClicked();  // 全部打印
    }));
    ASSERT_EQ(ui.Prints().size(), 2u);
    for (const qftest::RecordedPrint& print : ui.Prints()) EXPECT_EQ(print.outputFile, "/tmp/表1.pdf");
    EXPECT_EQ(ui.Prints()[0].title, "表1 工程量清单 第1页");
    EXPECT_EQ(ui.Prints()[1].title, "表1 工程量清单 第2页");
}

TEST_F(FeePreview, AShadedHeadNeedsAChosenColour) {
    struct Case {
        const char* name;
        std::optional<ui::Colour> picked;
        std::optional<ui::Colour> back;
    };
    for (const Case& c : {Case{"none picked", std::nullopt, std::nullopt}, Case{"grey", ui::Colour{0xC0C0C0}, ui::Colour{0xC0C0C0}}}) {
        SCOPED_TRACE(c.name);
        ui.QueueColour(c.picked);
        ASSERT_TRUE(WithPreview([](frmdywj& w) { w.Check2.UserClicked(); }, [&](frmdyyl& p) {
            const ui::PageTable& t = Table(p.Document());
            EXPECT_EQ(t.Cell(1, 3).backColor, c.back);
            EXPECT_EQ(t.Cell(2, 3).backColor, std::nullopt);
        }));
    }
}

TEST_F(FeePreview, ZoomAndModesChangeOnlyTheView) {
    ASSERT_TRUE(WithPreview([](frmdywj&) {}, [&](frmdyyl& p) {
        const int blocks = static_cast<int>(p.Document().Blocks().size());
        p.menudyykxs.UserClicked();
        EXPECT_EQ(p.Document().Mode(), ui::ZoomMode::PageWidth);
        p.menudybl75.UserClicked();
        EXPECT_EQ(p.Document().Zoom(), 75);
        EXPECT_EQ(static_cast<int>(p.Document().Blocks().size()), blocks);
        int esc = ui::key::Escape;
        p.Command1.UserKeyPress(esc);
        EXPECT_FALSE(p.Loaded());
    }));
}

}  // namespace frmdyyl_test
