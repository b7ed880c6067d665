// The preview window: start-up from the report window, closing, keys, resizing, the context menu
// and the zoom.
#include <gtest/gtest.h>

#include "preview_fixture.h"

namespace {

// Checks the preview window over its whole life: the controls it is built with, what start-up
// takes from the report window, how it reacts to keys, mouse, menu and zoom panels, and what
// closing puts back. The tests prepare the fake report window and the shared report state, and
// Open() then builds and loads a new preview that reads them, so any input of start-up must be set
// before that call. Closing works the other way, resetting the sheet number and the report
// window's picker. Since Open() replaces the window, several tests go through the preview member
// instead of keeping a reference.
class PreviewWindowTest : public qftest::PreviewFixture {};

TEST_F(PreviewWindowTest, ControlsMenuAndPanelsInOrder) {
    // The fixture's own window, constructed but never loaded, so everything checked here has to be
    // set up by construction and not by start-up.
    preview::frmdyyl& w = *preview;
    std::vector<std::string> names;
    // Menu items are components too; they are left out here because the menus are compared by
    // caption below.
    for (ui::Component* c : w.Components())
        if (c->Kind() != ui::ComponentKind::MenuItem) names.push_back(c->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Command3", "Command12", "Command9", "Text1", "Text2", "Command10",
                                               "Command11", "Command2", "Label1", "Command1", "Command13",
                                               "Command15", "Text3", "Text4", "vp", "StatusBar1", "PrintNoteTimer"}));
    // Separators are children like the others, with "-" as their caption, so they count in the
    // order.
    std::vector<std::string> items;
    for (ui::MenuItem* item : w.cdbgczcd.Children()) items.push_back(item->Caption());
    EXPECT_EQ(items, (std::vector<std::string>{"打印本页", "全部打印", "-", "显示方法", "显示比例", "-", "下一页", "上一页",
                                               "-", "导出到RTF", "打印设置", "-", "关闭预览"}));
    items.clear();
    for (ui::MenuItem* item : w.cdbgxsff.Children()) items.push_back(item->Caption());
    EXPECT_EQ(items, (std::vector<std::string>{"整页显示", "页宽显示", "双页显示", "最小显示", "拉伸显示"}));
    EXPECT_EQ(w.cdbgxsbl.Children().size(), 9u);
    EXPECT_FALSE(w.cdbgczcd.Visible());
    EXPECT_EQ(w.Caption(), "打印预览");
    EXPECT_TRUE(w.KeyPreview());
    EXPECT_FALSE(w.MinButton());
    EXPECT_FALSE(w.ShowInTaskbar());
    EXPECT_EQ(w.vp.ToolTipText(), "双击鼠标放大");
    EXPECT_EQ(w.Command1.ToolTipText(), "当本按钮可用时，表示有多页");
    const char* keys[] = {"zhengy", "yekuan", "fangda", "suoxiao", ""};
    const char* texts[] = {"整页", "100%", "放大", "缩小", ""};
    // Stops the test on a wrong count, as the loop reads all five panels. Panels are numbered from
    // 1 and the arrays from 0, hence the i + 1.
    ASSERT_EQ(w.StatusBar1.PanelCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.StatusBar1.Panel(i + 1).Key(), keys[i]);
        EXPECT_EQ(w.StatusBar1.Panel(i + 1).Text(), texts[i]);
    }
}

