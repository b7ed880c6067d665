// The combined computation Subzhtzjs with its auxiliary norms (Subzhjs), and the option boxes that
// prepare its inputs: 概算套预算, 分层拌和碾压 and 隧道超长系数(%).
#include <cmath>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/adjust_records.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "norms/frmdetz.h"
#include "norms/norm_lookup.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
namespace adjust = core::adjust;
using base::LenientNumber;

// A slot number above this is looked up as an auxiliary norm. A positive number below it stops the
// run with a message, and a box that reads as zero leaves its slot unused.
constexpr double kFirstNormNo = 1000000;
constexpr int kLastField = core::SplitBuffers::kSplitFieldsLast;
// Offset that keeps mix codes clear of resource codes in the result grid. Mix 139, for example,
// stands in the row coded 10139.
constexpr int kMixRow = 10000;
// The auxiliary norms whose mixes are not added.
constexpr double kFirstMixlessAux = 2007001;
// Both bounds belong to the range, as Subzhjs compares with >= and <=.
constexpr double kLastMixlessAux = 2012050;

// These three ranges decide which rows the tunnel factors, the coefficients and the layer rule of
// Subzhtzjs reach. A code outside them, such as a mix row from 10000 up, passes through those
// steps unchanged.
bool Labour(int code) { return code >= 1 && code <= 9; }
bool Material(int code) { return code >= 10 && code <= 399; }
bool Machine(int code) { return code >= 400 && code <= 998; }
// Mix quantities are divided by 1000 when the row they are booked on counts in tonnes, so this
// test must give the same answer when a mix is taken out and when it is put in.
bool TonneUnit(const std::string& unit) {
    const std::string u = text::Trim(unit);
    return u == "t" || u == "T" || u == "吨";
}
// The codes whose quantity a run keeps when only an earlier run had given it one.
bool KeepsPriorQuantity(int code) {
    // The gaps are deliberate parts of the rule: 240 to 245, 268, 278 to 333 and everything from
    // 999 up do not get an earlier quantity back in step 15.
    return (code >= 1 && code <= 239) || (code >= 246 && code <= 267) || (code >= 269 && code <= 277) ||
           (code >= 334 && code <= 998);
}

// The labour and material factors of a budget norm in an estimate, by works type and item numeral.
struct EstimateFactors {
    // The default of 1 leaves a quantity unchanged, and it is also the answer for a works type or
    // numeral that the tables do not cover.
    double labour = 1, material = 1;
};
// Picks the table by works type and the entry by the position of the numeral. 独立桥梁工程 with 二 gives
// labour 1.1 and material 1.02; the same numeral under 路线工程 gives 1.04 and 1.
EstimateFactors EstimateAsBudgetFactors(const std::string& worksType, const std::string& numeral) {
    static const char* const kNumerals[8] = {"一", "二", "三", "四", "五", "六", "七", "八"};
    static const EstimateFactors kRoad[8] = {{1.02, 1}, {1.04, 1}, {1.1, 1.02}, {1.1, 1.02},
                                             {1.1, 1.02}, {1.04, 1}, {1.04, 1}, {1.04, 1}};
    static const EstimateFactors kBridge[8] = {{1.04, 1}, {1.1, 1.02}, {1.1, 1.02}, {1.1, 1.02},
                                               {1.04, 1}, {1.04, 1}, {1.04, 1}, {1, 1}};
    // An empty works type counts as 路线工程. Another unknown type yields no table, and the factors
    // stay at 1.
    const EstimateFactors* table = worksType == "路线工程" || worksType.empty() ? kRoad
                                   : worksType == "独立桥梁工程"              ? kBridge
                                                                              : nullptr;
    if (table == nullptr) return {};
    for (int i = 0; i < 8; ++i)
        if (numeral == kNumerals[i]) return table[i];
    return {};
}

}  // namespace

double frmdetz::ResultQuantity(int row) const { return LenientNumber(VSFlexGrid5.Text(row, kResResult)); }

// ---- Subzhjs

