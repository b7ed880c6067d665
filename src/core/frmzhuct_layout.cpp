// The geometry of the main window: the layout pass, the side-panel fit, the bar and task-pane
// toggles and the splitter drag. Every handler here ends silently on a failure and undoes nothing.
#include <algorithm>
#include <cmath>

#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "ui/menu.h"
#include "ui/resize_step.h"
#include "ui/trap.h"

namespace core {

namespace {

using ui::IfPositive;

// Pointer positions come in fractions of a twip; the drag works in whole twips, rounded to
// nearest with halves to even as the legacy conversion does.
std::int32_t WholeTwips(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

constexpr ui::Colour kSplitterDragColour = 0x808080;
constexpr ui::Twips kSplitterWidth = 30;

}  // namespace

void frmzhuct::AlignStatusBar() {
    // The status bar is aligned to the bottom: across the client area's width, at its foot.
    const ui::Twips height = StatusBar1.Height();
    StatusBar1.Move(0, std::max(0, ScaleHeight() - height), ScaleWidth(), height);
}

void frmzhuct::Form_Resize() {
    ui::trapSilently(ui(), [&] {
        AlignStatusBar();
        const ui::Twips W = Width();
        const ui::Twips H = Height();
        const bool bandShown = Menu("cdgjl").Checked();
        const bool statusShown = Menu("cdztl").Checked();

        // 1. The splitter starts below the rebar.
        SplitterTop = bandShown ? static_cast<std::int16_t>(CoolBar1.Top() + CoolBar1.Height()) : 1;

        // 2. Sheet height by the bars shown; the sheet's top stays.
        ui::Twips sheetHeight = H - 700;
        if (bandShown) sheetHeight -= CoolBar1.Height();
        if (statusShown) sheetHeight -= StatusBar1.Height();
        IfPositive(sheetHeight, [&](ui::Twips h) { VSFlexGrid1.SetHeight(h); });

        // 3. The side panel beside the sheet.
        SSTab1.SetHeight(VSFlexGrid1.Height());
        SSTab1.SetTop(VSFlexGrid1.Top());

        // 4. The rebar never narrower than its bands.
        CoolBar1.SetWidth(W >= 11850 ? W - 140 : 11700);

        // 5. The formula box to the right end of the main toolbar.
        IfPositive(W - Text5.Left() - 600, [&](ui::Twips w) { Text5.SetWidth(w); });

        // 6. Anchored: the panel keeps its width against the right edge. Stretched: it keeps its
        // left edge and fills to the right edge.
        if (SidePanelMode < kSidePanelStretched) {
            IfPositive(W - SSTab1.Width() - 100, [&](ui::Twips left) { SSTab1.SetLeft(left); });
            Pic1.SetLeft(SSTab1.Left() - Pic1.Width());
        } else if (SidePanelMode == kSidePanelStretched) {
            IfPositive(W - SSTab1.Left() - 40, [&](ui::Twips w) { SSTab1.SetWidth(w); });
        }

        // 7. File tree.
        IfPositive(SSTab1.Height() - 615, [&](ui::Twips h) { TreeView1.SetHeight(h); });

        // 8, 9. The sheet ends at the splitter, and the splitter follows the sheet.
        IfPositive(Pic1.Left() - 30, [&](ui::Twips w) { VSFlexGrid1.SetWidth(w); });
        Pic1.Move(VSFlexGrid1.Width() + 30, SplitterTop, kSplitterWidth, VSFlexGrid1.Height());

        // 10. Task pane.
        IfPositive(SSTab1.Height() - 615, [&](ui::Twips h) { TreeView3.SetHeight(h); });

        // 11, 12. The data page's heights.
        LayoutDataPageHeights();

        // 13. The widths of the pages' contents.
        if (SSTab1.Width() - 240 > 0) {
            const ui::Twips inner = SSTab1.Width() - 240;
            TreeView1.SetWidth(inner);
            TreeView3.SetWidth(inner);
            Text1.SetWidth(inner);
            Frame1.SetWidth(inner);
            IfPositive(Frame1.Width() - 240, [&](ui::Twips w) { VSFlexGrid2.SetWidth(w); });
            IfPositive(VSFlexGrid2.Width() - 820, [&](ui::Twips w) { VSFlexGrid2.SetColWidth(1, w); });
            Frame2.SetWidth(Frame1.Width());
            Frame3.SetWidth(Frame1.Width());
            IfPositive(Frame1.Width() - 240, [&](ui::Twips w) { Text4.SetWidth(w); });
            Text2.SetWidth(Text4.Width());
            Text3.SetWidth(Text4.Width());
            Combo1.SetWidth(Text4.Width());
        }

        // 14. Favourites.
        IfPositive(SSTab1.Height() - 615, [&](ui::Twips h) { TreeView5.SetHeight(h); });
        IfPositive(SSTab1.Width() - 240, [&](ui::Twips w) { TreeView5.SetWidth(w); });

        // 15. The tree form always covers the sheet.
        TreeView4.Move(VSFlexGrid1.Left(), VSFlexGrid1.Top(), VSFlexGrid1.Width(), VSFlexGrid1.Height());
    });
}

void frmzhuct::LayoutDataPageHeights() {
    if (SSTab1.Height() - 3255 > 0) {
        Frame1.SetHeight(2775);
        Text1.SetTop(Frame1.Top() + Frame1.Height() + 100);
        // A panel only a little taller than the frame leaves no room for the text; the text then
        // keeps its height rather than stopping the layout on a negative one.
        IfPositive(SSTab1.Height() - Text1.Top() - 200, [&](ui::Twips h) { Text1.SetHeight(h); });
    } else {
        IfPositive(SSTab1.Height() - 615, [&](ui::Twips h) { Frame1.SetHeight(h); });
    }
    IfPositive(Frame1.Height() - 300, [&](ui::Twips h) { VSFlexGrid2.SetHeight(h); });
}

void frmzhuct::FitSidePanel() {
    // 20 twips lower and shorter than the layout pass places the panel.
    SSTab1.SetTop(VSFlexGrid1.Top() + 20);
    SSTab1.SetHeight(VSFlexGrid1.Height() - 20);
    Pic1.SetHeight(VSFlexGrid1.Height());
    Pic1.SetTop(VSFlexGrid1.Top());
    IfPositive(SSTab1.Height() - 615, [&](ui::Twips h) { TreeView1.SetHeight(h); });
    IfPositive(SSTab1.Width() - 240, [&](ui::Twips w) { TreeView1.SetWidth(w); });
    IfPositive(SSTab1.Height() - 615, [&](ui::Twips h) { TreeView3.SetHeight(h); });
    LayoutDataPageHeights();
    IfPositive(SSTab1.Height() - 615, [&](ui::Twips h) { TreeView5.SetHeight(h); });
    IfPositive(SSTab1.Width() - 240, [&](ui::Twips w) { TreeView5.SetWidth(w); });
    TreeView4.Move(VSFlexGrid1.Left(), VSFlexGrid1.Top(), VSFlexGrid1.Width(), VSFlexGrid1.Height());
}

void frmzhuct::StartLayout() {
    // A failure here is the start-up's to report; the layout pass keeps its own silence.
    SplitterDragX = kNoSplitterDrag;
    SSTab1.SetLeft(Width() - SSTab1.Width() - 100);
    Pic1.SetLeft(SSTab1.Left() - Pic1.Width());
    SidePanelMode = kSidePanelAnchored;
    Form_Resize();
}

// ---- The View-menu toggles ----

void frmzhuct::ShiftSheetForBar(ui::Control& bar, bool moveTop) {
    // A bar that went away gives its room to the sheet; one that came back takes it again.
    const ui::Twips room = bar.Visible() ? -bar.Height() : bar.Height();
    if (moveTop) VSFlexGrid1.SetTop(VSFlexGrid1.Top() - room);
    VSFlexGrid1.SetHeight(VSFlexGrid1.Height() + room);
}

void frmzhuct::cdgjl_Click() {
    ui::trapSilently(ui(), [&] {
        ui::MenuItem& item = Menu("cdgjl");
        CoolBar1.SetVisible(!item.Checked());
        item.SetChecked(CoolBar1.Visible());
        ShiftSheetForBar(CoolBar1, true);
        FitSidePanel();
    });
}

void frmzhuct::cdztl_Click() {
    ui::trapSilently(ui(), [&] {
        ui::MenuItem& item = Menu("cdztl");
        StatusBar1.SetVisible(!item.Checked());
        item.SetChecked(StatusBar1.Visible());
        ShiftSheetForBar(StatusBar1, false);
        FitSidePanel();
    });
}

void frmzhuct::ToggleTaskPane(bool moveGrips) {
    ui::MenuItem& item = Menu("czxdao");
    const bool collapse = item.Checked();
    // Collapsed, 220 twips of the panel stay beside the right edge, enough for the grip.
    SSTab1.SetLeft(Width() - (collapse ? 260 : 3235));
    Pic1.SetLeft(SSTab1.Left() - Pic1.Width());
    if (collapse) SidePanelMode = kSidePanelStretched;
    Form_Resize();
    item.SetChecked(!collapse);
    if (moveGrips) {
        Command1.SetVisible(!collapse);
        Command2.SetVisible(collapse);
    }
    Toolbar1.Button("扩展").SetValue(collapse ? 1 : 0);
}

void frmzhuct::czxdao_Click() {
    ui::trapSilently(ui(), [&] { ToggleTaskPane(true); });
}

void frmzhuct::Command1_Click() {
    ui::trapSilently(ui(), [&] {
        Command1.SetVisible(false);
        Command2.SetVisible(true);
        ToggleTaskPane(false);
    });
}

void frmzhuct::Command2_Click() {
    ui::trapSilently(ui(), [&] {
        Command1.SetVisible(true);
        Command2.SetVisible(false);
        ToggleTaskPane(false);
    });
}

// ---- The splitter drag ----

void frmzhuct::Pic1_MouseDown(int button, int shift, double x, double y) {
    ui::trapSilently(ui(), [&] {
        if (button == ui::LeftButton) {
            Pic1.SetBackColor(kSplitterDragColour);
            SplitterDragX = WholeTwips(x);
        } else {
            // Another button during a drag ends it where the pointer is.
            if (SplitterDragX != kNoSplitterDrag) SplitterRelease(button, shift, x, y);
            SplitterDragX = kNoSplitterDrag;
        }
        SidePanelMode = kSidePanelStretched;
    });
}

void frmzhuct::MoveSplitterBy(double x) {
    Pic1.Move(Pic1.Left() + WholeTwips(x), VSFlexGrid1.Top(), kSplitterWidth, VSFlexGrid1.Height());
    SplitterDragX = WholeTwips(x);
}

void frmzhuct::Pic1_MouseMove(int button, int shift, double x, double y) {
    (void)button;
    (void)shift;
    (void)y;
    ui::trapSilently(ui(), [&] {
        if (SplitterDragX != kNoSplitterDrag && WholeTwips(x) != SplitterDragX) MoveSplitterBy(x);
        RepaintWindow();
    });
}

void frmzhuct::Pic1_MouseUp(int button, int shift, double x, double y) {
    ui::trapSilently(ui(), [&] { SplitterRelease(button, shift, x, y); });
}

void frmzhuct::SplitterRelease(int button, int shift, double x, double y) {
    (void)button;
    (void)shift;
    (void)y;
    if (SplitterDragX == kNoSplitterDrag) return;
    if (WholeTwips(x) != SplitterDragX) MoveSplitterBy(x);
    SplitterDragX = kNoSplitterDrag;
    Pic1.SetBackColor(ui::colour::ButtonFace);
    // The sheet keeps at least 60 twips, and so does the room right of it.
    const ui::Twips L = Pic1.Left();
    const ui::Twips C = ScaleWidth();
    if (L > 60 && C - 60 > L) {
        VSFlexGrid1.SetWidth(L - VSFlexGrid1.Left());
    } else {
        VSFlexGrid1.SetWidth(L < 60 ? 60 : C - 60);
    }
    SSTab1.SetLeft(L + Pic1.Width());
    Form_Resize();
}

void frmzhuct::RepaintWindow() {
    for (ui::Component* component : Components()) {
        auto* control = dynamic_cast<ui::Control*>(component);
        if (control != nullptr && control->ContainerControl() == nullptr) control->Refresh();
    }
}

}  // namespace core
