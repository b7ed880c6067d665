/*
 * Builds the substitution dialog and fills it from the current sheet row when it opens. The
 * constructor lays out the controls and ties their events to members; data arrives later, when
 * LoadForm runs Form_Load. That method takes quantities either from the records stored in the row
 * or from the norm's book record, then derives the mix list, the price grid and the caption from
 * them. The steps share app_.State().split, which a new split or lookup overwrites, so a step has
 * to finish with its fields before the next one runs. ShowNormSubstitution shows the window only
 * after an opening that succeeded.
 */
#include "norms/frmdechh.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/adjust_records.h"
#include "core/command_windows.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/line_layout.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "norms/frmdetz.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
namespace adjust = core::adjust;
using base::LenientNumber;

// Upper bound for the field loops below; loops over pairs test k + 1 and loops over triples i + 2
// against it, so a group cut off at the end is not read.
constexpr int kLastField = core::SplitBuffers::kSplitFieldsLast;  // 200
// Indexed by tab number, so the order has to follow SubstitutionTab: entry 2 is the caption of
// kSubTabSoil.
constexpr const char* kTabCaptions[4] = {"工、料、机数量", "混凝土、砂浆配合比", "稳定土混合料配合比", "预算价"};

// Tells from the first code after the base-price pair what the rest of a record holds. Codes 230
// to 350 are left out because FillSoil claims them: 229 and 351 count as mixes, 230 and 350 do
// not, and neither does 0, the value that ends a list.
bool IsMixField(double v) { return (v > 0 && v < 230) || (v > 350 && v < 800); }

// The number of headings sets the column count, so widths must not hold more entries than heads.
// Row 0 becomes the fixed heading row, which is why the loops over these grids start at row 1.
void Design(ui::Grid& g, int rows, int fixedCols, std::initializer_list<const char*> heads,
            std::initializer_list<ui::Twips> widths) {
    g.SetCols(static_cast<int>(heads.size()));
    g.SetRows(rows);
    g.SetFixedRows(1);
    g.SetFixedCols(fixedCols);
    int c = 0;
    for (const char* head : heads) {
        g.SetText(0, c, head);
        g.SetFixedAlignment(c++, ui::AlignCenterCenter);
    }
    c = 0;
    for (ui::Twips w : widths) g.SetColWidth(c++, w);
}

// Gives the buttons one common height of 360, so callers pass just position and width.
void Place(ui::CommandButton& b, ui::Twips left, ui::Twips top, ui::Twips width, const char* caption) {
    b.Move(left, top, width, 360);
    b.SetCaption(caption);
}

}  // namespace

