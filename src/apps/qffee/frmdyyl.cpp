/*
 * Draws one sheet of the report window's grid into the page document held by vp, and prints that
 * document. The sheet number, sheet count and table number live in the application's
 * FeeModuleState, so stepping means changing FeeReportSheet and drawing again through
 * DrawCurrentSheet. Both table layouts run the same course: BeginSheet sets up the page and opens
 * the document, the layout fills a table, and EndSheet writes the foot and closes it. Printing
 * sends whatever vp holds at that moment, so a sheet has to be drawn before PrintShown is called;
 * qbdy repeats that pair for the whole table.
 */
#include "apps/qffee/frmdyyl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/frmMain.h"
#include "apps/qffee/frmdywj.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "ui/dialog_keys.h"
#include "ui/grid.h"
#include "ui/long_work.h"
#include "ui/page_document.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qffee {

namespace {

namespace text = base::text;

constexpr ui::Colour kLabelColour = 0x00C00000;
constexpr const char* kSheetHeads[] = {"细目号", "细   目   名   称", "单 位", "数  量", "单 价", "合  价"};
// Twips at A4 size, 9100 across the six columns. bg13yl multiplies each by paperScale_, so on A3
// the second column becomes 4000 * 1.42 = 5680.
constexpr ui::Twips kSheetWidths[] = {900, 4000, 900, 1100, 1000, 1200};
constexpr ui::Twips kTable4Width = 14500;
constexpr ui::Twips kStatusBarHeight = 330;

double BoxNumber(const std::string& text) { return base::LenientNumber(text); }

// Rounds to the nearest twip instead of cutting: a margin of 2.5 gives 2.5 * 567 = 1417.5, which
// becomes 1418.
ui::Twips Scaled(double twips) { return static_cast<ui::Twips>(std::lround(twips)); }

// A text as one paragraph of the document: the paragraph ends with a line break.
void WriteParagraph(ui::PageDocument& doc, const std::string& text) { doc.Paragraph(text + "\r\n"); }

}  // namespace

// The foot stands on a sheet's last page, so the page number is that of the last page of this
// sheet. With 3 sheets of 2 pages each, sheet 2 gives "共6页 第4页". A page count below 1 is taken as
// 1, which keeps the text from reading zero pages.
std::string PrintedPagesText(int sheets, int sheet, int sheetPages) {
    const int pages = std::max(sheetPages, 1);
    return "共" + std::to_string(sheets * pages) + "页 第" + std::to_string(sheet * pages) + "页";
}

std::string PreviewFailedMessage(int table) {
    if (table == 4) return "在预览表4  工程项目所有数据时出错，请再试试。";
    return "在预览表" + std::to_string(table) + "  工程量清单时出错，请再试试。";
}

