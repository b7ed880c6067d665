/*
 * Edits the display options in a modal dialog and carries them to the main sheet. Form_Load fills
 * the controls from the application state, the sheet and the settings file. Colours, alignments,
 * the usage level and a picked picture path are written to the state as soon as they are chosen,
 * while the other values wait in the controls until Command1_Click runs ApplyToSheet. Cancelling
 * only closes the window, so what was written at once remains in the state. Schemes are
 * comma-separated lines of the settings file, written by Command13_Click and read back by
 * ApplySchemeLine, and the two must agree on the field order.
 */
#include "project/frmcolor.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/display_settings.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/settings_file.h"
#include "core/sheet_columns.h"
#include "ui/dialog_keys.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace project {

// The position of a text is the numeric value of the grid line style: Form_Load selects by that
// value and ApplyToSheet casts the found index back. The order must therefore follow
// ui::GridLineStyle, and Command3_Click relies on entry 1 being 平面.
const std::string_view kFixedCellStyles[14] = {
    "固定单元格形式 无",     "固定单元格形式 平面",     "固定单元格形式 凹陷",     "固定单元格形式 凸起",
    "固定单元格形式 竖向平面", "固定单元格形式 竖向凹陷", "固定单元格形式 竖向凸起", "固定单元格形式 竖向间隔",
    "固定单元格形式 横向平面", "固定单元格形式 横向凹陷", "固定单元格形式 横向凸起", "固定单元格形式 横向间隔",
    "固定单元格形式 浏览器",   "固定单元格形式 Excel形式"};

namespace {

namespace text = base::text;
using namespace core;

// Paired by index with kAlignValues, so 居中 at index 1 is stored as 4. ShowAlignment and
// AlignCombo_Click translate in the two directions.
constexpr std::string_view kAlignNames[3] = {"左对齐", "居中", "右对齐"};
constexpr std::int16_t kAlignValues[3] = {1, 4, 7};
// The number at the start of an entry is what is stored in LockedRows, so it must stay first in
// the text. Both lists use the same numbers, and only the wording depends on the kind of project.
constexpr std::string_view kBillLockEntries[7] = {"0  默认",   "1  章号",   "2  节号",       "3  小节号",
                                                  "4  章节号", "5  定额行", "6  章节和定额"};
constexpr std::string_view kOtherLockEntries[7] = {"0  默认",   "1  项号",   "2  目号",       "3  节号",
                                                   "4  项目节", "5  定额行", "6  项目和定额"};
// Once this many fields exist, further commas are kept as text in the last one.
constexpr int kMaxSchemeFields = 199;
// The sample fonts that 默认值 puts into the window.
constexpr std::string_view kDefaultSampleFont = "新宋体";

// A scheme line cut at "," and "，" into at most 199 fields; field 1 is [0].
std::vector<std::string> SchemeFields(std::string_view line) {
    // The wide comma takes several bytes, so it is compared as a substring and skipped by its full
    // size.
    static constexpr std::string_view kWideComma = "，";
    // Starting with one empty field means that even an empty line yields a field, so callers may
    // read [0] without a check.
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size();) {
        const bool comma = line[i] == ',';
        const bool wide = line.substr(i, kWideComma.size()) == kWideComma;
        // Both commas separate alike and empty fields are kept: "A,1，2" gives A, 1 and 2, and ",,"
        // gives three empty fields.
        if ((comma || wide) && static_cast<int>(fields.size()) < kMaxSchemeFields) {
            fields.emplace_back();
            i += comma ? 1 : kWideComma.size();
            continue;
        }
        fields.back() += line[i];
        ++i;
    }
    return fields;
}

// A field as the scheme reader takes a number: blanks around it allowed, nothing else.
std::optional<double> StrictNumber(std::string_view field) {
    // A blank field gives no value instead of 0.
    const std::string t = text::Trim(field);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // strtod stops at the first character it cannot use, so the whole text must have been
    // consumed: " 345 " gives 345 and "1e3" gives 1000, but "12abc" is refused.
    if (end != t.c_str() + t.size()) return std::nullopt;
    return v;
}

// Takes true and false in any letter case, or a number where anything but 0 is true: "TRUE" and
// "-1" are true, "0" is false, "yes" gives no value.
std::optional<bool> StrictBool(std::string_view field) {
    const std::string t = text::LCase(text::Trim(field));
    if (t == "true") return true;
    if (t == "false") return false;
    if (const std::optional<double> v = StrictNumber(t)) return *v != 0;
    return std::nullopt;
}

ui::Font SampleFont(std::string name, double size, bool bold, bool italic) {
    ui::Font font;
    font.name = std::move(name);
    font.size = size;
    font.bold = bold;
    font.italic = italic;
    return font;
}

// Offers 0 up to and including last, so last = 4 makes five entries, 0位 to 4位. Form_Load finds
// entries by this exact text, and the suffix must be the same there.
void FillNumberList(ui::ComboBox& combo, int last) {
    combo.Clear();
    for (int d = 0; d <= last; ++d) combo.AddItem(std::to_string(d) + "位");
}

