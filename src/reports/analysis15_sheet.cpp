// 附15's item frame and its default body: the item line, the sums of the item's norm rows, then the
// body of the variant, the tidy pass, the alignments and the caption.
#include "reports/analysis15_sheet.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/number.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "reports/frmdywj.h"
#include "reports/item_analyses.h"
#include "reports/item_entries.h"
#include "reports/item_runs.h"
#include "reports/item_sheet_frame.h"
#include "reports/machine_compositions.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::ShortNumber;

constexpr const char* kWriteFailed = "在写入数据时出错，请再试试。";
constexpr const char* kCheckData = "请检查原始资料1！";
constexpr int kFrameRows = 20;
// Counted from the foot of the default body, whose last row is v + 13: rows v + 4 to v + 13 are
// spared. The rates begin in row v + 4, as the two fee lines above it have none.
constexpr int kSparedRateRows = 10;
// What a machine's shifts carry into the item's labour and materials: the crews and the fuels.
constexpr std::array<int, 8> kShiftResourceCodes = {3, 263, 264, 265, 266, 267, 268, 269};
// Listed without amount: the crews and the fuels but water, which the materials price by itself.
constexpr std::array<int, 6> kFuelsWithoutAmount = {263, 264, 265, 266, 267, 269};
// Left out of the resource lines without using up a serial number.
constexpr int kSkippedMaterial = 394;

const std::vector<ItemSheetColumn> kColumns = {{"代号", 900},  {"项目名称", 4500}, {"单位", 1000},
                                               {"单价", 1200}, {"数量", 1400},     {"合计", 1500},
                                               {"备注", 1000}};

bool OneOf(int code, const auto& codes) {
    for (int c : codes)
        if (c == code) return true;
    return false;
}

