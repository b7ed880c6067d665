// Finding a cell of the data grid from the toolbar's 查找, the page set-up from 文件 > 页面设置, and
// the preview and printing of the grid, on the sample budget book.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "apps/qfedit/frmsjchz.h"
#include "apps/qfedit/frmyemsz.h"
#include "sample_app_fixture.h"
#include "support/print_note_checks.h"
#include "ui/menu.h"
#include "ui/page_document.h"
#include "ui/toolbar.h"

namespace find_and_print_test {

class FindAndPrint : public qfedit_test::SampleAppFixture {
protected:
    // 查找 on the toolbar, the text typed and 开始 clicked.
    void Find(const std::string& typed) {
        ui.OnModal("frmsjchz", [&](ui::Form& form) {
            auto& find = static_cast<qfedit::frmsjchz&>(form);
            EXPECT_EQ(find.Caption(), "数据查找");
            EXPECT_EQ(find.Text1.Text(), "");
            find.Text1.UserTyped(typed);
            find.Command1.UserClicked();
            EXPECT_FALSE(find.Loaded()) << "the dialog closes after every search";
        });
        main.Toolbar1.UserClickButton("gjlchz");
    }
    // 文件 > 页面设置 with a script in the dialog.
    template <class Script>
    void PageSetUp(Script script) {
        ui.OnModal("frmyemsz", [&](ui::Form& form) { script(static_cast<qfedit::frmyemsz&>(form)); });
        main.cdymsz.UserClicked();
    }
};

TEST_F(FindAndPrint, FindsTheFirstWholeCellColumnByColumn) {
    main.cddkysmc.UserClicked();
    const int norm = RowOf("1001001");
    ASSERT_GT(norm, 2);
    const int spare = grid.Rows() - 1;
    ASSERT_GT(spare, 40);
    grid.SetText(40, 0, "青枫标记");
    grid.SetText(3, 2, "青枫标记");
    // The code also in a later column of an earlier row: column 0 is searched first.
    grid.SetText(2, 3, " 1001001 ");
    struct Case {
        const char* typed;
        int row, col;  // -1: the current cell stays
        bool message;
    };
    const Case cases[] = {
        {" 1001001 ", norm, 0, false}, {"1001001", norm, 0, false}, {"1001001", norm, 0, false},
        {"100100", -1, -1, true},      {"1001001 ", norm, 0, false}, {"青枫标记", 40, 0, false},
        {"代号", -1, -1, true},        {"", -1, -1, false},          {"   ", spare, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        grid.Select(2, 1);
        const std::size_t before = ui.Messages().size();
        if (c.message) ui.ExpectExactMessage(std::string(qfedit::kNothingFound));
        Find(c.typed);
        EXPECT_EQ(grid.Row(), c.row < 0 ? 2 : c.row);
        EXPECT_EQ(grid.Col(), c.col < 0 ? 1 : c.col);
        ASSERT_EQ(ui.Messages().size(), before + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(ui.LastMessage()->text, "没有找到您需要的数据，请再试试。");
            EXPECT_EQ(ui.LastMessage()->title, "问题提示");
            EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
        }
    }
    // A letter's case counts; Esc closes without searching.
    grid.SetText(40, 0, "ABC");
    ui.ExpectExactMessage("没有找到您需要的数据，请再试试。");
    Find("abc");
    const std::size_t before = ui.Messages().size();
    ui.OnModal("frmsjchz", [&](ui::Form& form) {
        auto& find = static_cast<qfedit::frmsjchz&>(form);
        find.Text1.UserTyped("ABC");
        int esc = 27;
        find.Text1.UserKeyPress(esc);
        EXPECT_FALSE(find.Loaded());
    });
    grid.Select(2, 1);
    main.Toolbar1.UserClickButton("gjlchz");
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(ui.Messages().size(), before);
}

TEST_F(FindAndPrint, PageSetUpShowsStoresAndEscKeeps) {
    main.cddkysmc.UserClicked();
    PageSetUp([&](qfedit::frmyemsz& d) {
        EXPECT_EQ(d.Caption(), "页面设置");
        EXPECT_TRUE(d.Option1.Value());
        EXPECT_TRUE(d.Option3.Value());
        EXPECT_EQ(d.Text1.Text(), "2.5");
        EXPECT_EQ(d.Text2.Text(), "2.5");
        EXPECT_EQ(d.Text3.Text(), "2");
        EXPECT_EQ(d.Text4.Text(), "2");
        EXPECT_EQ(d.Combo1.Text(), "宋体");
        EXPECT_EQ(d.Combo1.ListCount(), 5);
        EXPECT_EQ(d.Combo2.Text(), " 10");
        EXPECT_EQ(d.Combo2.ListCount(), 10);
        EXPECT_EQ(d.Text5.Text(), "预  算  定  额  名  称");
        EXPECT_EQ(d.Text6.Text(), "280");
        EXPECT_EQ(d.Check1.Value(), 0);
        d.Option2.UserClicked();
        d.Option4.UserClicked();
        d.Text1.UserTyped("1.55");
        d.Text2.UserTyped("");
        d.Text3.UserTyped("1厘米");
        d.Combo1.UserTyped("黑体");
        d.Combo2.UserSelected(4);
        d.Text5.UserTyped(" 清单 ");
        d.Text6.UserTyped("300");
        d.Check1.UserClicked();
        d.Command1.UserClicked();
        EXPECT_FALSE(d.Loaded());
    });
    const qfedit::EditModuleState& s = app.State();
    EXPECT_EQ(s.PageOrientation, 2);
    EXPECT_EQ(s.PaperKind, 2);
    EXPECT_DOUBLE_EQ(s.MarginTop, 878.85);
    EXPECT_EQ(s.MarginBottom, 0);
    EXPECT_EQ(s.MarginLeft, 567);
    EXPECT_EQ(s.PrintFontName, "黑体");
    EXPECT_EQ(s.PrintFontSize, 12);
    EXPECT_EQ(s.PrintTitle, " 清单 ");
    EXPECT_EQ(s.PrintRowHeight, 300);
    EXPECT_EQ(s.ShowPageNumbers, 1);
    // Shown again as stored; Esc after changes keeps every setting.
    PageSetUp([&](qfedit::frmyemsz& d) {
        EXPECT_TRUE(d.Option2.Value());
        EXPECT_TRUE(d.Option4.Value());
        EXPECT_EQ(d.Text1.Text(), "1.55");
        EXPECT_EQ(d.Text2.Text(), "0");
        EXPECT_EQ(d.Combo2.Text(), " 12");
        EXPECT_EQ(d.Check1.Value(), 1);
        d.Option1.UserClicked();
        d.Text1.UserTyped("9");
        d.Check1.UserClicked();
        int esc = 27;
        d.Text1.UserKeyPress(esc);
        EXPECT_FALSE(d.Loaded());
    });
    EXPECT_EQ(s.PageOrientation, 2);
    EXPECT_DOUBLE_EQ(s.MarginTop, 878.85);
    EXPECT_EQ(s.ShowPageNumbers, 1);
    // Opening a data set brings back its own title.
    main.cdhntsj.UserClicked();
    EXPECT_EQ(s.PrintTitle, "混 凝 土 砂 浆 数 据");
}

TEST_F(FindAndPrint, PreviewBuildsTitleAndTableAndPrintPrintsIt) {
    main.cddkysmc.UserClicked();
    PageSetUp([&](qfedit::frmyemsz& d) {
        d.Check1.UserClicked();
        d.Command1.UserClicked();
    });
    ui::PageDocument& doc = main.VSPrinter1.Document();
    main.Toolbar1.UserClickButton("gjlyl");
    EXPECT_TRUE(main.VSPrinter1.Visible());
    EXPECT_FALSE(main.VSFlexGrid1.Visible());
    EXPECT_TRUE(main.Toolbar1.Button(16).Visible());
    EXPECT_TRUE(main.Toolbar1.Button(17).Visible());
    // The six columns of 14000 twips are wider than a portrait page: the page is turned.
    EXPECT_EQ(doc.Orientation(), ui::PageOrientation::Landscape);
    EXPECT_EQ(doc.Paper(), ui::PaperSize::A4);
    EXPECT_EQ(doc.MarginLeft(), 1134);
    EXPECT_EQ(doc.MarginRight(), 1134);
    EXPECT_EQ(doc.MarginTop(), 1418);
    EXPECT_EQ(doc.MarginBottom(), 1418);
    EXPECT_EQ(doc.MarginHeader(), 567);
    EXPECT_EQ(doc.FooterText(), "|-%d-");
    EXPECT_EQ(doc.FooterFont(), (ui::Font{"宋体", 8}));
    ASSERT_EQ(doc.Blocks().size(), 2u);
    const ui::TextRun& title = *doc.Blocks()[0].run;
    EXPECT_EQ(title.text, "预  算  定  额  名  称\r\n\r\n");
    EXPECT_EQ(title.font.size, 18);
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.align, ui::ParagraphAlign::Center);
    const ui::PageTable& table = *doc.Blocks()[1].table;
    ASSERT_EQ(table.Rows(), grid.Rows());
    ASSERT_EQ(table.Cols(), 6);
    EXPECT_EQ(table.BaseFont().size, 10);
    EXPECT_FALSE(table.BaseFont().bold);
    const ui::Twips widths[] = {800, 4000, 800, 800, 3800, 3800};
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(table.ColWidth(c), widths[c - 1]);
        EXPECT_EQ(table.Text(1, c), grid.Text(0, c - 1));
        EXPECT_EQ(table.CellAlign(1, c), ui::AlignCenterCenter);
        EXPECT_EQ(table.CellAlign(2, c), ui::AlignLeftCenter);
    }
    const int norm = RowOf("1001001");
    EXPECT_EQ(table.Text(norm + 1, 5), "1,181.1,999,8910,-1");
    EXPECT_EQ(table.Text(table.Rows(), 1), "") << "the spare empty row last";
    // Rows of the set 280 twips; a record too long for its column higher, wrapped after its commas.
    for (int r = 1; r <= table.Rows(); ++r) ASSERT_GE(table.RowHeight(r), 280);
    EXPECT_EQ(table.RowHeight(1), 280);
    EXPECT_EQ(table.RowHeight(norm + 1), 280);
    EXPECT_EQ(table.Breaks(), ui::CellBreaks::AlsoAfterCommas);
    // Rows of 280 twips in 11906 − 2 × 1418 twips under the title: more than one page, each numbered.
    const auto pages = ui::LayOutPages(doc, ui::EstimatedTextWidth());
    ASSERT_GE(pages.size(), 2u);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::string number = "-" + std::to_string(p + 1) + "-";
        bool found = false;
        for (const ui::PlacedText& t : pages[p].texts) found = found || t.text == number;
        EXPECT_TRUE(found) << number;
    }

    // A second preview returns to the grid and builds nothing.
    const ui::PageTable* built = doc.Blocks()[1].table.get();
    main.cdyulan.UserClicked();
    EXPECT_TRUE(main.VSFlexGrid1.Visible());
    EXPECT_FALSE(main.VSPrinter1.Visible());
    EXPECT_FALSE(main.Toolbar1.Button(16).Visible());
    EXPECT_EQ(doc.Blocks()[1].table.get(), built);

    // Printing from the grid view previews and prints; from the preview it returns and prints.
    grid.SetText(norm, 5, "1,180,999,8856,-1");
    main.Toolbar1.UserClickButton("gjldy");
    EXPECT_TRUE(main.VSPrinter1.Visible());
    ASSERT_EQ(ui.Prints().size(), 1u);
    EXPECT_EQ(ui.Prints()[0].pages, doc.PageCount());
    EXPECT_EQ(doc.Blocks()[1].table->Text(norm + 1, 6), "1,180,999,8856,-1");
    const ui::PageTable* printed = doc.Blocks()[1].table.get();
    main.cddayin.UserClicked();
    EXPECT_TRUE(main.VSFlexGrid1.Visible());
    ASSERT_EQ(ui.Prints().size(), 2u);
    EXPECT_EQ(doc.Blocks()[1].table.get(), printed);

    // Page numbers off: no footer.
    PageSetUp([&](qfedit::frmyemsz& d) {
        d.Check1.UserClicked();
        d.Command1.UserClicked();
    });
    main.cdyulan.UserClicked();
    EXPECT_EQ(doc.FooterText(), "");
}