// Reads the number that opens a list entry and relies on LenientNumber ignoring the words behind
// it: "5  定额行" gives 5 and "2位" gives 2.
int LeadingNumber(std::string_view text) { return base::ToInt16(base::LenientNumber(text)); }

}  // namespace

// Only lays out and wires the controls; their values come with Form_Load. The positions are in
// twips, relative to the frame or tab page that holds the control.
frmcolor::frmcolor(QfroadApp& app) : ui::Form("frmcolor"), app_(app) {
    SetCaption(std::string(kDisplayOptionsCaption));
    MakeDialog();
    Move(0, 0, 4875, 5115);

    SSTab1.Move(60, 60, 4635, 4335);
    SSTab1.SetTabs(5);
    SSTab1.SetTabsPerRow(5);
    const char* tabs[5] = {"字体行高", "颜色", "对齐", "图片", "数值"};
    for (int t = 0; t < 5; ++t) SSTab1.SetTabCaption(t, tabs[t]);

    Frame1.Move(120, 420, 2355, 2175);
    Frame1.SetCaption("字体行高");
    // The sample box is more than a preview: its font is where the choice is kept until
    // ApplyToSheet or Command13_Click reads it. It is locked because its text has no meaning.
    auto fontRow = [](ui::Label& label, const char* caption, ui::TextBox& sample, const char* sampleText,
                      ui::CommandButton& button, int top) {
        label.Move(120, top + 60, 780, 255);
        label.SetCaption(caption);
        sample.Move(900, top, 975, 330);
        sample.SetLocked(true);
        sample.SetText(sampleText);
        button.Move(1920, top, 330, 330);
        button.SetToolTipText("设置");
        button.SetPicture(":font");
    };
    fontRow(Label1, "表头字体", Text1, "表头字体", Command2, 300);
    fontRow(Label2, "表格字体", Text2, "表格字体", Command8, 780);
    auto heightRow = [](ui::Label& label, const char* caption, ui::TextBox& box, ui::UpDown& spinner, int top) {
        label.Move(120, top + 60, 780, 255);
        label.SetCaption(caption);
        box.Move(900, top, 975, 330);
        spinner.Move(1875, top, 255, 330);
        spinner.SetMin(0);
        // The largest value of a signed 16-bit integer, the type to which ApplyToSheet converts
        // the heights.
        spinner.SetMax(32767);
        spinner.SetIncrement(15);
    };
    heightRow(Label3, "表头行高", Text3, UpDown1, 1260);
    heightRow(Label4, "表格行高", Text4, UpDown2, 1740);
    Frame2.Move(2580, 420, 1935, 1095);
    Frame2.SetCaption("软件使用情况");
    Option1.Move(120, 300, 1755, 255);
    Option1.SetCaption("本软件使用熟练者");
    Option2.Move(120, 660, 1755, 255);
    Option2.SetCaption("本软件使用一般者");
    Option2.SetValue(true);
    Frame3.Move(2580, 1560, 1935, 1035);
    Frame3.SetCaption("方案");
    Combo1.Move(120, 270, 1695, 300);
    // A drop-down list accepts no typing, so a new scheme name is entered in Text5 beside the save
    // button.
    Combo1.SetStyle(ui::ComboStyle::DropdownList);
    Text5.Move(120, 630, 1095, 300);
    Command13.Move(1260, 630, 555, 300);
    Command13.SetCaption("保存");

    Frame4.Move(120, 420, 4395, 1935);
    Frame4.SetCaption("项目节颜色");
    Frame5.Move(120, 2400, 4395, 1515);
    Frame5.SetCaption("表格颜色");
    // Binds the controls of one row by reference, so that the loop below places the real controls
    // and not copies.
    struct ColourRow {
        ui::Label& label;
        const char* caption;
        ui::PictureBox& box;
        ui::CommandButton& button;
        int top;
    };
    // The first four rows belong to the level colours and the last three to the grid colours. The
    // tops start again at 300 for the second group, which has its own frame. The order is that of
    // the colour slots 1 to 7.
    for (const ColourRow& r : {ColourRow{Label5, "项或章字颜色", Picture1, Command4, 300},
                               ColourRow{Label6, "目或节字颜色", Picture2, Command5, 690},
                               ColourRow{Label7, "节或小节字颜色", Picture3, Command6, 1080},
                               ColourRow{Label8, "细目字体颜色", Picture4, Command7, 1470},
                               ColourRow{Label9, "表格背景色", Picture5, Command10, 300},
                               ColourRow{Label10, "表格底色", Picture6, Command11, 690},
                               ColourRow{Label11, "表格网线颜色", Picture7, Command12, 1080}}) {
        r.label.Move(240, r.top + 45, 1455, 255);
        r.label.SetCaption(r.caption);
        r.box.Move(1800, r.top, 1695, 330);
        r.box.SetBorder(ui::BorderKind::FixedSingle);
        r.button.Move(3600, r.top, 375, 330);
        r.button.SetPicture(":colour");
    }

    Frame6.Move(120, 420, 4395, 2055);
    Frame6.SetCaption("对齐");
    struct AlignRow {
        ui::Label& label;
        const char* caption;
        ui::ComboBox& combo;
        int top;
    };
    // Listed from level 1 to level 4, the same order as in AlignCombo.
    for (const AlignRow& r : {AlignRow{Label12, "项或章号", Combo2, 360}, AlignRow{Label13, "目或节号", Combo3, 780},
                              AlignRow{Label14, "节或小节号", Combo4, 1200}, AlignRow{Label15, "细目名称", Combo5, 1620}}) {
        r.label.Move(240, r.top + 45, 1215, 255);
        r.label.SetCaption(r.caption);
        r.combo.Move(1560, r.top, 1815, 300);
        r.combo.SetStyle(ui::ComboStyle::DropdownList);
    }

    Label16.Move(120, 480, 1335, 255);
    Label16.SetCaption("表格图片路径");
    Text6.Move(120, 780, 3915, 300);
    Command14.Move(4080, 780, 375, 300);
    Command14.SetPicture(":open-folder");
    Picture8.Move(120, 1200, 4335, 2955);
    Picture8.SetBorder(ui::BorderKind::FixedSingle);

    Frame7.Move(120, 420, 4395, 1155);
    Frame7.SetCaption("小数位数");
    struct NumberRow {
        ui::Label& label;
        const char* caption;
        ui::ComboBox& combo;
        int left, top;
    };
    // The control numbers do not follow the screen order: Combo9 holds InstallDecimals, Combo7
    // PriceDecimals and Combo8 TotalDecimals.
    for (const NumberRow& r : {NumberRow{Label17, "建安费位数", Combo9, 120, 300},
                               NumberRow{Label18, "单价保留位数", Combo7, 2220, 300},
                               NumberRow{Label19, "概预算位数", Combo8, 120, 720}}) {
        r.label.Move(r.left, r.top + 45, 1095, 255);
        r.label.SetCaption(r.caption);
        r.combo.Move(r.left + 1140, r.top, 855, 300);
        r.combo.SetStyle(ui::ComboStyle::DropdownList);
    }
    Frame8.Move(120, 1620, 4395, 2595);
    Frame8.SetCaption("其他设置");
    Label20.Move(120, 345, 1095, 255);
    Label20.SetCaption("锁定表格行");
    Combo10.Move(1260, 300, 1815, 300);
    Combo10.SetStyle(ui::ComboStyle::DropdownList);
    Label21.Move(120, 765, 1095, 255);
    Label21.SetCaption("固定行列属性");
    Combo6.Move(1260, 720, 2895, 300);
    Combo6.SetStyle(ui::ComboStyle::DropdownList);
    Check1.Move(120, 1140, 2415, 255);
    Check1.SetCaption("项目节名称自动换行");
    // One line of seven characters needs 1260 in the Chinese font: 45 wider, and as much further left.
    Label22.Move(2535, 1185, 1260, 255);
    Label22.SetCaption("主表格固定列数");
    Text7.Move(3840, 1140, 435, 300);
    Check2.Move(120, 1560, 2055, 255);
    Check2.SetCaption("定额按单价算合价");
    Check2.SetToolTipText("根据单价重新计算合价");
    Check3.Move(2220, 1560, 2055, 255);
    Check3.SetCaption("暂不刷新计算式");
    Check3.SetToolTipText("不刷新计算式,加快输入速度");
    Check5.Move(120, 1980, 2055, 255);
    Check5.SetCaption("定额*-*-*形式");
    Check5.SetToolTipText("打印时定额号形式为*-*-*");
    Check6.Move(2220, 1980, 2055, 255);
    Check6.SetCaption("不显示定额查找");
    Check6.SetToolTipText("显示定额查找框");

    Command3.Move(120, 4560, 975, 375);
    Command3.SetCaption("默认值");
    Command1.Move(2640, 4560, 975, 375);
    Command1.SetCaption("确定");
    Command9.Move(3720, 4560, 975, 375);
    Command9.SetCaption("取消");

    // Handlers are attached after the layout, so selecting Option2 above did not apply a usage
    // level.
    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Combo1.Click = [this] { Combo1_Click(); };
    // The argument is the level, 1 to 4, that AlignCombo expects.
    Combo2.Click = [this] { AlignCombo_Click(1); };
    Combo3.Click = [this] { AlignCombo_Click(2); };
    Combo4.Click = [this] { AlignCombo_Click(3); };
    Combo5.Click = [this] { AlignCombo_Click(4); };
    // The argument is the colour slot, 1 to 7. The button numbers jump from 7 to 10 because
    // Command8 picks a font and Command9 cancels.
    Command4.Click = [this] { ColourButton_Click(1); };
    Command5.Click = [this] { ColourButton_Click(2); };
    Command6.Click = [this] { ColourButton_Click(3); };
    Command7.Click = [this] { ColourButton_Click(4); };
    Command10.Click = [this] { ColourButton_Click(5); };
    Command11.Click = [this] { ColourButton_Click(6); };
    Command12.Click = [this] { ColourButton_Click(7); };
    Command2.Click = [this] { Command2_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command14.Click = [this] { Command14_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Text7.Change = [this] { Text7_Change(); };
    Command13.Click = [this] { Command13_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command9.Click = [this] { Command9_Click(); };
}

// Slots count from 1, and slot must be 1 to 7, as it is not checked. SetColourSlot uses the same
// numbering for the state.
ui::PictureBox& frmcolor::ColourBox(int slot) {
    ui::PictureBox* boxes[] = {&Picture1, &Picture2, &Picture3, &Picture4, &Picture5, &Picture6, &Picture7};
    return *boxes[slot - 1];
}

// Levels count from 1, and level must be 1 to 4, as it is not checked.
ui::ComboBox& frmcolor::AlignCombo(int level) {
    ui::ComboBox* combos[] = {&Combo2, &Combo3, &Combo4, &Combo5};
    return *combos[level - 1];
}

// Slots 1 to 4 are the level colours, 5 to 7 the background, base and line colours of the grid.
void frmcolor::SetColourSlot(int slot, std::int32_t colour) {
    // State and box are changed together. Command13_Click saves a scheme from the boxes, while
    // ApplyToSheet reads the grid colours from the state, so changing just one would make them
    // disagree.
    DisplayOptions& d = app_.State().display;
    std::int32_t* globals[] = {&d.Level1Color,   &d.Level2Color,   &d.Level3Color,  &d.Level4Color,
                               &d.GridBackColor, &d.GridBaseColor, &d.GridLineColor};
    *globals[slot - 1] = colour;
    ColourBox(slot).SetBackColor(static_cast<ui::Colour>(colour));
}

// Selects the entry for a stored alignment: 7 selects index 2, 右对齐. A value outside 1, 4 and 7
// selects nothing.
void frmcolor::ShowAlignment(int level, std::int16_t align) {
    int index = -1;
    for (int k = 0; k < 3; ++k)
        if (kAlignValues[k] == align) index = k;
    // AlignCombo_Click ignores an index of -1, so showing an unlisted value does not overwrite it
    // in the state.
    AlignCombo(level).SetListIndex(index);
}

void frmcolor::Form_Load() {
    // Makes Option1_Click and Option2_Click return at once, because the code below selects an
    // option without wanting its usage level applied.
    loading_ = true;
    ui::trapSilently(app_.Ui(), [&] {
        ModPubVar& state = app_.State();
        const DisplayOptions& d = state.display;
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        // 1
        const std::int32_t colours[] = {d.Level1Color,   d.Level2Color,   d.Level3Color,  d.Level4Color,
                                        d.GridBackColor, d.GridBaseColor, d.GridLineColor};
        // The boxes are set directly and not through SetColourSlot, since the state already holds
        // these colours.
        for (int slot = 1; slot <= 7; ++slot) ColourBox(slot).SetBackColor(static_cast<ui::Colour>(colours[slot - 1]));
        // 2
        Text3.SetText(base::ShortNumber(sheet.RowHeight(0)));
        // The heading height above is read from the sheet itself, but the body height comes from
        // the project data, where ApplyToSheet stores it.
        Text4.SetText(base::ShortNumber(state.identity.DataRowHeight));
        Text5.SetText("");
        // 3
        Combo1.Clear();
        const std::int16_t aligns[] = {d.Level1Align, d.Level2Align, d.Level3Align, d.Level4Align};
        for (int level = 1; level <= 4; ++level) {
            ui::ComboBox& combo = AlignCombo(level);
            combo.Clear();
            for (std::string_view name : kAlignNames) combo.AddItem(std::string(name));
            ShowAlignment(level, aligns[level - 1]);
        }
        // 4
        Text6.SetText(d.SheetPicturePath);
        Check1.SetValue(d.WrapItemNames == 1 ? 1 : 0);
        // 5
        const std::filesystem::path file = SettingsFilePath(app_.ProgramFolder());
        // Scheme lines stand before the favourites marker, and the first field of each is its
        // name. A missing file brings a warning and an empty list; the remaining options still
        // load.
        if (std::filesystem::exists(file)) {
            base::TextReader reader(file);
            std::string line;
            while (reader.ReadLine(line) && !IsFavouritesMarker(line)) Combo1.AddItem(SchemeFields(line)[0]);
        } else {
            app_.Ui().Warn("文件：" + base::NativePath(file) + "  不存在，请重新安装本软件。", ui::kTitleProblem);
        }
        // 6
        Text7.SetText(sheet.FixedCols() != 0 ? std::to_string(sheet.FixedCols()) : std::string());
        // 7
        Combo6.Clear();
        for (std::string_view style : kFixedCellStyles) Combo6.AddItem(std::string(style));
        const int style = static_cast<int>(sheet.GridLinesFixed());
        // A line style without an entry leaves nothing selected, so ApplyToSheet then finds no
        // match for it.
        Combo6.SetListIndex(style >= 0 && style < Combo6.ListCount() ? style : -1);
        // 8
        FillNumberList(Combo7, 6);
        FillNumberList(Combo8, 4);
        FillNumberList(Combo9, 4);
        // The entry is looked up by its text, so 2 decimals look for "2位". A stored value beyond
        // the list has no entry to select.
        Combo7.SetListIndex(Combo7.FindItem(std::to_string(state.options.PriceDecimals) + "位"));
        Combo8.SetListIndex(Combo8.FindItem(std::to_string(state.options.TotalDecimals) + "位"));
        Combo9.SetListIndex(Combo9.FindItem(std::to_string(state.options.InstallDecimals) + "位"));
        // 9
        Combo10.Clear();
        const bool bill = state.identity.ProjectKind == BillOfQuantities;
        for (std::string_view entry : bill ? kBillLockEntries : kOtherLockEntries) Combo10.AddItem(std::string(entry));
        // Compares the leading numbers and not the texts, so a stored 4 finds 章节号 in a bill of
        // quantities and 项目节 in other projects.
        for (int k = 0; k < Combo10.ListCount(); ++k) {
            if (LeadingNumber(Combo10.List(k)) == state.options.LockedRows) {
                Combo10.SetListIndex(k);
                break;
            }
        }
        // 10
        Check2.SetValue(state.options.NormAmountByUnitPrice == 1 ? 1 : 0);
        // The options are stored as numbers, and anything but 1 shows as unticked.
        Check3.SetValue(d.PauseFormulaRefresh == 1 ? 1 : 0);
        Check5.SetValue(d.NormNumberStyle == 1 ? 1 : 0);
        Check6.SetValue(d.HideNormLookup == 1 ? 1 : 0);
        // 11: the samples keep the window's font and 一般者 is selected without touching the menu.
        SSTab1.SetTab(0);
        Text1.SetFont(GetFont());
        Text2.SetFont(GetFont());
        Option2.SetValue(true);
        // The font dialog opens with this font until the user has picked another.
        lastFont_ = GetFont();
    });
    // Stands outside the trapped block, so the option handlers work again even if loading broke
    // off.
    loading_ = false;
}

void frmcolor::Form_KeyPress(int& keyAscii) {
    ui::OkCancelKeys(keyAscii, [this] { Command1_Click(); }, [this] { Command9_Click(); });
}

// Applies one scheme line: field 1 is the name, 2 to 8 the colours, 9 and 10 the row heights, 11
// to 14 the heading font, 15 to 18 the body font, 19 and 20 the usage flags, 21 to 24 the
// alignments. Fields take effect as they are read, so a bad one throws and leaves the earlier ones
// applied. If field 12 is not a number, the colours, the heights and the heading font name have
// already changed.
void frmcolor::ApplySchemeLine(std::string_view line) {
    const std::vector<std::string> f = SchemeFields(line);
    // field(n) is field n counted from 1; a missing or unreadable value ends the application there.
    auto field = [&](int n) -> const std::string& {
        if (n > static_cast<int>(f.size())) throw base::Failure("方案行缺少第" + std::to_string(n) + "项");
        return f[static_cast<std::size_t>(n - 1)];
    };
    auto number = [&](int n) {
        const std::optional<double> v = StrictNumber(field(n));
        if (!v) throw base::Failure("方案行第" + std::to_string(n) + "项不是数");
        return *v;
    };
    auto boolean = [&](int n) {
        const std::optional<bool> v = StrictBool(field(n));
        if (!v) throw base::Failure("方案行第" + std::to_string(n) + "项不是真假值");
        return *v;
    };
    // Slot 1 takes field 2 and slot 7 takes field 8, because field 1 is the name.
    for (int slot = 1; slot <= 7; ++slot) SetColourSlot(slot, base::ToInt32(number(slot + 1)));
    // The heights go in as text without a number check; ApplyToSheet converts them later.
    Text3.SetText(text::Trim(field(9)));
    Text4.SetText(text::Trim(field(10)));
    // first is the field of the font name; size, bold and italic follow it. Text1 takes fields 11
    // to 14 and Text2 fields 15 to 18.
    for (auto [sample, first] : {std::pair{&Text1, 11}, std::pair{&Text2, 15}}) {
        ui::Font font = sample->GetFont();
        font.name = field(first);
        // The font is set again after each field, so the parts read before an unreadable field are
        // kept.
        sample->SetFont(font);
        font.size = static_cast<float>(number(first + 1));
        sample->SetFont(font);
        font.bold = boolean(first + 2);
        sample->SetFont(font);
        font.italic = boolean(first + 3);
        sample->SetFont(font);
    }
    // The two flags are handled in turn. If both are true the general level is applied last and
    // stands; if both are false the level stays as it was.
    if (boolean(19)) {
        Option1.SetValue(true);
        ApplyUsageLevel(app_, UsageLevel::Expert);
    }
    if (boolean(20)) {
        Option2.SetValue(true);
        ApplyUsageLevel(app_, UsageLevel::General);
    }
    DisplayOptions& d = app_.State().display;
    std::int16_t* aligns[] = {&d.Level1Align, &d.Level2Align, &d.Level3Align, &d.Level4Align};
    // Level 1 takes field 21 and level 4 takes field 24. The value goes into the state even when
    // ShowAlignment has no entry for it.
    for (int level = 1; level <= 4; ++level) {
        *aligns[level - 1] = base::ToInt16(number(20 + level));
        ShowAlignment(level, *aligns[level - 1]);
    }
}

// Finds the chosen scheme by reading the file again, so Combo1 needs to hold no more than the
// names. The loop does not stop at a match: lines with the same name are applied in file order and
// the last one stands.
void frmcolor::Combo1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const std::string chosen = Combo1.Text();
        base::TextReader reader(SettingsFilePath(app_.ProgramFolder()));
        std::string line;
        while (reader.ReadLine(line)) {
            if (SchemeFields(line)[0] == chosen) ApplySchemeLine(line);
        }
    });
}

