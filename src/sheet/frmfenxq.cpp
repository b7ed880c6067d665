/*
 * Builds the analyser window, steps it through the sheet and derives text, sums and unit amounts
 * from its tables. Form_Load runs the project calculation and then fxQjs, which fills the boxes
 * and grids for the row in state.identity.CurrentRow; MoveTo shifts that row and repeats the
 * analysis. The grids' cell texts are the working data: Command5_Click divides them in place, and
 * CopyText and GetSelection1 read them back. LayOutGrids must come before the first fxQjs, and
 * SetFrame2ToolTip after anything that refills the boxes.
 */
#include "sheet/frmfenxq.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "calc/project_calculation.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

constexpr ui::Twips kClientWidth = 7650;
constexpr ui::Twips kClientHeight = 4860;
constexpr int kKeyEscape = 27;

// The label captions of Text1..Text16, as the frames show them and 复制 writes them.
constexpr std::string_view kBoxCaptions[17] = {
    "",           "项目编号",   "项目单位",   "项目金额",   "项目名称", "项目数量", "项目单价",
    "人工费合计", "材料费合计", "机械费合计", "其他直接费", "现场管理费",
    "间接费合计", "施工装备费", "计划利润",   "综合税金",   "合    计",
};
// The order in which 复制 lists the boxes of tab 0.
constexpr int kCopyOrder[] = {1, 4, 2, 5, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The red part sits in the lowest byte and blue in the highest, so 0xC00000 is blue 192 with no
// red or green.
constexpr ui::Colour kDarkBlue = 0xC00000;  // RGB(0, 0, 192)
constexpr ui::Colour kTeal = 0x808000;      // RGB(0, 128, 128)
constexpr ui::Colour kPurple = 0x800080;    // RGB(128, 0, 128)

}  // namespace

