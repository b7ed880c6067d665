/*
 * Builds the combination window, fills it from the sheet's current row and lets the number picker
 * write into its boxes. Form_Load drives the work: it fills the boxes from the book's offer or the
 * row's stored combination, then the name lines, then the grid. Records travel through the
 * application's shared split buffers, where the next split replaces the last, so a column has to
 * be written before another record is fetched. The lookup and the column routines take their
 * arguments from public fields, which must be set before the call. The picker's table holds
 * pointers to this form's controls, so the registration must end before the form does.
 */
#include "norms/frmdezh.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include "base/number.h"
#include "base/text.h"
#include "core/command_windows.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "norms/norm_lookup.h"
#include "norms/norm_number_slots.h"
#include "norms/norm_picker_books.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
namespace normdb = core::normdb;
using base::LenientNumber;

// Smallest number with seven digits. A slot that reads lower counts as empty: 999999 is passed
// over, 1000000 is looked up.
constexpr double kFirstNormNo = 1000000;
constexpr int kDesignRows = 50;

// The three books whose catalogue names the norms and whose combination table offers norms; the
// other books' main norm is named from the row's own cells.
const normdb::NormBook* CatalogueBook(const std::string& tag) {
    // Null means that the book has neither table here; OfferedNorms and NameLines then return
    // without touching a box or label.
    if (tag != "预算" && tag != "概算" && tag != "分指") return nullptr;
    return normdb::BookByTag(tag);
}
bool NamedFromRow(const std::string& tag) { return tag == "综指" || tag == "各省" || tag == "补充"; }

// "[" unit quantity, unit "]  " name: the fields 3, 4 and 2 of a catalogue line split by the
// shared splitter.
std::string NameLine(const core::SplitBuffers& split) {
    return "[" + split.SplitFields[3] + split.SplitFields[4] + "]  " + split.SplitFields[2];
}

// A zero field can come out as a zero in the box; step 4 of Form_Load blanks it.
std::string NumberBoxText(std::string_view field) { return base::ShortNumber(LenientNumber(field)); }

}  // namespace