void frmdetz::Subzhjs() {
    // Books one auxiliary norm into the result grid from the record that Subdqdesj has left in the
    // split buffers: first its resource pairs, then its mix pairs. The caller must have set
    // NormToRead, AuxColumn and AuxFactor for the same slot, because all three are read here as
    // shared members.
    ui::trapSilently(app_.Ui(), [&] {
        const core::SplitBuffers& split = app_.State().split;
        ui::Grid& g = VSFlexGrid5;
        const int k = AuxColumn;
        // The share is rounded to four places before it is stored, and step 6 of Subzhtzjs adds
        // the stored text. A quantity of 12.5 with a factor of 0.3 is booked as 3.75.
        auto share = [&](double q) { return base::ZeroPointNumber(base::RoundHalfUp(q * AuxFactor, 4, 0.5)); };
        // Codes stand at the even positions, each followed by its quantity. The index lives
        // outside the loop because the mix pass starts where this pass ends.
        int i = 2;
        for (; i <= kLastField; i += 2) {
            const std::int16_t c = adjust::Code(split.SplitField(i));
            // At the last field there is no following position, so the index is held there and the
            // read stays inside the buffer.
            const double q = LenientNumber(split.SplitField(i < kLastField ? i + 1 : i));
            const int r = ResultRowOf(c);
            if (r > 0) g.SetText(r, k, share(q));
            else AppendResource(c, k, share(q));
            // The base price closes the resource list. It is booked like the others, and since the
            // break skips the loop's own increment, the index is moved past its pair by hand to
            // reach the first mix code.
            if (c == adjust::kBasePriceCode) {
                i += 2;
                break;
            }
        }
        for (int j = i; j <= kLastField; j += 2) {
            const double m = LenientNumber(split.SplitField(j));
            // A code of zero or less ends the mix list.
            if (m <= 0) break;
            // For these norms the pairs are still walked, but no mix row is written or added.
            if (NormToRead >= kFirstMixlessAux && NormToRead <= kLastMixlessAux) continue;
            const double volume = LenientNumber(split.SplitField(j < kLastField ? j + 1 : j));
            const int d = static_cast<int>(adjust::Code(split.SplitField(j))) + kMixRow;
            const int r = ResultRowOf(d);
            if (r > 0) {
                g.SetText(r, k, share(volume));
            } else {
                // AppendMixRow takes the mix code without the offset, so the offset comes off
                // again before the call.
                g.SetText(AppendMixRow(d - kMixRow), k, share(volume));
            }
        }
    });
}

// ---- Subzhtzjs