frmdyyl::frmdyyl(FeeApp& app, frmdywj& report) : ui::Form("frmdyyl"), app_(app), report_(report) {
    SetCaption(std::string(kPreviewCaption));
    SetState(ui::WindowState::Maximized);
    SetKeyPreview(true);
    Move(0, 0, 12000, 9000);

    struct Button {
        ui::CommandButton* button;
        const char* caption;
        const char* picture;
        const char* tip;
        ui::Twips width;
    };
    // Order in this array is order on screen: each button starts 60 twips after the one before it.
    // Starting at 60, the six buttons stand at 60, 975, 1890, 2445, 3000 and 4155, which leaves
    // left at 5310 and puts Label1 at 5550. A null field means that the property is not set at
    // all, so the two arrow buttons carry a picture and no caption.
    const Button buttons[] = {
        {&Command1, "关闭", nullptr, nullptr, 855},        {&Command2, "设置", nullptr, nullptr, 855},
        {&Command3, nullptr, ":left", "后一页", 495},     {&Command4, nullptr, ":right", "前一页", 495},
        {&Command5, "打印本页", nullptr, nullptr, 1095}, {&Command6, "全部打印", nullptr, nullptr, 1095},
    };
    ui::Twips left = 60;
    for (const Button& b : buttons) {
        b.button->Move(left, 60, b.width, 375);
        if (b.caption != nullptr) b.button->SetCaption(b.caption);
        if (b.picture != nullptr) {
            b.button->SetGraphical(true);
            b.button->SetPicture(b.picture);
        }
        if (b.tip != nullptr) b.button->SetToolTipText(b.tip);
        left += b.width + 60;
    }
    ui::Font font;
    font.name = "宋体";
    font.size = 9;
    font.bold = true;
    Label1.SetFont(font);
    Label1.SetForeColor(kLabelColour);
    Label1.SetAlignment(ui::TextAlign::Center);
    Label1.SetAutoSize(true);
    Label1.Move(left + 240, 120, 1500, 255);
    // vp starts at 500, below the buttons, and is 960 shorter than the form. It therefore ends 460
    // above the bottom edge, 130 above the status bar. Form_Resize repeats these numbers, so
    // change them in both places.
    vp.Move(0, 500, ScaleWidth() - 100, ScaleHeight() - 960);
    // Under the pages, where a print leaves its note.
    StatusBar1.AddPanel().SetAutoSize(ui::PanelAutoSize::Spring);
    StatusBar1.Move(0, ScaleHeight() - kStatusBarHeight, ScaleWidth(), kStatusBarHeight);
    menudyyl.SetVisible(false);  // a pop-up menu only

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command1.Click = [this] { Close(); };
    // The same pop-up menu opens from two places: the left button released here, and the right
    // button pressed on the pages.
    Command2.MouseUp = [this](int button, int, double, double) {
        if (button == ui::LeftButton) ui::trapSilently(app_.Ui(), [&] { app_.Ui().PopupMenu(menudyyl); });
    };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { qbdy(); };
    vp.MouseDown = [this](int button, int, double, double) {
        if (button == ui::RightButton) ui::trapSilently(app_.Ui(), [&] { app_.Ui().PopupMenu(menudyyl); });
    };
    menudyby.Click = [this] { Command5_Click(); };
    menudydysz.Click = [this] { menudydysz_Click(); };
    menudygbyl.Click = [this] { Close(); };
    const std::pair<ui::MenuItem*, ui::ZoomMode> modes[] = {
        {&menudyzyxs, ui::ZoomMode::WholePage}, {&menudyykxs, ui::ZoomMode::PageWidth},
        {&menudysyxs, ui::ZoomMode::TwoPages},  {&menudyzxxs, ui::ZoomMode::Thumbnail},
        {&menudylsxs, ui::ZoomMode::Stretch},
    };
    for (const auto& [item, mode] : modes) {
        // A lambda cannot capture a structured binding before C++20, so the mode goes into a plain
        // local first. It is captured by value because the array is gone once the constructor
        // returns, while the handler runs much later. The zoom loop below does the same.
        const ui::ZoomMode m = mode;
        item->Click = [this, m] { ui::trapSilently(app_.Ui(), [&] { Document().SetMode(m); }); };
    }
    const std::pair<ui::MenuItem*, double> zooms[] = {{&menudybl150, 150}, {&menudybl125, 125}, {&menudybl100, 100},
                                                      {&menudybl75, 75},   {&menudybl50, 50},   {&menudybl25, 25}};
    for (const auto& [item, percent] : zooms) {
        const double zoom = percent;
        item->Click = [this, zoom] { ui::trapSilently(app_.Ui(), [&] { Document().SetZoom(zoom); }); };
    }
}

frmdyyl::~frmdyyl() = default;

ui::PageDocument& frmdyyl::Document() { return vp.Document(); }

// The scale has to be set before the first drawing, since both layouts multiply their column
// widths and row heights by it. BeginSheet reads the same Option3 for the paper size, but does so
// at every drawing.
void frmdyyl::Form_Load() {
    paperScale_ = report_.Option3.Value() ? 1.0 : 1.42;
    DrawCurrentSheet();
}

void frmdyyl::Form_Resize() {
    ui::trapSilently(app_.Ui(), [&] {
        // A window made very small gives zero or negative sizes here; the view then keeps its last
        // width or height.
        if (ScaleWidth() - 100 > 0) vp.SetWidth(ScaleWidth() - 100);
        if (ScaleHeight() - 960 > 0) vp.SetHeight(ScaleHeight() - 960);
        StatusBar1.Move(0, std::max(0, ScaleHeight() - kStatusBarHeight), ScaleWidth(), kStatusBarHeight);
    });
}