// Only layout and wiring happen here; no sheet row is read, so a form that has been constructed
// but not loaded holds empty grids.
frmdechh::frmdechh(core::QfroadApp& app) : ui::Form("frmdechh"), app_(app) {
    SetCaption(std::string(kSubstitutionCaption));
    MakeDialog();
    Move(0, 0, 6225, 5940);

    SSTab1.Move(60, 60, 6075, 4980);
    SSTab1.SetTabs(4);
    SSTab1.SetTabsPerRow(2);  // two rows, so that every caption shows whole
    for (int t = 0; t < 4; ++t) SSTab1.SetTabCaption(t, kTabCaptions[t]);

    // Tab 0.
    Frame1.Move(120, 780, 5835, 2760);
    Frame1.SetCaption("定额数量");
    VSFlexGrid1.Move(90, 240, 5655, 2040);
    VSFlexGrid1.SetToolTipText("调整数量可自由输入");
    Place(Command3, 90, 2340, 700, "删除");
    Place(Command2, 840, 2340, 700, "增加");
    Place(Command4, 1590, 2340, 700, "恢复");
    Combo3.Move(2400, 2350, 2700, 300);
    Combo3.SetVisible(false);
    Place(Command10, 5160, 2340, 585, "查");
    Command10.SetToolTipText("查找工料机");
    Command10.SetVisible(false);
    List1.Move(2400, 1300, 2700, 900);
    List1.SetToolTipText("保存查找数据");
    List1.SetVisible(false);
    Frame2.Move(120, 3600, 5835, 660);
    Frame2.SetCaption("乘系数");
    // The array order is the order on screen, not that of the box names: Text4, the factor for the
    // whole norm, stands first, before Text1 to Text3.
    const struct {
        ui::Label* label;
        ui::TextBox* box;
        const char* caption;
    } factors[4] = {{&Label1, &Text4, "定额："}, {&Label2, &Text1, "人工："}, {&Label3, &Text2, "材料："},
                    {&Label4, &Text3, "机械："}};
    for (int i = 0; i < 4; ++i) {
        // A label of 560 and a box of 800 fill 1360 of the 1430 step, leaving a gap of 70. The
        // fourth pair starts at 90 + 3 * 1430 = 4380 and ends at 5740, inside the frame's 5835.
        const ui::Twips left = 90 + i * 1430;
        factors[i].label->Move(left, 300, 560, 255);
        factors[i].label->SetCaption(factors[i].caption);
        factors[i].box->Move(left + 560, 270, 800, 300);
        factors[i].box->SetAlignment(ui::TextAlign::Center);
    }
    Check1.Move(120, 4380, 1800, 300);
    Check1.SetCaption("洞内套用洞外");
    Check2.Move(2000, 4380, 1800, 300);
    Check2.SetCaption("分层拌和碾压");
    Place(Command8, 4155, 4350, 1800, "碎石转换砾石");
    Command8.SetToolTipText("先调整混凝土后转换");

    // Tab 1.
    Frame3.Move(120, 780, 5835, 1020);
    Frame3.SetCaption("配合比选择");
    Label5.Move(120, 300, 1000, 255);
    Label5.SetCaption("定额配合比");
    Combo1.Move(1150, 270, 4560, 300);
    Label6.Move(120, 660, 1000, 255);
    Label6.SetCaption("调整配合比");
    Combo2.Move(1150, 630, 4560, 300);
    Frame4.Move(120, 1860, 5835, 2460);
    Frame4.SetCaption("调整结果");
    VSFlexGrid2.Move(90, 240, 5655, 2130);
    Place(Command5, 4955, 4470, 1000, "恢复");
    // Tab 2.
    Frame5.Move(120, 780, 5835, 3600);
    Frame5.SetCaption("调整配合比");
    VSFlexGrid3.Move(90, 240, 5655, 3270);
    Place(Command6, 4955, 4470, 1000, "恢复");
    // Tab 3.
    Frame6.Move(120, 780, 5835, 3600);
    Frame6.SetCaption("调整预算单价");
    VSFlexGrid4.Move(90, 240, 5655, 3270);
    Place(Command9, 4955, 4470, 1000, "恢复");
    Label8.Move(120, 4530, 4700, 255);
    Label8.SetCaption("对本定额指定工料机预算价，仅用于计算建安费。");

    // Under the tabs.
    Label7.Move(120, 5160, 3700, 255);
    Place(Command1, 3900, 5100, 1000, "确定");
    Place(Command7, 5000, 5100, 1000, "取消");

    // The handlers capture this and are held by the form's own members, so they stay valid as long
    // as the form does.
    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Text1.Change = [this] { Text1_Change(); };
    Text2.Change = [this] { Text2_Change(); };
    Text3.Change = [this] { Text3_Change(); };
    Text4.Change = [this] { Text4_Change(); };
    Check1.Click = [this] { Check1_Click(); };
    Check2.Click = [this] { Check2_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    // Moving by keyboard has to run the same code as a mouse click, so both events share one
    // handler; its arguments are not needed.
    VSFlexGrid1.AfterRowColChange = [this](int, int, int, int) { VSFlexGrid1_Click(); };
    VSFlexGrid1.KeyPress = [this](int& keyAscii) { VSFlexGrid1_KeyPress(keyAscii); };
    VSFlexGrid1.BeforeEdit = [this](int, int, bool&) { VSFlexGrid1_BeforeEdit(); };
    VSFlexGrid1.AfterEdit = [this](int, int) { VSFlexGrid1_AfterEdit(); };
    Command2.Click = [this] { Command2_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Combo1.Change = [this] { Combo1_Change(); };
    Combo1.Click = [this] { Combo1_Click(); };
    VSFlexGrid2.Click = [this] { VSFlexGrid2_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    VSFlexGrid3.Click = [this] { VSFlexGrid3_RowColChange(); };
    VSFlexGrid3.BeforeRowColChange = [this](int, int, int, int, bool&) { VSFlexGrid3_RowColChange(); };
    VSFlexGrid3.AfterRowColChange = [this](int, int, int, int) { VSFlexGrid3_RowColChange(); };
    VSFlexGrid3.BeforeEdit = [this](int, int, bool&) { VSFlexGrid3_BeforeEdit(); };
    VSFlexGrid3.AfterEdit = [this](int, int) { wdtpb(); };
    Command6.Click = [this] { Command6_Click(); };
    VSFlexGrid4.Click = [this] { VSFlexGrid4_RowColChange(); };
    VSFlexGrid4.BeforeRowColChange = [this](int, int, int, int, bool&) { VSFlexGrid4_RowColChange(); };
    VSFlexGrid4.AfterRowColChange = [this](int, int, int, int) { VSFlexGrid4_RowColChange(); };
    Command9.Click = [this] { Command9_Click(); };
}

frmdechh::~frmdechh() = default;

ui::Grid& frmdechh::Sheet() const { return app_.Main().VSFlexGrid1; }

// Reads the row remembered in the state, not the sheet's live selection. Form_Load must set
// CurrentRow before anything that goes through here, BookQuantities included.
int frmdechh::SheetRow() const { return app_.State().identity.CurrentRow; }

// The result lands in the shared split buffers, so fields split earlier from a row record are gone
// after this call.
bool frmdechh::LookUp(double normNo) { return LookUpNormRecord(app_, LookupMode::Substitution, normNo); }

double frmdechh::Quantity(int row) const { return LenientNumber(VSFlexGrid1.Text(row, 4)); }

void frmdechh::SetQuantity(int row, double q) { VSFlexGrid1.SetText(row, 4, base::ZeroPointNumber(q)); }

// Adds the change of one step and rounds to a whole number, halves upwards: 1200 with a delta of
// 35.5 gives floor(1236.0) = 1236, and 1234 with -10.6 gives floor(1223.9) = 1223. The delta is
// not cleared here, so a second call would add it again. A grid with nothing below its heading is
// left alone.
void frmdechh::UpdateBasePrice() {
    const int b = BaseRow();
    if (b < 1) return;
    VSFlexGrid1.SetText(b, 4, base::ZeroPointNumber(std::floor(Quantity(b) + BasePriceDelta + 0.5)));
}

// The 50 rows of the quantity and price grids are provisional; they are cut to the real number
// once the base-price row is known.
void frmdechh::SetUpGrids() {
    Design(VSFlexGrid1, 50, 0, {"代号", "规   格   名   称", "单位", "定额数量", "调整后数量"}, {450, 2600, 550, 800, 1000});
    Design(VSFlexGrid2, 15, 0, {"定额配合比表号", "调整配合比表号", "定额消耗量"}, {1800, 1800, 1800});
    Design(VSFlexGrid3, 9, 0, {"代号", "材   料   名   称   ", "定额比例%", "调整比例%"}, {800, 3000, 900, 900});
    Design(VSFlexGrid4, 50, 1, {"代号", "规   格   名   称", "单位", "基价", "预算价", "调整后单价"},
           {450, 1800, 550, 900, 800, 900});
    for (int c : {0, 2, 3, 4, 5}) VSFlexGrid4.SetColAlignment(c, ui::AlignCenterCenter);
    for (ui::Grid* g : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3, &VSFlexGrid4}) g->SetEditable(ui::GridEditable::None);
}

// Runs under a trap, so a Failure thrown by a part ends the opening with one message. The numbered
// steps depend on their order: quantities come before the mix list and price grid, which are
// derived from them.
void frmdechh::Form_Load() {
    opened_ = false;
    bool found = false;
    const bool ran = ui::trap(app_.Ui(), kSubstitutionLoadFailed, [&] {
        core::ModPubVar& state = app_.State();
        const ui::Grid& sheet = Sheet();
        const int row = sheet.Row();
        // BookQuantities finds its norm through SheetRow, which returns this value, so it has to
        // be set before either filling path.
        state.identity.CurrentRow = row;
        const double normNo = LenientNumber(sheet.Text(row, core::NormNo));
        // 1-3.
        SSTab1.SetTab(kSubTabQuantities);
        // Title and unit are first taken from the sheet; ReadCatalogue replaces them if it finds
        // the norm's line, and otherwise these stay.
        SetCaption(std::string(kSubstitutionCaption) + "  " + base::SpacedNumber(normNo) + sheet.Text(row, core::RowName));
        Label7.SetCaption("定额单位：" + base::SpacedNumber(LenientNumber(sheet.Text(row, core::NormUnitSize))) +
                          sheet.Text(row, core::RowUnit));
        // 4.
        for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4}) box->SetText("");
        // The lists are emptied first because the filling code appends with AddItem.
        Combo1.Clear();
        Combo2.Clear();
        Combo1.SetEnabled(true);
        Combo2.SetEnabled(true);
        Combo3.SetVisible(false);
        PickListState = 1;
        FindToggle = 0;
        BasePriceDelta = 0;
        MixVolume = 0;
        OldMix = 0;
        NewMix = 0;
        AppliedLabourFactor = AppliedMaterialFactor = AppliedMachineFactor = 1;
        keptBasePrice_ = 0;
        // 5.
        SetUpGrids();
        // 6-9.
        const double s = LenientNumber(sheet.Text(row, core::AdjustState));
        int after = 0;
        if (s >= 1) {
            after = RestoreFromRow(row);
            // -1 means the lookup found no record. Leaving here keeps found false, so the dialog
            // is not shown even though nothing was thrown.
            if (after < 0) return;
            FillSoil(after, true, row);
        } else if (s == 0) {
            after = FillFromBook();
            if (after < 0) return;
            FillSoil(after, false, row);
        }
        // Set once the quantities are in place; what follows can still prevent the opening by
        // throwing, since opened_ needs both flags.
        found = true;
        // 10-13.
        FillMixList();
        // After a restore, column 3 stays empty for codes the book record does not list. Those
        // rows were added to the norm and are tinted across their five columns.
        for (int r = 1; r < VSFlexGrid1.Rows(); ++r)
            if (VSFlexGrid1.Text(r, 3).empty()) VSFlexGrid1.SetCellBackColor({r, 0, r, 4}, kAddedResourceColour);
        // FillMixList has just put the norm's own first mix into Combo2; this replaces it with the
        // adjusted one from column 1. It has to come afterwards or it would be overwritten.
        const std::string adjustedFirst = VSFlexGrid2.Text(1, 1);
        if (!adjustedFirst.empty()) {
            const std::int16_t m = adjust::Code(adjustedFirst);
            // The range is tested before m is used as an index, and MixDefined must return m
            // itself, so an undefined slot does not supply a name.
            if (m >= 1 && m <= core::kLastMixCode && state.catalogue.MixDefined(m) == m)
                Combo2.SetText(state.catalogue.MixName(m));
        }
        ApplyMixLock();
        // 14-16.
        BuildPriceGrid(row);
        // Comes last because it shows keptBasePrice_, set while the quantities were filled, and
        // because it overwrites the shared split fields.
        ReadCatalogue(row);
    });
    opened_ = ran && found;
}

