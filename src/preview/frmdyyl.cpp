// preview/frmdyyl.cpp — the preview window: its controls, start-up, closing, keys, resizing, context
// menu and the zoom of its pages.
#include "preview/frmdyyl.h"

#include <cmath>
#include <cstdlib>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/sheet_renderers.h"
#include "ui/page_document.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace preview {

namespace {

// The control row ends at 60 + 375 = 435 twips. The constructor starts the page view another 60
// below that, at 495, so changing either constant moves the pages too.
constexpr ui::Twips kRowTop = 60;
constexpr ui::Twips kRowHeight = 375;

// A text converted as a number as a whole: blanks around it allowed, anything else a Failure.
double WholeNumber(const std::string& text) {
    // Stricter than base::LenientNumber, which the margins go through: " 10.5 " gives 10.5, while
    // blank text or "10.5pt" throws. Form_Load uses it for the body size only.
    const std::string trimmed = base::text::Trim(text);
    if (trimmed.empty()) throw base::Failure("not a number: \"" + text + "\"");
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    // strtod stops at the first character it cannot use, so only an end pointer on the terminating
    // zero proves that the entire text was read.
    if (end == nullptr || *end != '\0') throw base::Failure("not a number: \"" + text + "\"");
    return value;
}

// The picker the closing puts back on its first entry, by table.
const char* PagePickerOf(std::int16_t code) {
    // Tables without such a picker give null, so both closing paths test the result before calling
    // PickFirstEntry.
    switch (code) {
        case 8:
        case 48:
        case 62: return "Combo2";
        case 23: return "Combo3";
        case 27: return "Combo8";
        case 28:
        case 41:
        case 42:
        case 43:
        case 47:
        case 52: return "Combo9";
        case 58: return "Combo13";
        default: return nullptr;
    }
}

}  // namespace