TEST_F(PreviewWindowTest, StartUpOfASlicedTable) {
    BuildSlicedTable(app, window);
    // Differs from the sliced table's own three sheets: the boxes must show 12 from this caption,
    // while the header drawn on the page still reads 共3页.
    window.sheetCountCaption = "共 12 页";
    // The blanks around the name are to be trimmed in the status bar; the drawn title also drops
    // the leading 03表.
    window.chooser = "  03表  建筑安装工程费计算表 ";
    // Start-up raises a sheet number of 0 to 1, whereas the 2 and 3 set further down are kept.
    state.report.CurrentSheet = 0;
    preview::frmdyyl& w = Open();
    EXPECT_EQ(state.report.CurrentSheet, 1);
    EXPECT_EQ(w.Text1.Text(), "1");
    EXPECT_EQ(w.Text2.Text(), "12");
    EXPECT_EQ(w.Text3.Text(), "1");
    EXPECT_EQ(w.Text4.Text(), "12");
    EXPECT_FALSE(w.Command9.Enabled());
    EXPECT_TRUE(w.Command10.Enabled());
    EXPECT_FALSE(w.Command1.Visible());
    EXPECT_FALSE(w.Label1.Visible());
    EXPECT_FALSE(w.Command11.Visible());
    EXPECT_EQ(w.StatusBar1.Panel(5).Text(), "03表  建筑安装工程费计算表");
    // The page set-up of the report window.
    const ui::PageDocument& d = w.Document();
    EXPECT_EQ(d.Paper(), ui::PaperSize::A4);
    EXPECT_EQ(d.MarginLeft(), 1000);
    EXPECT_EQ(d.MarginRight(), 640);
    EXPECT_EQ(d.MarginTop(), 600);
    EXPECT_EQ(d.MarginBottom(), 200);
    EXPECT_EQ(d.MarginHeader(), 0);
    EXPECT_EQ(d.MarginFooter(), 0);
    EXPECT_EQ(d.BorderStyle(), ui::TableBorder::All);
    EXPECT_EQ(w.PaperScale, 1.0);
    // Sheet 1 drawn: title, header lines, table, footer.
    EXPECT_EQ(d.Orientation(), ui::PageOrientation::Landscape);
    const auto lines = qftest::ParagraphLines(d);
    // Guards the fixed indexes and back() that follow.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0].centre, "建筑安装工程费计算表");
    EXPECT_EQ(lines[1].left, "建设项目名称：青枫至白石公路");
    EXPECT_EQ(lines[2].right, "第1页  共3页   第一合同段");
    EXPECT_EQ(lines[3].left, "[table]");
    EXPECT_EQ(lines.back().left, "编制：张三");
    EXPECT_TRUE(ui.Messages().empty());

    // On sheet 2 of 3 both sheet buttons are enabled; on sheet 3 of 3 the next one is not.
    window.sheetCountCaption = "共 3 页";
    state.report.CurrentSheet = 2;
    // Destroys the window that w and d refer to; from here on only preview may be used.
    Open();
    EXPECT_EQ(preview->Text1.Text(), "2");
    EXPECT_TRUE(preview->Command9.Enabled());
    EXPECT_TRUE(preview->Command10.Enabled());
    state.report.CurrentSheet = 3;
    Open();
    EXPECT_TRUE(preview->Command9.Enabled());
    EXPECT_FALSE(preview->Command10.Enabled());
}