// Stores the choice in the state at once, turning list positions 0, 1 and 2 into 1, 4 and 7. The
// sheet follows when ApplyToSheet runs.
void frmcolor::AlignCombo_Click(int level) {
    ui::trapSilently(app_.Ui(), [&] {
        const int index = AlignCombo(level).ListIndex();
        // Nothing selected means there is no value to store.
        if (index < 0) return;
        DisplayOptions& d = app_.State().display;
        std::int16_t* aligns[] = {&d.Level1Align, &d.Level2Align, &d.Level3Align, &d.Level4Align};
        *aligns[level - 1] = kAlignValues[index];
    });
}

void frmcolor::ColourButton_Click(int slot) {
    ui::trapSilently(app_.Ui(), [&] {
        // The seven buttons share lastColour_, so the dialog opens with the colour picked last,
        // whichever button it was for. Cancelling returns no value and changes neither the slot
        // nor lastColour_.
        const std::optional<ui::Colour> picked = app_.Ui().PickColour(lastColour_);
        if (!picked) return;
        lastColour_ = *picked;
        SetColourSlot(slot, static_cast<std::int32_t>(*picked));
    });
}

// Puts the picked font into the sample box and remembers it as the start for the next pick from
// either button. The sheet gets it from the box in ApplyToSheet.
void frmcolor::PickSampleFont(ui::TextBox& sample) {
    ui::trapSilently(app_.Ui(), [&] {
        ui::FontChoice initial;
        initial.font = lastFont_;
        const std::optional<ui::FontChoice> picked = app_.Ui().PickFont(initial);
        if (!picked) return;
        lastFont_ = picked->font;
        sample.SetFont(picked->font);
    });
}