// Only lays out and wires the controls. The sheet is first read in Form_Load, so construction does
// not depend on a current row.
frmdezh::frmdezh(core::QfroadApp& app, NormNumberSlots& numberSlots)
    : ui::Form("frmdezh"), app_(app), numberSlots_(numberSlots) {
    SetCaption(std::string(kCombinationCaption));
    MakeDialog();
    Move(0, 0, 7950, 4890);

    // 90 shorter than designed (the grid still ends above its edge), so that the hint below it has
    // the two lines it takes in the Chinese font.
    SSTab1.Move(60, 40, 7845, 4245);
    SSTab1.SetTabs(2);
    SSTab1.SetTabsPerRow(2);
    SSTab1.SetTabCaption(0, "组合定额");
    SSTab1.SetTabCaption(1, "组合结果");
    SSTab1.SetTab(0);

    // The four frames and the name line above each. A name line takes two lines for a long norm
    // name ("预算：[1000m3]  8t以内自卸汽车运土 第一个1km") in the Chinese font: each starts 60 higher
    // than designed and reaches down to its frame.
    Label5.Move(240, 540, 3495, 540);
    Frame1.Move(240, 1080, 3495, 1095);
    Frame1.SetCaption("主定额");
    Label15.Move(120, 300, 1320, 255);
    Label15.SetCaption("定额号");
    Text1.Move(180, 600, 3135, 270);
    // The main norm is fixed by the sheet row, so its number is shown but not typed. NameLines
    // reads it back from this box.
    Text1.SetLocked(true);
    Text1.SetMaxLength(8);

    // The label runs from 2340 for 540 and so ends at 2880, exactly where Frame2 begins; move or
    // resize the two together.
    Label6.Move(240, 2340, 3495, 540);
    Frame2.Move(240, 2880, 3495, 1095);
    Frame2.SetCaption("辅助定额1");
    Label8.Move(120, 300, 1320, 255);
    Label8.SetCaption("定额号1");
    Label9.Move(2040, 300, 1320, 255);
    Label9.SetCaption("系数1");

    Label7.Move(4080, 540, 3495, 540);
    Frame3.Move(4080, 1080, 3495, 1095);
    Frame3.SetCaption("辅助定额2");
    Label10.Move(120, 300, 1320, 255);
    Label10.SetCaption("定额号2");
    Label11.Move(2040, 300, 1320, 255);
    Label11.SetCaption("系数2");

    Label14.Move(4080, 2340, 3495, 540);
    Frame4.Move(4080, 2880, 3495, 1095);
    Frame4.SetCaption("辅助定额3");
    Label12.Move(120, 300, 1320, 255);
    Label12.SetCaption("定额号3");
    Label13.Move(2040, 300, 1320, 255);
    Label13.SetCaption("系数3");

    for (ui::Label* times : {&Label1, &Label2, &Label3}) {
        times->Move(1560, 600, 360, 270);
        times->SetCaption("×");
        times->SetFontBold(true);
        times->SetAlignment(ui::TextAlign::Center);
    }
    for (ui::Label* line : {&Label5, &Label6, &Label7, &Label14}) line->SetWordWrap(true);
    // Positions count from the enclosing frame, so one set of coordinates serves all three
    // auxiliary frames. Seven characters are just enough for a norm number.
    for (int slot = 1; slot <= 3; ++slot) {
        NumberBox(slot).Move(120, 600, 1320, 270);
        NumberBox(slot).SetMaxLength(7);
        CoefficientBox(slot).Move(2040, 600, 1320, 270);
    }
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7})
        box->SetAlignment(ui::TextAlign::Center);

    // The result grid as designed; its heads and widths are set on load.
    VSFlexGrid1.Move(120, 480, 7620, 3735);
    VSFlexGrid1.SetCols(kCombinationColumns);
    VSFlexGrid1.SetRows(kDesignRows);
    VSFlexGrid1.SetFixedRows(1);
    VSFlexGrid1.SetFixedCols(1);
    // The cells are computed from norm records and coefficients, so the user changes them through
    // the boxes and not in the grid.
    VSFlexGrid1.SetEditable(ui::GridEditable::None);
    VSFlexGrid1.SetAllowUserResizing(ui::UserResizing::Both);
    const char* heads[kCombinationColumns] = {"代号",       "名    称",   "单位",       "定额1 数量",
                                              "定额2 数量", "定额3 数量", "定额4 数量", "组合 结果"};
    for (int c = 0; c < kCombinationColumns; ++c) VSFlexGrid1.SetText(0, c, heads[c]);

    // The bottom row.
    Command1.Move(40, 4440, 975, 375);
    Command1.SetCaption("定额号");
    // The example formula cannot break: 2940 wide (from 60 further left) and 525 high for its two lines.
    Label4.Move(1020, 4290, 2940, 525);
    Label4.SetCaption(std::string(kCombinationHint));
    Label4.SetWordWrap(true);
    Command8.Move(3960, 4440, 975, 375);
    Command8.SetCaption("组合");
    Command8.SetToolTipText("组合后定额抽换的数据将掉失");
    Command7.Move(4920, 4440, 975, 375);
    Command7.SetCaption("确定");
    Command7.SetEnabled(false);
    Command3.Move(5880, 4440, 975, 375);
    Command3.SetCaption("清空");
    Command2.Move(6930, 4440, 975, 375);
    Command2.SetCaption("取消");

    Load = [this] { Form_Load(); };
    Unload = [this](bool& cancel) { Form_Unload(cancel); };
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    // A box changed after a completed 组合 or 清空 no longer matches the result: 确定 waits for the
    // next one.
    for (int slot = 1; slot <= 3; ++slot) {
        NumberBox(slot).Change = [this] { ResultWithdrawn(); };
        CoefficientBox(slot).Change = [this] { ResultWithdrawn(); };
    }
}

// Repeats the call in Form_Unload for a form destroyed without being unloaded; otherwise the table
// would keep pointers to dead controls.
frmdezh::~frmdezh() { numberSlots_.Unregister(kCombinationTarget); }