bool frmdetz::Subzhtzjs() {
    // Rebuilds the result column step by step, each step working on the cells the previous one
    // left, so the order decides the outcome. Quantities typed by the user replace the result in
    // step 12 and are therefore still subject to the steel, gravel, tunnel, coefficient and layer
    // steps after it. The answer is false when an auxiliary number is too small or is not found.
    bool refused = false;
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& g = VSFlexGrid5;
        ui::UiServices& ui = app_.Ui();
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        auto code = [&](int r) { return static_cast<int>(adjust::Code(g.Text(r, kResCode))); };
        auto q = [&](int r) { return ResultQuantity(r); };
        auto set = [&](int r, double v) { g.SetText(r, kResResult, base::ZeroPointNumber(v)); };
        // 1. Prior quantities.
        if (FullyRestored == 0) {
            // The results of the previous run are copied to a hidden last column before step 6
            // overwrites them. Step 15 reads them back, under the same FullyRestored condition.
            g.SetCols(kResPrior + 1);
            for (int r = 1; r < g.Rows(); ++r) g.SetText(r, kResPrior, base::ZeroPointNumber(q(r)));
            g.SetColWidth(kResPrior, 0);
        }
        // 2. The auxiliary numbers.
        for (int slot = 1; slot <= 3; ++slot) {
            // All three numbers are checked before the heads, shares and results are touched, so a
            // refusal here leaves those as the last run wrote them.
            const double number = LenientNumber(AuxNumberBox(slot).Text());
            if (!(number > 0 && number < kFirstNormNo)) continue;
            ui.MsgBox("不能进行定额组合，辅助定额号" + std::to_string(slot) + "应该大于1000000", ui::MsgIcon::Information,
                      ui::MsgButtons::OK, ui::kTitleProblem);
            SSTab1.SetTab(kTabCombination);
            AuxNumberBox(slot).SetFocus();
            refused = true;
            return;
        }
        // 3-4. Heads, and the shares emptied.
        for (int slot = 1; slot <= 3; ++slot)
            if (LenientNumber(AuxNumberBox(slot).Text()) > kFirstNormNo)
                g.SetText(0, kResAux1 + slot - 1,
                          text::Trim(AuxNumberBox(slot).Text()) + "×" + text::Trim(AuxFactorBox(slot).Text()));
        // Subzhjs writes just the cells of the codes it meets. Without this clearing, a share from
        // an earlier auxiliary norm would stay on other rows and be summed again in step 6.
        for (int r = 1; r < g.Rows(); ++r)
            for (int k = kResAux1; k < kResAux1 + 3; ++k) g.SetText(r, k, "");
        // 5. The auxiliary norms.
        const core::SplitBuffers& split = app_.State().split;
        // The reference looks into shared state that Subdqdesj refills for each slot, so reading
        // and booking must stay paired inside one pass of the loop.
        for (int slot = 1; slot <= 3; ++slot) {
            const double number = LenientNumber(AuxNumberBox(slot).Text());
            if (!(number > kFirstNormNo)) continue;
            NormToRead = number;
            Subdqdesj();
            // The number in the record is compared as well as the found flag, so that another
            // norm's record is not booked. On this exit the old shares are already emptied, while
            // the result column has not yet been recomputed.
            if (NormFound != 1 || LenientNumber(split.SplitText[1]) != NormToRead) {
                ui.MsgBox("没有此定额号" + AuxNumberBox(slot).Text() + "的编号，请检查后重新输入！", ui::MsgIcon::Information,
                          ui::MsgButtons::OK, core::kProgramCaption);
                SSTab1.SetTab(kTabCombination);
                refused = true;
                return;
            }
            // Slot 1 writes to the first auxiliary column, slot 2 to the next and slot 3 to the
            // one after, matching the heads set above.
            AuxColumn = static_cast<std::int16_t>(kResAux1 + slot - 1);
            AuxFactor = LenientNumber(AuxFactorBox(slot).Text());
            Subzhjs();
        }
        // 6. The base.
        for (int r = 1; r < g.Rows(); ++r) {
            // The base is the norm's own quantity plus the three shares: 4.2 with shares of 0.5
            // and 0.3 gives 5. Writing it discards all corrections of the previous run, which is
            // why the later steps can be applied afresh without piling up.
            double v = 0;
            for (int k : {int(kResNorm), int(kResAux1), kResAux1 + 1, kResAux1 + 2}) v += LenientNumber(g.Text(r, k));
            set(r, v);
            // A row whose own norm quantity is zero, such as one brought in by an auxiliary norm,
            // is shaded.
            if (LenientNumber(g.Text(r, kResNorm)) == 0) ShadeResultRow(r);
        }
        // 7.
        SortResults();
        // 8. Mix volumes back into the mix grid.
        ui::Grid& mixes = VSFlexGrid2;
        // In the mix grid, columns 0 to 2 hold code, name and volume as the norm gives them, and
        // columns 3 to 5 hold the mix to be used instead. The result grid's mix rows bring the
        // first half up to date.
        for (int r = 1; r < g.Rows(); ++r) {
            const int m = code(r) - kMixRow;
            if (m <= 0) continue;
            const std::string v = g.Text(r, kResResult);
            int found = 0, free = 0;
            for (int x = 1; x < mixes.Rows(); ++x) {
                const double c = LenientNumber(mixes.Text(x, 0));
                if (c == m) {
                    found = x;
                    break;
                }
                // The first blank row is remembered for a mix the grid does not hold yet; the grid
                // grows when there is none.
                if (c == 0 && free == 0) free = x;
            }
            if (found > 0) {
                // The comparison needs the old column 2, so it must come before the next line
                // overwrites it. An untouched volume follows the new one: 10.2 in both columns
                // becomes 12.24 in both. A volume the user changed to 9 stays 9.
                if (LenientNumber(mixes.Text(found, 5)) == LenientNumber(mixes.Text(found, 2))) mixes.SetText(found, 5, v);
                mixes.SetText(found, 2, v);
            } else {
                if (free == 0) {
                    mixes.SetRows(mixes.Rows() + 1);
                    free = mixes.Rows() - 1;
                }
                const std::string name = catalogue.MixName(m);
                // Both halves are filled alike, so step 10 finds no change on a newly added mix.
                const std::string texts[6] = {std::to_string(m), name, v, std::to_string(m), name, v};
                for (int k = 0; k < 6; ++k) mixes.SetText(free, k, texts[k]);
            }
        }
        // 9.
        Combo2.Clear();
        for (int x = 1; x < mixes.Rows(); ++x) {
            const std::int16_t c = adjust::Code(mixes.Text(x, 0));
            // A blank code ends the list, while a negative one is passed over. The code leads each
            // entry because the pickers' handlers read it back from the text.
            if (c == 0) break;
            if (c > 0) Combo2.AddItem(std::to_string(c) + ",  " + catalogue.MixName(c));
        }
        if (Combo2.ListCount() > 0) Combo2.SetText(Combo2.List(0));
        // 10. Mix changes.
        const double normNo = LenientNumber(app_.Main().VSFlexGrid1.Text(app_.Main().VSFlexGrid1.Row(), core::NormNo));
        for (int x = 1; x < mixes.Rows(); ++x) {
            const double ma = LenientNumber(mixes.Text(x, 0));
            const double va = LenientNumber(mixes.Text(x, 2));
            const double mb = LenientNumber(mixes.Text(x, 3));
            const double vb = LenientNumber(mixes.Text(x, 5));
            // A change of code or of volume alone is handled by taking the whole old mix out and
            // putting the whole new one in. Going from 10.2 to 11 of the same mix thus adds the
            // materials of 0.8.
            if (mb != ma || vb != va) {
                TakeMixOut(ma, va, normNo);
                PutMixIn(mb, vb, normNo);
            }
            if (ma == 0 && mb == 0) break;
        }
        // 11. Mixture percentages.
        ui::Grid& mixtures = VSFlexGrid3;
        for (int x = 1; x < mixtures.Rows(); ++x) {
            const int c = adjust::Code(mixtures.Text(x, 0));
            if (c == 0) break;
            if (c < 0) continue;
            const double p0 = LenientNumber(mixtures.Text(x, 2));
            const double p1 = LenientNumber(mixtures.Text(x, 3));
            if (p0 == p1 || p0 == 0) continue;  // a row without the norm's percentage keeps its quantity
            const int r = ResultRowOf(c);
            if (r == 0) continue;
            // A percentage set to zero empties the result. Otherwise the quantity follows the
            // percentage in proportion: going from 5 to 6 turns 20 into 24.
            if (p1 == 0) g.SetText(r, kResResult, "");
            else set(r, p1 * q(r) / p0);
        }
        // 12. The user's quantities.
        for (int r = 1; r < g.Rows(); ++r)
            if (!text::Trim(g.Text(r, kResReplacement)).empty()) g.SetText(r, kResResult, g.Text(r, kResReplacement));
        // 13. Steel grade.
        const bool grade1 = Check11.Value() == ui::CheckBox::Checked;
        const bool grade2 = Check12.Value() == ui::CheckBox::Checked;
        // With both boxes ticked, or neither, the steel stays as it is. Check11 gathers it on code
        // 16, Check12 on code 17.
        if (grade1 != grade2) BookSteel(grade1 ? 16 : 17, grade1 ? 17 : 16);
        // 14. Crushed stone to gravel.
        if (Check10.Value() == ui::CheckBox::Checked) {
            // The row count is fixed before the loop because AppendResource may add rows, and
            // those hold gravel that needs no conversion.
            const int rows = g.Rows();
            for (int r = 1; r < rows; ++r) {
                const int c = code(r);
                if (c < 320 || c > 322) continue;
                // The quantity is read before its cell is emptied, then added to the gravel row
                // whose code is 20 lower, so 321 moves to 301.
                const double t = q(r);
                g.SetText(r, kResResult, "");
                const int gravel = ResultRowOf(c - 20);
                if (gravel > 0) set(gravel, q(gravel) + t);
                else AppendResource(c - 20, kResResult, base::ZeroPointNumber(t));
            }
        }
        // 15. Prior quantities kept.
        if (FullyRestored == 0)
            for (int r = 1; r < g.Rows(); ++r) {
                // The old quantity returns just where the norm has no entry, the new result is
                // zero and the old one exceeded 0.001. It is also written as a replacement, so
                // step 12 of the next run picks it up like a typed one.
                if (!KeepsPriorQuantity(code(r)) || !text::Trim(g.Text(r, kResNorm)).empty()) continue;
                const double prior = LenientNumber(g.Text(r, kResPrior));
                if (q(r) != 0 || !(prior > 0.001)) continue;
                g.SetText(r, kResReplacement, base::ZeroPointNumber(prior));
                set(r, prior);
            }
        // 16. Central mixing.
        if (Check14.Value() == ui::CheckBox::Checked) {
            // The volume is the sum of column 5, the mixes actually used. The result of 569 is
            // emptied and labour code 1 falls by 0.35 per unit, so a volume of 20 takes off 7.
            double volume = 0;
            for (int x = 1; x < mixes.Rows(); ++x) volume += LenientNumber(mixes.Text(x, 5));
            const int mixer = ResultRowOf(569);
            if (mixer > 0) g.SetText(mixer, kResResult, "");
            const int labour = ResultRowOf(1);
            if (volume != 0 && labour > 0) set(labour, q(labour) - volume * 3.5 / 10);
        }
        // 17. Tunnel factors.
        const bool tunnel = Check1.Value() == ui::CheckBox::Checked;
        const bool overlong = Check3.Value() == ui::CheckBox::Checked;
        if (tunnel || overlong) {
            // The two factors multiply. With both boxes ticked and 5 in Text13, labour and
            // machines get 1.26 × 1.05 = 1.323; materials are not touched.
            const double f1 = tunnel ? 1.26 : 1;
            const double f3 = overlong ? 1 + LenientNumber(Text13.Text()) / 100 : 1;
            for (int r = 1; r < g.Rows(); ++r)
                if (Labour(code(r)) || Machine(code(r))) set(r, q(r) * f1 * f3);
        }
        // 18. Coefficients.
        auto factor = [](const ui::TextBox& box) {
            // A box that is empty or zero counts as 1, so a cleared coefficient does not wipe out
            // the quantities.
            const double v = LenientNumber(box.Text());
            return v == 0 ? 1.0 : v;
        };
        const double kL = factor(Text9), kM = factor(Text10), kJ = factor(Text11);
        for (int r = 1; r < g.Rows(); ++r) {
            const int c = code(r);
            if (Labour(c)) set(r, q(r) * kL);
            else if (Material(c)) set(r, q(r) * kM);
            else if (Machine(c)) set(r, q(r) * kJ);
        }
        // 19. Layers: no labour increment for books other than 预算 and 概算.
        if (Check2.Value() == ui::CheckBox::Checked) {
            // Each layer beyond the first adds a fixed amount to the labour rows, 3 for 预算 and 3.2
            // for 概算, while codes 443 to 471 are multiplied by the number of layers. Three layers
            // of 预算 add 6. As this follows the coefficients, the added labour is not scaled by
            // them.
            const double n = LenientNumber(Text12.Text());
            const ui::Grid& sheet = app_.Main().VSFlexGrid1;
            const std::string tag = text::Trim(sheet.Text(sheet.Row(), core::NormLibrary));
            const double k = tag == "预算" ? 3.0 : tag == "概算" ? 3.2 : 0.0;
            for (int r = 1; r < g.Rows(); ++r) {
                const int c = code(r);
                if (Labour(c)) set(r, (n - 1) * k + q(r));
                else if (c >= 443 && c <= 471) set(r, q(r) * n);
            }
        }
        // 20.
        SortResults();
    });
    return !refused;
}

