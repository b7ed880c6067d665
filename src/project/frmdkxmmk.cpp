#include "project/frmdkxmmk.h"

#include <cmath>
#include <memory>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/password_prompt.h"
#include "core/project_file_format.h"
#include "password/project_password.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "ui/trap.h"

namespace project {

namespace {

namespace text = base::text;
using namespace core;
namespace pf = core::project_file;

constexpr int kModuleLinked = 8;
constexpr double kFirstNormCode = 1000000;

struct ModuleColumnLook {
    std::string_view head;
    ui::Twips width;
    int alignment;  // -1: the grid's default
};
constexpr ModuleColumnLook kModuleColumns[ModuleColumnCount] = {
    {"项号", 760, ui::AlignCenterCenter},   {"目号", 600, ui::AlignCenterCenter},
    {"节号", 560, ui::AlignCenterCenter},   {"项目节名称", 2100, ui::AlignLeftCenter},
    {"定额号", 750, ui::AlignCenterCenter}, {"单位", 800, ui::AlignCenterCenter},
    {"数量", 850, ui::AlignRightCenter},    {"费率号", 1100, ui::AlignLeftCenter},
    {"标示号", 0, ui::AlignCenterCenter},   {"调整情况", 0, ui::AlignLeftCenter},
    {"定额情况", 0, -1},                    {"定额数量", 0, -1},
    {"定额调整", 700, ui::AlignLeftCenter}, {"定额抽换", 0, -1},
    {"定额组合", 0, -1},                    {"定额数据", 0, -1},
    {"计算式", 760, -1},
};

// The file fields of the columns read as they stand (field k holds sheet column k - 1).
struct PlainField {
    int col;
    int field;
};
constexpr PlainField kPlainFields[] = {
    {MLevel1, 1},       {MLevel2, 2},       {MLevel3, 3},       {MNormNo, 5},      {MQuantity, 7},
    {MFeeClass, 8},     {MRowId, 10},       {MAdjustState, 11}, {MLibrary, 12},    {MAdjustNote, 20},
    {MSubstitution, 22}, {MCombination, 23}, {MNormData, 24},    {MFormula, 21},
};

// The number a text begins with, as written there ("1000" of "1000m3"), and the rest.
std::pair<std::string, std::string> SplitLeadingNumber(std::string_view field) {
    std::size_t end = 0;
    while (end < field.size() && field[end] == ' ') ++end;
    if (end < field.size() && (field[end] == '+' || field[end] == '-')) ++end;
    bool point = false;
    while (end < field.size() && ((field[end] >= '0' && field[end] <= '9') || (field[end] == '.' && !point))) {
        point = point || field[end] == '.';
        ++end;
    }
    return {std::string(field.substr(0, end)), text::Trim(field.substr(end))};
}

}  // namespace

frmdkxmmk::frmdkxmmk(QfroadApp& app) : ui::Form("frmdkxmmk"), app_(app) {
    SetCaption(std::string(kProjectModuleCaption));
    SetBorder(ui::BorderStyle::SizableToolWindow);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetKeyPreview(true);
    Move(0, 0, 5955, 4140);
    VSFlexGrid1.Move(0, 0, 5895, 3615);
    Check1.Move(0, 3795, 735, 255);
    Check1.SetCaption("数量");
    Check2.Move(840, 3795, 675, 255);
    Check2.SetCaption("费率");
    Check2.SetValue(ui::CheckBox::Checked);
    Check3.Move(1680, 3795, 1095, 255);
    Check3.SetCaption("定额调整");
    Check3.SetValue(ui::CheckBox::Checked);
    Command1.Move(3000, 3720, 975, 375);
    Command1.SetCaption("打开");
    Command2.Move(3960, 3720, 975, 375);
    Command2.SetCaption("引用");
    Command3.Move(4920, 3720, 975, 375);
    Command3.SetCaption("关闭");
    menuyjcd.SetVisible(false);  // a pop-up menu: the window has no menu bar

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Unload = [this](bool& cancel) { Form_Unload(cancel); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    menudkwj.Click = [this] { menudkwj_Click(); };
    menubbkxyy.Click = [this] { menubbkxyy_Click(); };
    menubkxyy.Click = [this] { menubkxyy_Click(); };
    menumhzdyy.Click = [this] { menumhzdyy_Click(); };
    menujqzdyy.Click = [this] { menujqzdyy_Click(); };
    menugbi.Click = [this] { menugbi_Click(); };
    VSFlexGrid1.DblClick = [this] { VSFlexGrid1_DblClick(); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    VSFlexGrid1.MouseUp = [this](int b, int s, double x, double y) { VSFlexGrid1_MouseUp(b, s, x, y); };
    VSFlexGrid1.AfterRowColChange = [this](int a, int b, int c, int d) { VSFlexGrid1_AfterRowColChange(a, b, c, d); };
}

void frmdkxmmk::ReleaseLink() {
    app_.State().handOver.ModuleLinkMode = 0;
    if (app_.Main().PickTargets.ModuleItems == &VSFlexGrid1) app_.Main().PickTargets.ModuleItems = nullptr;
}

void frmdkxmmk::Form_Load() {
    ui::trap(app_.Ui(), kModuleLoadFailed, [&] {
        const frmzhuct& w = app_.Main();
        const double left = std::floor((w.Width() - Width() + w.Left()) / 15.3);
        const double top = std::floor((w.VSFlexGrid1.Top() + w.Top()) / 8.0);
        const double height = std::floor(w.VSFlexGrid1.Height() / 15.0);
        Move(ui::TwipsFromPixels(static_cast<int>(left)), ui::TwipsFromPixels(static_cast<int>(top)),
             ui::TwipsFromPixels(420), ui::TwipsFromPixels(static_cast<int>(height)));
        StartOffset = 0;
        ui::Grid& grid = VSFlexGrid1;
        grid.SetCols(ModuleColumnCount);
        grid.SetRows(12);
        grid.SetFixedRows(1);
        grid.SetFixedCols(0);
        for (int c = 0; c < ModuleColumnCount; ++c) {
            const ModuleColumnLook& look = kModuleColumns[c];
            grid.SetTextMatrix(0, c, std::string(look.head));
            grid.SetColWidth(c, look.width);
            if (look.alignment >= 0) grid.SetColAlignment(c, static_cast<ui::Alignment>(look.alignment));
            grid.SetFixedAlignment(c, ui::AlignCenterCenter);
        }
        grid.SetRowHeightMin(260);
        grid.SetEditable(ui::GridEditable::KeyboardMouse);
        app_.State().handOver.ModuleLinkMode = kModuleLinked;
        app_.Main().PickTargets.ModuleItems = &VSFlexGrid1;
    });
}

void frmdkxmmk::Form_Resize() {
    ui::trapSilently(app_.Ui(), [&] {
        const ui::Twips W = ScaleWidth();
        const ui::Twips H = ScaleHeight();
        if (W - 180 > 0) VSFlexGrid1.SetWidth(W - 180);
        if (H - 870 > 0) VSFlexGrid1.SetHeight(H - 870);
        if (W - 1155 > 0) {
            Command3.SetLeft(W - 1155);
            Command2.SetLeft(W - 2115);
            Command1.SetLeft(W - 3075);
        }
        for (ui::CommandButton* button : {&Command1, &Command2, &Command3}) button->SetTop(H - 800);
        for (ui::CheckBox* box : {&Check1, &Check2, &Check3}) box->SetTop(Command1.Top() + 60);
    });
}

void frmdkxmmk::Form_KeyPress(int& keyAscii) {
    if (keyAscii == ui::key::Escape) Command3_Click();
}

void frmdkxmmk::Form_Unload(bool& cancel) {
    (void)cancel;
    ReleaseLink();
}

void frmdkxmmk::Command3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ReleaseLink();
        UnloadForm();
    });
}
void frmdkxmmk::menugbi_Click() { Command3_Click(); }

