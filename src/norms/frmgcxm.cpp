/*
 * Builds and opens the window in which norms are picked by book, chapter, section and table
 * number. The constructor lays the controls out at the design size and attaches the handlers.
 * Form_Load then chooses the book from the project kind and starts that book's own routine, and
 * Form_Resize works out the layout again from the current size. ShowNormPicker keeps one window
 * between openings and sets it to adding or replacing from the hand-over state.
 */
#include "norms/frmgcxm.h"

#include <cmath>

#include "core/command_windows.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "norms/norm_picker_books.h"
#include "ui/resize_step.h"
#include "ui/trap.h"

namespace norms {

namespace {

using ui::IfPositive;

// Rounds to the nearest whole unit, halves away from zero, where a plain cast would cut the
// fraction off.
int Twips(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// A text that names no book gives an empty view, which callers must expect. The result is not a
// copy: it refers to the tag of the book record.
std::string_view TagOfBook(std::string_view bookBoxText) {
    const core::normdb::NormBook* book = PickerBookNamed(bookBoxText);
    return book == nullptr ? std::string_view() : book->tag;
}

frmgcxm::frmgcxm(core::QfroadApp& app) : ui::Form("frmgcxm"), app_(app) {
    SetCaption("定额编号名称");
    SetBorder(ui::BorderStyle::Sizable);
    SetMaxButton(true);
    SetMinButton(false);
    SetShowInTaskbar(false);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    // The form sees keys before the control that has the focus, so Escape reaches Form_KeyDown
    // from any box.
    SetKeyPreview(true);
    // Form_Resize scales by these same two measures, so they have to change together with the
    // frame sizes below.
    Move(0, 0, kDesignOuterWidth, kDesignOuterHeight);

    Frame1.Move(60, 40, 5775, 1095);
    Frame1.SetCaption("选择项目");
    Label1.Move(120, 400, 975, 255);
    Label1.SetCaption("选择定额");
    Combo1.Move(960, 360, 4695, 300);
    Combo1.SetStyle(ui::ComboStyle::DropdownCombo);
    Combo1.SetText(std::string(kBudgetBook));
    Label2.Move(120, 760, 855, 255);
    Label2.SetCaption("选择章号");
    Combo2.Move(960, 720, 4695, 300);
    Combo2.SetStyle(ui::ComboStyle::DropdownCombo);
    Combo2.SetText(std::string(NineChapters()[0]));

    Frame2.Move(60, 1220, 5775, 2055);
    Frame2.SetCaption("选择节");
    List1.Move(120, 240, 5535, 1680);
    // Lies over the right part of List1 with the same right edge: 3600 + 2055 and 120 + 5535 both
    // give 5655. It is hidden at first so that the list can be read.
    Text2.Move(3600, 240, 2055, 1695);
    Text2.SetMultiLine(true);
    Text2.SetScrollBars(ui::ScrollBarsKind::Vertical);
    Text2.SetLocked(true);
    Text2.SetVisible(false);

    Frame3.Move(60, 3360, 5775, 2775);
    Frame3.SetCaption("选择定额表号");
    List2.Move(120, 240, 5535, 2400);
    List2.SetToolTipText("请双击选定");
    // Covers the lower part of List2, both ending at 2640, and is hidden until needed.
    List4.Move(120, 1680, 5535, 960);
    List4.SetVisible(false);

    Frame4.Move(5880, 40, 3975, 3230);
    Frame4.SetCaption("章节说明");
    Text1.Move(120, 240, 3735, 2895);
    Text1.SetMultiLine(true);
    Text1.SetScrollBars(ui::ScrollBarsKind::Vertical);
    Text1.SetLocked(true);
    // Same place and size as Frame4. Only one of the two is meant to be visible, which
    // ShowNoteFrame sees to for the note side.
    Frame7.Move(5880, 40, 3975, 3230);
    Frame7.SetCaption("定额内容");
    VSFlexGrid1.Move(120, 240, 3735, 2895);

    Frame6.Move(5880, 3360, 3975, 2775);
    Frame6.SetCaption("选定的定额表号");
    List3.Move(120, 240, 3735, 2400);
    List3.SetToolTipText("双击为删除");

    Command4.Move(0, 6240, 975, 375);
    Command4.SetCaption("查找");
    Text3.Move(1005, 6300, 5775, 270);
    Text3.SetBackColor(ui::colour::White);
    Text3.SetToolTipText(std::string(kKeywordTip));
    Command1.Move(6960, 6240, 975, 375);
    Command1.SetCaption("确定");
    Command1.SetToolTipText("添加选定的细目");
    Command2.Move(7920, 6240, 975, 375);
    Command2.SetCaption("选定");
    Command2.SetToolTipText("替换为选定的细目");
    Command3.Move(8880, 6240, 975, 375);
    Command3.SetCaption("取消");
    Command3.SetToolTipText("不添加选定的细目");

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    List1.Click = [this] { List1_Click(); };
    List2.Click = [this] { List2_Click(); };
    List2.DblClick = [this] { List2_DblClick(); };
    List2.KeyDown = [this](int& keyCode, int shift) { List2_KeyDown(keyCode, shift); };
    List2.MouseUp = [this](int button, int shift, double x, double y) { List2_MouseUp(button, shift, x, y); };
    List3.Click = [this] { List3_Click(); };
    List3.DblClick = [this] { List3_DblClick(); };
    List3.KeyDown = [this](int& keyCode, int shift) { List3_KeyDown(keyCode, shift); };
    List3.MouseUp = [this](int button, int shift, double x, double y) { List3_MouseUp(button, shift, x, y); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Text3.KeyDown = [this](int& keyCode, int shift) { Text3_KeyDown(keyCode, shift); };
}

frmgcxm::~frmgcxm() = default;

// Sets the window up for the project kind. For a kind without a book, the variable book stays
// empty, so step 2 fills no chapters and step 5 starts no routine.
void frmgcxm::Form_Load() {
    ui::trap(app_.Ui(), kPickerLoadFailed, [&] {
        // 1. The six books.
        Combo1.Clear();
        for (std::string_view book : PickerBooks()) Combo1.AddItem(std::string(book));
        // 2. The book of the project kind; texts set by code run no choice.
        std::string_view book;
        switch (app_.State().identity.ProjectKind) {
            case core::Budget:
            case core::BillOfQuantities: book = kBudgetBook; break;
            case core::Estimate: book = kEstimateBook; break;
            case core::FeasibilityEstimate: book = kItemIndicatorBook; break;
            case core::ProjectProposal: book = kCompositeIndicatorBook; break;
            default: break;
        }
        if (!book.empty()) {
            Combo2.Clear();
            // The list must hold at least one chapter, as front() has no meaning on an empty one.
            const std::span<const std::string_view> chapters = ChapterListOf(book);
            for (std::string_view chapter : chapters) Combo2.AddItem(std::string(chapter));
            Combo1.SetText(std::string(book));
            Combo2.SetText(std::string(chapters.front()));
        }
        // 3. The content grid.
        VSFlexGrid1.SetCols(4);
        VSFlexGrid1.SetRows(1);
        VSFlexGrid1.SetFixedRows(1);
        VSFlexGrid1.SetFixedCols(1);
        const char* heads[] = {"代号", "项    目", "单位", "数量"};
        const ui::Alignment alignments[] = {ui::AlignCenterCenter, ui::AlignLeftCenter, ui::AlignCenterCenter,
                                            ui::AlignRightCenter};
        // Only the second width changes later: Form_Resize gives that column whatever the content
        // frame has to spare.
        const int widths[] = {450, 1650, 600, 700};
        for (int col = 0; col < 4; ++col) {
            VSFlexGrid1.SetText(0, col, heads[col]);
            VSFlexGrid1.SetColAlignment(col, alignments[col]);
            VSFlexGrid1.SetFixedAlignment(col, ui::AlignCenterCenter);
            VSFlexGrid1.SetColWidth(col, widths[col]);
        }
        // 4. The note frame in front, the lists and boxes empty.
        ShowNoteFrame();
        // The lists and boxes are emptied before the book's routine runs, so nothing it fills in
        // is wiped again.
        Text1.SetText("");
        List1.Clear();
        Text3.SetText("");
        List4.Clear();
        List4.SetVisible(false);
        Text2.SetText("");
        Text2.SetVisible(false);
        // 5. The sections of chapter 1 and the norms of its section 001; no chapter note yet.
        if (book == kBudgetBook) ysqde();
        else if (book == kEstimateBook) gsqde();
        else if (book == kItemIndicatorBook) fzqde();
        else if (book == kCompositeIndicatorBook) zzqde();
    });
}

// Works from left to right and top to bottom, because each step reads sizes set by the ones
// before: the right column needs the width of Frame1, Frame6 needs the height of Frame4, and
// Frame7 copies Frame4. IfPositive leaves a measure as it was when a small window would make it
// zero or negative.
void frmgcxm::Form_Resize() {
    ui::trapSilently([&] {
        const double W = ScaleWidth();
        const double H = ScaleHeight();
        // 1-3: the left column of frames and what they hold.
        const int left = Twips(W * 5775 / kDesignOuterWidth);
        Frame1.SetWidth(left);
        Frame2.SetWidth(left);
        Frame3.SetWidth(left);
        IfPositive(Frame2.Width() - 160, [&](int v) { List1.SetWidth(v); });
        IfPositive(Frame3.Width() - 160, [&](int v) { List2.SetWidth(v); });
        IfPositive(Frame1.Width() - Label1.Width() - 100, [&](int v) { Combo1.SetWidth(v); });
        IfPositive(Frame1.Width() - Label1.Width() - 100, [&](int v) { Combo2.SetWidth(v); });
        // 4-5: the heights of the section and norm frames.
        Frame2.SetHeight(Twips(H * 2055 / kDesignOuterHeight));
        IfPositive(Frame2.Height() - 280, [&](int v) { List1.SetHeight(v); });
        // With the top set on the next line, the frame ends at H - 940, which is 95 above the
        // button row at H - 845. The top adds 200 and the height takes off 1140.
        IfPositive(H - Frame1.Height() - Frame2.Height() - 1140, [&](int v) { Frame3.SetHeight(v); });
        Frame3.SetTop(Frame2.Height() + Frame1.Height() + 200);
        IfPositive(Frame3.Height() - 280, [&](int v) { List2.SetHeight(v); });
        // 6-7: the right column.
        IfPositive(W - Frame1.Width() - 280, [&](int v) {
            Frame4.SetWidth(v);
            Frame6.SetWidth(v);
        });
        Frame4.SetLeft(Frame1.Width() + 100);
        Frame6.SetLeft(Frame1.Width() + 100);
        IfPositive(Frame4.Width() - 160, [&](int v) { Text1.SetWidth(v); });
        IfPositive(Frame6.Width() - 160, [&](int v) { List3.SetWidth(v); });
        Frame4.SetHeight(Twips(H * 0.55));
        IfPositive(Frame4.Height() - 300, [&](int v) { Text1.SetHeight(v); });
        Frame6.SetTop(Frame4.Height() + 100);
        // Ends level with Frame3: with Frame4 at top 40, the bottom comes to H - 940 here too.
        IfPositive(H - Frame4.Top() - Frame4.Height() - 1000, [&](int v) { Frame6.SetHeight(v); });
        IfPositive(Frame6.Height() - 280, [&](int v) { List3.SetHeight(v); });
        // 8: the content frame over the note frame.
        Frame7.SetLeft(Frame4.Left());
        Frame7.SetHeight(Frame4.Height());
        Frame7.SetWidth(Frame4.Width());
        IfPositive(Frame7.Height() - 280, [&](int v) { VSFlexGrid1.SetHeight(v); });
        IfPositive(Frame7.Width() - 180, [&](int v) { VSFlexGrid1.SetWidth(v); });
        // The other three columns take 450 + 600 + 700 = 1750, so 2100 leaves 350 spare beside
        // them.
        IfPositive(VSFlexGrid1.Width() - 2100, [&](int v) { VSFlexGrid1.SetColWidth(1, v); });
        // 9-11: the button row.
        IfPositive(H - 845, [&](int v) {
            for (ui::CommandButton* button : {&Command1, &Command2, &Command3, &Command4}) button->SetTop(v);
        });
        // Keeps the offset of the design, where the box is at 6300 and the button at 6240.
        Text3.SetTop(Command4.Top() + 60);
        if (W - 3060 > 0) {
            // Three buttons of 975, each overlapping the one before by 15, take 2895, so the row
            // ends 165 short of the right edge. Command1 must be placed first, as the other two
            // are set from it.
            Command1.SetLeft(Twips(W - 3060));
            Command2.SetLeft(Command1.Left() + Command1.Width() - 15);
            Command3.SetLeft(Command2.Left() + Command2.Width() - 15);
        }
        // The left edge of Text3 stays at 1005. With four buttons of 975 the box ends at W - 3695,
        // clear of Command1 at W - 3060.
        IfPositive(W - Command1.Width() - Command2.Width() - Command3.Width() - Command4.Width() - 800,
                   [&](int v) { Text3.SetWidth(v); });
        // 12: the norm note box along the right edge of the section list.
        Text2.SetHeight(List1.Height());
        // Lines the right edges up again: a list at 120 of width 5535 and a box of width 2055 give
        // 3600. If the list is no wider than the box, the old place is kept.
        if (List1.Width() - Text2.Width() > 0) Text2.SetLeft(List1.Left() + List1.Width() - Text2.Width());
    });
}

void frmgcxm::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode != ui::key::Escape) return;
    // Escape takes the same path as the button 取消.
    ui::trapSilently([&] { Command3_Click(); });
}

void frmgcxm::ShowNoteFrame() {
    Frame7.SetVisible(false);
    Frame4.SetVisible(true);
}

// Opens the picker for the mode in the hand-over state. The caller owns the pointer and must keep
// it between calls, or each opening would start with a new window.
void ShowNormPicker(core::QfroadApp& app, std::unique_ptr<frmgcxm>& picker) {
    // One instance for the run; one closed by its close box (or with the main window) is unloaded
    // and comes back as a new window that loads afresh.
    if (!picker || !picker->Loaded()) {
        // The old window is destroyed before the new one is built, so the two never exist
        // together.
        picker.reset();
        picker = std::make_unique<frmgcxm>(app);
    }
    frmgcxm& window = *picker;
    const core::HandOver& handOver = app.State().handOver;
    // Comes before the settings below, so that they are made on a loaded window and loading cannot
    // undo them.
    window.LoadForm();
    window.SetCaption(handOver.NormPickerCaption);
    // Mode 2 replaces and shows 选定; other modes add and show 确定. The two buttons are never both
    // visible after this.
    const bool replacing = handOver.NormPickerMode == 2;
    // Done at each opening, also for a window that was kept, so 确定 cannot be pressed until
    // something enables it again.
    window.Command1.SetEnabled(false);
    window.Command1.SetVisible(!replacing);
    window.Command2.SetVisible(replacing);
    core::ShowCommandWindow(app, window);
}

}  // namespace norms