// Subtracts the materials of one mix from the results. PutMixIn is its counterpart, and the two
// must match rows and convert units alike, or exchanging a mix would leave a remainder. A zero
// code ends the list of up to ten materials, a negative one is skipped, and a material without a
// row is left out.
void frmdetz::TakeMixOut(double mix, double volume, double normNo) {
    const MixMaterials m = LookUpMix(app_.ProgramFolder(), base::ToInt16(mix), normNo);
    ui::Grid& g = VSFlexGrid5;
    for (int k = 1; k <= 10; ++k) {
        const int c = m.codes[static_cast<std::size_t>(k)];
        if (c == 0) break;
        if (c < 0) continue;
        for (int r = 1; r < g.Rows(); ++r) {
            const int code = adjust::Code(g.Text(r, kResCode));
            // Material 286 may also be booked on a row coded 285; the first row that fits takes
            // it. PutMixIn has the same exception.
            if (code != c && !(c == 286 && code == 285)) continue;
            double product = volume * m.quantities[static_cast<std::size_t>(k)];
            // For a volume of 10.2 and 350 per unit the product is 3570, booked as 3.57 on a tonne
            // row.
            if (TonneUnit(g.Text(r, kResUnit))) product /= 1000;
            // The difference may fall below zero for the moment, since PutMixIn often adds to the
            // same row next. What is still negative at the end is set to zero by Subgljjs.
            g.SetText(r, kResResult, base::ZeroPointNumber(ResultQuantity(r) - product));
            break;
        }
    }
}