TEST_F(PreviewWindowTest, StartUpEdgeCases) {
    // A table of one sheet without a renderer here (04): the boxes read 1 and both buttons are off.
    state.report.CurrentReportTable = 4;
    window.sheetCountCaption = "共 1 页";
    Open();
    EXPECT_EQ(preview->Text1.Text(), "1");
    EXPECT_EQ(preview->Text2.Text(), "1");
    EXPECT_FALSE(preview->Command9.Enabled());
    EXPECT_FALSE(preview->Command10.Enabled());

    // A3 with a bottom margin box of 600: the bottom margin is still 200; grid-line entry 10 leaves
    // the border style unset.
    window.setup.a4 = false;
    // These set-up values stay in force for the rest of the test, which is why the paper is still
    // A3 at the end.
    window.setup.a3 = true;
    window.setup.bottomMargin = "600";
    window.setup.gridLineStyle = 10;
    Open();
    EXPECT_EQ(preview->Document().Paper(), ui::PaperSize::A3);
    EXPECT_EQ(preview->Document().MarginBottom(), 200);
    // The square root of 2 to four places, the ratio of an A3 side to the matching A4 side. The
    // comparison is exact, so a more precise constant in the window would fail here.
    EXPECT_EQ(preview->PaperScale, 1.4142);
    // The style is an optional, and this entry leaves it empty instead of falling back to a
    // default border.
    EXPECT_FALSE(preview->Document().BorderStyle().has_value());

    // The page controls show for the per-item tables, and for 08 the first and last buttons too.
    struct Case {
        std::int16_t code;
        // pages stands for the two page buttons and the page label, ends for the first and last
        // sheet buttons.
        bool pages, ends;
    };
    for (const Case& c : {Case{41, true, false}, Case{1, false, false}, Case{8, true, true}, Case{52, true, false}}) {
        SCOPED_TRACE(c.code);
        state.report.CurrentReportTable = c.code;
        Open();
        EXPECT_EQ(preview->Command1.Visible(), c.pages);
        EXPECT_EQ(preview->Command2.Visible(), c.pages);
        EXPECT_EQ(preview->Label1.Visible(), c.pages);
        EXPECT_EQ(preview->Command11.Visible(), c.ends);
        EXPECT_EQ(preview->Command12.Visible(), c.ends);
    }

    // A body size that is not a number stops the start-up with its message; the window stays.
    window.setup.bodySize = "abc";
    // Announced before Open(), because the message comes up during start-up itself.
    ui.ExpectExactMessage("预览表格时发生错误，请稍后试试。");
    Open();
    ASSERT_NE(ui.LastMessage(), nullptr);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
    EXPECT_TRUE(preview->Loaded());
    // Together with the paper check below this fixes the order of start-up: the paper is applied
    // before the body size is read, the sheet count only after it.
    EXPECT_EQ(preview->Text2.Text(), "");
    EXPECT_EQ(preview->Document().Paper(), ui::PaperSize::A3);
}

TEST_F(PreviewWindowTest, ClosingPutsThePickerBackOnItsFirstItem) {
    BuildItemTable(app, window);
    // Picking the third item makes the report window refill its grid to 100 rows and set the sheet
    // to 3, the state that closing has to undo.
    window.Combo9.SetText(window.Combo9.List(2));
    ASSERT_EQ(window.ReportGrid1.Rows(), 100);
    ASSERT_EQ(state.report.CurrentSheet, 3);
    state.report.CurrentReportTable = 28;  // 附08 steps its items with Combo9 too
    Open();
    EXPECT_TRUE(preview->cdbggbyl_Click());
    EXPECT_EQ(window.Combo9.Text(), "1  光圆钢筋");
    // Two rows instead of 100 show that closing really picks the first item, so that the grid is
    // filled again, and does not just change the picker's text.
    EXPECT_EQ(window.ReportGrid1.Rows(), 2);
    EXPECT_EQ(state.report.CurrentSheet, 1);
    EXPECT_FALSE(preview->Loaded());
    // Records the pickers put back on their first item, in order; exactly one is expected.
    EXPECT_EQ(window.picksFirst, (std::vector<std::string>{"Combo9"}));

    // Esc does the same; the close box too, through the unload query.
    struct Case {
        std::int16_t code;
        const char* picker;
    };
    // Which picker is put back depends on the table code alone; each of these codes has one of its
    // own.
    for (const Case& c : {Case{8, "Combo2"}, Case{23, "Combo3"}, Case{27, "Combo8"}, Case{58, "Combo13"}}) {
        SCOPED_TRACE(c.code);
        state.report.CurrentReportTable = c.code;
        // The record grows with each close, so it is emptied before every pass.
        window.picksFirst.clear();
        Open();
        // Set after Open(), so the 1 found later is the work of closing and not of start-up.
        state.report.CurrentSheet = 4;
        int key = 27;
        preview->KeyPress.Fire(key);
        EXPECT_FALSE(preview->Loaded());
        EXPECT_EQ(state.report.CurrentSheet, 1);
        EXPECT_EQ(window.picksFirst, (std::vector<std::string>{c.picker}));
    }
    // Code 48 shares Combo2 with code 8, and closing by the window's box has to put it back as
    // well.
    state.report.CurrentReportTable = 48;
    window.picksFirst.clear();
    Open();
    state.report.CurrentSheet = 4;
    preview->UserClose();
    EXPECT_FALSE(preview->Loaded());
    EXPECT_EQ(state.report.CurrentSheet, 1);
    EXPECT_EQ(window.picksFirst, (std::vector<std::string>{"Combo2"}));
    // A table without a picker only resets the sheet.
    state.report.CurrentReportTable = 4;
    window.picksFirst.clear();
    Open();
    EXPECT_TRUE(preview->cdbggbyl_Click());
    EXPECT_TRUE(window.picksFirst.empty());
}