TEST_F(FindAndPrint, APrintTheQueueRefusedIsToldAndOneItTookIsNoted) {
    ui.SetPrinters("办公室", {"办公室"});
    main.cddkjxtb.UserClicked();  // 工料机 > 定额机械
    const struct {
        const char* route;
        std::function<void()> press;
    } routes[] = {
        {"文件 > 打印", [&] { main.cddayin.UserClicked(); }},
        {"Ctrl+P", [&] {
             ui::MenuItem* item = ui::FindShortcut(main, {'P', ui::CtrlMask});
             ASSERT_EQ(item, &main.cddayin);
             item->UserClicked();
         }},
        {"the toolbar's 打印", [&] { main.Toolbar1.UserClickButton("gjldy"); }},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        qftest::ExpectRefusedToldAndTakenNoted(ui, r.press, {"在打印数据时出错，请再试试。", "问题提示", "办公室"},
                                               main.StatusBar1, main.PrintNote);
    }
    EXPECT_EQ(ui.Prints().size(), 6u);
}

// Every placed text and line of the page stands between the page's left and right margins.
void ExpectInsideThePaper(const ui::PageDocument& doc, const ui::LaidOutPage& page) {
    const ui::Twips left = doc.MarginLeft();
    const ui::Twips right = page.width - doc.MarginRight();
    for (const ui::PlacedText& t : page.texts) {
        EXPECT_GE(t.box.left, left) << t.text;
        EXPECT_LE(t.box.left + t.box.width, right) << t.text;
    }
    for (const ui::PlacedLine& l : page.lines) {
        EXPECT_GE(std::min(l.x1, l.x2), left);
        EXPECT_LE(std::max(l.x1, l.x2), right);
    }
}