// B1: the crews and fuels of the item's machines, from each machine's shift composition.
void ExpandMachineShifts(frmdywj& window) {
    core::QfroadApp& app = window.App();
    core::ModPubVar& state = app.State();
    ItemQuantities& q = window.ItemResourceQuantities;
    MachineCompositions compositions(app.ProgramFolder());
    // Kept for one call, so a table that cannot be read is reported once for the sheet and not
    // again for each machine that needs it.
    std::set<std::filesystem::path> reported;
    compositions.SetUnreadableTableHandler([&](const std::filesystem::path& path) {
        if (reported.insert(path).second)
            app.Ui().MsgBox(core::normdb::MissingDataFileMessage(path), ui::Warning, ui::MsgButtons::OK,
                            core::normdb::kMissingDataFileTitle);
    });
    core::SplitBuffers& split = state.split;
    for (int machine = 400; machine <= 998; ++machine) {
        const double shifts = q(machine);
        // Written as a negation so that a quantity that is not a number is skipped along with zero
        // and negative ones.
        if (!(shifts > 0)) continue;
        const std::string& own = state.prices.MachineComposition(machine - 400);
        // The composition kept with the prices goes before the one from the tables, unless it is
        // empty or reads as 0. That list counts from 0, so machine 400 is its entry 0.
        const std::string* line = !own.empty() && LenientNumber(own) != 0 ? &own : compositions.Find(machine, {});
        if (line == nullptr) continue;
        // The split runs on the shared buffers of the state, so whatever they held before is
        // overwritten.
        split.SplitText[1] = *line;
        core::Split(core::Splitter::Fields200, split, app.Ui());
        // The message only informs: the machine's fields are still read and added below.
        if (LenientNumber(split.SplitField(1)) < 400)
            app.Ui().MsgBox(kCheckData, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
        // From field 3 on the fields come in pairs, a resource code and its quantity per shift.
        // The last pair is 199 and 200, the end of the 200 fields, and the first code that is not
        // above 0 ends the list.
        for (int k = 3; k <= 199; k += 2) {
            const double code = LenientNumber(split.SplitField(k));
            if (!(code > 0)) break;
            // The test for a whole number comes before the cast, which would otherwise turn 263.5
            // into 263.
            if (code != std::floor(code) || !OneOf(static_cast<int>(code), kShiftResourceCodes)) continue;
            // For example 2.5 shifts of a machine that takes 40 of resource 263 per shift add 100
            // to it.
            q(static_cast<int>(code)) += LenientNumber(split.SplitField(k + 1)) * shifts;
        }
    }
}

// The shifts are expanded first so that crews and fuels appear among the labour and material
// lines. The amounts in the block heads come from ItemCostSums, which the expansion does not
// touch.
void DefaultBody(frmdywj& window) {
    ExpandMachineShifts(window);
    ui::Grid& grid = window.VSFlexGrid1;
    const ItemCosts& s = window.ItemCostSums;
    const ItemQuantities& q = window.ItemResourceQuantities;
    grid.SetRows(kFrameRows);
    const auto put = [&](int row, int col, const std::string& text) {
        ReachRow15(window, row);
        grid.SetTextMatrix(row, col, text);
    };
    const auto head = [&](int row, const char* number, const char* name, double amount) {
        put(row, 0, number);
        put(row, 1, name);
        put(row, 2, "元");
        put(row, 5, ShortNumber(Round15(amount, 2)));
    };
    // Lists the resources of a code range and leaves row at the first free row; the serial starts
    // again at 1 in each block.
    const auto section = [&](int& row, int first, int last) {
        int serial = 1;
        for (int code = first; code <= last; ++code) {
            if (q(code) == 0 || code == kSkippedMaterial) continue;
            // Goes by the code alone: 3 and the six listed fuels get quantity and price but no
            // amount, while 268 keeps its amount.
            const bool amount = code != 3 && !OneOf(code, kFuelsWithoutAmount);
            WriteResourceLine15(window, row, ShortNumber(serial), code, amount, code >= 400);
            ++serial;
            ++row;
        }
    };
    head(2, "一", "人工", s.ItemLabourCost);
    int row = 3;
    section(row, 1, 9);
    head(++row, "二", "材料费", s.ItemMaterialCost);
    ++row;
    section(row, 10, 399);
    head(++row, "三", "机械使用费", s.ItemMachineCost);
    ++row;
    section(row, 400, 998);
    const int v = row;
    // Row v + 1 is the fee heading, v + 2 to v + 11 hold the ten fees, v + 12 stays empty and v +
    // 13 is the total. An item without resources has v = 7 and so 21 rows.
    grid.SetRows(v + 14);
    put(v + 1, 0, "四");
    put(v + 1, 1, "费用");
    const bool itemRates = window.Check11.Value() == ui::CheckBox::Checked;
    // Blank unless Check11 is ticked and the base is not 0; the last three rates of the table come
    // from the fee rates and show either way.
    const auto itemRate = [&](double part, double base) {
        return itemRates && base != 0 ? ShortNumber(Round15(part / base * 100, 3)) + " %" : std::string();
    };
    const core::FeeRates& rates = window.State().rates;
    const struct {
        const char* name;
        double amount;
        std::string rate;
    } fees[] = {
        {"定额直接费(基价)", s.ItemNormDirectCost, {}},
        {"直接费(工料机合计)", s.ItemDirectCost, {}},
        {"其他直接费", s.ItemOtherDirectCost, itemRate(s.ItemOtherDirectCost, s.ItemNormDirectCost)},
        {"现场经费", s.ItemSiteCost, itemRate(s.ItemSiteCost, s.ItemNormDirectCost)},
        {"定额直接工程费", s.ItemNormDirectWorksCost, {}},
        {"直接工程费", s.ItemDirectWorksCost, {}},
        {"间接费", s.ItemIndirectCost, itemRate(s.ItemIndirectCost, s.ItemNormDirectWorksCost)},
        {"施工技术装备费", s.ItemEquipmentCost, ShortNumber(rates.EquipmentRate) + " %"},
        {"计划利润", s.ItemPlannedProfit, ShortNumber(rates.PlannedProfitRate) + " %"},
        {"税金", s.ItemTaxAmount, ShortNumber(rates.CompositeTaxRate) + " %"},
    };
    int number = 1;
    for (const auto& fee : fees) {
        const int r = v + 1 + number;
        put(r, 0, ShortNumber(number));
        put(r, 1, fee.name);
        put(r, 2, "元");
        put(r, 4, fee.rate);
        put(r, 5, ShortNumber(Round15(fee.amount, 2)));
        ++number;
    }
    head(v + 13, "五", "建筑安装工程费", s.ItemInstallationCost);
}

// Writes the item line, lets the body of the chosen variant fill the rows below, then tidies the
// whole grid. The order matters: the numbered bodies read quantity and unit price back from row 1,
// and the tidy pass needs the final row count.
void Build(frmdywj& window) {
    core::QfroadApp& app = window.App();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    ui::Grid& grid = window.VSFlexGrid1;
    BeginItemSheet(window, kFrameRows, kColumns);
    const int itemRow = FindItemRow(window, window.Combo9.Text());
    if (itemRow > 0) {
        TotalItem(window, itemRow);
        const ItemCosts& s = window.ItemCostSums;
        ShadeItemLine(window, 6);
        grid.SetTextMatrix(1, 0, sheet.Text(itemRow, core::Level1No) + sheet.Text(itemRow, core::Level2No) +
                                     sheet.Text(itemRow, core::Level3No));
        grid.SetTextMatrix(1, 1, sheet.Text(itemRow, core::RowName));
        grid.SetTextMatrix(1, 2, sheet.Text(itemRow, core::RowUnit));
        grid.SetTextMatrix(1, 4, sheet.Text(itemRow, core::Quantity));
        grid.SetTextMatrix(1, 5, ShortNumber(Round15(s.ItemInstallationCost, 2)));
        // Read from the cell just written; a quantity of 0 leaves the unit price blank.
        const double q = LenientNumber(grid.TextMatrix(1, 4));
        grid.SetTextMatrix(1, 3, q != 0 ? ShortNumber(Round15(s.ItemInstallationCost / q, 2)) : std::string());
        // A variant outside 0 to 3 leaves the sheet with its item line alone.
        switch (window.TableVariant()) {
            case 0: Xd42bgmr(window); break;
            case 1: case 3: Xd42bgbt1(window); break;
            case 2: Xd42bgbt2(window); break;
            default: break;
        }
    } else {
        // No body is written in this case, so no fee lines appear either; clearing keeps the
        // figures of an earlier item from staying in the window.
        window.ItemCostSums.Clear();
        window.ItemResourceQuantities.Clear();
    }
    // F8: the rate texts in column 4 of the last ten rows stay as the body wrote them.
    const int rows = grid.Rows();
    for (int row = 0; row < rows; ++row)
        for (int col = 3; col <= 6; ++col) {
            const std::string& text = grid.TextMatrix(row, col);
            if (text == "0") {
                grid.SetTextMatrix(row, col, "");
                continue;
            }
            // A rate such as "0.5 %" could be read as a number here and written back without its
            // percent sign. The test for "0" comes before this one, so it applies to the spared
            // rows as well.
            if (col == 4 && row > rows - 1 - kSparedRateRows) continue;
            const double value = LenientNumber(text);
            // Relies on ShortNumber writing such a value without its leading zero, so that .25
            // becomes 0.25. Negative values and those from 1 up stay as they are.
            if (value > 0 && value < 1) grid.SetTextMatrix(row, col, "0" + ShortNumber(value));
        }
    AlignItemSheet(window);
    CaptionPickedSheet(window, window.Combo9);
}

}  // namespace