// The control numbers do not follow the slots: slot 2 is Text6 times Text3, named on Label7. Any
// argument other than 1 or 2 falls through to slot 3, so callers must keep to 1 to 3.
ui::TextBox& frmdezh::NumberBox(int slot) { return slot == 1 ? Text5 : slot == 2 ? Text6 : Text7; }
ui::TextBox& frmdezh::CoefficientBox(int slot) { return slot == 1 ? Text2 : slot == 2 ? Text3 : Text4; }
ui::Label& frmdezh::NameLabel(int slot) { return slot == 1 ? Label6 : slot == 2 ? Label7 : Label14; }

// The pairs must stay in slot order and agree with NumberBox and NameLabel, or a picked number
// would appear beside another slot's name.
NormNumberOpener frmdezh::PickerSlots() {
    return {this, {{{&Text5, &Label6}, {&Text6, &Label7}, {&Text7, &Label14}}}};
}

void frmdezh::Form_Load() {
    numberSlots_.Register(kCombinationTarget, PickerSlots());
    // Nothing is combined or confirmed without the main norm's record (a load that stops early has none).
    mainNormFound_ = false;
    Command8.SetEnabled(false);
    Command7.SetEnabled(false);
    ui::trap(app_.Ui(), kCombinationLoadFailed, [&] {
        // 1.
        for (ui::Label* line : {&Label5, &Label6, &Label7, &Label14}) line->SetCaption("");
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        // dkdeshj passes a norm number but no row, so the shared row number is brought up to the
        // sheet's selection before any lookup.
        app_.State().identity.CurrentRow = sheet.Row();
        const int row = app_.State().identity.CurrentRow;
        const double normNo = LenientNumber(sheet.Text(row, core::NormNo));
        const std::string tag = sheet.Text(row, core::NormLibrary);
        const double adjustState = LenientNumber(sheet.Text(row, core::AdjustState));
        Text1.SetText(base::ShortNumber(normNo));
        // 2-3. The offered norms of an unchanged row, or the row's own combination.
        if (adjustState == 0) {
            // OfferedNorms fills numbers only, and only those the table has; clearing first leaves
            // every coefficient blank for the user.
            for (ui::TextBox* box : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7}) box->SetText("");
            OfferedNorms(tag, normNo);
        } else if (adjustState >= 1) {
            StoredNorms(row);
        }
        // 4.
        for (ui::TextBox* box : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7})
            if (LenientNumber(box->Text()) == 0) box->SetText("");
        // Comes after the boxes are final, since the slot numbers to be named are read from them.
        NameLines(row, tag);
        // 5-6.
        LayOutGrid();
        Command7.SetEnabled(false);
        Command3.SetEnabled(!Text5.Text().empty());
        // 7-8.
        SetCaption(std::string(kCombinationCaption) + "   " + base::ShortNumber(normNo) + "  [" +
                   base::ShortNumber(LenientNumber(sheet.Text(row, core::NormUnitSize))) +
                   sheet.Text(row, core::RowUnit) + "] " + sheet.Text(row, core::RowName));
        Text1.SetText(base::ShortNumber(normNo));
        VSFlexGrid1.SetText(0, kMainColumn, base::ShortNumber(normNo) + "数量");
        // 9. The main norm into column 3.
        LookupNormCode = base::ToInt32(normNo);
        dkdeshj();
        mainNormFound_ = NormFound == 1;
        Command8.SetEnabled(mainNormFound_);
        // Factor 1 shows the main norm's quantities as recorded. This must happen before step 10
        // puts other records into the same buffers.
        if (mainNormFound_) {
            CombineCoefficient = 1;
            DisplayColumn = kMainColumn;
            xszhdsj();
        }
        // 10. A stored combination: its result into column 7, each stored auxiliary norm into its own.
        if (adjustState > 0) {
            core::SplitBuffers& split = app_.State().split;
            // The row's own data replaces the main norm's record in the buffers, which is already
            // shown in column 3. The column routine then reads these fields without a lookup.
            split.SplitText[1] = sheet.Text(row, core::NormDataRecord);
            core::SplitFields200(split, app_.Ui());
            DisplayColumn = kResultColumn;
            CombineCoefficient = 1;
            xszhdsj();
            // An adjusted row without a combination record shows its result column alone.
            if (!sheet.Text(row, core::CombinationRecord).empty()) {
                for (int slot = 1; slot <= 3; ++slot) {
                    const double number = LenientNumber(NumberBox(slot).Text());
                    if (number < kFirstNormNo) continue;
                    LookupNormCode = base::ToInt32(number);
                    dkdeshj();
                    // The record must also begin with the number asked for; otherwise nothing is
                    // added to the column.
                    if (NormFound == 1 && LenientNumber(split.SplitText[1]) == LookupNormCode) {
                        // Slots 1 to 3 go to columns 4 to 6. In the hint's example 2028004 with
                        // factor 2 fills column 4 with doubled quantities, and 2028006 with -2
                        // fills column 5 with negative ones.
                        CombineColumn = static_cast<std::int16_t>(kMainColumn + slot);
                        CombineCoefficient = LenientNumber(CoefficientBox(slot).Text());
                        zhjs();
                    }
                    // Set even when the lookup failed, so the column still tells which norm it
                    // stands for.
                    VSFlexGrid1.SetText(0, kMainColumn + slot, text::Trim(NumberBox(slot).Text()) + "数量");
                }
            }
        }
        // 11.
        CompactGrid();
    });
}