void frmdkxmmk::Command1_Click() { OpenModuleFile(); }
void frmdkxmmk::menudkwj_Click() { OpenModuleFile(); }

void frmdkxmmk::OpenModuleFile() {
    ui::Grid& grid = VSFlexGrid1;
    ModPubVar& state = app_.State();
    SplitBuffers& split = state.split;
    std::filesystem::path file;
    // Until the file has passed its checks a failure ends the command without a word.
    const bool passed = ui::trapSilently(app_.Ui(), [&] {
        grid.SetRows(1);
        grid.SetRows(10);
        ui::FileDialogOptions options;
        const std::string& current = state.identity.ProjectFilePath;
        options.initialFolder = current.empty() ? app_.ProgramFolder().ProjectFolder()
                                                : base::PathFromUtf8(current).parent_path();
        options.filter = state.identity.ProjectKind == BillOfQuantities
                             ? "青枫造价文件(*.gqf)|*.gqf|all files(*.*)|*.*"
                             : "青枫造价文件(*.ggy)|*.ggy|all files(*.*)|*.*";
        const std::optional<std::filesystem::path> chosen = app_.Ui().OpenFileDialog(options);
        if (!chosen) throw base::Failure("the open dialog was cancelled");
        file = *chosen;

        std::string first;
        {
            base::TextReader reader(file);
            if (!reader.ReadLine(first)) first.clear();
        }
        pf::SplitProjectLine(split, first);
        const pf::LineFields fields(split);
        if (fields.Raw(1) != pf::kHeaderTag || fields.Trimmed(3) != pf::kCurrentFormatMark) {
            app_.Ui().Problem(kModuleOldVersion);
            throw base::Failure("not a project module of this version");
        }
        const std::string password = fields.Trimmed(2);
        if (!password.empty()) {
            const std::optional<std::string> answer = AskProjectPassword(app_);
            const bool matches = answer && PasswordMatches(*answer, password, app_.Crypto());
            // The other file's password stays nowhere; the open project's own is not touched.
            state.buffers.PromptAnswer.clear();
            if (!matches) {
                app_.Ui().MsgBox(kModuleWrongPassword, ui::MsgIcon::Exclamation, ui::MsgButtons::OK, "密码错误");
                throw base::Failure("wrong password of the project module");
            }
        }
    });
    if (!passed) return;
    ui::trap(app_.Ui(), kModuleReadFailed, [&] {
        ReadModuleRows(file);
        MarkRows();
    });
}

