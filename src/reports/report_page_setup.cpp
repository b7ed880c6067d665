// The page set-up of the report window: the lists and their defaults, the papers' defaults, the
// bottom and right margins derived from the typed top and left ones, and the body size check.
//
//              A4     A3
//   size       "7"    "10"
//   top        900    1300     top + bottom     1400   1900   (top spinner's maximum)
//   bottom     500    600
//   left       790    1130     left + right     1640   2370   (left spinner's maximum)
//   right      850    1240
#include <string>

#include "base/number.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "reports/frmdywj.h"
#include "ui/trap.h"

namespace reports {

namespace {

constexpr const char* kFontNames[] = {"新宋体", "宋体", "仿宋_GB2312", "楷体_GB2312", "黑体", "隶书", "幼圆"};
constexpr const char* kGridLineStyles[] = {
    "无网格线", "有行底边框线", "有行头边框线", "有行边框线", "只有边框线", "只有列网格线",
    "无列边框线", "全部网格线", "边框及行网格线", "边框及列网格线", "有表头和列网格线"};
constexpr const char* kBodySizes[] = {"6", "7", "8", "9", "10", "11", "12", "14"};
constexpr const char* kDateLines[] = {
    "打印当前日期", "打印编制日期", "打印当前日期时间", "打印编制日期时间", "不打印日期时间"};

struct PaperDefaults {
    const char* size;
    const char* top;
    const char* bottom;
    const char* left;
    const char* right;
    int vertical;    // top + bottom, the top spinner's maximum
    int horizontal;  // left + right, the left spinner's maximum
};
constexpr PaperDefaults kA4{"7", "900", "500", "790", "850", 1400, 1640};
constexpr PaperDefaults kA3{"10", "1300", "600", "1130", "1240", 1900, 2370};

template <std::size_t N>
void Fill(ui::ComboBox& combo, const char* const (&entries)[N], const char* shown) {
    combo.Clear();
    for (const char* entry : entries) combo.AddItem(entry);
    combo.SetText(shown);
}

}  // namespace

void frmdywj::FillPageSetupLists() {
    Fill(Combo4, kFontNames, "黑体");
    if (Option14.Value()) {
        ApplyPaper(false);
    } else {
        Option14.SetValue(true);
    }
    Fill(Combo5, kGridLineStyles, "全部网格线");
    Fill(Combo6, kBodySizes, kA4.size);
    Fill(Combo7, kFontNames, "新宋体");
    Fill(Combo10, kDateLines, "打印当前日期");
}

void frmdywj::ApplySelectedPaper() {
    if (Option14.Value()) {
        ApplyPaper(false);
    } else if (Option15.Value()) {
        ApplyPaper(true);
    }
}

void frmdywj::ApplyPaper(bool a3) {
    const PaperDefaults& paper = a3 ? kA3 : kA4;
    Combo6.SetText(paper.size);
    Text3.SetText(paper.top);
    Text4.SetText(paper.bottom);
    Text5.SetText(paper.left);
    Text6.SetText(paper.right);
    UpDown1.SetMax(paper.vertical);
    UpDown2.SetMax(paper.horizontal);
}

void frmdywj::Option14_Click() {
    ui::trapSilently(app_.Ui(), [&] { ApplyPaper(false); });
}

void frmdywj::Option15_Click() {
    ui::trapSilently(app_.Ui(), [&] { ApplyPaper(true); });
}

void frmdywj::WriteBoxNumber(ui::TextBox& box, double value) { box.SetText(base::ShortNumber(value)); }

// The derived margin is what is left of the paper's allowance; a typed margin below 0 becomes 0.
// The spinner follows the typed number without writing it back, so that letters stay in the box.
void frmdywj::DeriveMargin(ui::TextBox& typed, ui::TextBox& derived, int a4Allowance, int a3Allowance) {
    const double value = base::LenientNumber(typed.Text());
    if (value < 0) {
        typed.SetText("0");
        return;
    }
    if (Option14.Value()) {
        WriteBoxNumber(derived, a4Allowance - value);
    } else if (Option15.Value()) {
        WriteBoxNumber(derived, a3Allowance - value);
    }
    if (base::LenientNumber(derived.Text()) < 0) derived.SetText("0");

    ui::UpDown& spinner = &typed == &Text3 ? UpDown1 : UpDown2;
    spinner.SetSyncBuddy(false);
    followingText_ = true;
    spinner.SetValue(value > spinner.Max() ? spinner.Max() : static_cast<int>(value));
    followingText_ = false;
    spinner.SetSyncBuddy(true);
}

void frmdywj::Text3_Change() {
    ui::trapSilently(app_.Ui(), [&] { DeriveMargin(Text3, Text4, kA4.vertical, kA3.vertical); });
}

void frmdywj::Text5_Change() {
    ui::trapSilently(app_.Ui(), [&] { DeriveMargin(Text5, Text6, kA4.horizontal, kA3.horizontal); });
}

void frmdywj::UpDown1_Change() {
    if (followingText_) return;
    ui::trapSilently(app_.Ui(), [&] {
        WriteBoxNumber(Text4, (Option15.Value() ? kA3.vertical : kA4.vertical) - base::LenientNumber(Text3.Text()));
    });
}

void frmdywj::UpDown2_Change() {
    if (followingText_) return;
    ui::trapSilently(app_.Ui(), [&] {
        WriteBoxNumber(Text6,
                       (Option15.Value() ? kA3.horizontal : kA4.horizontal) - base::LenientNumber(Text5.Text()));
    });
}

void frmdywj::Combo6_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const std::int16_t code = State().report.CurrentReportTable;
        if ((code == 3 || code == 8) && Option14.Value() && base::LenientNumber(Combo6.Text()) > 10) {
            app_.Ui().Problem("字体过大表格无法显示");
            Combo6.SetText("7");
        }
    });
}

}  // namespace reports