void frmcolor::Command2_Click() { PickSampleFont(Text1); }

void frmcolor::Command8_Click() { PickSampleFont(Text2); }

void frmcolor::Command14_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::FileDialogOptions options;
        options.filter = std::string(kPictureFilter);
        const std::optional<std::filesystem::path> chosen = app_.Ui().OpenFileDialog(options);
        if (!chosen) return;
        const std::string path = base::NativePath(*chosen);
        // The path is stored before the picture is tried. One that cannot be loaded gets no
        // preview here, and ApplyToSheet throws when it comes to it.
        app_.State().display.SheetPicturePath = path;
        Text6.SetText(path);
        if (app_.Ui().LoadPicture(*chosen)) Picture8.SetPicture(path);
    });
}

void frmcolor::Option1_Click() {
    // Form_Load also sets the option buttons, and that must not count as a choice by the user.
    if (loading_) return;
    ui::trapSilently(app_.Ui(), [&] { ApplyUsageLevel(app_, UsageLevel::Expert); });
}

void frmcolor::Option2_Click() {
    if (loading_) return;
    ui::trapSilently(app_.Ui(), [&] { ApplyUsageLevel(app_, UsageLevel::General); });
}

// Keeps the number of fixed columns within 0 to 3: "7" becomes "3" and "-1" becomes "0". The
// replacements lie inside the range, so a further Change event raised by SetText changes nothing
// more.
void frmcolor::Text7_Change() {
    ui::trapSilently(app_.Ui(), [&] {
        const double n = base::LenientNumber(Text7.Text());
        if (n > 3) Text7.SetText("3");
        else if (n < 0) Text7.SetText("0");
    });
}

