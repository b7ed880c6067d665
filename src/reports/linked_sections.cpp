// The linked-file frame of the tab 汇总表: its controls, "打开" with the kind test of the chosen file,
// the reader Ndkhzbwj that takes the linked file's rows into the LinkedSection, and "添加到汇总表"
// with its limits and its finishing steps.
//
//   linked file                         LinkedSection (VSFlexGrid2)
//   设置密码|<verifier>|...     ──>      password asked when the field is not blank
//   c0|c1|...|c25  (sheet rows) ──>      rows taken by the open project's bound, 14 columns
//   属性文件|...                         the rows end here
//   <name>|<编制范围>|...        ──>      row 0, column 12: the section name
#include "reports/linked_sections.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/password_prompt.h"
#include "core/project_format/section_markers.h"
#include "password/project_password.h"
#include "core/qfroad_app.h"
#include "reports/frmdywj.h"
#include "reports/report_grid_handover.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr const char* kReadFailed = "在读入其他文件数据时出错，请再试试。";
constexpr const char* kPasswordNotGiven = "未输入正确的密码，未读入关联文件。";
constexpr const char* kEstimateInBill = "打开的是工程量清单文件，不能与概预算的相关联。";
constexpr const char* kBillInEstimate = "打开的是估概预算文件，不能与工程量清单的相关联。";
constexpr const char* kAddFailed = "在将关联文件的数据添加到汇总表时出错，请再试试。";
constexpr const char* kTooMany011 = "添加的文件已超过3个，不能再添加。";
constexpr const char* kTooMany021 = "添加的文件已超过9个，不能再添加。";
constexpr const char* kAdded = "添加成功";

constexpr const char* kEstimateFilter = "公路造价估概预(*.ggy)|*.ggy|公路造价清单(*.gqf)|*.gqf|all files(*.*)|*.*";
constexpr const char* kBillFilter = "公路造价清单(*.gqf)|*.gqf|公路造价估概预(*.ggy)|*.ggy|all files(*.*)|*.*";

constexpr double kNormCodeFloor = 1000000;
constexpr double kRound = 0.50001;

constexpr const char* kUsageNote[] = {
    "使用方法：如项目由路线和独立大桥组成。",
    "    1、分别建立路线和独立大桥建立两个项目文件；",
    "    2、每个项目文件完成后保存前需点击计算按钮；",
    "    3、打开路线选定01-1（或02-1表）；",
    "    4、在汇总表页点击[打开]按钮，选定独立大桥文件；",
    "    5、然后点击添加按钮，即可将独立大桥的概预算添加到01-1表中；",
    "    6、当然可以将先打开独立大桥后添加路线；",
    "    7、每次打印表格时都需添加一次，本软件是不保存关联的文件的；",
    "    8、01-1或02-1表都需分别添加；",
};

struct LinkedHead {
    const char* text;
    ui::Twips width;
};
const LinkedHead kLinkedHeads[LinkedColumnCount] = {
    {"项", 600},        {"目", 500},         {"节", 500},        {"项目节或细目名称", 2000}, {"定额号", 900},
    {"单位", 900},      {"数量", 900},       {"费率号", 1000},   {"建筑安装费", 1200},      {"概预算金额", 1200},
    {"定额数量", 0},    {"定额数据", 0},     {"", 0},            {"", 0},
};

void Place(ui::Control& control, ui::Twips left, ui::Twips top, ui::Twips width, ui::Twips height) {
    control.Move(left, top, width, height);
}

bool EstimateKind(std::int16_t kind) { return kind == 1 || kind == 2 || kind == 5 || kind == 6; }

// The text after the last "." of a path, lower-cased ("项目1.2/桥.ggy" gives ggy).
std::string ExtensionOf(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : base::text::LCase(path.substr(dot + 1));
}

// The field k of the line last cut; a field of exactly "|" is taken as empty.
std::string Field(const core::SplitBuffers& split, int k) {
    const std::string& field = split.SplitField(k);
    return field == "|" ? std::string() : field;
}

// A number field written plain; a field of exactly "|" stays empty.
std::string NumberField(const core::SplitBuffers& split, int k, bool wholeYuan) {
    const std::string& field = split.SplitField(k);
    if (field == "|") return {};
    const double v = LenientNumber(field);
    return base::ShortNumber(wholeYuan ? std::floor(v + kRound) : v);
}

