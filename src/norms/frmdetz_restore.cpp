// The opening's grids: their set-up, the restore path and the fresh path, the mix pickers, the
// price grid, the supplementary book's own quantities and the quantity grid.
#include <algorithm>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/adjust_records.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/line_splitters.h"
#include "core/split_buffers.h"
#include "norms/frmdetz.h"

namespace norms {

namespace {

namespace text = base::text;
namespace adjust = core::adjust;
using base::LenientNumber;

// The last index the loops may read. A record is walked in pairs, a code at field i and its
// quantity at i + 1; at the last field there is no i + 1, so the loops fall back on i itself.
constexpr int kLastField = core::SplitBuffers::kSplitFieldsLast;
// Added to a mix number to form its code in the result grid: mix 25 becomes 10025. This keeps
// mixes apart from resources with the same number and sorts them behind the codes up to 1099.
constexpr int kMixRow = 10000;

// Sorts the codes that follow the base price in a norm record. 229 is a mix, 230 to 350 go to the
// percentage grid, 351 is a mix again, and 800 belongs to neither and is passed over.
bool IsMixCode(double m) { return (m >= 1 && m <= 229) || (m >= 351 && m <= 799); }
bool IsMixtureCode(double m) { return m >= 230 && m <= 350; }

// A norm book's quantity in brackets stays as written; any other is written as a number.
std::string NormQuantityText(const std::string& field) {
    // A text such as "（12.5）" comes back trimmed but otherwise untouched, with either form of
    // bracket, since writing it as a number would lose the brackets.
    const std::string t = text::Trim(field);
    if (t.rfind("（", 0) == 0 || t.rfind("(", 0) == 0) return t;
    return base::ZeroPointNumber(LenientNumber(t));
}

// Common set-up of a grid with one heading row. A null heading leaves its cell alone, and columns
// from widthCount on keep the grid's own width. The row count includes the heading, so it must be
// at least 1.
void Design(ui::Grid& g, int rows, int cols, int fixedCols, const char* const* heads, const ui::Twips* widths,
            int widthCount, ui::GridEditable editable) {
    g.SetCols(cols);
    g.SetRows(rows);
    g.SetFixedRows(1);
    g.SetFixedCols(fixedCols);
    for (int c = 0; c < cols; ++c) {
        if (heads[c] != nullptr) g.SetText(0, c, heads[c]);
        g.SetFixedAlignment(c, ui::AlignCenterCenter);
    }
    for (int c = 0; c < widthCount; ++c) g.SetColWidth(c, widths[c]);
    g.SetEditable(editable);
}

}  // namespace

// Grids designed with one row have just their heading and grow as data arrives. The others start
// with blank rows, which the two opening paths fill from row 1 and extend when needed.
void frmdetz::SetUpGrids() {
    {
        const char* heads[6] = {"代号", "规   格   名   称", "单位", "定额数量", "数量调整", "调整结果"};
        // The name takes what the code, the unit and the two quantities leave of the grid's width
        // (a vertical scroll bar's room kept): at its designed 3200 the quantities the user adjusts
        // opened beyond the grid's right edge. A name cut short shows whole as the cell's tip.
        constexpr ui::Twips kOthers = 600 + 800 + 1000 + 1100;
        constexpr ui::Twips kScrollBarRoom = 300;
        // The other columns take 3500 and the scroll bar 300. A grid 6000 wide leaves 2200 for the
        // name, one 8000 wide would leave 4200 and is held to 3200, and a very narrow one still
        // gets 600.
        const ui::Twips name = std::clamp<ui::Twips>(VSFlexGrid1.Width() - kOthers - kScrollBarRoom, 600, 3200);
        // The zero keeps the sixth column out of sight.
        const ui::Twips widths[6] = {600, name, 800, 1000, 1100, 0};
        Design(VSFlexGrid1, 1, 6, 0, heads, widths, 6, ui::GridEditable::KeyboardMouse);
        VSFlexGrid1.SetColAlignment(0, ui::AlignCenterCenter);
        VSFlexGrid1.SetColAlignment(2, ui::AlignCenterCenter);
    }
    {
        const char* heads[6] = {"标号", "定额配合比名称", "消耗量", "标号", "调整配合比名称", "消耗量"};
        const ui::Twips widths[6] = {500, 2250, 600, 500, 2250, 600};
        Design(VSFlexGrid2, 15, 6, 0, heads, widths, 6, ui::GridEditable::None);
        VSFlexGrid2.SetColAlignment(0, ui::AlignCenterCenter);
        VSFlexGrid2.SetColAlignment(3, ui::AlignCenterCenter);
    }
    {
        const char* heads[4] = {"代号", "材    料    名    称", "定额比例%", "调整比例%"};
        const ui::Twips widths[4] = {700, 3600, 1300, 1300};
        Design(VSFlexGrid3, 11, 4, 1, heads, widths, 4, ui::GridEditable::None);
        VSFlexGrid3.SetColAlignment(0, ui::AlignCenterCenter);
    }
    {
        const char* heads[6] = {"代号", "规   格   名   称", "单位", "基价", "预算价", "调整后单价"};
        const ui::Twips widths[6] = {600, 2500, 800, 900, 900, 1000};
        Design(VSFlexGrid4, 1, 6, 1, heads, widths, 6, ui::GridEditable::KeyboardMouse);
        VSFlexGrid4.SetColAlignment(0, ui::AlignCenterCenter);
        VSFlexGrid4.SetColAlignment(2, ui::AlignCenterCenter);
    }
    {
        const char* heads[kResultColumns] = {"代号",     "规  格  名  称", "单位",     "基价",  "定额数量",
                                             "数量调整", "调整结果",       "组合1",    "组合2", "组合3"};
        // Seven widths for ten columns: the last three keep the grid's own width.
        const ui::Twips widths[7] = {500, 2200, 600, 700, 750, 750, 850};
        Design(VSFlexGrid5, 1, kResultColumns, 1, heads, widths, 7, ui::GridEditable::KeyboardMouse);
        VSFlexGrid5.SetColAlignment(0, ui::AlignCenterCenter);
        VSFlexGrid5.SetColAlignment(2, ui::AlignCenterCenter);
    }
    {
        const char* heads[7] = {"代号", "工料机名称", "单位", "基价", "预算价", "判断", nullptr};
        // The zero widths hide the last two columns. The first of them holds the flag that
        // ShowResourceList writes and DefineListedResource tests.
        const ui::Twips widths[7] = {550, 1600, 550, 700, 800, 0, 0};
        // Editing starts from the keyboard, which leaves the double-click free to pass the
        // resource to the quantity grid.
        Design(VSFlexGrid6, 18, 7, 1, heads, widths, 7, ui::GridEditable::Keyboard);
        VSFlexGrid6.SetColAlignment(0, ui::AlignCenterCenter);
        VSFlexGrid6.SetColAlignment(1, ui::AlignLeftCenter);
        VSFlexGrid6.SetColAlignment(2, ui::AlignCenterCenter);
        VSFlexGrid6.SetColAlignment(3, ui::AlignRightCenter);
        VSFlexGrid6.SetColAlignment(4, ui::AlignRightCenter);
    }
}

// ---- Grid helpers

int frmdetz::AddResultRow() {
    // The new row goes to the end with blank cells. Its number holds until the next sort, so
    // callers fill it before calling SortResults.
    VSFlexGrid5.SetRows(VSFlexGrid5.Rows() + 1);
    return VSFlexGrid5.Rows() - 1;
}

// Returns the first matching row, or 0 for none, as row 0 is the heading. Code 0 finds a row still
// waiting for its resource, and mixes are found by 10000 plus their number.
int frmdetz::ResultRowOf(double code) const {
    for (int r = 1; r < VSFlexGrid5.Rows(); ++r)
        if (LenientNumber(VSFlexGrid5.Text(r, kResCode)) == code) return r;
    return 0;
}

// The column says what the quantity is: RestorePath passes the result column, FreshPath the norm
// column. The row number comes back so that the caller can add a further quantity, and no sort is
// done here.
int frmdetz::AppendResource(int code, int column, const std::string& value) {
    const core::ResourceCatalogue& catalogue = app_.State().catalogue;
    const std::string name = catalogue.ResourceName(code);
    const std::string unit = catalogue.ResourceUnit(code);
    const double basePrice = catalogue.BasePrice(code);
    const int r = AddResultRow();
    VSFlexGrid5.SetText(r, kResCode, std::to_string(code));
    VSFlexGrid5.SetText(r, kResName, name);
    VSFlexGrid5.SetText(r, kResUnit, unit);
    VSFlexGrid5.SetText(r, kResBasePrice, base::ZeroPointNumber(basePrice));
    VSFlexGrid5.SetText(r, column, value);
    return r;
}

// A mix has its name from the mix table, not from the resource names, and gets no base price. The
// quantity is left to the caller.
int frmdetz::AppendMixRow(int mix) {
    const std::string name = app_.State().catalogue.MixName(mix);
    const int r = AddResultRow();
    VSFlexGrid5.SetText(r, kResCode, std::to_string(kMixRow + mix));
    VSFlexGrid5.SetText(r, kResName, name);
    VSFlexGrid5.SetText(r, kResUnit, "m3");
    return r;
}

// Starts at column 1 because column 0 is the grid's fixed column.
void frmdetz::ShadeResultRow(int row) {
    VSFlexGrid5.SetCellBackColor({row, 1, row, VSFlexGrid5.Cols() - 1}, kAddedResourceColour);
}

// Orders by code first, with the later columns settling ties. Row numbers found earlier are not
// reliable afterwards.
void frmdetz::SortResults() {
    ui::Grid& g = VSFlexGrid5;
    if (g.Rows() <= 2) return;
    std::vector<ui::SortKey> keys;
    for (int c = 0; c < g.Cols(); ++c) keys.push_back({c, ui::SortOrder::GenericAscending});
    g.SortRows(1, g.Rows() - 1, keys);
}

// Counts up to the first row without a code, so it relies on the mix grid being filled from row 1
// without gaps.
int frmdetz::MixRowCount() const {
    int n = 0;
    for (int r = 1; r < VSFlexGrid2.Rows() && adjust::Code(VSFlexGrid2.Text(r, 0)) != 0; ++r) ++n;
    return n;
}

// ---- The two paths

bool frmdetz::RestorePath(const core::adjust::Restored& restored, bool mixVolumesStored) {
    // Rebuilds the grids from what the row has stored, then sets the norm's own quantities beside
    // it. When the norm is not found it returns false with the stored part already in the grids,
    // so the caller must not take them for empty.
    const core::ModPubVar& state = app_.State();
    const core::ResourceCatalogue& catalogue = state.catalogue;
    // a-c. The row's own record.
    for (const auto& [code, quantity] : restored.results) AppendResource(code, kResResult, quantity);
    int mixRow = 1;
    for (const auto& triple : restored.mixTriples) {
        // A triple holds the norm's mix, the mix that replaces it, and the volume.
        const double m = LenientNumber(triple[0]);
        // mixRow is not advanced for a skipped triple, so the mix grid keeps no gap that would
        // stop MixRowCount early.
        if (!IsMixCode(m)) continue;
        const int mix = static_cast<int>(m);
        const std::string v = base::ZeroPointNumber(LenientNumber(triple[2]));
        const double replacement = LenientNumber(triple[1]);
        const std::string newName = catalogue.MixName(base::ToInt16(replacement));
        // The row is keyed by the norm's mix, not by the replacement; the norm pass below finds it
        // again under the same key.
        VSFlexGrid5.SetText(AppendMixRow(mix), kResResult, v);
        if (mixRow >= VSFlexGrid2.Rows()) VSFlexGrid2.SetRows(mixRow + 1);
        VSFlexGrid2.SetText(mixRow, 0, std::to_string(mix));
        VSFlexGrid2.SetText(mixRow, 1, catalogue.MixName(mix));
        VSFlexGrid2.SetText(mixRow, 2, v);
        VSFlexGrid2.SetText(mixRow, 3, base::ZeroPointNumber(replacement));
        VSFlexGrid2.SetText(mixRow, 4, newName);
        // The stored volume also serves as the adjusted one unless the caller says that adjusted
        // volumes were stored; then the cell is left blank here.
        if (!mixVolumesStored) VSFlexGrid2.SetText(mixRow, 5, v);
        ++mixRow;
    }
    // d-e. The norm's own quantities beside them.
    NormToRead = LenientNumber(app_.Main().VSFlexGrid1.Text(app_.Main().VSFlexGrid1.Row(), core::NormNo));
    Subdqdesj();
    if (NormFound != 1) return false;
    const core::SplitBuffers& split = app_.State().split;
    // The record has two parts: resources up to and including the base price code, then mixes and
    // mixtures. The switch matters because the same number can mean a resource in the first part
    // and a mix in the second.
    bool mixes = false;
    int mixtureRow = 1;
    for (int i = 2; i <= kLastField; i += 2) {
        const double c = LenientNumber(split.SplitField(i));
        const std::string& value = split.SplitField(i < kLastField ? i + 1 : i);
        if (!mixes) {
            // In the first part only a negative code ends the walk; after the base price a zero
            // ends it too.
            if (c < 0) break;
            // Fills rows that already exist. A norm resource absent from the stored results gets
            // no row here.
            const int r = ResultRowOf(c);
            if (r > 0) VSFlexGrid5.SetText(r, kResNorm, NormQuantityText(value));
            if (c == adjust::kBasePriceCode) mixes = true;
            continue;
        }
        if (c <= 0) break;
        if (IsMixCode(c)) {
            // Mix 25 is looked up as 10025, the code AppendMixRow gave it.
            const int r = ResultRowOf(kMixRow + c);
            if (r > 0) VSFlexGrid5.SetText(r, kResNorm, base::ZeroPointNumber(LenientNumber(value)));
        } else if (IsMixtureCode(c)) {
            const int code = static_cast<int>(c);
            if (mixtureRow >= VSFlexGrid3.Rows()) VSFlexGrid3.SetRows(mixtureRow + 1);
            VSFlexGrid3.SetText(mixtureRow, 0, std::to_string(code));
            VSFlexGrid3.SetText(mixtureRow, 1, catalogue.ResourceName(code));
            VSFlexGrid3.SetText(mixtureRow, 2, base::ZeroPointNumber(LenientNumber(value)));
            // The adjusted percentage starts out equal to the norm's.
            VSFlexGrid3.SetText(mixtureRow, 3, base::ZeroPointNumber(LenientNumber(value)));
            ++mixtureRow;
        }
    }
    return true;
}

// Fills the grids from the norm alone, for a row without a record to restore. The rows are built
// as the record is walked, so they stand in its order until a sort. Returns false when the norm is
// not found, with no rows added by this method.
bool frmdetz::FreshPath() {
    // Set before the lookup, so it holds even when the norm is not found.
    FullyRestored = 1;
    NormToRead = LenientNumber(app_.Main().VSFlexGrid1.Text(app_.Main().VSFlexGrid1.Row(), core::NormNo));
    Subdqdesj();
    if (NormFound != 1) return false;
    const core::ResourceCatalogue& catalogue = app_.State().catalogue;
    const core::SplitBuffers& split = app_.State().split;
    bool mixes = false;
    int mixRow = 1;
    int mixtureRow = 1;
    for (int i = 2; i <= kLastField; i += 2) {
        const double c = LenientNumber(split.SplitField(i));
        const std::string& value = split.SplitField(i < kLastField ? i + 1 : i);
        if (!mixes) {
            if (c < 0) break;
            const std::int16_t code = adjust::Code(split.SplitField(i));
            // The norm column keeps a bracketed quantity as written, while the result column next
            // to it gets the value as a number.
            const int r = AppendResource(code, kResNorm, NormQuantityText(value));
            VSFlexGrid5.SetText(r, kResResult, base::ZeroPointNumber(LenientNumber(value)));
            // The base price gets its own row first; the switch takes effect from the next pair.
            if (code == adjust::kBasePriceCode) mixes = true;
            continue;
        }
        if (c <= 0) break;
        const int code = static_cast<int>(c);
        const std::string v = base::ZeroPointNumber(LenientNumber(value));
        if (IsMixCode(c)) {
            const std::string name = catalogue.MixName(code);
            // A mix's volume goes to the norm column here, whereas RestorePath puts the stored
            // volume in the result column.
            VSFlexGrid5.SetText(AppendMixRow(code), kResNorm, v);
            if (mixRow >= VSFlexGrid2.Rows()) VSFlexGrid2.SetRows(mixRow + 1);
            // Nothing is replaced yet, so the adjusted half of the row repeats the norm's half.
            const std::string texts[6] = {std::to_string(code), name, v, std::to_string(code), name, v};
            for (int k = 0; k < 6; ++k) VSFlexGrid2.SetText(mixRow, k, texts[k]);
            ++mixRow;
        } else if (IsMixtureCode(c)) {
            if (mixtureRow >= VSFlexGrid3.Rows()) VSFlexGrid3.SetRows(mixtureRow + 1);
            VSFlexGrid3.SetText(mixtureRow, 0, std::to_string(code));
            VSFlexGrid3.SetText(mixtureRow, 1, catalogue.ResourceName(code));
            VSFlexGrid3.SetText(mixtureRow, 2, v);
            VSFlexGrid3.SetText(mixtureRow, 3, v);
            ++mixtureRow;
        }
    }
    return true;
}

// ---- Steps 12, 13, 16 and 17 of the opening

void frmdetz::FillMixPickers() {
    const core::ResourceCatalogue& catalogue = app_.State().catalogue;
    ui::Grid& g = VSFlexGrid2;
    // A code in row 1 means the norm has at least one mix; without one the adjusted half keeps its
    // plain colours.
    if (LenientNumber(g.Text(1, 0)) > 0) {
        g.SetCellForeColor({0, 3, 0, 5}, kAdjustedMixHeadColour);
        g.SetCellBackColor({1, 3, g.Rows() - 1, 5}, kAddedResourceColour);
    }
    // Tells which codes the rows contain, to choose the range offered in Combo3. Codes 5 and 25
    // leave it at Mortar, a following 120 turns it to Both, and from Both it does not change
    // again.
    enum Family { Unset, Mortar, Concrete, Both } family = Unset;
    for (int r = 1; r < g.Rows(); ++r) {
        const std::int16_t code = adjust::Code(g.Text(r, 0));
        if (code == 0) break;
        if (code >= 1 && code <= 99) family = family == Unset ? Mortar : family == Concrete ? Both : family;
        if (code >= 100) family = family == Unset ? Concrete : family == Mortar ? Both : family;
        if (code >= 1) Combo2.AddItem(g.Text(r, 0) + ",  " + g.Text(r, 1));
    }
    // With last at 0 the loop below does not run, so a norm without mixes offers no replacements.
    // Otherwise the range is 1 to 100, 100 to 230, or 1 to 230.
    int first = 1, last = 0;
    if (family == Mortar) last = 100;
    else if (family == Concrete) first = 100, last = 230;
    else if (family == Both) last = 230;
    for (int code = first; code <= last; ++code)
        if (!text::Trim(catalogue.MixName(code)).empty())
            Combo3.AddItem(base::ShortNumber(catalogue.MixDefined(code)) + ",  " + catalogue.MixName(code));
    // Shows the first row's mix and its replacement, in the same layout as the list entries. Done
    // after the lists are filled and only if there is a mix to show.
    if (Combo2.ListCount() > 0) {
        const std::int16_t normMix = adjust::Code(g.Text(1, 0));
        const std::int16_t newMix = adjust::Code(g.Text(1, 3));
        Combo2.SetText(base::ShortNumber(normMix) + ",  " + catalogue.MixName(normMix));
        Combo3.SetText(base::ShortNumber(newMix) + ",  " + catalogue.MixName(newMix));
    }
}

// Gives the price grid as many rows as the result grid and puts each resource on the same row
// number. That match lasts only until the result grid is sorted or gains rows.
void frmdetz::BuildPriceGrid() {
    const core::ModPubVar& state = app_.State();
    ui::Grid& p = VSFlexGrid4;
    p.SetRows(VSFlexGrid5.Rows());
    for (int r = 1; r < VSFlexGrid5.Rows(); ++r) {
        const std::int16_t code = adjust::Code(VSFlexGrid5.Text(r, kResCode));
        // Mix rows, with codes above 10000, leave a blank row here, which keeps the numbering of
        // the two grids in step.
        if (code < 1 || code > 1099) continue;
        for (int c = 0; c <= 2; ++c) p.SetText(r, c, VSFlexGrid5.Text(r, c));
        p.SetText(r, 3, base::ZeroPointNumber(state.catalogue.BasePrice(code)));
        p.SetText(r, 4, base::ZeroPointNumber(state.prices.BudgetPrice(code)));
        // A resource without a norm quantity was added to the norm, so its row in the result grid
        // gets the colour of added ones.
        if (LenientNumber(VSFlexGrid5.Text(r, kResNorm)) == 0) ShadeResultRow(r);
    }
}

void frmdetz::SupplementaryQuantities(int row, double state) {
    const core::ResourceCatalogue& catalogue = app_.State().catalogue;
    ui::Grid& g = VSFlexGrid5;
    // a-b. The row's own record decides the results.
    for (int r = 1; r < g.Rows(); ++r) g.SetText(r, kResResult, "");
    // A buffer of its own, so the split fields in the application state stay as they are.
    core::SplitBuffers split;
    split.SplitText[1] = text::Trim(app_.Main().VSFlexGrid1.Text(row, core::NormDataRecord));
    core::SplitFields200(split);
    // The pairs start at field 2 when state is below 1 and at field 1 otherwise. An error here
    // would swap codes and quantities for the whole record.
    for (int i = state < 1 ? 2 : 1; i <= kLastField; i += 2) {
        const double c = LenientNumber(split.SplitField(i));
        // The first code below 1 ends the record, so a blank pair is not taken for a resource.
        if (c < 1) break;
        const std::string q = base::ZeroPointNumber(LenientNumber(split.SplitField(i < kLastField ? i + 1 : i)));
        bool held = false;
        for (int r = 1; r < g.Rows(); ++r) {
            // The search goes on after a hit, so several rows with the same code all receive the
            // quantity.
            if (LenientNumber(g.Text(r, kResCode)) != c) continue;
            g.SetText(r, kResResult, q);
            held = true;
        }
        if (!held) {
            // The record may name a resource that the grid does not hold; it gets a new row at the
            // end, with the norm column left blank.
            const std::int16_t code = base::ToInt16(c);
            const std::string name = catalogue.ResourceName(code);
            const std::string unit = catalogue.ResourceUnit(code);
            const double basePrice = catalogue.BasePrice(code);
            const int r = AddResultRow();
            g.SetText(r, kResCode, std::to_string(code));
            g.SetText(r, kResName, name);
            g.SetText(r, kResUnit, unit);
            // A base price of zero is left blank here, while AppendResource writes it out.
            if (basePrice != 0) g.SetText(r, kResBasePrice, base::ZeroPointNumber(basePrice));
            g.SetText(r, kResResult, q);
        }
        if (c == adjust::kBasePriceCode) break;
    }
    // c. Without coefficients, a result apart from the norm's quantity is the user's.
    if (LenientNumber(Text9.Text()) == 0 && LenientNumber(Text10.Text()) == 0 && LenientNumber(Text11.Text()) == 0)
        for (int r = 1; r < g.Rows(); ++r) {
            // With the three coefficient boxes at zero, nothing but the user can account for a
            // difference. A norm quantity of 2.5 with a result of 3 gives a replacement of 3;
            // equal values leave it blank.
            const std::int16_t code = adjust::Code(g.Text(r, kResCode));
            // Codes above 998, mixes among them, are left out, and a replacement already present
            // is not overwritten.
            if (code < 1 || code > 998 || !text::Trim(g.Text(r, kResReplacement)).empty()) continue;
            if (LenientNumber(g.Text(r, kResNorm)) != LenientNumber(g.Text(r, kResResult)))
                g.SetText(r, kResReplacement, base::ZeroPointNumber(LenientNumber(g.Text(r, kResResult))));
        }
    // d. Mix rows keep the mix grid's volumes.
    for (int m = 1; m < VSFlexGrid2.Rows(); ++m) {
        const double normMix = LenientNumber(VSFlexGrid2.Text(m, 0));
        const double newMix = LenientNumber(VSFlexGrid2.Text(m, 3));
        for (int r = 1; r < g.Rows(); ++r) {
            const double code = LenientNumber(g.Text(r, kResCode));
            // The norm's mix takes its volume from the mix grid and loses any replacement. If a
            // mix is not replaced, both codes are the same and this first branch is the one that
            // applies.
            if (code == kMixRow + normMix) {
                g.SetText(r, kResNorm, VSFlexGrid2.Text(m, 2));
                g.SetText(r, kResReplacement, "");
            } else if (code == kMixRow + newMix) {
                g.SetText(r, kResReplacement, "");
            }
        }
    }
    // e.
    SortResults();
}

// Copies the result grid row by row, so it must run once that grid has its final rows and order.
// Afterwards the two are edited and sorted separately and find each other by code.
void frmdetz::BuildQuantityGrid() {
    ui::Grid& q = VSFlexGrid1;
    q.SetRows(VSFlexGrid5.Rows());
    for (int r = 1; r < VSFlexGrid5.Rows(); ++r) {
        for (int c = 0; c <= 2; ++c) q.SetText(r, c, VSFlexGrid5.Text(r, c));
        q.SetText(r, 3, VSFlexGrid5.Text(r, kResNorm));
        q.SetText(r, 4, VSFlexGrid5.Text(r, kResReplacement));
        // No norm quantity marks the row as added, and the colour matches the one 增加 gives.
        if (LenientNumber(q.Text(r, 3)) == 0) q.SetCellBackColor({r, 0, r, q.Cols() - 1}, kAddedResourceColour);
    }
}

}  // namespace norms