// Checks the name, collects the values shown in the window into a DisplayScheme and writes it as
// one line. The checks come before the file is touched, so a refused name leaves it unchanged.
void frmcolor::Command13_Click() {
    ui::trap(app_.Ui(), kSaveSchemeFailed, [&] {
        const std::string name = Text5.Text();
        if (name.empty()) {
            app_.Ui().Problem(kSchemeNameMissing);
            return;
        }
        // A comma would end the name early and shift every later field of the line.
        if (text::InStr(name, ",") > 0 || text::InStr(name, "，") > 0) {
            app_.Ui().Problem(kSchemeNameComma);
            return;
        }
        // Names are compared with Combo1, which holds the schemes read by Form_Load and those
        // saved since.
        if (Combo1.FindItem(name) >= 0) {
            app_.Ui().Problem(kSchemeNameTaken);
            return;
        }
        const std::filesystem::path file = SettingsFilePath(app_.ProgramFolder());
        // Saving adds to an existing settings file and does not start a new one.
        if (!std::filesystem::exists(file)) throw base::Failure("设置文件不存在：" + base::NativePath(file));
        const DisplayOptions& d = app_.State().display;
        DisplayScheme s;
        s.name = name;
        // Colours are taken from the boxes and, further down, alignments from the state;
        // SetColourSlot and AlignCombo_Click keep both current.
        s.level1Color = static_cast<std::int32_t>(Picture1.BackColor());
        s.level2Color = static_cast<std::int32_t>(Picture2.BackColor());
        s.level3Color = static_cast<std::int32_t>(Picture3.BackColor());
        s.level4Color = static_cast<std::int32_t>(Picture4.BackColor());
        s.gridBackColor = static_cast<std::int32_t>(Picture5.BackColor());
        s.gridBaseColor = static_cast<std::int32_t>(Picture6.BackColor());
        s.gridLineColor = static_cast<std::int32_t>(Picture7.BackColor());
        // The heights as the numbers they read, so the line keeps its 24 fields.
        s.headRowHeight = base::ToInt32(base::LenientNumber(Text3.Text()));
        s.rowHeight = base::ToInt32(base::LenientNumber(Text4.Text()));
        const ui::Font& head = Text1.GetFont();
        const ui::Font& body = Text2.GetFont();
        s.headFontName = head.name;
        s.headFontSize = static_cast<float>(head.size);
        s.headFontBold = head.bold;
        s.headFontItalic = head.italic;
        s.gridFontName = body.name;
        s.gridFontSize = static_cast<float>(body.size);
        s.gridFontBold = body.bold;
        s.gridFontItalic = body.italic;
        // These two become the usage flags that ApplySchemeLine reads from fields 19 and 20.
        s.expertUser = Option1.Value();
        s.generalUser = Option2.Value();
        s.level1Align = d.Level1Align;
        s.level2Align = d.Level2Align;
        s.level3Align = d.Level3Align;
        s.level4Align = d.Level4Align;
        // The file is written before the list changes. If writing fails, the name is not offered
        // in Combo1 and stays in Text5 for another try.
        SaveDisplayScheme(file, DisplaySchemeLine(s));
        Combo1.AddItem(name);
        Text5.SetText("");
    });
}