TEST_F(FindAndPrint, EveryDataSetsFirstPageHoldsEveryColumnOnThePaper) {
    ui::MenuItem* const sets[] = {&main.cddkglj, &main.cddkjxtb, &main.cdhntsj,  &main.cddkbccl,  &main.cddkbcjx,
                                  &main.cddkbcmc, &main.cddkysmc, &main.cddkgsmc, &main.menugsbcde, &main.menugsglj};
    for (ui::MenuItem* set : sets) {
        SCOPED_TRACE(set->Caption());
        set->UserClicked();
        ASSERT_GT(grid.Rows(), 1);
        main.cdyulan.UserClicked();
        ASSERT_TRUE(main.VSPrinter1.Visible());
        const ui::PageDocument& doc = main.VSPrinter1.Document();
        const auto pages = ui::LayOutPages(doc, ui::EstimatedTextWidth());
        ASSERT_FALSE(pages.empty());
        ExpectInsideThePaper(doc, pages[0]);
        // Every column head is on the first page.
        for (int c = 0; c < grid.Cols(); ++c) {
            bool found = false;
            for (const ui::PlacedText& t : pages[0].texts) found = found || t.text == grid.Text(0, c);
            EXPECT_TRUE(found) << grid.Text(0, c);
        }
        // A table that fits a portrait page stays on it; a wider one is turned, at its own widths.
        ui::Twips width = 0;
        for (int c = 0; c < grid.Cols(); ++c) width += grid.ColWidth(c);
        const ui::Twips portrait = ui::kA4Width - doc.MarginLeft() - doc.MarginRight();
        EXPECT_EQ(doc.Orientation(), width > portrait ? ui::PageOrientation::Landscape : ui::PageOrientation::Portrait);
        const ui::PageTable& table = *doc.Blocks()[1].table;
        for (int c = 1; c <= table.Cols(); ++c) EXPECT_EQ(table.ColWidth(c), grid.ColWidth(c - 1));
        EXPECT_EQ(table.BaseFont().size, 10);
        main.cdyulan.UserClicked();
    }
}