frmfenxq::frmfenxq(core::QfroadApp& app) : ui::Form("frmfenxq"), app_(app) {
    SetCaption("分析器");
    SetMinButton(false);
    // Lets the form see keys before the focused control does, which Form_KeyDown needs to catch
    // Esc from inside a box or grid.
    SetKeyPreview(true);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    Move(0, 0, kClientWidth, kClientHeight);

    // Slot 0 is null so that index and control number agree. Box and BoxLabel therefore take 1 to
    // 16; 0 would dereference a null pointer.
    ui::Label* labels[17] = {nullptr, &Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8,
                             &Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16};
    ui::TextBox* boxes[17] = {nullptr, &Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8,
                              &Text9, &Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16};
    // std::copy does not check the target's size: labels_ and boxes_ must have at least the 17
    // slots of these arrays.
    std::copy(std::begin(labels), std::end(labels), labels_.begin());
    std::copy(std::begin(boxes), std::end(boxes), boxes_.begin());

    SSTab1.Move(0, 0, 7575, 4335);
    SSTab1.SetTabs(4);
    SSTab1.SetTabsPerRow(4);
    const char* tabs[] = {"摘要", "建安费", "工料费", "机械费"};
    for (int t = 0; t < 4; ++t) SSTab1.SetTabCaption(t, tabs[t]);
    Frame1.Move(120, 480, 7335, 1455);
    Frame1.SetCaption("主要数据");
    Frame2.Move(120, 2040, 7335, 2175);
    Frame2.SetCaption("其他数据");
    // Two columns of label and box per frame: Frame1 3 + 3 boxes, Frame2 5 + 5.
    auto place = [&](int box, int column, int line) {
        // Five line positions; Frame1 uses the first three and Frame2 all of them.
        constexpr ui::Twips tops[] = {360, 720, 1080, 1440, 1800};
        BoxLabel(box).Move(column == 0 ? 240 : 3240, tops[line], 1035, 270);
        BoxLabel(box).SetCaption(std::string(kBoxCaptions[box]));
        Box(box).Move(column == 0 ? 1320 : 4200, tops[line], column == 0 ? 1695 : 3015, 270);
        Box(box).SetAlignment(ui::TextAlign::Center);
    };
    // Numbers run down the columns: i = 1 puts box 2 on the left and box 5 on the right, both at
    // 720.
    for (int i = 0; i < 3; ++i) {
        place(1 + i, 0, i);
        place(4 + i, 1, i);
    }
    // For i = 4 this places box 11 on the left and box 16 on the right, at 1800.
    for (int i = 0; i < 5; ++i) {
        place(7 + i, 0, i);
        place(12 + i, 1, i);
    }
    const std::pair<int, ui::Colour> highlighted[] = {{3, kDarkBlue}, {6, kDarkBlue}, {4, kTeal}, {16, kPurple}};
    for (const auto& [box, colour] : highlighted) {
        Box(box).SetForeColor(colour);
        Box(box).SetFontName("宋体");
        Box(box).SetFontSize(9);
        Box(box).SetFontBold(true);
    }
    // The grids can share one rectangle because they sit on different tab pages.
    for (ui::Grid* grid : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3}) grid->Move(120, 480, 7335, 3735);

    const std::pair<ui::CommandButton*, std::pair<const char*, ui::Twips>> buttons[] = {
        {&Command5, {"单位金额", 2520}}, {&Command4, {"复制", 3480}}, {&Command3, {"上一行", 4440}},
        {&Command2, {"下一行", 5400}},   {&Command1, {"关闭", 6600}},
    };
    for (const auto& [button, captionAndLeft] : buttons) {
        button->Move(captionAndLeft.second, 4440, 975, 375);
        button->SetCaption(captionAndLeft.first);
    }
    Label17.Move(120, 4560, 975, 255);
    Label17.SetAutoSize(true);
    Label17.SetCaption("求和=");
    // Tab 0 has no grid to add up; SSTab1_Click shows the label on the other tabs.
    Label17.SetVisible(false);

    Load = [this] { Form_Load(); };
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    Resize = [this] { Form_Resize(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    SSTab1.Click = [this](int) { SSTab1_Click(); };
    for (ui::Grid* grid : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3})
        grid->MouseUp = [this](int, int, double, double) {
            // The returned bounds are dropped here; the call is made for the sum it puts into
            // Label17.
            int a = 1, b = 1, c = 1, d = 1;
            GetSelection1(a, b, c, d);
        };
}

// Sizes, heads and aligns the three grids. The 50 rows set here are provisional, as fxQjs and
// FillResourceTable later set the count from the lines they produce.
void frmfenxq::LayOutGrids() {
    static const char* const kCostHeads[] = {
        "序号",         "定额代号",     "项目名称",       "单位",           "数量",
        "定额基价",     "人工费",       "材料费",         "机械费",         "直接费\r\n合  计",
        "其  他\r\n直接费", "现场经费",  "直接费工\r\n程费合计", "定  额\r\n直接费", "间接费",
        "施工技术\r\n装 备 费", "计  划\r\n利  润", "综  合\r\n税  率", "建 安 工\r\n程费合计", "单价",
        "",
    };
    static const ui::Twips kCostWidths[] = {300, 860, 3500, 600, 700, 900, 900, 900, 900, 900, 900,
                                            900, 900, 900, 900, 900, 900, 900, 1100, 900, 0};
    static const ui::Twips kResourceWidths[] = {300, 500, 2000, 600, 860, 860, 860, 1000};
    auto common = [](ui::Grid& grid, int cols, int fixedRows) {
        grid.SetRows(50);
        grid.SetCols(cols);
        grid.SetFixedCols(1);
        grid.SetFixedRows(fixedRows);
        grid.SetRowHeightMin(280);
        grid.SetWordWrap(true);
        grid.SetRowHeight(0, 500);
        for (int col = 0; col < cols; ++col) {
            // The first four columns mean the same in all three grids: line number, code, name and
            // unit. Number, code and unit are centred, the name is on the left and figures are on
            // the right.
            const bool centred = col == 0 || col == 1 || col == 3;
            grid.SetColAlignment(col, centred ? ui::AlignCenterCenter
                                               : (col == 2 ? ui::AlignLeftCenter : ui::AlignRightCenter));
            grid.SetFixedAlignment(col, ui::AlignCenterCenter);
        }
    };
    // Two fixed rows: the heads, and below them the column numbers 1 to 20. Column 20 has no head
    // and a width of 0, so it does not show.
    common(VSFlexGrid1, 21, 2);
    for (int col = 0; col < 21; ++col) {
        VSFlexGrid1.SetText(0, col, kCostHeads[col]);
        VSFlexGrid1.SetColWidth(col, kCostWidths[col]);
        if (col >= 1 && col <= 20) VSFlexGrid1.SetText(1, col, std::to_string(col));
    }
    for (ui::Grid* grid : {&VSFlexGrid2, &VSFlexGrid3}) {
        common(*grid, 8, 1);
        // The two resource tables differ in the head of the name column alone.
        const char* heads[] = {"序号", "代号", grid == &VSFlexGrid2 ? "工料名称" : "机械名称", "单位", "数量",
                               "基价(元)", "预算价\r\n(元)", "预算金额\r\n(元)"};
        for (int col = 0; col < 8; ++col) {
            grid->SetText(0, col, heads[col]);
            grid->SetColWidth(col, kResourceWidths[col]);
        }
    }
}