// Puts default values into the window. Colours, alignments and the usage level also reach the
// state at once; heights, fonts, ticks and decimals wait for 确定.
void frmcolor::Command3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // A freshly made DisplayOptions supplies the default colours, so they are defined in that
        // type and not repeated here.
        const DisplayOptions defaults;
        const std::int32_t colours[] = {defaults.Level1Color,   defaults.Level2Color,   defaults.Level3Color,
                                        defaults.Level4Color,   defaults.GridBackColor, defaults.GridBaseColor,
                                        defaults.GridLineColor};
        for (int slot = 1; slot <= 7; ++slot) SetColourSlot(slot, colours[slot - 1]);
        DisplayOptions& d = app_.State().display;
        // 1 is the stored value of 左对齐, see kAlignValues.
        d.Level1Align = d.Level2Align = d.Level3Align = d.Level4Align = 1;
        for (int level = 1; level <= 4; ++level) ShowAlignment(level, 1);
        Text3.SetText("345");
        Text4.SetText("300");
        Text1.SetFont(SampleFont(std::string(kDefaultSampleFont), 9, false, false));
        Text2.SetFont(SampleFont(std::string(kDefaultSampleFont), 9, false, false));
        Option2.SetValue(true);
        ApplyUsageLevel(app_, UsageLevel::General);
        Text6.SetText("");
        for (ui::CheckBox* check : {&Check1, &Check2, &Check3, &Check5, &Check6}) check->SetValue(0);
        Text7.SetText("0");
        // Entry 1 is the flat style. It is looked up by text because the combo holds the same
        // strings.
        Combo6.SetListIndex(Combo6.FindItem(kFixedCellStyles[1]));
        for (ui::ComboBox* combo : {&Combo7, &Combo8, &Combo9}) combo->SetListIndex(combo->FindItem("2位"));
    });
}

