#include "apps/qfconvert/frmsjzhq.h"

#include <array>
#include <exception>
#include <filesystem>
#include <optional>

#include "apps/qfconvert/conversion_common.h"
#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/converted_project_writer.h"
#include "apps/qfconvert/old_project_file.h"
#include "apps/qfconvert/price_rate_sources.h"
#include "apps/qfconvert/recycled_rows.h"
#include "apps/qfconvert/wcost_project.h"
#include "apps/qfconvert/xjtu_project.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "ui/ui_services.h"

namespace qfconvert {
namespace {

struct Head {
    const char* text;
    ui::Twips width;
};

constexpr std::array<Head, kSheetColumns> kSheetHeads{{
    {"序号", 400}, {"项号", 400}, {"目号", 400}, {"节号", 400}, {"项目节名称", 1800}, {"定额号", 800},
    {"单位", 500}, {"数量", 600}, {"费率号", 900}, {"系统编码", 600}, {"定额数量", 700}, {"标识号", 500},
    {"其他", 400},
}};

constexpr std::array<const char*, kRateColumns> kRateHeads{
    "冬季", "雨季", "夜间", "高原", "沿海", "行车", "施工辅助", "Σ其他直接费", "临时设施",
    "现场管理", "主副食", "职工探亲", "职工取暖", "工地转移", "Σ现场经费", "企业管理", "财务费用", "Σ间接费",
};

constexpr std::string_view kXjtuFilter = "所有文件(*.*)|*.*";
constexpr std::string_view kWcostFilter =
    "项目文件(*.lx;*.lxb;*.dq;*.dqb)|*.lx;*.lxb;*.dq;*.dqb|所有文件(*.*)|*.*";
constexpr std::string_view kBudgetTargetFilter = "青枫估概预(*.ggy)|*.ggy|青枫清单(*.gqf)|*.gqf|all files(*.*)|*.*";
constexpr std::string_view kBillTargetFilter = "青枫清单(*.gqf)|*.gqf|青枫估概预(*.ggy)|*.ggy|all files(*.*)|*.*";

// The kind a WCOST export's name tells: budgets *.lx and *.dq, bills of quantities *.lxb and *.dqb,
// in lower or upper case only.
std::optional<std::int16_t> WcostKind(const std::filesystem::path& file) {
    const std::string extension = base::NativePath(file.filename().extension());
    if (extension == ".LXB" || extension == ".lxb" || extension == ".dqb" || extension == ".DQB") return kBillKind;
    if (extension == ".LX" || extension == ".lx" || extension == ".dq" || extension == ".DQ") return kBudgetKind;
    return std::nullopt;
}

}  // namespace

frmsjzhq::frmsjzhq(ConvertApp& app) : ui::Form("frmsjzhq"), app_(app) {
    SetCaption(std::string(kConverterCaption));
    SetBorder(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetStartPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 8145, 6210);

    Frame1.Move(120, 120, 3975, 975);
    Frame1.SetCaption("文件类型");
    // The options are a little wider than the frame's old layout, so that the desktop's fonts show
    // their captions whole.
    Option2.Move(120, 240, 1455, 255);
    Option2.SetCaption("同望WCOST");
    Option2.SetToolTipText("请先从同望中导出工程项目，再转换成青枫造价软件");
    Option2.SetValue(true);
    Option1.Move(120, 600, 1455, 255);
    Option1.SetCaption("交通部XJTU");
    Option3.Move(2400, 240, 1455, 255);
    Option3.SetCaption("旧版转新版");

    Frame2.Move(120, 1200, 3975, 615);
    Frame2.SetCaption("保存位置");
    Label4.Move(120, 240, 855, 255);
    Label4.SetCaption("项目文件");
    Text4.Move(960, 240, 2415, 270);
    Command4.Move(3360, 240, 495, 255);
    Command4.SetCaption("…");

    Frame3.Move(4200, 120, 3855, 1695);
    Frame3.SetCaption("项目文件路径");
    Label1.Move(120, 360, 1335, 255);
    Label1.SetCaption("项目文件");
    Text1.Move(960, 360, 2295, 270);
    Command1.Move(3240, 360, 495, 255);
    Command1.SetCaption("…");
    Label2.Move(120, 840, 855, 255);
    Label2.SetCaption("单价文件");
    Text2.Move(960, 840, 2295, 270);
    Command2.Move(3240, 840, 495, 255);
    Command2.SetCaption("…");
    Label3.Move(120, 1320, 975, 255);
    Label3.SetCaption("费率文件");
    Text3.Move(960, 1320, 2295, 270);
    Command3.Move(3240, 1320, 495, 255);
    Command3.SetCaption("…");

    SSTab1.Move(120, 1920, 7935, 3735);
    SSTab1.SetTabsPerRow(4);
    for (const char* caption : {"文件数据", "项目数据", "单价数据", "费率数据"}) SSTab1.AddTab(caption);
    SSTab1.SetTab(0);
    List1.Move(120, 480, 7695, 3120);
    VSFlexGrid1.Move(120, 480, 7695, 3135);
    VSFlexGrid1.SetCols(kSheetColumns);
    VSFlexGrid1.SetRows(50);
    VSFlexGrid1.SetFixedRows(1);
    VSFlexGrid1.SetFixedCols(0);
    VSFlexGrid2.Move(120, 480, 7695, 3135);
    VSFlexGrid2.SetCols(3);
    VSFlexGrid2.SetRows(50);
    VSFlexGrid2.SetFixedRows(1);
    VSFlexGrid2.SetFixedCols(1);
    VSFlexGrid3.Move(120, 480, 7695, 3135);
    VSFlexGrid3.SetCols(kRateColumns);
    VSFlexGrid3.SetRows(kFeeClasses + 1);
    VSFlexGrid3.SetFixedRows(1);
    VSFlexGrid3.SetFixedCols(0);

    Command5.Move(4560, 5760, 1095, 375);
    Command5.SetCaption("转换");
    Command5.SetEnabled(false);
    Command7.Move(5760, 5760, 1095, 375);
    Command7.SetCaption("保存");
    Command7.SetEnabled(false);
    Command6.Move(6960, 5760, 1095, 375);
    Command6.SetCaption("关闭");
    Label5.Move(120, 5880, 5055, 255);
    Label5.SetCaption(std::string(kStartHint));
    Label5.SetForeColor(ui::Rgb(0, 0, 192));

    Load = [this] { Form_Load(); };
    // The only window: when it goes, the program ends, whatever was not saved.
    Unload = [this](bool&) {
        if (app_.EndProgram) app_.EndProgram();
    };
    Option2.Click = [this] { Option2_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command6.Click = [this] { Command6_Click(); };
}

SourceKind frmsjzhq::Source() const {
    if (Option1.Value()) return SourceKind::Xjtu;
    if (Option3.Value()) return SourceKind::OldVersion;
    return SourceKind::Wcost;
}

void frmsjzhq::Form_Load() {
    Text1.SetText("");
    Text2.SetText("");
    Text3.SetText("");
    Text4.SetText("");
    List1.Clear();
    for (int col = 0; col < kSheetColumns; ++col) {
        VSFlexGrid1.SetTextMatrix(0, col, kSheetHeads[static_cast<std::size_t>(col)].text);
        VSFlexGrid1.SetColWidth(col, kSheetHeads[static_cast<std::size_t>(col)].width);
        VSFlexGrid1.SetFixedAlignment(col, ui::AlignCenterCenter);
        if (col != kColName) VSFlexGrid1.SetColAlignment(col, ui::AlignCenterCenter);
    }
    VSFlexGrid2.SetTextMatrix(0, 0, "序号");
    VSFlexGrid2.SetColWidth(0, 600);
    VSFlexGrid2.SetTextMatrix(0, 1, "代号");
    VSFlexGrid2.SetTextMatrix(0, 2, "预算价");
    VSFlexGrid2.SetColWidth(1, 900);
    VSFlexGrid2.SetColWidth(2, 1500);
    for (int col = 0; col < 3; ++col) VSFlexGrid2.SetColAlignment(col, ui::AlignCenterCenter);
    for (int col = 0; col < kRateColumns; ++col) {
        VSFlexGrid3.SetTextMatrix(0, col, kRateHeads[static_cast<std::size_t>(col)]);
        VSFlexGrid3.SetColAlignment(col, ui::AlignCenterCenter);
    }
}

void frmsjzhq::Option2_Click() {
    Command2.SetEnabled(true);
    Command3.SetEnabled(true);
    Label5.SetCaption(std::string(kWcostHint));
    // Back from 旧版转新版, which disabled "转换": the export chosen before can be converted again.
    if (sourceChosenFor_ == SourceKind::Wcost) Command5.SetEnabled(true);
}

void frmsjzhq::Option1_Click() {
    Command2.SetEnabled(true);
    Command3.SetEnabled(true);
    Label5.SetCaption(std::string(kXjtuHint));
    app_.State().ConvertedKind = kBudgetKind;
    if (sourceChosenFor_ == SourceKind::Xjtu) Command5.SetEnabled(true);
}

void frmsjzhq::Option3_Click() {
    Command2.SetEnabled(false);
    Command3.SetEnabled(false);
    Label5.SetCaption(std::string(kOldVersionHint));
    app_.State().ConvertedKind = kBillKind;
    // An old file needs no conversion step; pressed here, it would only empty the rows read.
    Command5.SetEnabled(false);
}

void frmsjzhq::Command1_Click() {
    const SourceKind source = Source();
    if (source == SourceKind::OldVersion) {
        if (ReadOldProject(app_)) sourceChosenFor_ = SourceKind::OldVersion;
        return;
    }
    ui::UiServices& ui = app_.Ui();
    DialogFilter = std::string(source == SourceKind::Xjtu ? kXjtuFilter : kWcostFilter);
    ui::FileDialogOptions options;
    options.filter = DialogFilter;
    options.fileName = DialogFileName;
    // The WCOST filter lists the exports only: a name of another kind (the target just saved, a
    // price file) would stand chosen in a list that does not show it. Its folder is kept.
    const std::filesystem::path last = base::PathFromUtf8(DialogFileName);
    if (source == SourceKind::Wcost && !DialogFileName.empty() && !WcostKind(last)) {
        options.fileName.clear();
        if (std::filesystem::is_directory(last.parent_path())) options.initialFolder = last.parent_path();
    }
    const std::optional<std::filesystem::path> chosen = ui.OpenFileDialog(options);
    if (!chosen) return;
    DialogFileName = base::NativePath(*chosen);
    Text1.SetText(base::NativePath(*chosen));
    app_.State().XjtuTextFault.reset();
    if (source == SourceKind::Xjtu) {
        List1.Clear();
        try {
            base::TextReader reader(*chosen);
            std::string line;
            while (reader.ReadLine(line)) List1.AddItem(line);
            app_.State().XjtuTextFault = XjtuTextFault(*chosen);
        } catch (const std::exception& failure) {
            ui.LogFailure("", failure.what());
            return;
        }
    } else if (const std::optional<std::int16_t> kind = WcostKind(*chosen)) {
        app_.State().ConvertedKind = *kind;
    }
    sourceChosenFor_ = source;
    // A conversion of its own starts: what the sources chosen before are for is settled at "转换".
    ++app_.State().SourceProjectChoice;
    Command5.SetEnabled(true);
    // Nothing of the new source is converted yet.
    Command7.SetEnabled(false);
    app_.State().Result.reset();
}

void frmsjzhq::Command2_Click() { ReadPriceSource(app_); }

void frmsjzhq::Command3_Click() { ReadRateSource(app_); }

void frmsjzhq::Command4_Click() {
    // The file types offered first are those of the project "保存" writes.
    const std::optional<ConversionResult>& result = app_.State().Result;
    const std::int16_t kind = result ? result->Kind : app_.State().ConvertedKind;
    if (kind == kBudgetKind) DialogFilter = std::string(kBudgetTargetFilter);
    if (kind == kBillKind) DialogFilter = std::string(kBillTargetFilter);
    DialogFileName.clear();
    ui::FileDialogOptions options;
    options.filter = DialogFilter;
    if (kind == kBudgetKind || kind == kBillKind) options.defaultExtension = std::string(ProjectExtensionOf(kind).substr(1));
    // "保存" asks before it replaces a file, so the dialog must not ask again.
    options.overwritePrompt = false;
    if (std::filesystem::is_directory(app_.ProgramFolder().ProjectFolder()))
        options.initialFolder = app_.ProgramFolder().ProjectFolder();
    const std::optional<std::filesystem::path> chosen = app_.Ui().SaveFileDialog(options);
    if (!chosen) return;
    DialogFileName = base::NativePath(*chosen);
    Text4.SetText(base::NativePath(*chosen));
}

void frmsjzhq::Command5_Click() { convertSource(); }

void frmsjzhq::convertSource() {
    Command7.SetEnabled(true);
    // What the conversion makes is saved as converted now, whatever option is clicked later.
    app_.State().Result = ConversionResult{Source(), app_.State().ConvertedKind};
    // Each conversion starts from nothing of the one before: its properties are the source's
    // alone, its prices and rates those the user chose for it.
    app_.State().Properties = ConvertedProperties{};
    KeepPricesAndRatesChosenForConversion(app_);
    // The rows of the conversion before go. XJTU makes its rows in the sheet's order and writes
    // them into the texts those rows held; WCOST makes its norms in another order than the
    // sheet's, and rows taken in the sheet's order would lie further apart in memory each time.
    RecycledRows recycled;
    if (Source() == SourceKind::Xjtu)
        recycled = RecycledRows(VSFlexGrid1.SetRowsTakingTexts(2));
    else
        VSFlexGrid1.SetRows(2);
    for (int col = 0; col < VSFlexGrid1.Cols(); ++col) VSFlexGrid1.SetTextMatrix(1, col, "");
    switch (Source()) {
        case SourceKind::Wcost:
            ConvertWcostProject(app_);
            break;
        case SourceKind::Xjtu:
            ConvertXjtuProject(app_, recycled);
            break;
        case SourceKind::OldVersion:
            app_.Ui().Inform(kProjectConverted);
            break;
    }
}

void frmsjzhq::Command7_Click() { WriteConvertedProject(app_); }

void frmsjzhq::Command6_Click() { UnloadForm(); }

}  // namespace qfconvert
