#include "apps/qffee/frmdywj.h"

#include <cmath>
#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_workbook.h"
#include "apps/qffee/frmMain.h"
#include "apps/qffee/frmdyyl.h"
#include "base/number.h"
#include "base/text.h"
#include "ui/dialog_keys.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qffee {

namespace {

namespace text = base::text;

constexpr ui::Colour kNavy = 0x00800000;
constexpr const char* kFonts[] = {"宋体", "楷体", "新宋体", "隶书", "黑体"};
constexpr const char* kSizes[] = {"6", "7", "8", "9", "10", "11", "12", "14", "16"};
constexpr int kDataTab = 4;

}  // namespace

std::string MarginText(double twips) { return base::ShortNumber(std::floor(twips / 5.67 + 0.001) / 100); }

double MarginTwips(std::string_view text) { return base::LenientNumber(text) * 567; }

int PaperRuleSize(bool a3, int table) {
    if (a3) return table == 4 ? 9 : 14;
    return table == 4 ? 7 : 9;
}

int ReportSheetOfRow(int table, int row) {
    if (table == 4) return static_cast<int>(std::floor((row - 2) / 27.0)) + 1;
    return static_cast<int>(std::floor((row - 1) / 30.0)) + 1;
}

int ReportSheetCount(int table, int rows) {
    // The sheet of the last body row; a table without body rows still prints one sheet.
    if (table == 4) return rows < 3 ? 1 : (rows - 3) / 27 + 1;
    return rows < 2 ? 1 : (rows - 2) / 30 + 1;
}