void frmdkxmmk::ReadModuleRows(const std::filesystem::path& file) {
    ui::Grid& grid = VSFlexGrid1;
    ModPubVar& state = app_.State();
    SplitBuffers& split = state.split;
    base::TextReader reader(file);
    bool headerSeen = false;
    int row = 0;
    std::string line;
    while (reader.ReadLine(line)) {
        pf::SplitProjectLine(split, line);
        const pf::LineFields fields(split);
        if (!headerSeen && fields.Raw(1) == pf::kHeaderTag) {
            headerSeen = true;
            continue;
        }
        if (fields.Raw(1) == project_format::kPropertiesMarker) break;
        ++row;
        if (row >= grid.Rows()) grid.SetRows(row + 1);
        const auto field = [&](int n) -> std::string {
            const std::string& raw = fields.Raw(n);
            return pf::LineFields::IsBar(raw) ? std::string() : raw;
        };
        for (const PlainField& p : kPlainFields) grid.SetText(row, p.col, field(p.field));
        const bool norm = base::LenientNumber(field(5)) >= kFirstNormCode;
        grid.SetText(row, MName, norm ? state.identity.NormNameIndent + field(4) : field(4));
        const std::string unit = field(6);
        if (base::LenientNumber(unit) == 0) {
            grid.SetText(row, MUnit, unit);
            grid.SetText(row, MUnitSize, "");
        } else {
            auto [number, rest] = SplitLeadingNumber(unit);
            grid.SetText(row, MUnitSize, base::ShortNumber(base::LenientNumber(number)));
            grid.SetText(row, MUnit, rest);
        }
        const double unitSize = base::LenientNumber(field(19));
        if (unitSize != 0) grid.SetText(row, MUnitSize, base::ShortNumber(unitSize));
        // A spare row always follows the last row written.
        grid.SetRows(row + 2);
    }
    grid.SetRows(grid.Rows() - 1);
}