// Asks for the password of a protected linked file and checks it against the header's field. The
// typed text goes nowhere: PromptAnswer is emptied again and the open project's password is not
// touched.
bool LinkedPasswordPasses(core::QfroadApp& app, const std::string& field) {
    core::WorkBuffers& buffers = app.State().buffers;
    struct ForgetAnswer {
        core::WorkBuffers& buffers;
        ~ForgetAnswer() { buffers.PromptAnswer.clear(); }
    } forget{buffers};
    const std::optional<std::string> answer = core::AskProjectPassword(app);
    if (!answer || Trim(*answer).empty()) return false;
    bool matches = false;
    // A verifier that cannot be checked opens nothing.
    ui::trapSilently(app.Ui(), [&] { matches = core::PasswordMatches(*answer, field, app.Crypto()); });
    return matches;
}

// The LinkedSection with its head row and no body row.
void ResetSection(ui::Grid& section) {
    section.Clear();
    section.SetFixedRows(0);
    section.SetRows(1);
    section.SetCols(LinkedColumnCount);
    for (int col = 0; col < LinkedColumnCount; ++col) {
        section.SetColWidth(col, kLinkedHeads[col].width);
        section.SetColAlignment(col, col == LinkName ? ui::AlignLeftCenter : ui::AlignCenterCenter);
        section.SetTextMatrix(0, col, kLinkedHeads[col].text);
    }
}

}  // namespace

// ---- The frame ----

void frmdywj::BuildLinkedFileFrame() {
    Place(Frame14, 720, 720, 5175, 2655);
    Frame14.SetCaption("关联文件");
    Frame14.SetToolTipText("关联的文件必须经过计算后并保存的。");
    Place(Label24, 120, 480, 855, 255);
    Label24.SetCaption("文件路径");
    Place(Text1, 960, 480, 3495, 270);
    Text1.SetText("");
    Place(Command7, 4440, 480, 615, 300);
    Command7.SetCaption("打开");
    Place(Text2, 120, 840, 3375, 1215);
    Text2.SetMultiLine(true);
    Text2.SetScrollBars(ui::ScrollBarsKind::Vertical);
    Text2.SetLocked(true);
    Text2.SetBorder(ui::BorderKind::None);
    Text2.SetForeColor(0x00800000);
    Text2.SetBackColor(ui::colour::ButtonFace);
    std::string note;
    for (const char* line : kUsageNote) note += std::string(line) + "\r\n";
    Text2.SetText(note);
    Place(Label26, 3720, 1080, 1095, 255);
    Label26.SetCaption("");
    Place(Command8, 3600, 1680, 1455, 375);
    Command8.SetCaption("添加到汇总表");
    Command8.SetEnabled(false);
    Place(Label25, 120, 2200, 1095, 255);
    Label25.SetCaption("关联文件");
    Place(Combo12, 960, 2160, 4095, 300);
    Place(VSFlexGrid2, 720, 720, 5175, 1215);
    VSFlexGrid2.SetVisible(false);
}

// "打开": the open dialog of the open project's kind, the kind test of the chosen file, the read.
void frmdywj::Command7_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const core::ModPubVar& state = State();
        const std::int16_t kind = state.identity.ProjectKind;
        ui::FileDialogOptions options;
        options.filter = kind == 3 ? kBillFilter : kEstimateFilter;
        const std::string& projectPath = state.identity.ProjectFilePath;
        options.initialFolder = projectPath.empty() ? app_.ProgramFolder().ProjectFolder()
                                                    : base::PathFromUtf8(projectPath).parent_path();
        options.fileMustExist = true;
        const std::optional<std::filesystem::path> chosen = app_.Ui().OpenFileDialog(options);
        if (!chosen) return;
        const std::string path = base::NativePath(*chosen);
        const std::string extension = ExtensionOf(path);
        if (extension == "ggy") {
            if (kind == 3) {
                app_.Ui().MsgBox(kEstimateInBill, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleProblem);
                Text1.SetText("");
                return;
            }
            Text1.SetText(path);
        } else if (extension == "gqf") {
            if (EstimateKind(kind)) {
                app_.Ui().MsgBox(kBillInEstimate, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleProblem);
                Text1.SetText("");
                return;
            }
            Text1.SetText(path);
        } else {
            // A file of no project kind is not read, nor is the file chosen before read again.
            Text1.SetText("");
        }
        if (!Text1.Text().empty()) Command8.SetEnabled(true);
        Label26.SetCaption("");
        Ndkhzbwj();
    });
}