// Adds the materials of the mix in use. Unlike TakeMixOut, it opens a new row for a material that
// the grid does not hold.
void frmdetz::PutMixIn(double mix, double volume, double normNo) {
    const MixMaterials m = LookUpMix(app_.ProgramFolder(), base::ToInt16(mix), normNo);
    const core::ResourceCatalogue& catalogue = app_.State().catalogue;
    ui::Grid& g = VSFlexGrid5;
    for (int k = 1; k <= 10; ++k) {
        const int c = m.codes[static_cast<std::size_t>(k)];
        if (c == 0) break;
        if (c < 0) continue;
        const double per = volume * m.quantities[static_cast<std::size_t>(k)];
        bool booked = false;
        for (int r = 1; r < g.Rows() && !booked; ++r) {
            const int code = adjust::Code(g.Text(r, kResCode));
            if (code != c && !(c == 286 && code == 285)) continue;
            const double product = TonneUnit(g.Text(r, kResUnit)) ? per / 1000 : per;
            g.SetText(r, kResResult, base::ZeroPointNumber(ResultQuantity(r) + product));
            booked = true;
        }
        // No row exists here to read the unit from, so the catalogue's unit decides on the
        // division by 1000.
        if (!booked) AppendResource(c, kResResult, base::ZeroPointNumber(TonneUnit(catalogue.ResourceUnit(c)) ? per / 1000 : per));
    }
}