void frmfenxq::Form_Load() {
    ui::trap(app_.Ui(), "在启动分析器时出错", [&] {
        core::ModPubVar& state = app_.State();
        // The analysis works from the shared CurrentRow, not from the grid's cursor, so the cursor
        // is copied there first.
        state.identity.CurrentRow = app_.Main().VSFlexGrid1.Row();
        for (int i = 1; i <= 16; ++i) Box(i).SetText("");
        SSTab1.SetTab(0);
        Command5.SetEnabled(true);
        LayOutGrids();
        calc::Gcxmjs(app_);
        // Unless ResourcesCollected is 1 after the calculation there is nothing to analyse, and
        // the window closes before fxQjs runs.
        if (state.totals.ResourcesCollected != 1) {
            UnloadForm();
            return;
        }
        fxQjs();
        // Reads Text7 to Text9, which fxQjs has just filled; called earlier it would add up
        // blanks.
        SetFrame2ToolTip();
        Label17.SetVisible(false);
    });
}

void frmfenxq::SetFrame2ToolTip() {
    // Labour, material and machine cost: 120, 300.5 and 79.5 make 500.
    const double direct = base::LenientNumber(Text7.Text()) + base::LenientNumber(Text8.Text()) +
                          base::LenientNumber(Text9.Text());
    Frame2.SetToolTipText("直接工程费＝" + base::ShortNumber(direct));
}

void frmfenxq::ClearCostLines() {
    // Rows 0 and 1 are the heads and stay. The row count is left alone, since fxQjs sets it anew.
    for (int row = 2; row < VSFlexGrid1.Rows(); ++row)
        for (int col = 0; col < VSFlexGrid1.Cols(); ++col) VSFlexGrid1.SetText(row, col, "");
}

void frmfenxq::MoveTo(int step) {
    ui::trapSilently(app_.Ui(), [&] {
        core::ModPubVar& state = app_.State();
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int last = sheet.Rows() - 1;
        int row = state.identity.CurrentRow;
        // At either end the row stays put and is analysed again: in a sheet of 30 rows, a step
        // down from row 29 stays on 29. Row 0, the sheet's head, is never stepped back to.
        if (step > 0 && row < last) ++row;
        if (step < 0 && row > 1) --row;
        state.identity.CurrentRow = row;
        // Skips the analysis when the stored row lies outside the sheet's data rows, for example
        // when the sheet has nothing but its head.
        if (row >= 1 && row <= last) {
            // Moves the cursor of the main window's sheet along with the analyser.
            sheet.SetRow(row);
            ClearCostLines();
            fxQjs();
            SetFrame2ToolTip();
        }
    });
}