// Reads two records of the row in turn. SubstitutionRecord holds three factors, two ticks and,
// from field 6, the ratios that FillSoil reads later. NormDataRecord holds code and quantity pairs
// up to code 999, then mix triples.
int frmdechh::RestoreFromRow(int row) {
    core::ModPubVar& state = app_.State();
    core::SplitBuffers& split = state.split;
    const core::ResourceCatalogue& catalogue = state.catalogue;
    const ui::Grid& sheet = Sheet();
    // 7.1 The factors and ticks: the stored quantities already hold them, so nothing is scaled.
    split.SplitText[1] = sheet.Text(row, core::SubstitutionRecord);
    core::SplitFields20(split);
    // The five values are copied out because the next split reuses the same buffer.
    const std::array<double, 5> head{LenientNumber(split.SplitField(1)), LenientNumber(split.SplitField(2)),
                                     LenientNumber(split.SplitField(3)), LenientNumber(split.SplitField(4)),
                                     LenientNumber(split.SplitField(5))};
    ui::TextBox* boxes[3] = {&Text1, &Text2, &Text3};
    // A factor that is zero or negative leaves its box empty, as if none had been entered.
    for (int i = 0; i < 3; ++i)
        if (head[static_cast<std::size_t>(i)] > 0) boxes[i]->SetText(base::ShortNumber(head[static_cast<std::size_t>(i)]));
    if (head[3] > 0) Check1.SetValue(base::ToInt16(std::nearbyint(head[3])));
    if (head[4] > 0) Check2.SetValue(base::ToInt16(std::nearbyint(head[4])));
    // 7.2 The stored quantities, up to and with the base-price pair.
    split.SplitText[1] = sheet.Text(row, core::NormDataRecord);
    core::SplitFields200(split);
    ui::Grid& g = VSFlexGrid1;
    int k = 1, r = 1;
    // Two fields make one grid row: fields 1 and 2 go to row 1, fields 3 and 4 to row 2. If 999
    // stands in field 7, it lands in row 4 and the grid gets 5 rows with the heading. A record
    // without 999 reaches k = 201 and throws.
    for (;; k += 2, ++r) {
        if (k + 1 > kLastField) throw base::Failure("no base-price pair in the row's record");
        const double code = LenientNumber(split.SplitField(k));
        // Tested on the full number, before the narrowed code is used to look up a name and unit.
        if (code < 0 || code > core::kLastResourceCode) throw base::Failure("resource code out of range");
        const std::int16_t c = adjust::Code(split.SplitField(k));
        g.SetText(r, 0, base::ZeroPointNumber(code));
        g.SetText(r, 1, catalogue.ResourceName(c));
        g.SetText(r, 2, catalogue.ResourceUnit(c));
        g.SetText(r, 4, base::ZeroPointNumber(LenientNumber(split.SplitField(k + 1))));
        if (c == adjust::kBasePriceCode) {
            keptBasePrice_ = LenientNumber(split.SplitField(k + 1));
            break;
        }
    }
    // Makes the 999 row the last one, which BaseRow relies on.
    g.SetRows(r + 1);
    // 7.3 The mix triples.
    if (k + 2 <= kLastField && IsMixField(LenientNumber(split.SplitField(k + 2)))) {
        int m = 1;
        // Each triple is norm mix, adjusted mix and quantity; a norm mix of 0 ends the list.
        for (int i = k + 2; i + 2 <= kLastField; i += 3, ++m) {
            const double from = LenientNumber(split.SplitField(i));
            if (from == 0) break;
            const double to = LenientNumber(split.SplitField(i + 1));
            if (from < 0 || from > core::kLastMixCode || to < 0 || to > core::kLastMixCode)
                throw base::Failure("mix code out of range");
            VSFlexGrid2.SetText(m, 0, base::ZeroPointNumber(from));
            VSFlexGrid2.SetText(m, 1, base::ZeroPointNumber(to));
            VSFlexGrid2.SetText(m, 2, base::ZeroPointNumber(LenientNumber(split.SplitField(i + 2))));
            // One item is added per grid row, so item i - 1 of Combo1 belongs to row i of
            // VSFlexGrid2. FillMixList counts on this.
            Combo1.AddItem(catalogue.MixName(adjust::Code(split.SplitField(i))));
        }
    }
    // 7.4 The book's quantities beside them.
    return BookQuantities(true);
}