// Moves the steel of codes 16 and 17 onto one of them. The sum is complete before either cell is
// changed: 0.3 and 1.2 become 1.5 on the target and an empty cell on the other.
void frmdetz::BookSteel(int to, int from) {
    ui::Grid& g = VSFlexGrid5;
    double sum = 0;
    for (int r = 1; r < g.Rows(); ++r) {
        const int c = adjust::Code(g.Text(r, kResCode));
        // The early stop relies on the rows standing in code order.
        if (c > 17) break;
        if (c == 16 || c == 17) sum += ResultQuantity(r);
    }
    int target = 0;
    for (int r = 1; r < g.Rows(); ++r) {
        const int c = adjust::Code(g.Text(r, kResCode));
        if (c > 17) break;
        if (c == to) g.SetText(r, kResResult, base::ZeroPointNumber(sum)), target = r;
        else if (c == from) g.SetText(r, kResResult, "");
    }
    // Without a row for the chosen grade, the sum goes to a new one.
    if (target == 0) AppendResource(to, kResResult, base::ZeroPointNumber(sum));
}

// ---- The option boxes

void frmdetz::Check2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // Ticking unlocks the layer count and proposes 2; unticking empties and locks it. Step 19
        // of Subzhtzjs reads the box just when Check2 is ticked.
        const bool on = Check2.Value() == ui::CheckBox::Checked;
        Text12.SetLocked(!on);
        Text12.SetText(on ? "2" : "");
    });
}

void frmdetz::Check3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // Works like Check2 with a proposed 5, which step 17 takes as a percentage, giving a
        // factor of 1.05.
        const bool on = Check3.Value() == ui::CheckBox::Checked;
        Text13.SetLocked(!on);
        Text13.SetText(on ? "5" : "");
    });
}

void frmdetz::Check13_Click() {
    // Fills the three coefficient boxes that step 18 of Subzhtzjs applies. Unticking empties them,
    // including values typed by hand.
    ui::trap(app_.Ui(), kEstimateAsBudgetFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        if (Check13.Value() != ui::CheckBox::Checked) {
            Text9.SetText("");
            Text10.SetText("");
            Text11.SetText("");
            return;
        }
        const core::ModPubVar& state = app_.State();
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        double labour = 1, material = 1, machine = 1;
        std::string numeral = "一";
        // The item numeral stands on a heading row, so the search goes upward from the current row
        // to the nearest filled one. With none found, 一 applies.
        for (int r = state.identity.CurrentRow; r >= 1; --r) {
            const std::string item = text::Trim(sheet.Text(r, core::Level1No));
            if (item.empty()) continue;
            numeral = item;
            break;
        }
        const std::string tag = text::Trim(sheet.Text(state.identity.CurrentRow, core::NormLibrary));
        // Outside an estimate, or for a norm from another book, the three factors stay at 1 and no
        // box is written.
        if (state.identity.ProjectKind == core::Estimate && (tag == "预算" || tag == "补充" || tag == "各省")) {
            machine = 1.05;
            const EstimateFactors f = EstimateAsBudgetFactors(text::Trim(state.properties.WorksType), numeral);
            labour = f.labour;
            material = f.material;
        }
        // A factor of 1 is not written, so its box keeps what it holds.
        if (labour != 1) Text9.SetText(base::ShortNumber(labour));
        if (material != 1) Text10.SetText(base::ShortNumber(material));
        if (machine != 1) Text11.SetText(base::ShortNumber(machine));
    });
}

}  // namespace norms