double Round15(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(x * scale + 0.5) / scale;
}

// Only ever adds rows; the bodies set the exact height themselves once their lines are written.
void ReachRow15(frmdywj& window, int row) {
    if (row + 1 > window.VSFlexGrid1.Rows()) window.VSFlexGrid1.SetRows(row + 1);
}

// Writes one resource line, shared by the default and the numbered bodies. With zeroForNegative a
// negative quantity is still shown, but price and amount become "0", which the tidy pass in Build
// then empties. With amount false, column 5 is not written unless that case applies.
void WriteResourceLine15(frmdywj& window, int row, const std::string& serial, int code, bool amount,
                         bool zeroForNegative) {
    core::ModPubVar& state = window.State();
    ui::Grid& grid = window.VSFlexGrid1;
    const double q = window.ItemResourceQuantities(code);
    const double price = state.prices.BudgetPrice(code);
    const bool negative = zeroForNegative && q < 0;
    ReachRow15(window, row);
    grid.SetTextMatrix(row, 0, serial);
    grid.SetTextMatrix(row, 1, "(" + ShortNumber(state.catalogue.ResourceDefined(code)) + ") " +
                                   state.catalogue.ResourceName(code));
    grid.SetTextMatrix(row, 2, state.catalogue.ResourceUnit(code));
    grid.SetTextMatrix(row, 3, negative ? "0" : ShortNumber(price));
    grid.SetTextMatrix(row, 4, ShortNumber(Round15(q, 2)));
    if (negative) {
        grid.SetTextMatrix(row, 5, "0");
    } else if (amount) {
        // Uses the unrounded quantity: 0.004 at a price of 500 gives an amount of 2 although the
        // quantity rounds to 0.
        grid.SetTextMatrix(row, 5, ShortNumber(Round15(price * q, 2)));
    }
}

void Xd42bgmr(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] { DefaultBody(window); });
}

// This trap covers the whole build, while each body called from it also runs inside a trap of its
// own that has no message text.
void xd42bg1(frmdywj& window) {
    ui::trap(window.App().Ui(), kWriteFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] { Build(window); });
}

}  // namespace reports