// Differs from the restoring path in that the book supplies both quantity columns, so the adjusted
// quantities start equal to the norm's.
int frmdechh::FillFromBook() { return BookQuantities(false); }

// The book record of the row's norm: on the restoring path its quantities go into column 3 of the
// rows holding their codes; otherwise it fills the grid and its mix pairs the mix grid. Returns the
// field after the base-price pair, 0 when the record has none, -1 when the lookup found no record.
int frmdechh::BookQuantities(bool restoring) {
    core::ModPubVar& state = app_.State();
    const core::ResourceCatalogue& catalogue = state.catalogue;
    core::SplitBuffers& split = state.split;
    if (!LookUp(LenientNumber(Sheet().Text(SheetRow(), core::NormNo)))) return -1;
    ui::Grid& g = VSFlexGrid1;
    int after = 0;
    int r = 1;
    // Pairs start at field 2 here, whereas in the row's own record they start at field 1.
    for (int k = 2; k + 1 <= kLastField; k += 2, ++r) {
        const std::string& field = split.SplitField(k);
        const double code = LenientNumber(field);
        const std::string quantity = base::ZeroPointNumber(LenientNumber(split.SplitField(k + 1)));
        const std::int16_t c = adjust::Code(field);
        if (restoring) {
            // Only column 3 is written, so the stored quantities in column 4 survive. A book code
            // missing from the grid is passed over, which keeps a deleted resource deleted.
            for (int i = 1; i < g.Rows(); ++i)
                if (LenientNumber(g.Text(i, 0)) == code) g.SetText(i, 3, quantity);
        } else {
            if (code < 0 || code > core::kLastResourceCode) throw base::Failure("resource code out of range");
            g.SetText(r, 0, base::ZeroPointNumber(code));
            g.SetText(r, 1, catalogue.ResourceName(c));
            g.SetText(r, 2, catalogue.ResourceUnit(c));
            g.SetText(r, 3, quantity);
            g.SetText(r, 4, quantity);
        }
        // Tested after the pair has been written, so the 999 row receives its price before the
        // loop ends.
        if (c == adjust::kBasePriceCode) {
            after = k + 2;
            if (!restoring) {
                // On the restoring path this is skipped, and keptBasePrice_ keeps the price stored
                // in the row.
                keptBasePrice_ = LenientNumber(split.SplitField(k + 1));
                g.SetRows(r + 1);
            }
            break;
        }
    }
    // With this throw, callers get either -1 or a field number between 4 and 200.
    if (after == 0) throw base::Failure("the norm's record holds no base-price pair");
    // When restoring, the mix grid and Combo1 already hold the row's own triples; going on would
    // replace the adjusted codes and list the mixes twice.
    if (restoring || after > kLastField || !IsMixField(LenientNumber(split.SplitField(after)))) return after;
    // 8.3 The norm's mixes, unchanged.
    int m = 1;
    // The book stores pairs without an adjusted code, so the norm's code goes into both columns,
    // which means unchanged.
    for (int i = after; i + 1 <= kLastField; i += 2, ++m) {
        const double mix = LenientNumber(split.SplitField(i));
        if (!(mix > 0)) break;
        if (mix > core::kLastMixCode) throw base::Failure("mix code out of range");
        VSFlexGrid2.SetText(m, 0, base::ZeroPointNumber(mix));
        VSFlexGrid2.SetText(m, 1, base::ZeroPointNumber(mix));
        VSFlexGrid2.SetText(m, 2, base::ZeroPointNumber(LenientNumber(split.SplitField(i + 1))));
        Combo1.AddItem(catalogue.MixName(adjust::Code(split.SplitField(i))));
    }
    return after;
}