TEST_F(FindAndPrint, ATableWiderThanLandscapeIsScaledToThePageAndLongCellsWrap) {
    main.cddkysmc.UserClicked();
    // The record column widened by hand to 5 cm more than a landscape page holds.
    const int norm = RowOf("1001001");
    ASSERT_GT(norm, 0);
    const ui::Twips landscape = ui::kA4Height - 1134 - 1134;
    grid.SetColWidth(5, landscape + 2835 - (14000 - 3800));
    // A long name: Chinese text the painter breaks between any two characters.
    std::string record;
    while (record.size() < 600) record += "人工挖运土方每增运十米";
    grid.SetText(norm, 1, record);
    // A long record: fields joined by commas, broken after its commas.
    std::string fields = "1,181.1,999,8910,-1";
    while (fields.size() < 300) fields += ",2,4.5,402,.35,410,2.41";
    grid.SetText(norm, 4, fields);
    main.cdyulan.UserClicked();
    const ui::PageDocument& doc = main.VSPrinter1.Document();
    EXPECT_EQ(doc.Orientation(), ui::PageOrientation::Landscape);
    const ui::PageTable& table = *doc.Blocks()[1].table;
    ui::Twips width = 0;
    for (int c = 1; c <= table.Cols(); ++c) width += table.ColWidth(c);
    EXPECT_LE(width, landscape);
    EXPECT_GE(width, landscape - table.Cols());
    // Widths and text scaled by the same factor: 10 points × 14570 / 17405.
    const double scale = static_cast<double>(landscape) / (landscape + 2835);
    EXPECT_EQ(table.ColWidth(2), static_cast<ui::Twips>(4000 * scale));
    EXPECT_NEAR(table.BaseFont().size, 10 * scale, 1e-9);
    // The long name wraps at the table's size in a row as high as its lines, the other rows at
    // the set height.
    EXPECT_GT(table.RowHeight(norm + 1), 280);
    EXPECT_EQ(table.RowHeight(1), 280);
    const auto pages = ui::LayOutPages(doc, ui::EstimatedTextWidth());
    ExpectInsideThePaper(doc, pages[0]);
    bool wrapped = false;
    for (const ui::LaidOutPage& page : pages)
        for (const ui::PlacedText& t : page.texts)
            if (t.text == record) {
                wrapped = true;
                EXPECT_GT(t.lines.size(), 3u);
                EXPECT_NEAR(t.font.size, 10 * scale, 1e-9) << "not shrunk";
            }
    EXPECT_TRUE(wrapped);
    bool recordWrapped = false;
    for (const ui::LaidOutPage& page : pages)
        for (const ui::PlacedText& t : page.texts)
            if (t.text == fields) {
                recordWrapped = true;
                EXPECT_GT(t.lines.size(), 2u);
                EXPECT_NEAR(t.font.size, 10 * scale, 1e-9) << "not shrunk";
            }
    EXPECT_TRUE(recordWrapped);
    main.cdyulan.UserClicked();

    // Wider still: the text stops at the painter's least size.
    grid.SetColWidth(5, 200000);
    main.cdyulan.UserClicked();
    EXPECT_EQ(doc.Blocks()[1].table->BaseFont().size, ui::kSmallestCellTextSize);
    ExpectInsideThePaper(doc, ui::LayOutPages(doc, ui::EstimatedTextWidth())[0]);
}