// Reads the file of Text1 into the LinkedSection. A read that does not complete leaves nothing to
// add: the section keeps its head row only, Text1 is emptied and "添加到汇总表" disabled.
void frmdywj::Ndkhzbwj() {
    ui::Grid& section = VSFlexGrid2;
    const auto dropPending = [&] {
        ResetSection(section);
        Text1.SetText("");
        Command8.SetEnabled(false);
    };
    bool passwordRefused = false;
    const bool read = ui::trap(app_.Ui(), kReadFailed, [&] {
        ResetSection(section);
        core::ModPubVar& state = State();
        core::SplitBuffers& split = state.split;
        const std::int16_t kind = state.identity.ProjectKind;
        const double bound = LinkedReservedBound(kind);
        const int amountField = kind == 3 ? 16 : 18;
        const std::string path = Text1.Text();
        if (path.empty()) throw base::Failure("no linked file chosen");
        base::TextReader file(base::PathFromUtf8(path));
        std::string line;
        bool headerMet = false;
        int rows = 1;
        const auto cut = [&] {
            split.SplitText[1] = line;
            core::SplitFileLine(split);
        };
        while (file.ReadLine(line)) {
            cut();
            if (!headerMet && split.SplitField(1) == project_format::kHeaderTag) {
                if (!Trim(split.SplitField(2)).empty() && !LinkedPasswordPasses(app_, split.SplitField(2))) {
                    passwordRefused = true;
                    return;
                }
                headerMet = true;
                if (!file.ReadLine(line)) break;
                cut();
            }
            if (split.SplitField(1) == project_format::kPropertiesMarker) {
                if (file.ReadLine(line)) {
                    cut();
                    section.SetTextMatrix(0, LinkMark, Field(split, 2));
                }
                break;
            }
            const double id = LenientNumber(split.SplitField(10));
            const bool norm = LenientNumber(split.SplitField(5)) >= kNormCodeFloor;
            const std::string& first = split.SplitField(1);
            const bool heading = !first.empty() && first != "|";
            const double amount = LenientNumber(split.SplitField(amountField));
            if (!((id <= bound || norm || heading) && (amount > 0 || norm))) continue;
            section.SetRows(rows + 1);
            for (int col = LinkLevel1No; col <= LinkUnit; ++col) section.SetTextMatrix(rows, col, Field(split, col + 1));
            section.SetTextMatrix(rows, LinkQuantity, NumberField(split, 7, false));
            section.SetTextMatrix(rows, LinkFeeClass, Field(split, 8));
            section.SetTextMatrix(rows, LinkConstructionCost, NumberField(split, 16, true));
            section.SetTextMatrix(rows, LinkEstimateAmount, NumberField(split, 18, true));
            section.SetTextMatrix(rows, LinkNormUnitSize, NumberField(split, 19, false));
            section.SetTextMatrix(rows, LinkNormData, Field(split, 24));
            section.SetTextMatrix(rows, LinkMark, LinkedRowMark(kind, id));
            section.SetTextMatrix(rows, LinkAdjustState, NumberField(split, 11, false));
            ++rows;
        }
        if (Trim(section.TextMatrix(0, LinkMark)).empty()) section.SetTextMatrix(0, LinkMark, SectionNameOfPath(path));
    });
    if (passwordRefused) {
        dropPending();
        app_.Ui().MsgBox(kPasswordNotGiven, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleProblem);
    } else if (!read) {
        dropPending();
    }
}

// "添加到汇总表": the next section column of 01-1 (three linked files at most) or 02-1 (nine).
void frmdywj::Command8_Click() {
    ui::trap(app_.Ui(), kAddFailed, [&] {
        const std::int16_t code = State().report.CurrentReportTable;
        // Only a section "打开" has just read is added, and only once.
        if ((code != 35 && code != 36) || !Command8.Enabled()) return;
        const int added = Combo12.ListCount();
        const int limit = code == 35 ? 3 : 9;
        if (added >= limit) {
            app_.Ui().MsgBox(code == 35 ? kTooMany011 : kTooMany021, ui::MsgIcon::Information, ui::MsgButtons::OK,
                             ui::kTitleProblem);
            return;
        }
        const int s = added + 5;
        GridTexts table(VSFlexGrid1);
        table.Set(1, s, Trim(VSFlexGrid2.TextMatrix(0, LinkMark)));
        if (code == 35) {
            AddSectionTo011(*this, table, s);
        } else {
            AddSectionTo021(*this, table, s);
        }
        // The whole section is in: the copy replaces the table.
        table.WriteTo(VSFlexGrid1);
        if (code == 35) {
            FinishSectionOf011(*this);
        } else {
            FinishSectionOf021(*this);
        }
        Combo12.AddItem(Text1.Text());
        Text1.SetText("");
        Label26.SetCaption(kAdded);
        Command8.SetEnabled(false);
        const int rows = VSFlexGrid1.Rows();
        FinishTable(*this, static_cast<int>(std::floor(static_cast<double>(rows - 3) / 29)) + 1);
    });
}

}  // namespace reports