// Fills the ratio grid from the book first and then lays the row's adjusted ratios over column 3.
// This order is forced: the second split destroys the book fields that after points into.
void frmdechh::FillSoil(int after, bool restoring, int row) {
    core::ModPubVar& state = app_.State();
    core::SplitBuffers& split = state.split;
    // Stops if nothing follows the base-price pair; the row's stored ratios are then not read
    // either.
    if (after <= 0 || after > kLastField || !(LenientNumber(split.SplitField(after)) > 0)) return;
    ui::Grid& g = VSFlexGrid3;
    const double first = LenientNumber(split.SplitField(after));
    // The counterpart of IsMixField: both ends, 230 and 350, belong to this range.
    if (first >= 230 && first <= 350) {
        int r = 1;
        for (int i = after; i + 1 <= kLastField; i += 2, ++r) {
            const double code = LenientNumber(split.SplitField(i));
            if (!(code > 0)) break;
            const std::string percent = base::ZeroPointNumber(LenientNumber(split.SplitField(i + 1)));
            g.SetText(r, 0, base::ZeroPointNumber(code));
            g.SetText(r, 1, state.catalogue.ResourceName(adjust::Code(split.SplitField(i))));
            g.SetText(r, 2, percent);
            g.SetText(r, 3, percent);
        }
    }
    if (!restoring) return;
    // 9.2 The adjusted ratios from field 6 of the row's SubstitutionRecord on.
    split.SplitText[1] = Sheet().Text(row, core::SubstitutionRecord);
    core::SplitFields200(split);
    // Field n belongs to row n - 5, so field 6 goes to row 1 and field 8 to row 3. The first zero
    // ends the list, and the rows after it keep the book's ratio.
    for (int n = 6; n <= kLastField; ++n) {
        const double percent = LenientNumber(split.SplitField(n));
        if (percent == 0) break;
        g.SetText(n - 5, 3, base::ZeroPointNumber(percent));
    }
}

