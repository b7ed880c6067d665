#include "apps/qfedit/frmyemsz.h"

#include <cmath>
#include <memory>

#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "base/number.h"
#include "ui/ui_services.h"

namespace qfedit {

namespace {

constexpr double kTwipsPerCentimetre = 567;

// A typed length, by the leading-number rule; a number beyond what a length can be reads 0, so
// that no setting carries an infinity into the page document.
double FieldNumber(const std::string& text) {
    const double value = base::LenientNumber(text);
    return std::isfinite(value) && std::isfinite(value * kTwipsPerCentimetre) ? value : 0;
}

}  // namespace

std::string MarginCentimetres(double twips) {
    // The 0.001 keeps 2.5 cm (1417.5 twips) from showing as 2.49.
    return base::ShortNumber(std::floor(twips / 5.67 + 0.001) / 100);
}

frmyemsz::frmyemsz(EditApp& app) : ui::Form("frmyemsz"), app_(app) {
    SetCaption("页面设置");
    MakeDialog();
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 4995, 3285);

    Frame1.Move(120, 60, 1215, 975);
    Frame1.SetCaption("纸张方向");
    Option1.Move(180, 300, 900, 255);
    Option1.SetCaption("纵向");
    Option2.Move(180, 600, 900, 255);
    Option2.SetCaption("横向");
    Frame2.Move(1440, 60, 1335, 975);
    Frame2.SetCaption("纸张类型");
    Option3.Move(180, 300, 1050, 255);
    Option3.SetCaption("A4纸张");
    Option4.Move(180, 600, 1050, 255);
    Option4.SetCaption("A3纸张");
    Frame3.Move(2880, 60, 1935, 975);
    Frame3.SetCaption("页边距(cm)");
    Label1.Move(120, 315, 330, 255);
    Label1.SetCaption("上:");
    Text1.Move(420, 270, 480, 285);
    Label2.Move(1020, 315, 330, 255);
    Label2.SetCaption("下:");
    Text2.Move(1320, 270, 480, 285);
    Label3.Move(120, 630, 330, 255);
    Label3.SetCaption("左:");
    Text3.Move(420, 600, 480, 285);
    Label4.Move(1020, 630, 330, 255);
    Label4.SetCaption("右:");
    Text4.Move(1320, 600, 480, 285);

    Frame4.Move(120, 1140, 1815, 1095);
    Frame4.SetCaption("字体");
    Label5.Move(120, 330, 540, 255);
    Label5.SetCaption("字体:");
    Combo1.Move(660, 285, 1035, 300);
    Combo1.SetStyle(ui::ComboStyle::DropdownCombo);
    Label6.Move(120, 705, 540, 255);
    Label6.SetCaption("字号:");
    Combo2.Move(660, 660, 1035, 300);
    Combo2.SetStyle(ui::ComboStyle::DropdownCombo);

    Frame5.Move(2040, 1140, 2775, 1095);
    Frame5.SetCaption("表头");
    Label7.Move(120, 330, 540, 255);
    Label7.SetCaption("名称:");
    Text5.Move(660, 285, 1995, 285);
    Label8.Move(120, 705, 450, 255);
    Label8.SetCaption("行高");
    Text6.Move(600, 660, 540, 285);
    Check1.Move(1230, 675, 1500, 255);
    Check1.SetCaption("页脚显示页码");

    Command1.Move(3840, 2370, 975, 375);
    Command1.SetCaption("关闭");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmyemsz::Form_Load() {
    const EditModuleState& state = app_.State();
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6}) box->SetText("");
    if (state.PageOrientation == 1) Option1.SetValue(true);
    if (state.PageOrientation == 2) Option2.SetValue(true);
    if (state.PaperKind == 1) Option3.SetValue(true);
    if (state.PaperKind == 2) Option4.SetValue(true);
    Text1.SetText(MarginCentimetres(state.MarginTop));
    Text2.SetText(MarginCentimetres(state.MarginBottom));
    Text3.SetText(MarginCentimetres(state.MarginLeft));
    Text4.SetText(MarginCentimetres(state.MarginRight));
    Combo1.Clear();
    for (const char* name : {"宋体", "楷体", "新宋体", "隶书", "黑体"}) Combo1.AddItem(name);
    Combo1.SetText(state.PrintFontName);
    Combo2.Clear();
    for (const char* size : {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22"}) Combo2.AddItem(size);
    Combo2.SetText(base::SpacedNumber(state.PrintFontSize));
    Text5.SetText(state.PrintTitle);
    Text6.SetText(base::ShortNumber(state.PrintRowHeight));
    Check1.SetValue(state.ShowPageNumbers == 1 ? 1 : 0);
}

void frmyemsz::Form_KeyPress(int& keyAscii) {
    if (keyAscii == ui::key::Escape) {
        keyAscii = 0;
        UnloadForm();
    }
}

void frmyemsz::Command1_Click() {
    EditModuleState& state = app_.State();
    if (Option1.Value()) state.PageOrientation = 1;
    if (Option2.Value()) state.PageOrientation = 2;
    if (Option3.Value()) state.PaperKind = 1;
    if (Option4.Value()) state.PaperKind = 2;
    state.MarginTop = FieldNumber(Text1.Text()) * kTwipsPerCentimetre;
    state.MarginBottom = FieldNumber(Text2.Text()) * kTwipsPerCentimetre;
    state.MarginLeft = FieldNumber(Text3.Text()) * kTwipsPerCentimetre;
    state.MarginRight = FieldNumber(Text4.Text()) * kTwipsPerCentimetre;
    state.PrintFontName = Combo1.Text();
    state.PrintFontSize = FieldNumber(Combo2.Text());
    state.PrintRowHeight = FieldNumber(Text6.Text());
    state.PrintTitle = Text5.Text();
    state.ShowPageNumbers = Check1.Value() == 1 ? 1 : 0;
    UnloadForm();
}

void ShowPageSetUp(EditApp& app) {
    auto form = std::make_unique<frmyemsz>(app);
    app.Ui().ShowModal(*form, &app.Main());
}

}  // namespace qfedit