void frmfenxq::Command1_Click() { UnloadForm(); }
void frmfenxq::Command2_Click() { MoveTo(+1); }
void frmfenxq::Command3_Click() { MoveTo(-1); }

void frmfenxq::Form_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == kKeyEscape) {
        keyCode = 0;
        UnloadForm();
    }
}

std::string frmfenxq::CopyText() {
    std::string text;
    auto line = [&](const std::string& s) {
        if (!text.empty() || s.empty()) text += text.empty() && s.empty() ? "" : "\r\n";
        text += s;
    };
    const int tab = SSTab1.Tab();
    if (tab == 0) {
        text = "[摘要]";
        for (int box : kCopyOrder) {
            const std::string_view caption = kBoxCaptions[box];
            // Evens out the signs where a Chinese character takes two columns: four characters and
            // six spaces make 14, five characters and four spaces make 14 too, and so does the
            // spaced-out total caption with six.
            const bool five = base::text::Len(caption) == 5 && caption != "合    计";
            text += "\r\n" + std::string(caption) + (five ? "    ＝" : "      ＝") + Box(box).Text();
        }
        return text;
    }
    (void)line;
    const ui::Grid& grid = tab == 1 ? VSFlexGrid1 : tab == 2 ? VSFlexGrid2 : VSFlexGrid3;
    text = tab == 1 ? "[建安费]" : tab == 2 ? "[工料费]" : "[机械费]";
    for (int row = 0; row < grid.Rows(); ++row) {
        std::string built;
        for (int col = 0; col < grid.Cols(); ++col) {
            const std::string& cell = grid.Text(row, col);
            // Blank cells at the start of a row add no comma, later ones do: blank, a, blank, b
            // gives "a,,b".
            if (base::text::Trim(built).empty()) built = cell;
            else built += "," + cell;
        }
        text += "\r\n" + built;
    }
    return text;
}

void frmfenxq::Command4_Click() {
    ui::trap(app_.Ui(), "在将数据复制到剪切板时出错，请再试试。", [&] {
        // The text is complete before the clipboard is emptied, so a failure while composing it
        // leaves the old content in place.
        const std::string text = CopyText();
        app_.Ui().SetClipboardText("");
        app_.Ui().SetClipboardText(text);
        app_.Ui().Inform("已经将数据复制到剪切板，可以粘贴到其他软件中。");
    });
}

void frmfenxq::Command5_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        VSFlexGrid1.SetFrozenCols(4);
        double d = base::LenientNumber(Text5.Text());
        // A blank or zero quantity counts as 1: the figures are then just rounded, and no division
        // by zero occurs.
        if (d == 0) d = 1;
        // The total line is divided like the others and not added up again, so it can differ from
        // the sum of the rounded lines in the last digit. Column 19 already holds unit prices and
        // is left out.
        for (int row = 2; row < VSFlexGrid1.Rows(); ++row)
            for (int col = 4; col <= 18; ++col) {
                const double v = base::LenientNumber(VSFlexGrid1.Text(row, col));
                const double scale = col == 4 ? 10000 : 1000;
                // Rounds half up, to four decimals for the quantity and three for amounts. 2.469
                // over 2 is 1.2345; times 1000 plus 0.500001 is 1235.000001, which gives 1.235.
                // The extra 0.000001 catches halves that floating point stores slightly too low.
                const double perUnit = std::floor(v / d * scale + 0.500001) / scale;
                VSFlexGrid1.SetText(row, col, perUnit == 0 ? std::string() : base::ZeroPointNumber(perUnit));
            }
        // Brings the divided total line into Text7 to Text16; the tooltip reads those boxes, so it
        // comes second.
        FillTotals();
        SetFrame2ToolTip();
        // A second press would divide the figures that are already per unit once more.
        Command5.SetEnabled(false);
    });
}