// Offers in Combo2 the catalogue mixes of the same family as the norm's mixes: codes up to 100
// form one family, those from 101 the other. A norm without mixes leaves both lists empty.
void frmdechh::FillMixList() {
    const core::ResourceCatalogue& catalogue = app_.State().catalogue;
    if (Combo1.ListCount() < 1) return;
    const std::string first = Combo1.List(0);
    Combo1.SetText(first);
    Combo2.SetText(first);
    enum Family { Unset, Low, High } mark = Unset;
    for (int i = 1; i <= Combo1.ListCount(); ++i) {
        const bool low = LenientNumber(VSFlexGrid2.Text(i, 0)) < 101;
        // mark holds the family added last, so neighbouring rows of one family add its names once:
        // with codes 20, 35 and 120 the low family is added at row 1, row 2 is skipped and row 3
        // adds the high one.
        if (low ? mark == Low : mark == High) continue;
        for (int m = 1; m <= catalogue.MixCount; ++m) {
            if (text::Trim(catalogue.MixName(m)).empty()) continue;
            const std::int16_t defined = catalogue.MixDefined(m);
            if (low ? defined < 101 : defined > 100) Combo2.AddItem(catalogue.MixName(m));
        }
        mark = low ? Low : High;
    }
}

// Copies the resources from the quantity grid, so that grid must already have its final rows.
void frmdechh::BuildPriceGrid(int row) {
    const core::ModPubVar& state = app_.State();
    ui::Grid& p = VSFlexGrid4;
    const ui::Grid& g = VSFlexGrid1;
    // One row fewer leaves out the 999 row, which is a total and not a resource: 5 rows there,
    // heading included, give 4 here with three resources.
    p.SetRows(g.Rows() - 1);
    for (int i = 1; i < p.Rows(); ++i) {
        const std::int16_t code = adjust::Code(g.Text(i, 0));
        for (int c = 0; c <= 2; ++c) p.SetText(i, c, g.Text(i, c));
        p.SetText(i, 3, base::ZeroPointNumber(state.catalogue.BasePrice(code)));
        p.SetText(i, 4, base::ZeroPointNumber(state.prices.BudgetPrice(code)));
    }
    const std::string record = Sheet().Text(row, core::PriceRecord);
    if (record.empty()) return;
    // A local buffer, so the shared split fields are not disturbed.
    core::SplitBuffers split;
    split.SplitText[1] = record;
    core::SplitFields200(split);
    // The record lists its prices in the grid's order: one pointer walks both.
    int pointer = 1;
    // With grid codes 1, 5, 17 and a record 5, 30, 17, 42, row 1 does not match, row 2 takes 30
    // and moves the pointer to 3, and row 3 takes 42. A record code that the grid lacks would hold
    // the pointer and leave the remaining rows without a price, so both orders must agree.
    for (int i = 1; i < p.Rows() && pointer + 1 <= kLastField; ++i) {
        if (LenientNumber(p.Text(i, 0)) != LenientNumber(split.SplitField(pointer))) continue;
        p.SetText(i, 5, base::ZeroPointNumber(LenientNumber(split.SplitField(pointer + 1))));
        pointer += 2;
    }
}