TEST_F(FindAndPrint, AGridOfTheHeadAndTheSpareRowPrintsTwoRows) {
    main.cddkysmc.UserClicked();
    grid.SetRows(2);
    main.cdyulan.UserClicked();
    const ui::PageDocument& doc = main.VSPrinter1.Document();
    ASSERT_EQ(doc.Blocks().size(), 2u);
    EXPECT_EQ(doc.Blocks()[1].table->Rows(), 2);
    EXPECT_EQ(doc.PageCount(), 1);
}

// A large book's first page is on the screen before the whole book is built: the document of its
// first rows, ended first, lays out the very first page the whole book's does, whatever the page
// set-up and however high its first rows are.
TEST_F(FindAndPrint, TheFirstPageShownBeforeTheWholeBookIsTheBooksFirstPage) {
    main.cddkysmc.UserClicked();
    const int norm = RowOf("1001001");
    ASSERT_GT(norm, 0);
    ui::PageDocument& doc = main.VSPrinter1.Document();
    // Each document ended: its table's rows and its pages.
    std::vector<std::pair<int, std::vector<ui::LaidOutPage>>> ended;
    doc.DocumentEnded.Connect([&] {
        ended.emplace_back(doc.Blocks()[1].table->Rows(), ui::LayOutPages(doc, ui::EstimatedTextWidth()));
    });
    // A record too long for its column, wrapped after its commas over several lines.
    std::string fields = "1,181.1,999,8910,-1";
    while (fields.size() < 200) fields += ",2,4.5,402,.35,410,2.41";
    struct Case {
        const char* name;
        std::function<void(qfedit::frmyemsz&)> setUp;
        int longRecords;  // the first rows given the long record
        bool firstPageFirst;
    };
    const Case cases[] = {
        {"the page set-up's defaults", [](qfedit::frmyemsz&) {}, 0, true},
        {"page numbers, no top margin",
         [](qfedit::frmyemsz& d) {
             d.Check1.UserClicked();
             d.Text1.UserTyped("0");
         },
         0, true},
        {"A3, rows of 400 twips",
         [](qfedit::frmyemsz& d) {
             d.Option4.UserClicked();
             d.Text6.UserTyped("400");
         },
         0, true},
        {"the first rows wrapped", [](qfedit::frmyemsz&) {}, 12, true},
        {"portrait A4, rows of 280 twips, the first rows wrapped",
         [](qfedit::frmyemsz& d) {
             d.Option3.UserClicked();
             d.Text6.UserTyped("280");
         },
         30, true},
        {"hidden rows: one page", [](qfedit::frmyemsz& d) { d.Text6.UserTyped("0"); }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageSetUp([&](qfedit::frmyemsz& d) {
            c.setUp(d);
            d.Command1.UserClicked();
        });
        for (int r = norm; r < norm + c.longRecords; ++r) grid.SetText(r, 4, fields);
        ended.clear();
        main.cdyulan.UserClicked();
        ASSERT_TRUE(main.VSPrinter1.Visible());
        ASSERT_FALSE(ended.empty());
        EXPECT_EQ(ended.back().first, grid.Rows()) << "the whole book last";
        if (!c.firstPageFirst) {
            EXPECT_EQ(ended.size(), 1u);
        } else {
            ASSERT_EQ(ended.size(), 2u);
            EXPECT_LT(ended[0].first, grid.Rows());
            // The first page and no other: no page of the book is ever shown in part.
            ASSERT_EQ(ended[0].second.size(), 1u);
            const ui::LaidOutPage& shown = ended[0].second[0];
            const ui::LaidOutPage& book = ended[1].second[0];
            EXPECT_GT(book.texts.size(), 20u);
            EXPECT_TRUE(shown == book) << "the first page shown has " << shown.texts.size() << " texts and "
                                       << shown.lines.size() << " lines, the book's " << book.texts.size() << " and "
                                       << book.lines.size();
        }
        main.cdyulan.UserClicked();
    }
    doc.DocumentEnded.Disconnect();
}

}  // namespace find_and_print_test