// Scans the book's combination table for the main norm. Returning true from the callback goes on
// to the next line and false stops, so the first matching line decides.
void frmdezh::OfferedNorms(const std::string& tag, double normNo) {
    const normdb::NormBook* book = CatalogueBook(tag);
    if (book == nullptr) return;
    core::SplitBuffers& split = app_.State().split;
    ForEachLine(normdb::CombinationTablePath(app_.ProgramFolder(), *book), [&](const std::string& line) {
        if (SevenDigitNumber(line) != normNo) return true;
        split.SplitText[1] = line;
        core::SplitResourceLine(split, app_.Ui());
        // Slot 1 reads field 2 and slot 3 reads field 4. A field below 1000000 offers nothing and
        // its box stays blank.
        for (int slot = 1; slot <= 3; ++slot)
            if (LenientNumber(split.SplitFields[slot + 1]) >= kFirstNormNo)
                NumberBox(slot).SetText(NumberBoxText(split.SplitFields[slot + 1]));
        return false;
    });
}

// The record holds number and coefficient in turn: fields 2028004, 2, 2028006, -2 fill Text5,
// Text2, Text6 and Text3. The order of the box array is therefore the storage order.
void frmdezh::StoredNorms(int row) {
    core::SplitBuffers& split = app_.State().split;
    split.SplitText[1] = app_.Main().VSFlexGrid1.Text(row, core::CombinationRecord);
    core::SplitNormLine(split, app_.Ui());
    ui::TextBox* boxes[6] = {&Text5, &Text2, &Text6, &Text3, &Text7, &Text4};
    for (int i = 0; i < 6; ++i) boxes[i]->SetText(NumberBoxText(split.SplitFields[i + 1]));
}