// Affects just the title, the unit line and the selected tab. Its messages do not stop the
// opening, because found is already set by then.
void frmdechh::ReadCatalogue(int row) {
    core::ModPubVar& state = app_.State();
    const ui::Grid& sheet = Sheet();
    const std::string tag = sheet.Text(row, core::NormLibrary);
    const core::normdb::NormBook* book = core::normdb::BookByTag(tag);
    // Returning here also skips the tab choice at the end, so the dialog stays on the quantities
    // tab.
    if (book == nullptr || book->id == core::normdb::NormBookId::Enterprise) {
        app_.Ui().Problem("没有本定额库" + tag + "，请检查定额库 " + std::to_string(sheet.Row()));
        return;
    }
    const std::filesystem::path file = core::normdb::CataloguePath(app_.ProgramFolder(), *book);
    std::error_code error;
    // The overload with an error code does not throw for a file system error but returns false, so
    // an unreadable path is reported like a missing file.
    if (!std::filesystem::exists(file, error)) {
        app_.Ui().Warn(core::normdb::MissingDataFileMessage(file), ui::kTitleProblem);
    } else {
        const double normNo = LenientNumber(sheet.Text(row, core::NormNo));
        bool matched = false;
        core::normdb::ForEachLine(file, [&](const std::string& line, int) {
            // The first seven characters of a line are compared as the norm number. The callback
            // has no way to end the walk, so matched makes it ignore the lines after the first
            // hit.
            if (matched || LenientNumber(text::Left(line, 7)) != normNo) return;
            matched = true;
            core::SplitBuffers& split = state.split;
            split.SplitText[1] = line;
            core::SplitResourceLine(split);
            SetCaption(std::string(kSubstitutionCaption) + "  " + text::Trim(split.SplitField(1)) + " " +
                       text::Trim(split.SplitField(2)));
            Label7.SetCaption("定额单位：" + text::Trim(split.SplitField(3)) + text::Trim(split.SplitField(4)) +
                              "  基价：" + base::ShortNumber(keptBasePrice_) + "元");
        });
    }
    // The remembered tab is applied only if it exists; otherwise the tab chosen at the start of
    // the opening remains.
    const int tab = state.display.SubstitutionDialogTab;
    if (tab >= 0 && tab < SSTab1.Tabs()) SSTab1.SetTab(tab);
}

// LoadForm fills the dialog before it is visible, so a failed opening can be unloaded without
// appearing. The form is destroyed when this function returns, so ShowCommandWindow has to last as
// long as the window is in use.
void ShowNormSubstitution(core::QfroadApp& app) {
    auto form = std::make_unique<frmdechh>(app);
    form->LoadForm();
    if (!form->Opened()) {
        form->UnloadForm();
        return;
    }
    core::ShowCommandWindow(app, *form);
}

// The command keeps a reference to app, so app must outlive the binding; a new dialog is made per
// call, and no edits carry over from an earlier one.
void BindNormSubstitution(core::QfroadApp& app) {
    app.Commands().Bind(core::Command::frmdechh, [&app] { ShowNormSubstitution(app); });
}

}  // namespace norms