void frmdyyl::Form_KeyPress(int& keyAscii) {
    // Both answers of the key handler close the window, since a preview has nothing to accept or
    // discard.
    ui::OkCancelKeys(keyAscii, [this] { Close(); }, [this] { Close(); });
}

void frmdyyl::Close() {
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

int frmdyyl::Sheet() const { return app_.State().FeeReportSheet; }

void frmdyyl::DrawCurrentSheet() {
    // A sheet outside the table (0 before any was chosen) is drawn as the nearest one.
    FeeModuleState& state = app_.State();
    // The upper bound is applied first, so that a sheet count of 0 still ends at sheet 1: sheet 2
    // of 0 becomes 0, then 1. The corrected number is written back to the shared state, where the
    // label, the foot and the print title read it.
    if (state.FeeReportSheet > state.FeeReportSheetCount) state.FeeReportSheet = state.FeeReportSheetCount;
    if (state.FeeReportSheet < 1) state.FeeReportSheet = 1;
    const int table = state.FeeReportTable;
    // Tables 1 to 3 share one layout of six columns; table 4 has its own, with as many columns as
    // the grid. With another table number nothing is drawn and vp keeps what it held.
    if (table >= 1 && table <= 3) bg13yl();
    else if (table == 4) bg4yl();
}

// Everything about the page is read afresh from the report window, so a changed box takes effect
// at the next drawing. The margin boxes are in centimetres, 567 twips to one. A font size that is
// empty or not above 0 falls back to 8 for the footer. The page set-up comes before StartDoc, and
// the layouts add their text after it.
void frmdyyl::BeginSheet() {
    ui::PageDocument& doc = Document();
    // 1-3.
    doc.SetOrientation(report_.Option1.Value() ? ui::PageOrientation::Portrait : ui::PageOrientation::Landscape);
    doc.SetPaper(report_.Option3.Value() ? ui::PaperSize::A4 : ui::PaperSize::A3);
    doc.SetMarginLeft(Scaled(BoxNumber(report_.Text3.Text()) * 567));
    doc.SetMarginRight(Scaled(BoxNumber(report_.Text4.Text()) * 567));
    doc.SetMarginBottom(Scaled(BoxNumber(report_.Text2.Text()) * 567));
    doc.SetMarginTop(kPrintedTopMargin);
    // 4-5. The distance and the font are the page footer's.
    const double size = BoxNumber(report_.Combo2.Text());
    doc.SetMarginFooter(567);
    doc.SetFooterFont(ui::Font{"宋体", size > 0 ? size : 8});
    doc.SetFooterText(app_.State().FeePageNumbersFlag == 1 ? std::string(kPageNumberFooter) : std::string());
    // 6.
    doc.StartDoc();
}

// The foot goes in while the document is still open, as it adds paragraphs and asks for the page
// count so far. bjztsz catches its own failure, so EndDoc is still reached after a foot that went
// wrong. The label counts sheets, whereas the date line in the foot counts printed pages.
void frmdyyl::EndSheet() {
    bjztsz();
    Document().EndDoc();
    const FeeModuleState& state = app_.State();
    Label1.SetCaption("共" + std::to_string(state.FeeReportSheetCount) + "页 第" + std::to_string(state.FeeReportSheet) + "页");
}

void frmdyyl::bg13yl() {
    ui::trap(app_.Ui(), PreviewFailedMessage(app_.State().FeeReportTable), [&] {
        ui::PageDocument& doc = Document();
        const ui::Grid& grid = report_.FeeReportGrid();
        const std::string fontName = report_.Combo1.Text();
        BeginSheet();
        // 1-2. The title and the contract section.
        doc.SetFontName(fontName);
        doc.SetFontBold(true);
        doc.SetFontSize(18);
        doc.SetTextAlign(ui::ParagraphAlign::Center);
        WriteParagraph(doc, text::Trim(report_.Text5.Text()) + "\r\n\r\n\r\n");
        doc.SetFontBold(false);
        doc.SetFontSize(9);
        doc.SetTextAlign(ui::ParagraphAlign::Left);
        WriteParagraph(doc, "合同段编号：" + app_.State().FeeFileProperties[2] + "\r\n");
        // 3-5.
        doc.SetFontName(fontName);
        doc.SetFontSize(BoxNumber(report_.Combo2.Text()));
        doc.SetFontBold(false);
        doc.SetBorderStyle(ui::TableBorder::All);
        // The table has 31 rows on every sheet, one head and 30 for items, even when the grid has
        // fewer left. The foot thus follows a table of the same height each time, on which the
        // page count in PrintedPagesText rests.
        ui::PageTable& table = doc.StartTable();
        table.SetRows(31);
        table.SetCols(6);
        table.SetHeadRows(1);
        const std::string& shade = app_.State().FeeHeaderShadeColor;
        // Shading needs both the ticked box and a colour text that is not blank.
        if (report_.Check2.Value() == ui::CheckBox::Checked && !text::Trim(shade).empty())
            table.SetBackColor(1, 1, 1, 6, static_cast<ui::Colour>(base::LenientNumber(shade)));
        for (int c = 1; c <= 6; ++c) table.SetText(1, c, kSheetHeads[c - 1]);
        table.SetAlign(1, 1, 1, 6, ui::AlignCenterCenter);
        // 6. The sheet's report rows, never past the grid's last.
        const int s = Sheet();
        // Grid row 0 is its head, so sheet s takes rows 30(s-1)+1 to 30s. Sheet 2 takes grid rows
        // 31 to 60 and puts them in table rows 2 to 31, below the table's own head. The grid
        // counts rows and columns from 0, the table from 1, hence the added ones.
        for (int r = 30 * (s - 1) + 1; r <= 30 * s && r <= grid.Rows() - 1; ++r)
            for (int c = 0; c <= 5; ++c) table.SetText(r - 30 * (s - 1) + 1, c + 1, grid.Text(r, c));
        // 7-9.
        table.SetColAlign(1, 6, ui::AlignCenterCenter);
        table.SetColAlign(2, 2, ui::AlignLeftCenter);
        for (int c = 1; c <= 6; ++c) table.SetColWidth(c, c, Scaled(kSheetWidths[c - 1] * paperScale_));
        table.SetRowHeight(1, 31, Scaled(400 * paperScale_));
        // 10.
        doc.EndTable();
        EndSheet();
    });
}

void frmdyyl::bg4yl() {
    ui::trap(app_.Ui(), PreviewFailedMessage(4), [&] {
        ui::PageDocument& doc = Document();
        const ui::Grid& grid = report_.FeeReportGrid();
        const std::string fontName = report_.Combo1.Text();
        const int C = grid.Cols();
        BeginSheet();
        // 1.
        doc.SetFontName(fontName);
        doc.SetFontBold(true);
        doc.SetFontSize(18);
        doc.SetTextAlign(ui::ParagraphAlign::Center);
        WriteParagraph(doc, text::Trim(report_.Text5.Text()) + "\r\n\r\n");
        // 2-3.
        doc.SetFontName(fontName);
        doc.SetFontSize(BoxNumber(report_.Combo2.Text()));
        doc.SetFontBold(false);
        doc.SetTextAlign(ui::ParagraphAlign::Left);
        doc.SetBorderStyle(ui::TableBorder::All);
        ui::PageTable& table = doc.StartTable();
        // Two head rows and 27 item rows, the same on every sheet.
        table.SetRows(29);
        table.SetCols(C);
        table.SetHeadRows(2);
        const std::string& shade = app_.State().FeeHeaderShadeColor;
        if (report_.Check2.Value() == ui::CheckBox::Checked && !text::Trim(shade).empty())
            table.SetBackColor(1, 1, 2, C, static_cast<ui::Colour>(base::LenientNumber(shade)));
        // 4. 序号 to 单价, each over both head rows.
        for (int j = 1; j <= 7 && j <= C; ++j) {
            table.SetSpan(1, j, 2, 1);
            table.SetText(1, j, grid.Text(0, j - 1));
            table.SetColAlign(j, j, j == 5 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
        }
        // 5. 合同价, the periods and 合计, each over its 数量 and 金额.
        for (int j = 8; j + 1 <= C; j += 2) {
            table.SetSpan(1, j, 1, 2);
            table.SetText(1, j, grid.Text(0, j - 1));
            table.SetText(2, j, grid.Text(1, j - 1));
            table.SetText(2, j + 1, grid.Text(1, j));
            table.SetColAlign(j, j + 1, ui::AlignCenterCenter);
        }
        // 6-8.
        table.SetAlign(1, 1, 2, C, ui::AlignCenterCenter);
        const int s = Sheet();
        // The grid has two head rows here, so items begin at row 2. Sheet 1 takes rows 2 to 28 and
        // sheet 2 rows 29 to 55, and both land in table rows 3 to 29.
        for (int r = 27 * (s - 1) + 2; r <= 27 * (s - 1) + 28 && r <= grid.Rows() - 1; ++r)
            for (int c = 0; c < C; ++c) table.SetText(r - 27 * (s - 1) + 1, c + 1, grid.Text(r, c));
        table.SetRowHeight(1, 29, Scaled(300 * paperScale_));
        // 9. The fee sheet's proportions over 14500 twips.
        double W = 0;
        for (int c = 0; c < C; ++c) W += grid.ColWidth(c);
        // W is the divisor below. The failure ends in this method's trap, which shows the message
        // for table 4.
        if (W <= 0) throw base::Failure("the report grid's columns have no width");
        // Each column keeps its share of the grid's total width: 500 out of 2000 becomes 500 *
        // 14500 / 2000 = 3625 twips on A4.
        for (int j = 1; j <= C; ++j) table.SetColWidth(j, j, Scaled(grid.ColWidth(j - 1) * paperScale_ * kTable4Width / W));
        // 10.
        doc.EndTable();
        EndSheet();
    });
}

// Called by EndSheet with the document open and the table ended. The tiny font is for the empty
// paragraph alone, so the size is set again before any text. The page count taken here is that of
// this one sheet, and PrintedPagesText scales it to the whole table. A choice in Combo4 other than
// the three known ones leaves out the date line together with its page numbers.
void frmdyyl::bjztsz() {
    ui::trap(app_.Ui(), kFootFailed, ui::MsgIcon::Information, ui::kTitleError, [&] {
        ui::PageDocument& doc = Document();
        const FeeModuleState& state = app_.State();
        // 1. A thin gap under the table.
        doc.SetFontSize(2.25);
        WriteParagraph(doc, "");
        // 2-3.
        doc.SetTextAlign(ui::ParagraphAlign::Left);
        doc.SetFontBold(false);
        const double size = BoxNumber(report_.Combo2.Text());
        doc.SetFontSize(size > 0 ? size : 8);
        WriteParagraph(doc, "记录人：" + state.FeeFileProperties[11] + "        复核人：" + state.FeeFileProperties[12]);
        // 4-5.
        doc.SetTextAlign(state.FeeReportTable == 2 ? ui::ParagraphAlign::Right : ui::ParagraphAlign::Center);
        const std::string& choice = report_.Combo4.Text();
        const std::string pages = "      " + PrintedPagesText(state.FeeReportSheetCount, state.FeeReportSheet, doc.PageCount());
        if (choice == kCurrentDate) {
            const ui::DateTime now = app_.Ui().Now();
            WriteParagraph(doc, "日期：" + ui::ShortDateText(now) + "    " + ui::TimeText(now) + pages);
        } else if (choice == kRecordDate) {
            WriteParagraph(doc, "日期：" + state.FeeFileProperties[13] + pages);
        } else if (choice == kNoDate) {
            WriteParagraph(doc, pages);
        }
    });
}

// Goes back one sheet; on the first it does nothing, not even a redraw.
void frmdyyl::Command3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        FeeModuleState& state = app_.State();
        if (state.FeeReportSheet <= 1) return;
        --state.FeeReportSheet;
        DrawCurrentSheet();
    });
}