frmdywj::frmdywj(FeeApp& app) : ui::Form("frmdywj"), app_(app) {
    SetCaption(std::string(kReportCaption));
    SetBorder(ui::BorderStyle::Sizable);
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    SetKeyPreview(true);
    Move(0, 0, 5805, 3780);

    SSTab1.Move(60, 60, 5655, 2850);
    SSTab1.SetTabsPerRow(5);
    SSTab1.SetTabs(5);
    const char* tabs[] = {"报表", "纸张", "页边距", "标题", "数据"};
    for (int t = 0; t < 5; ++t) SSTab1.SetTabCaption(t, tabs[t]);
    SSTab1.SetTab(0);

    for (ui::Frame* frame : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame8}) frame->SetForeColor(kNavy);
    Frame1.Move(120, 420, 5415, 975);
    Frame1.SetCaption("选择报表");
    Label1.Move(240, 420, 735, 255);
    Label1.SetCaption("报表：");
    Combo3.Move(960, 360, 4215, 300);
    Frame2.Move(120, 1500, 5415, 975);
    Frame2.SetCaption("期数");
    Combo5.Move(960, 360, 4215, 300);

    Frame3.Move(120, 420, 2655, 975);
    Frame3.SetCaption("纸张方向");
    Option1.Move(240, 420, 1095, 300);
    Option1.SetCaption("纵向");
    Option2.Move(1440, 420, 1095, 300);
    Option2.SetCaption("横向");
    Frame4.Move(2880, 420, 2655, 975);
    Frame4.SetCaption("纸张类型");
    Option3.Move(240, 420, 1095, 300);
    Option3.SetCaption("A4纸张");
    Option4.Move(1440, 420, 1095, 300);
    Option4.SetCaption("A3纸张");
    Frame5.Move(120, 1500, 5415, 975);
    Frame5.SetCaption("字体");
    Label2.Move(240, 420, 615, 255);
    Label2.SetCaption("字体:");
    Combo1.Move(840, 360, 1935, 300);
    Label3.Move(3000, 420, 615, 255);
    Label3.SetCaption("字号:");
    Combo2.Move(3600, 360, 1335, 300);

    Frame6.Move(120, 420, 5415, 1935);
    Frame6.SetCaption("页边距(cm)");
    ui::Label* marginLabels[] = {&Label4, &Label5, &Label6, &Label7};
    ui::TextBox* marginBoxes[] = {&Text1, &Text2, &Text3, &Text4};
    const char* marginCaptions[] = {"上边:", "下边:", "左边:", "右边:"};
    for (int i = 0; i < 4; ++i) {
        const ui::Twips left = i % 2 == 0 ? 240 : 2880;
        const ui::Twips top = i < 2 ? 480 : 1200;
        marginLabels[i]->Move(left, top + 30, 735, 255);
        marginLabels[i]->SetCaption(marginCaptions[i]);
        marginBoxes[i]->Move(left + 840, top, 1335, 300);
    }

    Frame7.Move(120, 420, 5415, 975);
    Frame7.SetCaption("设置表头");
    Label8.Move(240, 420, 735, 255);
    Label8.SetCaption("名称：");
    Text5.Move(960, 360, 4215, 300);
    Text5.SetToolTipText("可修改");
    Frame8.Move(120, 1500, 5415, 1215);
    Frame8.SetCaption("其他设置");
    Check1.Move(240, 360, 2055, 300);
    Check1.SetCaption("页脚显示页码");
    Check2.Move(2880, 360, 2055, 300);
    Check2.SetCaption("阴影设置表头");
    Label10.Move(240, 780, 735, 255);
    Label10.SetCaption("时间：");
    Combo4.Move(960, 720, 2535, 300);

    ui::Font title;
    title.name = "宋体";
    title.size = 9.75;
    title.bold = true;
    title.underline = true;
    Label9.SetFont(title);
    Label9.SetForeColor(kNavy);
    Label9.SetAutoSize(true);
    Label9.Move(2000, 420, 1500, 255);
    Label11.SetForeColor(kNavy);
    Label11.SetAutoSize(true);
    Label11.Move(120, 420, 1500, 255);
    VSFlexGrid1.Move(120, 720, 5415, 1990);

    Command2.Move(60, 2955, 975, 375);
    Command2.SetCaption("打印");
    Command3.Move(1080, 2955, 975, 375);
    Command3.SetCaption("预览");
    Command4.Move(2100, 2955, 975, 375);
    Command4.SetCaption("到Excel");
    Command1.Move(4740, 2955, 975, 375);
    Command1.SetCaption("关闭");

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo5.Click = [this] { Combo5_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Change(); };
    Combo2.Change = [this] { Combo2_Change(); };
    Check1.Click = [this] { Check1_Click(); };
    Check2.Click = [this] { Check2_Click(); };
    SSTab1.Click = [this](int) { SSTab1_Click(); };
    VSFlexGrid1.Click = [this] { CountSheetOfSelection(); };
    VSFlexGrid1.AfterRowColChange = [this](int, int, int, int) { CountSheetOfSelection(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
}

frmdywj::~frmdywj() = default;

void frmdywj::Form_Load() {
    ui::trapSilently(app_.Ui(), [&] {
        const FeeModuleState& state = app_.State();
        const FeePrintSettings& print = state.PrintSettings;
        // 1.
        for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) box->SetText("");
        // 2. The paper option applies the paper rule with the table of the last opening.
        (print.orientation == 1 ? Option1 : Option2).SetValue(true);
        (print.paper == 2 ? Option4 : Option3).SetValue(true);
        // 3.
        Text1.SetText(MarginText(print.marginTop));
        Text2.SetText(MarginText(print.marginBottom));
        Text3.SetText(MarginText(print.marginLeft));
        Text4.SetText(MarginText(print.marginRight));
        // 4.
        Combo1.Clear();
        for (const char* font : kFonts) Combo1.AddItem(font);
        Combo1.SetText(app_.State().PrintSettings.fontName);
        Combo2.Clear();
        for (const char* size : kSizes) Combo2.AddItem(size);
        Combo2.SetText(base::ShortNumber(app_.State().PrintSettings.fontSize));
        // 5.
        Check1.SetValue(state.FeePageNumbersFlag == 1 ? ui::CheckBox::Checked : ui::CheckBox::Unchecked);
        Check2.SetValue(ui::CheckBox::Unchecked);
        // 6. Table 1, portrait only; the paper rule is not applied again.
        Combo3.Clear();
        for (std::string_view entry : kTableEntries) Combo3.AddItem(std::string(entry));
        Combo3.SetText(std::string(kTableEntries[0]));
        Text5.SetText("工  程  量  清  单");
        Label9.SetCaption(text::Trim(Combo3.Text()));
        app_.State().FeeReportTable = 1;
        Option1.SetValue(true);
        Option2.SetEnabled(false);
        subsjyl13();
        // 7.
        Combo4.Clear();
        for (std::string_view entry : {kCurrentDate, kRecordDate, kNoDate}) Combo4.AddItem(std::string(entry));
        const std::string date = text::Trim(app_.State().FeeDateOption);
        Combo4.SetText(date.empty() ? std::string(kCurrentDate) : date);
        // 8.
        SSTab1.SetTab(0);
        Label9.SetVisible(false);
        Label11.SetVisible(false);
        Frame2.SetVisible(false);
    });
}

void frmdywj::Form_Resize() {
    ui::trap(app_.Ui(), kReportResizeFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        if (ScaleHeight() - 930 > 0) SSTab1.SetHeight(ScaleHeight() - 930);
        if (ScaleWidth() - 150 > 0) SSTab1.SetWidth(ScaleWidth() - 150);
        if (SSTab1.Height() - 860 > 0) VSFlexGrid1.SetHeight(SSTab1.Height() - 860);
        if (SSTab1.Width() - 240 > 0) VSFlexGrid1.SetWidth(SSTab1.Width() - 240);
        for (ui::CommandButton* button : {&Command1, &Command2, &Command3, &Command4}) button->SetTop(SSTab1.Height() + 105);
        if (SSTab1.Width() > Label9.Width()) Label9.SetLeft((SSTab1.Width() - Label9.Width()) / 2);
    });
}

void frmdywj::Form_KeyPress(int& keyAscii) {
    ui::OkCancelKeys(keyAscii, [this] { Command1_Click(); }, [this] { ui::trapSilently(app_.Ui(), [&] { UnloadForm(); }); });
}