// For a book named from the row only Label5 is written; the auxiliary name lines stay blank.
void frmdezh::NameLines(int row, const std::string& tag) {
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    if (NamedFromRow(tag)) {
        Label5.SetCaption(tag + "：[" + sheet.Text(row, core::NormUnitSize) + sheet.Text(row, core::RowUnit) + "]  " +
                          text::Trim(sheet.Text(row, core::RowName)));
        return;
    }
    const normdb::NormBook* book = CatalogueBook(tag);
    if (book == nullptr) return;
    // The catalogue scan: until the main norm and every set slot have had their line.
    const double mainNo = LenientNumber(Text1.Text());
    double slotNo[4] = {};
    // Index 0 stands for the main norm and 1 to 3 for the slots. A flag falls once its name is
    // written, and empty slots never raise theirs.
    bool wanted[4] = {true, false, false, false};
    for (int slot = 1; slot <= 3; ++slot) {
        slotNo[slot] = LenientNumber(NumberBox(slot).Text());
        wanted[slot] = slotNo[slot] >= kFirstNormNo;
    }
    core::SplitBuffers& split = app_.State().split;
    ForEachLine(normdb::CataloguePath(app_.ProgramFolder(), *book), [&](const std::string& line) {
        const double code = SevenDigitNumber(line);
        const bool main = code == mainNo;
        bool any = main;
        for (int slot = 1; slot <= 3; ++slot) any = any || (wanted[slot] && code == slotNo[slot]);
        // Numbers are compared before splitting, so lines about other norms leave the shared
        // buffers alone.
        if (!any) return true;
        split.SplitText[1] = line;
        core::SplitResourceLine(split, app_.Ui());
        if (main) {
            Label5.SetCaption(tag + "：" + NameLine(split));
            wanted[0] = false;
        }
        // No early exit here: one number entered in two slots, or equal to the main norm, names
        // every label concerned from the same line.
        for (int slot = 1; slot <= 3; ++slot) {
            if (!wanted[slot] || code != slotNo[slot]) continue;
            NameLabel(slot).SetCaption(NameLine(split));
            wanted[slot] = false;
        }
        // Ends the scan once nothing is left to name. A number the catalogue lacks keeps it
        // running to the last line.
        return wanted[0] || wanted[1] || wanted[2] || wanted[3];
    });
}

void frmdezh::LayOutGrid() {
    ui::Grid& g = VSFlexGrid1;
    g.SetRowHeight(0, 500);
    g.SetWordWrap(true);
    // The widths add up to 7200 of the grid's 7620, which leaves 420 for borders and a scroll bar.
    const ui::Twips widths[kCombinationColumns] = {600, 2400, 500, 750, 750, 750, 750, 700};
    for (int c = 0; c < kCombinationColumns; ++c) g.SetColWidth(c, widths[c]);
    // Column -1 addresses all columns, so the exception for the name column has to follow it.
    g.SetColAlignment(-1, ui::AlignCenterCenter);
    g.SetColAlignment(kNameColumn, ui::AlignLeftCenter);
    g.SetFixedAlignment(kNameColumn, ui::AlignCenterCenter);
}

void frmdezh::dkdeshj() {
    // Cleared first so that a lookup that throws leaves "not found" and not the answer of the
    // previous one.
    NormFound = 0;
    NormFound = LookUpNormRecord(app_, LookupMode::Combination, LookupNormCode) ? 1 : 0;
}

// Leaves cancel untouched, so this handler never holds the window open.
void frmdezh::Form_Unload(bool& cancel) {
    (void)cancel;
    numberSlots_.Unregister(kCombinationTarget);
}

void frmdezh::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode != ui::key::Escape) return;
    // Zeroing the in-out key code marks Escape as used before the window closes.
    keyCode = 0;
    Command2_Click();
}

void frmdezh::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // Tells the picker whose boxes to fill, so it must be set before the command runs. If the
        // command is unavailable, the click opens nothing.
        app_.State().handOver.NormNumberTarget = kCombinationTarget;
        if (core::CommandTable::Available(core::Command::frmdehm)) app_.Commands().Run(core::Command::frmdehm);
    });
}

// Closes without writing to the sheet row; the picker registration ends in Form_Unload.
void frmdezh::Command2_Click() { UnloadForm(); }

void ShowNormCombination(core::QfroadApp& app, NormNumberSlots& numberSlots) {
    // The form is owned here and destroyed on return, which relies on the show call lasting until
    // the window closes. Each opening thus starts with fresh fields.
    auto form = std::make_unique<frmdezh>(app, numberSlots);
    core::ShowCommandWindow(app, *form);
}

void BindNormCombination(core::QfroadApp& app, NormNumberSlots& numberSlots) {
    // Both objects are captured by reference and must outlive the binding.
    app.Commands().Bind(core::Command::frmdezh, [&app, &numberSlots] { ShowNormCombination(app, numberSlots); });
}

}  // namespace norms