// Goes on one sheet and draws it. qbdy relies on the early return at the last sheet, because it
// calls this after each print, the final one included.
void frmdyyl::Command4_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        FeeModuleState& state = app_.State();
        if (state.FeeReportSheet >= state.FeeReportSheetCount) return;
        ++state.FeeReportSheet;
        DrawCurrentSheet();
    });
}

std::string frmdyyl::PrintShown() {
    const FeeModuleState& state = app_.State();
    ui::PrintSettings settings;
    settings.printer = printer_;
    settings.outputFile = printFile_;
    // The print queue names the job after the table and its sheet: "表2 工程项目某期数据 第1页".
    const int table = state.FeeReportTable;
    std::string name = table >= 1 && table <= 4 ? std::string(kTableEntries[table - 1]) : "表" + std::to_string(table);
    std::string title;
    // The table entries are padded with runs of blanks for display; each run is cut to a single
    // blank for the job name.
    for (const char c : name) {
        if (c == ' ' && !title.empty() && title.back() == ' ') continue;
        title += c;
    }
    settings.title = title + " 第" + std::to_string(state.FeeReportSheet) + "页";
    return app_.Ui().PrintDocument(Document(), settings);
}

void frmdyyl::Command5_Click() {
    // A queue that refuses the sheet is told as 全部打印 tells it: nobody waits for paper that never
    // comes. A sheet taken says so in the status bar.
    ui::trap(app_.Ui(), kPrintAllSheetsFailed, ui::MsgIcon::Information, ui::kTitleError,
             [&] { PrintNote.NotePrint([&] { return PrintShown(); }); });
}