void frmdywj::ApplyPaperRule() {
    Combo2.SetText(std::to_string(PaperRuleSize(Option4.Value(), app_.State().FeeReportTable)));
}

void frmdywj::Combo3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        FeeModuleState& state = app_.State();
        Option1.SetEnabled(true);
        Option2.SetEnabled(true);
        Frame2.SetVisible(false);
        const std::string& chosen = Combo3.Text();
        if (chosen == kTableEntries[0]) {
            state.FeeReportTable = 1;
            Text5.SetText("工  程  量  清  单");
        } else if (chosen == kTableEntries[1]) {
            state.FeeReportTable = 2;
            Frame2.SetVisible(true);
            Combo5.Clear();
            const ui::Grid& sheet = app_.Sheet();
            for (int c = 9; c <= sheet.Cols() - 4; c += 2) Combo5.AddItem(sheet.Text(0, c));
            if (Combo5.ListCount() > 0) Combo5.SetText(Combo5.List(0));
            Text5.SetText("工程项目第1期数据");
        } else if (chosen == kTableEntries[2]) {
            state.FeeReportTable = 3;
            Text5.SetText("工程项目合计数据");
        } else if (chosen == kTableEntries[3]) {
            state.FeeReportTable = 4;
            Text5.SetText("工程项目所有数据");
        }
        Label9.SetCaption(text::Trim(chosen));
        if (state.FeeReportTable == 4) {
            Option1.SetEnabled(false);
            Option2.SetValue(true);
            subsjyl4();
        } else {
            Option1.SetValue(true);
            Option2.SetEnabled(false);
            subsjyl13();
        }
        ApplyPaperRule();
    });
}

void frmdywj::Combo5_Click() {
    ui::trapSilently(app_.Ui(), [&] { subsjyl13(); });
}

void frmdywj::Option1_Click() {
    ui::trapSilently(app_.Ui(), [&] { app_.State().PrintSettings.orientation = 1; });
}

void frmdywj::Option2_Click() {
    ui::trapSilently(app_.Ui(), [&] { app_.State().PrintSettings.orientation = 2; });
}

void frmdywj::Option3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        app_.State().PrintSettings.paper = 1;
        ApplyPaperRule();
    });
}

void frmdywj::Option4_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        app_.State().PrintSettings.paper = 2;
        ApplyPaperRule();
    });
}

void frmdywj::Combo1_Click() {
    ui::trapSilently(app_.Ui(), [&] { app_.State().PrintSettings.fontName = Combo1.Text(); });
}

void frmdywj::Combo2_Change() {
    ui::trapSilently(app_.Ui(), [&] { app_.State().PrintSettings.fontSize = base::LenientNumber(Combo2.Text()); });
}

void frmdywj::Check1_Click() {
    ui::trapSilently(app_.Ui(), [&] { app_.State().FeePageNumbersFlag = Check1.Value() == ui::CheckBox::Checked ? 1 : 0; });
}

void frmdywj::Check2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        if (Check2.Value() != ui::CheckBox::Checked) return;
        const std::optional<ui::Colour> chosen = app_.Ui().PickColour(lastColour_);
        if (!chosen) return;
        lastColour_ = *chosen;
        app_.State().FeeHeaderShadeColor = std::to_string(*chosen);
    });
}

void frmdywj::SSTab1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const bool data = SSTab1.Tab() == kDataTab;
        Label9.SetVisible(data);
        Label11.SetVisible(data);
    });
}

void frmdywj::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        FeeModuleState& state = app_.State();
        FeePrintSettings& print = state.PrintSettings;
        print.orientation = Option1.Value() ? 1 : 2;
        print.paper = Option3.Value() ? 1 : 2;
        print.marginTop = MarginTwips(Text1.Text());
        print.marginBottom = MarginTwips(Text2.Text());
        print.marginLeft = MarginTwips(Text3.Text());
        print.marginRight = MarginTwips(Text4.Text());
        print.fontName = Combo1.Text();
        print.fontSize = base::LenientNumber(Combo2.Text());
        state.FeeDateOption = Combo4.Text();
        state.FeePageNumbersFlag = Check1.Value() == ui::CheckBox::Checked ? 1 : 0;
        UnloadForm();
    });
}

void frmdywj::Command3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        frmdyyl preview(app_, *this);
        app_.Ui().ShowModal(preview, this);
    });
}

void frmdywj::Command2_Click() {
    ui::trap(app_.Ui(), kPrintAllFailed, [&] {
        frmdyyl preview(app_, *this);
        preview.LoadForm();
        // The preview is never seen: the main window's status bar, under this window, shows the note.
        app_.Main().PrintNote.NotePrint([&] { return preview.qbdy(); });
        preview.UnloadForm();
    });
}

void frmdywj::Command4_Click() { ExportFeeReport(app_, *this); }

void ShowFeeReports(FeeApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        frmdywj window(app);
        app.Ui().ShowModal(window, &app.Main());
    });
}

}  // namespace qffee