void frmfenxq::SSTab1_Click() {
    ui::trapSilently(app_.Ui(), [&] { Label17.SetVisible(SSTab1.Tab() != 0); });
}

void frmfenxq::GetSelection1(int& firstRow, int& firstCol, int& lastRow, int& lastCol) {
    ui::trapSilently(app_.Ui(), [&] {
        const int tab = SSTab1.Tab();
        // On tab 0 the caller's bounds and the label stay as they are.
        if (tab < 1 || tab > 3) return;
        const ui::Grid& grid = tab == 1 ? VSFlexGrid1 : tab == 2 ? VSFlexGrid2 : VSFlexGrid3;
        // A selection dragged upwards ends above its start: from row 7 to row 3, Row is 7 and
        // RowSel is 3, and the loop needs 3 to 7.
        firstRow = std::min(grid.Row(), grid.RowSel());
        lastRow = std::max(grid.Row(), grid.RowSel());
        firstCol = std::min(grid.Col(), grid.ColSel());
        lastCol = std::max(grid.Col(), grid.ColSel());
        double sum = 0;
        for (int row = firstRow; row <= lastRow; ++row)
            for (int col = firstCol; col <= lastCol; ++col) sum += base::LenientNumber(grid.Text(row, col));
        Label17.SetCaption("求和=" + base::ShortNumber(sum));
    });
}

void frmfenxq::Form_Resize() {
    ui::trapSilently(app_.Ui(), [&] {
        // The margins below count the outer size of the desktop this window was laid out on: the
        // client area with a sizable frame's 120 × 405 twips round it (the button row 795 above
        // that outer edge).
        const ui::Twips w = ScaleWidth() + 120;
        const ui::Twips h = ScaleHeight() + 405;
        // The tests for positive values keep a very small window from producing negative sizes or
        // positions; the control then keeps its last one. For a client area of 7650 × 4860, w is
        // 7770 and h is 5265, so the tab control becomes 7605 × 4365.
        if (w - 165 > 0) SSTab1.SetWidth(w - 165);
        if (h - 900 > 0) SSTab1.SetHeight(h - 900);
        // Derived from the tab control's new size, so it must follow the two lines above; the
        // other two grids then copy VSFlexGrid1.
        if (SSTab1.Width() - 240 > 0) VSFlexGrid1.SetWidth(SSTab1.Width() - 240);
        if (SSTab1.Height() - 600 > 0) VSFlexGrid1.SetHeight(SSTab1.Height() - 600);
        for (ui::Grid* grid : {&VSFlexGrid2, &VSFlexGrid3}) {
            grid->SetWidth(VSFlexGrid1.Width());
            grid->SetHeight(VSFlexGrid1.Height());
        }
        if (h - 795 > 0) Command1.SetTop(h - 795);
        for (ui::CommandButton* button : {&Command2, &Command3, &Command4, &Command5}) button->SetTop(Command1.Top());
        if (w - 1140 > 0) Command1.SetLeft(w - 1140);
        // Distances to the left of Command1, the same as in the constructor's layout: 6600 - 5400
        // = 1200 for Command2, up to 6600 - 2520 = 4080 for Command5. Command1 must already be in
        // its new place.
        const std::pair<ui::CommandButton*, ui::Twips> offsets[] = {
            {&Command2, 1200}, {&Command3, 2160}, {&Command4, 3120}, {&Command5, 4080}};
        for (const auto& [button, offset] : offsets)
            if (Command1.Left() - offset > 0) button->SetLeft(Command1.Left() - offset);
        Label17.SetTop(Command1.Top() + 40);
    });
}

void ShowRowAnalyser(core::QfroadApp& app) {
    // The window is a local object, so its tables and ResourceTotals start afresh on each call and
    // are gone when ShowModal returns.
    frmfenxq window(app);
    app.Ui().ShowModal(window, &app.Main());
}

}  // namespace sheet