// The result is null when the preview is not visible and the main window has fewer than five
// panels, so the caller must accept a walk without a panel.
ui::StatusPanel* frmdyyl::WalkPanel() {
    if (Visible() && StatusBar1.PanelCount() >= 1) return &StatusBar1.Panel(1);
    ui::StatusBar& main = app_.Main().sbStatusBar;
    return main.PanelCount() >= 5 ? &main.Panel(5) : nullptr;
}

// The current sheet is printed first and the next one drawn afterwards. With n = 3 it prints 1,
// steps to 2, prints 2, steps to 3, prints 3, and the last step does nothing, so the preview is
// left on the last sheet. A refused sheet throws out of PrintShown and ends the loop. The queue
// returned is the one that took the last sheet.
std::string frmdyyl::qbdy() {
    std::string queue;
    PrintNote.End();
    const bool printed = ui::trap(app_.Ui(), kPrintAllSheetsFailed, ui::MsgIcon::Information, ui::kTitleError, [&] {
        // The inner block ends the LongWork before the note is shown, because the progress text
        // and the note can share StatusBar1.
        FeeModuleState& state = app_.State();
        {
            // The walk as the user meets it: the wait cursor, the preview and the report window
            // greyed, "正在打印 第 N 页，共 M 页" in the preview's status bar (in the main window's when
            // the preview prints unseen), the screen repainted as it goes.
            ui::LongWork work(app_.Ui(), WalkPanel(), {this, &report_});
            state.FeeReportSheet = 1;
            DrawCurrentSheet();
            const int n = state.FeeReportSheetCount;
            ui::PrintRun run(app_.Ui());
            for (int i = 0; i < n; ++i) {
                work.Step(ui::PrintingStep(i + 1, n));
                queue = PrintShown();
                Command4_Click();
            }
            // Reached only when every sheet was taken; a failure leaves the block without it.
            run.End();
        }
        PrintNote.ShowPrintTaken(queue);
    });
    // A walk that stopped at a refused sheet has told so: no note of the sheets before it.
    return printed ? queue : std::string();
}

void frmdyyl::menudydysz_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::PrintSettings initial;
        initial.printer = printer_;
        const std::optional<ui::PrintSettings> chosen = app_.Ui().PrintSetupDialog(initial);
        // A cancelled dialog keeps the printer and file chosen earlier. A confirmed one replaces
        // both, and PrintShown uses them for every print from then on.
        if (!chosen) return;
        printer_ = chosen->printer;
        printFile_ = chosen->outputFile;
    });
}

}  // namespace qffee