TEST_F(PreviewWindowTest, ThePreviewShowsModallyAndClosesWithItsMenu) {
    BuildItemTable(app, window);
    window.Combo9.SetText(window.Combo9.List(1));
    std::string shown;
    // Registered before ShowPreview, which shows the window modally: the handler is the only place
    // to read the boxes, and it has to close the form itself.
    ui.OnModal("frmdyyl", [&](ui::Form& form) {
        auto& w = static_cast<preview::frmdyyl&>(form);
        shown = w.Text1.Text() + "/" + w.Text2.Text();
        w.cdbggbyl.UserClicked();
    });
    // Builds a preview of its own on the same report window; the fixture's preview member takes no
    // part.
    preview::ShowPreview(app, window, renderers);
    // The second item was picked before, so the preview opens on sheet 2 of 3.
    EXPECT_EQ(shown, "2/3");
    EXPECT_EQ(ui.ModalForms(), (std::vector<std::string>{"frmdyyl"}));
    EXPECT_EQ(window.Combo9.Text(), "1  光圆钢筋");
    EXPECT_EQ(state.report.CurrentSheet, 1);
}

TEST_F(PreviewWindowTest, KeysResizingAndTheContextMenu) {
    BuildSlicedTable(app, window);
    // The middle sheet of three, so that both sheet steps start out enabled.
    state.report.CurrentSheet = 2;
    Open();
    int previous = 0, next = 0;
    // Replaces the real handlers with counters: what follows shows which button a key or menu
    // entry presses, without any sheet moving.
    preview->Command9.Click = [&] { ++previous; };
    preview->Command10.Click = [&] { ++next; };
    // Comma once, full stop twice, and 65, the letter A, which must press nothing.
    for (int key : {44, 46, 46, 65}) preview->KeyPress.Fire(key);
    EXPECT_EQ(previous, 1);
    EXPECT_EQ(next, 2);

    // The pages get the window's width less 100, here 11900, and its height less the button row
    // and 800.
    preview->Move(0, 0, 12000, 9000);
    EXPECT_EQ(preview->vp.Width(), 11900);
    EXPECT_EQ(preview->vp.Height(), 9000 - preview->Command3.Height() - 800);
    const ui::Twips height = preview->vp.Height();
    // A height of 1000 leaves only 200 less the button's height, too little for the pages, so the
    // resize keeps the height they had.
    preview->Move(0, 0, 12000, 1000);
    EXPECT_EQ(preview->vp.Height(), height);

    // The button and a right press on the pages pop the menu up with its sheet steps enabled by
    // the sheet boxes.
    preview->Command3.UserClicked();
    EXPECT_TRUE(preview->cdbgxyy.Enabled());
    EXPECT_TRUE(preview->cdbgsyy.Enabled());
    // Text1 now equals the count in Text2, which turns the next entry off when the menu next pops
    // up.
    preview->Text1.SetText("3");
    preview->vp.UserMouseDown(ui::RightButton, 0, 100, 100);
    EXPECT_FALSE(preview->cdbgxyy.Enabled());
    EXPECT_TRUE(preview->cdbgsyy.Enabled());
    // A left press adds no entry to the list of popups, which stays at the button's and the right
    // press's.
    preview->vp.UserMouseDown(ui::LeftButton, 0, 100, 100);
    EXPECT_EQ(ui.PopupMenus(), (std::vector<std::string>{"cdbgczcd", "cdbgczcd"}));
    // The menu's sheet steps press the buttons.
    preview->cdbgsyy.UserClicked();
    // One from the comma key and one from the menu entry.
    EXPECT_EQ(previous, 2);
}