// Builds the fixed part of the window: places the controls, names the status panels and connects
// every handler. Nothing is drawn here, as paper, sheet numbers and pages wait for Form_Load. The
// application, report link and renderer table are held by reference and must outlive the window.
frmdyyl::frmdyyl(core::QfroadApp& app, ReportWindowLink& report, const SheetRendererTable& renderers)
    : ui::Form("frmdyyl"), app_(app), report_(report), renderers_(renderers) {
    SetCaption("打印预览");
    SetState(ui::WindowState::Maximized);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    SetMinButton(false);
    SetShowInTaskbar(false);
    SetKeyPreview(true);
    Move(0, 0, 15360, 11520);
    // The report tables' titles and header lines end in a line break that leaves one empty line.
    vp.Document().SetTrailingBreakKeepsLine(true);

    // The top row, left to right.
    ui::Twips x = 60;
    // Each call puts a control at x and moves x past it, so the order of the calls is the order on
    // screen. Command3 sits at 60 with width 735, which puts the next control at 60 + 735 + 30 =
    // 825.
    auto place = [&](ui::Control& control, ui::Twips width) {
        control.Move(x, kRowTop, width, kRowHeight);
        x += width + 30;
    };
    Command3.SetCaption("设置");
    Command3.SetToolTipText("设置预览窗");
    place(Command3, 735);
    struct Pictured {
        ui::CommandButton& button;
        const char* picture;
        const char* tip;
    };
    const Pictured pictured[] = {{Command12, ":up", "第一张"}, {Command9, ":left", "上一张"}};
    for (const Pictured& p : pictured) {
        p.button.SetGraphical(true);
        p.button.SetPicture(p.picture);
        p.button.SetToolTipText(p.tip);
        place(p.button, 420);
    }
    for (ui::TextBox* box : {&Text1, &Text2}) {
        box->SetLocked(true);
        box->SetAlignment(ui::TextAlign::Center);
        place(*box, 600);
    }
    Text1.SetToolTipText("第一张");
    Text2.SetToolTipText("共计张数");
    const Pictured further[] = {{Command10, ":right", "下一张"}, {Command11, ":down", "最后一张"}};
    for (const Pictured& p : further) {
        p.button.SetGraphical(true);
        p.button.SetPicture(p.picture);
        p.button.SetToolTipText(p.tip);
        place(p.button, 420);
    }
    Command2.SetGraphical(true);
    Command2.SetPicture(":left");
    place(Command2, 420);
    Label1.SetAlignment(ui::TextAlign::Center);
    Label1.SetBorder(ui::BorderKind::FixedSingle);
    place(Label1, 500);
    Command1.SetGraphical(true);
    Command1.SetPicture(":right");
    Command1.SetToolTipText("当本按钮可用时，表示有多页");
    place(Command1, 420);
    Command13.SetCaption("打印本页");
    Command13.SetToolTipText("打印当前页");
    place(Command13, 1100);
    Command15.SetCaption("全部打印");
    Command15.SetToolTipText("打印全部页");
    place(Command15, 1100);
    for (ui::TextBox* box : {&Text3, &Text4}) {
        box->SetAlignment(ui::TextAlign::Center);
        place(*box, 600);
    }
    Text3.SetToolTipText("输入开始页");
    Text4.SetToolTipText("输入结束页");
    vp.SetToolTipText("双击鼠标放大");
    // The size is provisional: Form_Resize recomputes width and height from the window.
    vp.Move(0, kRowTop + kRowHeight + 60, Width() - 100, 9000);

    // The first argument is the key that StatusBar1_PanelClick compares; a renamed key leaves its
    // panel without effect.
    StatusBar1.AddPanel("zhengy", "整页");
    // Named by the zoom it returns to, and showing the zoom the pages are at once they are zoomed.
    StatusBar1.AddPanel("yekuan", "100%");
    vp.Document().ZoomShown.Connect([this] { ShowZoom(); });
    StatusBar1.AddPanel("fangda", "放大");
    StatusBar1.AddPanel("suoxiao", "缩小");
    // This fifth panel has no key, so a click on it matches no action. Form_Load reaches it by
    // number as Panel(5) to show the chooser text, so a panel added before it would shift that
    // number.
    StatusBar1.AddPanel().SetAutoSize(ui::PanelAutoSize::Spring);
    StatusBar1.Move(0, 10800, Width(), 330);

    cdbgczcd.SetVisible(false);  // a pop-up menu only

    Load = [this] { Form_Load(); };
    QueryUnload = [this](bool& cancel, ui::UnloadMode mode) { Form_QueryUnload(cancel, mode); };
    KeyPress = [this](int& key) { Form_KeyPress(key); };
    Resize = [this] { Form_Resize(); };
    Command3.Click = [this] { Command3_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command13.Click = [this] { Command13_Click(); };
    Command15.Click = [this] { Command15_Click(); };
    cdbgdysz.Click = [this] { cdbgdysz_Click(); };
    munrtf.Click = [this] { munrtf_Click(); };
    Text3.Change = [this] { Text3_Change(); };
    Text4.Change = [this] { Text4_Change(); };
    Command9.Click = [this] { Command9_Click(); };
    Command12.Click = [this] { Command12_Click(); };
    Command11.Click = [this] { Command11_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    vp.MouseDown = [this](int button, int shift, double px, double py) { vp_MouseDown(button, shift, px, py); };
    StatusBar1.PanelClick = [this](ui::StatusPanel& panel) { StatusBar1_PanelClick(panel); };
    cdbggbyl.Click = [this] { cdbggbyl_Click(); };
    // The menu items fire the buttons' own Click events, so menu and button share one handler and
    // cannot drift apart.
    cdbgdyby.Click = [this] { Command13.Click.Fire(); };
    cdbgqbdy.Click = [this] { Command15.Click.Fire(); };
    cdbgxyy.Click = [this] { Command10.Click.Fire(); };
    cdbgsyy.Click = [this] { Command9.Click.Fire(); };

    // Zoom presets and fit modes.
    const std::pair<ui::MenuItem*, double> presets[] = {
        {&cdbgbl150, 150}, {&cdbgbl125, 125}, {&cdbgbl100, 100}, {&cdbgbl90, 90}, {&cdbgbl80, 80},
        {&cdbgbl70, 70},   {&cdbgbl60, 60},   {&cdbgbl50, 50},   {&cdbgbl25, 25},
    };
    for (const auto& [item, percent] : presets) {
        // The lambda runs long after this loop and its array are gone, so it captures a plain
        // local copy by value. Before C++20 a structured binding cannot be captured directly.
        const double zoom = percent;
        item->Click = [this, zoom] { SetZoom(zoom); };
    }
    const std::pair<ui::MenuItem*, ui::ZoomMode> modes[] = {
        {&cdbgzyxs, ui::ZoomMode::WholePage}, {&cdbgykxs, ui::ZoomMode::PageWidth},
        {&cdbgsyxs, ui::ZoomMode::TwoPages},  {&cdbgzxxs, ui::ZoomMode::Thumbnail},
        {&cdbglsxs, ui::ZoomMode::Stretch},
    };
    for (const auto& [item, mode] : modes) {
        const ui::ZoomMode m = mode;
        item->Click = [this, m] { SetMode(m); };
    }
}

frmdyyl::~frmdyyl() = default;

ui::PageDocument& frmdyyl::Document() { return vp.Document(); }

double frmdyyl::BoxNumber(const ui::TextBox& box) { return base::LenientNumber(box.Text()); }

// The fraction is cut toward zero before the conversion, so "2.7" gives variant 2. The result is
// half of the key DrawCurrentSheet looks a renderer up by.
std::int16_t frmdyyl::TableVariant() const {
    return base::ToInt16(std::trunc(base::LenientNumber(report_.VariantText())));
}

// ---- Start-up ----

void frmdyyl::Form_Load() {
    // A print file chosen during an earlier opening must not carry over to this one.
    printFile_.clear();
    core::ModPubVar& state = app_.State();
    ui::PageDocument& doc = Document();
    ui::trap(app_.Ui(), "预览表格时发生错误，请稍后试试。", [&] {
        // 1.
        Command1.SetVisible(false);
        // The page controls start hidden because DrawCurrentSheet only ever shows them, and does
        // so only for multi-page tables. Hiding them after the draw would undo that.
        Command2.SetVisible(false);
        Label1.SetVisible(false);
        // 2 and 3: the paper, the margins (the bottom one fixed) and the body size.
        const ReportPageSetup setup = report_.PageSetup();
        // Reads setup when called. The body size is converted last but one, so a malformed size
        // throws before PaperScale is changed and ends the start-up.
        auto margins = [&](ui::PaperSize paper, double scale) {
            doc.SetPaper(paper);
            doc.SetMarginLeft(static_cast<ui::Twips>(base::LenientNumber(setup.leftMargin)));
            doc.SetMarginRight(static_cast<ui::Twips>(base::LenientNumber(setup.rightMargin)));
            doc.SetMarginHeader(0);
            doc.SetMarginTop(static_cast<ui::Twips>(base::LenientNumber(setup.topMargin)));
            doc.SetMarginFooter(0);
            doc.SetMarginBottom(200);
            doc.SetFontSize(WholeNumber(setup.bodySize));
            PaperScale = scale;
        };
        // The flags are tested independently: with both set, A3 runs second and wins; with
        // neither, paper, margins and body size stay as they were and so does PaperScale. The A3
        // factor is the square root of 2, the ratio of A3 to A4 side lengths.
        if (setup.a4) margins(ui::PaperSize::A4, 1.0);
        if (setup.a3) margins(ui::PaperSize::A3, 1.4142);
        // 4.
        doc.SetOrientation(ui::PageOrientation::Landscape);
        doc.SetFontName(setup.bodyFont);
        // The range is checked before the cast, so a number outside the enumeration leaves the
        // border style alone.
        if (setup.gridLineStyle >= 0 && setup.gridLineStyle < ui::kTableBorderCount)
            doc.SetBorderStyle(static_cast<ui::TableBorder>(setup.gridLineStyle));
        // 5.
        Command11.SetVisible(false);
        Command12.SetVisible(false);
        // Sheets count from 1 and zero stands for none chosen yet. Any other number is kept, so
        // the preview opens on the sheet already selected.
        if (state.report.CurrentSheet == 0) state.report.CurrentSheet = 1;
        // 6. The sheet count from the caption 共 n 页.
        Text1.SetText("1");
        const std::string caption = report_.SheetCountCaption();
        const int length = base::text::Len(caption);
        // Drops the first and last characters: "共 12 页" has 6, the middle 4 are " 12 ", and
        // trimming leaves "12". A caption of two characters or fewer gives an empty box.
        Text2.SetText(base::text::Trim(length > 2 ? base::text::Mid(caption, 2, length - 2) : std::string()));
        Command9.SetEnabled(false);
        if (BoxNumber(Text2) == 1) Command10.SetEnabled(false);
        // 7.
        DrawCurrentSheet();
        // 8.
        Command9.SetEnabled(BoxNumber(Text1) > 1);
        if (BoxNumber(Text2) == BoxNumber(Text1)) Command10.SetEnabled(false);
        if (BoxNumber(Text2) > BoxNumber(Text1)) Command10.SetEnabled(true);
        // 9.
        Text3.SetText("");
        Text4.SetText("");
        // The print range starts as the full table, from sheet 1 to the count in Text2.
        Text3.SetText("1");
        Text4.SetText(base::text::Trim(Text2.Text()));
        // 10.
        StatusBar1.Panel(5).SetText(base::text::Trim(report_.ChooserText()));
    });
}

// Form_Load must have set CurrentSheet and hidden the optional controls before the first call.
void frmdyyl::DrawCurrentSheet() {
    const core::ModPubVar& state = app_.State();
    const std::int16_t code = state.report.CurrentReportTable;
    // For these four tables the sheet box is not written here and keeps its present text.
    if (code != 4 && code != 21 && code != 22 && code != 59)
        Text1.SetText(base::text::Trim(std::to_string(state.report.CurrentSheet)));
    if (IsMultiPageTable(code)) {
        Command1.SetVisible(true);
        Command2.SetVisible(true);
        Label1.SetVisible(true);
    }
    if (code == 8) {
        Command11.SetVisible(true);
        Command12.SetVisible(true);
    }
    // Without a matching entry, or with an entry that has no sheet function, nothing is drawn and
    // no error is raised, though the controls above have already been updated.
    const RendererEntry* entry = renderers_.Find(code, TableVariant());
    if (entry != nullptr && entry->sheet) entry->sheet(*this);
}

// ---- Closing ----

bool frmdyyl::cdbggbyl_Click() {
    const bool reset = ui::trapSilently(app_.Ui(), [&] {
        if (const char* picker = PagePickerOf(app_.State().report.CurrentReportTable)) report_.PickFirstEntry(picker);
        // Set after the picker, so a failing PickFirstEntry leaves the sheet number unchanged.
        app_.State().report.CurrentSheet = 1;
    });
    if (!reset) return false;
    // Keeps Form_QueryUnload from repeating the reset while the form unloads.
    closing_ = true;
    UnloadForm();
    closing_ = false;
    return true;
}

// Covers closings that do not come through cdbggbyl_Click, such as the unload in ShowPreview. It
// never holds the window open: cancel stays false and a failed reset is ignored.
void frmdyyl::Form_QueryUnload(bool& cancel, ui::UnloadMode) {
    cancel = false;
    if (closing_) return;  // the closing routine has reset the pickers
    ui::trapSilently(app_.Ui(), [&] {
        if (const char* picker = PagePickerOf(app_.State().report.CurrentReportTable)) report_.PickFirstEntry(picker);
        app_.State().report.CurrentSheet = 1;
    });
}

// ---- Keys, resizing, context menu ----

void frmdyyl::Form_KeyPress(int& key) {
    ui::trapSilently(app_.Ui(), [&] {
        // These are character codes: 27 is Esc, 44 the comma for the previous sheet and 46 the
        // full stop for the next.
        switch (key) {
            case 27: cdbggbyl_Click(); break;
            case 44: Command9.Click.Fire(); break;
            case 46: Command10.Click.Fire(); break;
            default: break;
        }
    });
}

void frmdyyl::Form_Resize() {
    ui::trapSilently(app_.Ui(), [&] {
        vp.SetWidth(std::max(0, Width() - 100));
        // Leaves room for the top row and the status bar: a window 11520 high with a 375 button
        // gives 11520 - 375 - 800 = 10345. At zero or below, the pages keep their last height,
        // whereas the width is clamped to 0.
        const ui::Twips height = Height() - Command3.Height() - 800;
        if (height > 0) vp.SetHeight(height);
        StatusBar1.Move(0, std::max(0, ScaleHeight() - StatusBar1.Height()), ScaleWidth(), StatusBar1.Height());
    });
}

void frmdyyl::ShowContextMenu() {
    ui::trapSilently(app_.Ui(), [&] {
        // Evaluated at each opening because the sheet may have changed since the last one. The
        // boxes are compared as numbers, not as text.
        cdbgxyy.SetEnabled(BoxNumber(Text2) != BoxNumber(Text1));
        cdbgsyy.SetEnabled(BoxNumber(Text1) != 1);
        app_.Ui().PopupMenu(cdbgczcd);
    });
}

void frmdyyl::vp_MouseDown(int button, int, double, double) {
    if (button == ui::RightButton) ShowContextMenu();
}

// ---- Zoom ----

void frmdyyl::SetZoom(double percent) {
    ui::trapSilently(app_.Ui(), [&] { Document().SetZoom(percent); });
}

void frmdyyl::ShowZoom() {
    ui::StatusPanel* panel = StatusBar1.FindPanel("yekuan");
    // Rounded to a whole percent, halves away from zero: 62.5 shows as "63%".
    if (panel != nullptr) panel->SetText(std::to_string(static_cast<long long>(std::lround(Document().Zoom()))) + "%");
}

void frmdyyl::SetMode(ui::ZoomMode mode) {
    ui::trapSilently(app_.Ui(), [&] { Document().SetMode(mode); });
}

void frmdyyl::StatusBar1_PanelClick(ui::StatusPanel& panel) {
    ui::trap(app_.Ui(), "在点击状态栏时出错，请再试试。", [&] {
        ui::PageDocument& doc = Document();
        // The key decides, not the caption, since ShowZoom keeps rewriting the text of "yekuan". A
        // click there returns to 100 whatever percentage it shows.
        const std::string& key = panel.Key();
        if (key == "zhengy") doc.SetMode(ui::ZoomMode::WholePage);
        if (key == "yekuan") doc.SetZoom(100);
        // Steps from the document's present zoom, so repeated clicks add up.
        if (key == "fangda") doc.SetZoom(doc.Zoom() + doc.ZoomStep());
        if (key == "suoxiao") doc.SetZoom(doc.Zoom() - doc.ZoomStep());
    });
}

// The preview lives on the stack for the length of the modal call. If it is still loaded
// afterwards it is unloaded here, before its destructor runs.
void ShowPreview(core::QfroadApp& app, ReportWindowLink& report, const SheetRendererTable& renderers) {
    frmdyyl preview(app, report, renderers);
    app.Ui().ShowModal(preview, &report.Window());
    if (preview.Loaded()) preview.UnloadForm();
}

}  // namespace preview