void frmdkxmmk::MarkRows() {
    ui::Grid& grid = VSFlexGrid1;
    const DisplayOptions& d = app_.State().display;
    for (int r = 1; r < grid.Rows(); ++r) {
        const bool norm = base::LenientNumber(grid.Text(r, MNormNo)) >= kFirstNormCode;
        std::int32_t colour = -1;
        if (!text::Trim(grid.Text(r, MLevel1)).empty()) colour = d.Level1Color;
        if (!text::Trim(grid.Text(r, MLevel2)).empty()) colour = d.Level2Color;
        if (!text::Trim(grid.Text(r, MLevel3)).empty()) colour = d.Level3Color;
        if (norm) colour = d.Level4Color;
        if (colour >= 0)
            grid.SetCellForeColor(ui::CellRange(r, 0, r, grid.Cols() - 1), static_cast<ui::Colour>(colour));
        if (norm) grid.SetCellChecked(ui::CellRange(r, MName), ui::CellCheck::Checked);
        grid.SetCellChecked(ui::CellRange(r, MFormula), ui::CellCheck::Unchecked);
        grid.SetCellAlignment(ui::CellRange(r, MName), ui::AlignLeftCenter);
    }
}

void frmdkxmmk::Command2_Click() {
    StartOffset = 0;
    SubHyy();
}
void frmdkxmmk::VSFlexGrid1_DblClick() { Command2_Click(); }
void frmdkxmmk::menubkxyy_Click() { Command2_Click(); }

void frmdkxmmk::menubbkxyy_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const int r = VSFlexGrid1.Row();
        StartOffset = base::LenientNumber(VSFlexGrid1.Text(r, MNormNo)) >= kFirstNormCode ? 0 : 1;
    });
    SubHyy();
}

void frmdkxmmk::VSFlexGrid1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& grid = VSFlexGrid1;
        if (grid.MouseRow() != 0 || grid.MouseCol() != MFormula) return;
        for (int r = 1; r < grid.Rows(); ++r) {
            const bool ticked = grid.CellChecked(r, MFormula) == ui::CellCheck::Checked;
            grid.SetCellChecked(ui::CellRange(r, MFormula), ticked ? ui::CellCheck::Unchecked : ui::CellCheck::Checked);
        }
    });
}

void frmdkxmmk::VSFlexGrid1_MouseUp(int button, int shift, double x, double y) {
    (void)shift, (void)x, (void)y;
    if (button != ui::RightButton) return;
    ui::trap(app_.Ui(), kModulePopupFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::Grid& grid = VSFlexGrid1;
        if (grid.MouseRow() >= grid.FixedRows() && grid.MouseCol() >= 0) grid.Select(grid.MouseRow(), grid.MouseCol());
        app_.Ui().PopupMenu(menuyjcd);
    });
}

void frmdkxmmk::VSFlexGrid1_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol) {
    (void)oldRow, (void)oldCol, (void)newCol;
    ui::trapSilently(app_.Ui(), [&] {
        const ui::Grid& grid = VSFlexGrid1;
        if (newRow < 1 || newRow >= grid.Rows()) return;
        const std::string caption(kProjectModuleCaption);
        const std::string c0 = text::Trim(grid.Text(newRow, MLevel1));
        const std::string c1 = text::Trim(grid.Text(newRow, MLevel2));
        const std::string c2 = text::Trim(grid.Text(newRow, MLevel3));
        if (!c0.empty()) SetCaption(caption + "  " + c0 + "  将引用");
        else if (!c1.empty()) SetCaption(caption + "  " + c1 + " 节  将引用");
        else if (!c2.empty()) SetCaption(caption + "  " + c2 + " 小节  将引用");
        else if (base::LenientNumber(grid.Text(newRow, MNormNo)) > kFirstNormCode)
            SetCaption(caption + "  " + text::Trim(grid.Text(newRow, MNormNo)) + " 细目  将引用");
    });
}

void BindProjectModules(QfroadApp& app) {
    auto window = std::make_shared<std::unique_ptr<frmdkxmmk>>();
    app.Commands().Bind(Command::frmdkxmmk, [&app, window] {
        ui::trapSilently(app.Ui(), [&] {
            if (!*window || !(*window)->Loaded()) *window = std::make_unique<frmdkxmmk>(app);
            app.Ui().Show(**window, true, nullptr);
        });
    });
}

}  // namespace project