TEST_F(PreviewWindowTest, ZoomPresetsModesAndPanels) {
    Open();
    ui::PageDocument& d = preview->Document();
    EXPECT_EQ(d.Mode(), ui::ZoomMode::WholePage);
    EXPECT_EQ(d.ZoomStep(), 10);
    // Clicks a panel by its number from 1: whole page, 100%, 放大, 缩小, and the empty fifth, which
    // does nothing.
    auto panel = [&](int i) { preview->StatusBar1.UserClickPanel(preview->StatusBar1.Panel(i)); };
    // The 100% panel shows the zoom the pages are at: 放大 and 缩小 step it, a fit mode's zoom as
    // the view reports it.
    const auto shown = [&] { return preview->StatusBar1.Panel(2).Text(); };
    panel(2);
    EXPECT_EQ(d.Zoom(), 100);
    EXPECT_EQ(shown(), "100%");
    panel(3);
    panel(3);
    EXPECT_EQ(d.Zoom(), 120);
    EXPECT_EQ(shown(), "120%");
    panel(4);
    EXPECT_EQ(d.Zoom(), 110);
    EXPECT_EQ(shown(), "110%");
    // Reports a zoom as a fit mode would. The panel shows it, and 放大 then steps on from it: 63 +
    // 10 = 73.
    d.ViewZoomed(63);
    EXPECT_EQ(shown(), "63%");
    panel(3);
    EXPECT_EQ(shown(), "73%");
    panel(2);
    panel(3);
    EXPECT_EQ(d.Zoom(), 110);
    panel(5);
    EXPECT_EQ(d.Zoom(), 110);
    EXPECT_EQ(d.Mode(), ui::ZoomMode::Percentage);
    panel(1);
    EXPECT_EQ(d.Mode(), ui::ZoomMode::WholePage);
    struct Preset {
        ui::MenuItem* item;
        double zoom;
    };
    for (const Preset& p : {Preset{&preview->cdbgbl150, 150}, Preset{&preview->cdbgbl25, 25},
                            Preset{&preview->cdbgbl90, 90}}) {
        // Steps the zoom first, so each preset has to set its own value whatever the zoom was
        // before.
        panel(3);
        p.item->UserClicked();
        EXPECT_EQ(d.Zoom(), p.zoom);
        EXPECT_EQ(d.Mode(), ui::ZoomMode::Percentage);
    }
    struct Mode {
        ui::MenuItem* item;
        ui::ZoomMode mode;
    };
    // The presets left the mode at Percentage, and each entry differs from the one before it, so
    // every click has to change the mode.
    for (const Mode& m : {Mode{&preview->cdbgykxs, ui::ZoomMode::PageWidth}, Mode{&preview->cdbgsyxs, ui::ZoomMode::TwoPages},
                          Mode{&preview->cdbgzxxs, ui::ZoomMode::Thumbnail}, Mode{&preview->cdbglsxs, ui::ZoomMode::Stretch},
                          Mode{&preview->cdbgzyxs, ui::ZoomMode::WholePage}}) {
        m.item->UserClicked();
        EXPECT_EQ(d.Mode(), m.mode);
    }
    // Zooming out below nothing fails with the panel's message; the view stays.
    preview->cdbgbl25.UserClicked();
    panel(4);
    panel(4);
    // Announced only now, as the two clicks before it must pass without a message.
    ui.ExpectExactMessage("在点击状态栏时出错，请再试试。");
    panel(4);
    EXPECT_EQ(d.Zoom(), 5);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
}

}  // namespace