// Carries the window's values to the sheet and the state in numbered steps. There is no rollback:
// a step that throws leaves the earlier ones in force and the later ones undone. A picture that
// fails in step 8, for example, leaves colours, fonts and heights changed, but the decimals and
// the modified mark untouched.
void frmcolor::ApplyToSheet() {
    ModPubVar& state = app_.State();
    DisplayOptions& d = state.display;
    ui::Grid& sheet = app_.Main().VSFlexGrid1;
    const bool redraw = sheet.Redraw();
    sheet.SetRedraw(false);
    // Restores redrawing in its destructor, so the sheet is not left frozen when a step throws. It
    // puts back the former setting and not simply true, which respects a caller that had switched
    // redrawing off.
    struct RedrawBack {
        ui::Grid& grid;
        bool on;
        ~RedrawBack() { grid.SetRedraw(on); }
    } redrawBack{sheet, redraw};
    // Row and column indexes start at 0, so lastRow is 0 when the sheet has just its heading row.
    const int lastRow = sheet.Rows() - 1;
    const int lastCol = sheet.Cols() - 1;
    // 1
    sheet.SetBackColor(static_cast<ui::Colour>(d.GridBackColor));
    sheet.SetBackColorBkg(static_cast<ui::Colour>(d.GridBaseColor));
    sheet.SetGridColor(static_cast<ui::Colour>(d.GridLineColor));
    // 2
    ApplyLevelLooks(app_);
    // 3, 4
    auto setFont = [&](const ui::CellRange& range, const ui::Font& font) {
        sheet.SetCellFontBold(range, font.bold);
        sheet.SetCellFontItalic(range, font.italic);
        sheet.SetCellFontName(range, font.name);
        sheet.SetCellFontSize(range, font.size);
    };
    setFont({0, 0, 0, lastCol}, Text1.GetFont());
    // Without data rows the range would run from row 1 back to row 0, so it is skipped.
    if (lastRow >= 1) setFont({1, 0, lastRow, lastCol}, Text2.GetFont());
    // 5
    sheet.SetRowHeight(0, base::ToInt16(base::LenientNumber(Text3.Text())));
    // 6
    d.WrapItemNames = Check1.Value() == 1 ? 1 : 0;
    sheet.SetWordWrap(d.WrapItemNames == 1);
    // 7
    state.identity.DataRowHeight = base::ToInt16(base::LenientNumber(Text4.Text()));
    ApplyBodyRowHeights(sheet, state.identity.DataRowHeight, Check1.Value() == 1);
    // 8
    d.SheetPicturePath = Text6.Text();
    // An empty path removes the wallpaper.
    if (d.SheetPicturePath.empty()) {
        sheet.SetWallPaper({});
    } else {
        // The picture is loaded once as a test, so that a bad path ends in an error before it is
        // handed to the sheet.
        if (!app_.Ui().LoadPicture(base::PathFromUtf8(d.SheetPicturePath)))
            throw base::Failure("图片不能加载：" + d.SheetPicturePath);
        sheet.SetWallPaper(d.SheetPicturePath);
    }
    sheet.SetWallPaperAlignment(10);
    // 9
    sheet.SetFixedCols(base::ToInt16(base::LenientNumber(Text7.Text())));
    // 10
    const int style = Combo6.FindItem(Combo6.Text());
    // With nothing selected there is no matching entry, and the sheet keeps its present line
    // style.
    if (style >= 0) sheet.SetGridLinesFixed(static_cast<ui::GridLineStyle>(style));
    // 11
    state.options.PriceDecimals = static_cast<std::int16_t>(LeadingNumber(Combo7.Text()));
    // The number is read from the entry's text, so "3位" stores 3.
    state.options.TotalDecimals = static_cast<std::int16_t>(LeadingNumber(Combo8.Text()));
    state.options.InstallDecimals = static_cast<std::int16_t>(LeadingNumber(Combo9.Text()));
    // Stores the entry's leading number, for example 6 for "6  项目和定额", which Form_Load matches
    // again at the next opening.
    state.options.LockedRows = static_cast<std::int16_t>(LeadingNumber(Combo10.Text()));
    // 12
    state.options.NormAmountByUnitPrice = Check2.Value() == 1 ? 1 : 0;
    // Any tick state other than 1 is stored as 0, matching the way Form_Load shows these options.
    d.PauseFormulaRefresh = Check3.Value() == 1 ? 1 : 0;
    d.NormNumberStyle = Check5.Value() == 1 ? 1 : 0;
    d.HideNormLookup = Check6.Value() == 1 ? 1 : 0;
    // 13
    state.identity.ProjectModified = 1;
}

// Applying and closing are trapped separately, so the window closes after a failed apply too, once
// the message has been shown.
void frmcolor::Command1_Click() {
    ui::trap(app_.Ui(), kApplyDisplayFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] { ApplyToSheet(); });
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

// Closes without running ApplyToSheet. Values that the handlers have already written to the state
// are not taken back.
void frmcolor::Command9_Click() {
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

// Makes a new window for each call, so Form_Load starts from the current state. The window is a
// local object and is destroyed on return, so nothing may keep a reference to it.
void ShowDisplayOptions(QfroadApp& app) {
    frmcolor window(app);
    app.Ui().ShowModal(window, &app.Main());
}

}  // namespace project
