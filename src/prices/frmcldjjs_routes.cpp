// The tabs "运输费用" and "原价计算" of frmcldjjs: the transport routes and the supply places of the
// material last clicked in table 09, stored per material code in TransportRows and SourcePriceRows,
// their weighted freight and source price adopted into table 09, and single rows kept as schemes in
// the program folder's two scheme files. Both tabs work alike, each by its RouteTab description.
//
//   TransportRows(code)   code,起讫地点,运输工具,运价,运距,装卸费单价,装卸次数,其他费用,运价增加,加权系数,...
//   SourcePriceRows(code) code,供应地点,供应价,加权系数,...      (9 or 3 fields a row, no blanks added)
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "prices/frmcldjjs.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

// Carries everything in which the two tabs differ, so one set of methods serves both. Transport()
// and Sources() fill it by position, and in the run of text pointers at the end the compiler would
// not notice two swapped entries.
struct frmcldjjs::RouteTab {
    bool transport;
    int cols;                    // the grid's columns, code column 0 included
    // Cells outside this list do not count: a transport row with only a distance or a handling
    // price is treated as blank.
    std::vector<int> inUseCols;  // a row with any of these not empty is in use
    int weightCol;
    // One field is the code and a row takes cols - 1 more: 1 + 22 * 9 = 199 and 1 + 66 * 3 = 199.
    // A further column or a higher limit would push cells past what LoadRoutes can read back.
    int maxRoutes;  // the rows one record of 199 fields carries back whole
    const char* tooMany;
    const char* schemeFile;  // below the program folder
    // Ends one column before the weight, 8 of 9 or 2 of 3, so a scheme carries no weight and the
    // user enters it for each material.
    int schemeCols;          // the columns 1.. a scheme keeps
    const char* storeFailed;
    const char* adoptFailed;
    const char* weightsWrong;
    const char* findFailed;
    const char* noSchemes;
    const char* noSchemePlace;
    const char* useFailed;
    const char* deleteQuestion;
};

namespace {

constexpr char kChooseMaterialFirst[] = "请在下拉列表框中选择材料后再试试。";
constexpr char kChooseCodeToStore[] = "请选择材料代号后再保存。";
// SplitFields200 stores fields 1 to 199.
constexpr int kStoredFields = 199;

// Weights add up to 1 when they miss it by no more than this: 0.7 + 0.2 + 0.1 gives
// 0.9999999999999999 in this order and exactly 1 in the other.
constexpr double kWeightTolerance = 1e-9;

double Number(const ui::Grid& g, int row, int col) { return base::LenientNumber(g.Text(row, col)); }

// Accepts the ASCII comma and the full-width one, which takes three bytes in UTF-8.
bool EndsWithSeparator(const std::string& field) {
    return (!field.empty() && field.back() == ',') ||
           (field.size() >= 3 && field.compare(field.size() - 3, 3, "，") == 0);
}

std::string WithoutFinalSeparator(std::string field) {
    if (!field.empty() && field.back() == ',') {
        field.pop_back();
    } else if (EndsWithSeparator(field)) {
        // All three bytes of the full-width comma go; taking off one would leave a broken
        // character.
        field.resize(field.size() - 3);
    }
    return field;
}

// Counts both kinds of comma, so the row count in LoadRoutes also fits records written with
// full-width ones.
int SeparatorCount(const std::string& record) {
    int n = 0;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (record[i] == ',') {
            ++n;
        } else if (record.compare(i, 3, "，") == 0) {
            ++n;
            // Together with the loop's own step this passes the three bytes of the character.
            i += 2;
        }
    }
    return n;
}

// The plain form of a scheme's number field; 0 leaves the cell empty.
std::string SchemeNumber(const std::string& field) {
    const double v = base::LenientNumber(field);
    return v == 0 ? std::string() : base::ZeroPointNumber(v);
}

}  // namespace

const frmcldjjs::RouteTab& frmcldjjs::Transport() {
    static const RouteTab tab{true,
                              10,
                              {1, 2, 3, 9},
                              9,
                              22,
                              "运输路线不能超过22条。",
                              "sjwjb/车船养路费/运输费用方案.txt",
                              8,
                              "在保存运输费用文件时出错，请再试试。",
                              "在将本材料的运输费用写入到材料单价表中出错，请再试试。",
                              "本运输费用的加权值合计值不等于1。\r\n请重新输入。",
                              "在查找运输费用方案时出错，请再试试。",
                              "没有查找到运输费用方案，请再试试。",
                              "没有材料代号或起讫地点，不能保存运输费用方案。",
                              "在选定运输费用方案时出错，请再试试。",
                              "要删除本运输费用行的数据，确定吗？"};
    return tab;
}

const frmcldjjs::RouteTab& frmcldjjs::Sources() {
    static const RouteTab tab{false,
                              4,
                              {1, 2, 3},
                              3,
                              66,
                              "供应地点不能超过66处。",
                              "sjwjb/车船养路费/原价计算方案.txt",
                              2,
                              "在保存原价计算文件时出错，请再试试。",
                              "在将本材料的材料原价写入到材料单价表中出错，请再试试。",
                              "本材料原价的加权值合计值不等于1。\r\n请重新输入。",
                              "在查找原价计算方案时出错，请再试试。",
                              "没有查找到原价计算方案，请再试试。",
                              "没有材料代号或起讫地点，不能保存原价计算方案。",
                              "在选定原价计算方案时出错，请再试试。",
                              "要删除本材料原价行的数据，确定吗？"};
    return tab;
}

ui::Grid& frmcldjjs::GridOf(const RouteTab& tab) { return tab.transport ? VSFlexGrid3 : VSFlexGrid4; }
ui::ListBox& frmcldjjs::ListOf(const RouteTab& tab) { return tab.transport ? List2 : List3; }

namespace {

// Text is not trimmed here, so a cell holding just a blank puts its row in use.
bool InUse(const ui::Grid& g, int row, const std::vector<int>& cols) {
    for (int col : cols) {
        if (!g.Text(row, col).empty()) return true;
    }
    return false;
}

}  // namespace

// ---- Storing and loading ----

void frmcldjjs::StoreRoutes(const RouteTab& tab) {
    ui::trap(Ui(), tab.storeFailed, [&] {
        const ui::Grid& g = GridOf(tab);
        // The material code stands in column 0 of the first route's row and applies to the whole
        // grid.
        const double code = Number(g, 1, 0);
        if (code == 0) {
            Ui().Problem(kChooseCodeToStore);
            return;
        }
        std::string s;
        // Stops at the first row not in use. That leaves out the blank input row at the end, but
        // also any filled rows below a gap.
        for (int r = 1; r < g.Rows() && InUse(g, r, tab.inUseCols); ++r) {
            for (int col = 1; col < tab.cols; ++col) {
                // Each cell brings its own leading separator, so empty cells keep their place.
                // Code 12 with one source row of place A, price 35 and weight 1 gives "12,A,35,1".
                s += ',';
                s += g.Text(r, col);
            }
        }
        core::ProjectPrices& prices = State().prices;
        const std::int16_t index = base::ToInt16(code);
        std::string& record = tab.transport ? prices.TransportRows(index) : prices.SourcePriceRows(index);
        // With no row in use the record becomes empty, not a bare code, and LoadRoutes then shows
        // a blank row for the material.
        record = s.empty() ? std::string() : base::ShortNumber(code) + s;
    });
}

// Fills the tab's grid from the record of the material in the given row of table 09. It works
// through the shared State().split, so fields split there before are lost to the caller.
void frmcldjjs::LoadRoutes(const RouteTab& tab, int materialRow) {
    ui::Grid& g = GridOf(tab);
    core::ModPubVar& state = State();
    // 1
    g.SetRows(1);
    // Shrinking to the head row first drops the routes of the material shown before; the second
    // row is the blank one for input.
    g.SetRows(2);
    // 2, 3
    const std::string& codeCell = VSFlexGrid1.Text(materialRow, MpCode);
    const std::int16_t code = base::ToInt16(base::LenientNumber(codeCell));
    const std::string& record = tab.transport ? state.prices.TransportRows(code) : state.prices.SourcePriceRows(code);
    if (record.empty()) {
        // The code is entered even without a record, because storing, adopting and editing all
        // read it from this cell.
        g.SetText(1, 0, codeCell);
        return;
    }
    // 4
    const int per = tab.cols - 1;
    // Kept as a double so that n / per below is not cut to a whole number.
    const double n = SeparatorCount(record);
    // Comes to floor(n / per) + 1, the head row included. Two source rows have n = 6 separators:
    // (6 + 2) / 4 = 2, plus 1 gives 3 grid rows. An incomplete row at the end is not counted.
    const int rows = static_cast<int>(std::floor((n + n / per) / (per + 1))) + 1;
    g.SetRows(std::max(rows, 2));
    core::SplitBuffers& split = state.split;
    split.SplitText[1] = record;
    core::SplitFields200(split);
    // The fields are copied out with index 0 unused, so numbers match the splitter's; those after
    // the record's end stay empty strings.
    std::vector<std::string> fields(kStoredFields + 1);
    for (int k = 1; k <= kStoredFields; ++k) {
        fields[static_cast<std::size_t>(k)] = split.SplitField(k);
        // The splitter leaves a final separator on the last field it stores; the empty field after it
        // is the record's last cell.
        if (EndsWithSeparator(fields[static_cast<std::size_t>(k)])) {
            fields[static_cast<std::size_t>(k)] = WithoutFinalSeparator(fields[static_cast<std::size_t>(k)]);
            break;
        }
    }
    g.SetText(1, 0, base::ShortNumber(base::LenientNumber(fields[1])));
    // Field 1 was the code, so cells start at field 2 and k runs on from row to row. With three
    // fields a row, fields 2 to 4 fill the first source row and field 5 is the place in the
    // second.
    int k = 2;
    for (int r = 1; r < g.Rows(); ++r) {
        for (int col = 1; col < tab.cols && k <= kStoredFields; ++col, ++k)
            g.SetText(r, col, fields[static_cast<std::size_t>(k)]);
    }
}

void frmcldjjs::Ysubc() { StoreRoutes(Transport()); }
void frmcldjjs::Yjabc() { StoreRoutes(Sources()); }
void frmcldjjs::LoadTransportRows(int materialRow) { LoadRoutes(Transport(), materialRow); }
void frmcldjjs::LoadSourceRows(int materialRow) { LoadRoutes(Sources(), materialRow); }

// ---- Adopting ----

void frmcldjjs::Command6_Click() {
    ui::trap(Ui(), Transport().adoptFailed, [&] {
        // Adoption works on the grid as it stands, so edits count even when they have not been
        // stored.
        const ui::Grid& g = VSFlexGrid3;
        const double code = Number(g, 1, 0);
        if (code == 0) {
            Ui().Problem(kChooseMaterialFirst);
            return;
        }
        if (!Ui().AskYesNo("要采用代号为" + base::ShortNumber(code) + "的运输费用，确定吗？", ui::MsgIcon::Information,
                           ui::kTitleProblem))
            return;
        double weights = 0;
        // Blank rows add 0, so the input row at the end does not disturb the sum.
        for (int r = 1; r < g.Rows(); ++r) weights += Number(g, r, 9);
        if (std::fabs(weights - 1) > kWeightTolerance) {
            Ui().Problem(Transport().weightsWrong);
            return;
        }
        // d, n and o gather the weighted distance, handling count and other charges; f and h
        // gather the weighted money for freight and handling, which is turned back into unit
        // prices below.
        double d = 0, n = 0, o = 0, f = 0, h = 0;
        for (int r = 1; r < g.Rows(); ++r) {
            const double w = Number(g, r, 9);
            d += w * Number(g, r, 4);
            n += w * Number(g, r, 6);
            o += w * Number(g, r, 7);
            const double freight = Number(g, r, 3) * Number(g, r, 4);
            // Column 8 is a percentage on top of the freight: a freight of 5 with 20 in that
            // column counts as 6.
            f += w * (freight + freight * Number(g, r, 8) / 100);
            h += Number(g, r, 5) * Number(g, r, 6) * w;
        }
        // Dividing by the distance makes rate times adopted distance give the weighted freight
        // again. Distances 10 and 20 at rates 0.5 and 0.6, weighted 0.6 and 0.4, give d = 14, f =
        // 3 + 4.8 = 7.8 and a rate of 0.557, where averaging the rates would give 0.54.
        const double rate = d != 0 ? f / d : 0;
        // Found the same way from money and count; a count of 0 gives 0 instead of a division by
        // zero.
        const double handling = n != 0 ? h / n : 0;
        ui::Grid& t09 = VSFlexGrid1;
        for (int r = 2; r < t09.Rows(); ++r) {
            // The first row with this code takes the results and the search ends there. If no row
            // has it, nothing is written, but Bg1yd still runs.
            if (Number(t09, r, MpCode) != code) continue;
            const std::pair<int, double> results[] = {
                {MpFreightRate, rate}, {MpHaulDistance, d}, {MpHandlingPrice, handling}, {MpHandlingCount, n},
                {MpOtherCharges, o}};
            for (const auto& [col, value] : results)
                t09.SetText(r, col, base::ZeroPointNumber(base::RoundHalfUp(value, 3)));
            break;
        }
        Bg1yd();
    });
}

void frmcldjjs::Command9_Click() {
    ui::trap(Ui(), Sources().adoptFailed, [&] {
        const ui::Grid& g = VSFlexGrid4;
        const double code = Number(g, 1, 0);
        if (code == 0) {
            Ui().Problem(kChooseMaterialFirst);
            return;
        }
        if (!Ui().AskYesNo("要采用代号为" + base::ShortNumber(code) + "的材料原价，确定吗？", ui::MsgIcon::Information,
                           ui::kTitleProblem))
            return;
        double weights = 0;
        for (int r = 1; r < g.Rows(); ++r) weights += Number(g, r, 3);
        if (std::fabs(weights - 1) > kWeightTolerance) {
            Ui().Problem(Sources().weightsWrong);
            return;
        }
        double p = 0;
        // A plain weighted mean, as no distance is involved: 30 at weight 0.7 and 40 at 0.3 give
        // 21 + 12 = 33.
        for (int r = 1; r < g.Rows(); ++r) p += Number(g, r, 3) * Number(g, r, 2);
        ui::Grid& t09 = VSFlexGrid1;
        for (int r = 2; r < t09.Rows(); ++r) {
            if (Number(t09, r, MpCode) != code) continue;
            t09.SetText(r, MpSourcePrice, base::ZeroPointNumber(base::RoundHalfUp(p, 3)));
            break;
        }
        Bg1yd();
    });
}

// ---- Rows ----

bool frmcldjjs::AddRouteRow(const RouteTab& tab) {
    ui::Grid& g = GridOf(tab);
    // Rows() includes the head row, so with 22 routes the transport grid has 23 rows and takes no
    // more. The false result tells UseScheme to stop.
    if (g.Rows() - 1 >= tab.maxRoutes) {
        Ui().Problem(tab.tooMany);
        return false;
    }
    g.SetRows(g.Rows() + 1);
    return true;
}

void frmcldjjs::SetRouteEditability(const RouteTab& tab) {
    ui::Grid& g = GridOf(tab);
    // Without a material code there is nothing to store the routes under, so the grid stays
    // locked.
    g.SetEditable(Number(g, 1, 0) > 0 ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
}

void frmcldjjs::RouteGridEdited(const RouteTab& tab, int row, int col) {
    ui::trapSilently(Ui(), [&] {
        ui::Grid& g = GridOf(tab);
        // The new row goes to the end, so row and col still point at the edited cell when its text
        // is cleaned afterwards.
        if (row == g.Rows() - 1 && InUse(g, row, tab.inUseCols)) AddRouteRow(tab);
        g.SetText(row, col, CleanedCellText(g.Text(row, col)));
    });
}

void frmcldjjs::RouteRowEntered(const RouteTab& tab, int row) {
    ui::trapSilently(Ui(), [&] {
        ui::Grid& g = GridOf(tab);
        // Covers a last row that was filled without an edit, by LoadRoutes or UseScheme: stepping
        // into it supplies the next blank row.
        if (row == g.Rows() - 1 && InUse(g, row, tab.inUseCols)) AddRouteRow(tab);
    });
}

void frmcldjjs::DeleteRoute(const RouteTab& tab) {
    ui::trapSilently(Ui(), [&] {
        if (!Ui().AskYesNo(tab.deleteQuestion, ui::MsgIcon::Information, ui::kTitleProblem)) return;
        ui::Grid& g = GridOf(tab);
        const int row = g.Row();
        // The head row can never be removed, and a current row outside the grid removes nothing.
        if (row >= 1 && row < g.Rows()) g.RemoveItem(row);
        if (g.Rows() < 2) g.SetRows(2);
        const ui::Grid& twin = tab.transport ? VSFlexGrid4 : VSFlexGrid3;
        // Removing row 1 takes the material code with it, so the code is fetched back from the
        // other tab's grid, which shows the same material.
        g.SetText(1, 0, twin.Text(1, 0));
    });
}

void frmcldjjs::VSFlexGrid3_Click() {
    ui::trapSilently(Ui(), [&] { SetRouteEditability(Transport()); });
}
void frmcldjjs::VSFlexGrid3_AfterEdit(int row, int col) { RouteGridEdited(Transport(), row, col); }
void frmcldjjs::VSFlexGrid3_AfterRowColChange(int newRow, int) { RouteRowEntered(Transport(), newRow); }
void frmcldjjs::VSFlexGrid4_Click() {
    ui::trapSilently(Ui(), [&] { SetRouteEditability(Sources()); });
}
void frmcldjjs::VSFlexGrid4_AfterEdit(int row, int col) { RouteGridEdited(Sources(), row, col); }
void frmcldjjs::VSFlexGrid4_AfterRowColChange(int newRow, int) { RouteRowEntered(Sources(), newRow); }
void frmcldjjs::Command3_Click() { DeleteRoute(Transport()); }
void frmcldjjs::Command7_Click() { DeleteRoute(Sources()); }

// ---- Schemes ----

void frmcldjjs::SaveScheme(const RouteTab& tab) {
    ui::trap(Ui(), tab.findFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const ui::Grid& g = GridOf(tab);
        const double code = Number(g, 1, 0);
        const int row = g.Row();
        // Only the current row is saved, and it needs at least a code and a place.
        if (code == 0 || base::text::Trim(g.Text(row, 1)).empty()) {
            Ui().Inform(tab.noSchemePlace);
            return;
        }
        const std::int16_t whole = base::ToInt16(std::nearbyint(code));
        std::string line = std::to_string(whole) + "," + State().catalogue.ResourceName(whole);
        // The line reads code, name, then columns 1 onwards, so grid column c becomes field c + 2.
        // UseScheme relies on this shift.
        for (int col = 1; col <= tab.schemeCols; ++col) line += "," + base::text::Trim(g.Text(row, col));
        ListOf(tab).AddItem(line);
        base::TextWriter file(app_.ProgramFolder() / base::PathFromUtf8(tab.schemeFile), base::TextWriter::Mode::Append);
        file.WriteLine(line);
        file.Close();
    });
}

void frmcldjjs::FindSchemes(const RouteTab& tab) {
    ui::trap(Ui(), tab.findFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::ListBox& list = ListOf(tab);
        list.Clear();
        const std::filesystem::path file = app_.ProgramFolder() / base::PathFromUtf8(tab.schemeFile);
        std::error_code error;
        // With the error code given, exists does not throw; a path that cannot be examined counts
        // as having no schemes.
        if (!std::filesystem::exists(file, error)) {
            Ui().Inform(tab.noSchemes);
            return;
        }
        // The schemes of all materials are listed, not just those of the code in the grid.
        for (const std::string& line : base::ReadTextLines(file)) {
            const std::string trimmed = base::text::Trim(line);
            if (!trimmed.empty()) list.AddItem(trimmed);
        }
    });
}

void frmcldjjs::UseScheme(const RouteTab& tab) {
    ui::trap(Ui(), tab.useFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const ui::ListBox& list = ListOf(tab);
        if (list.ListIndex() < 0) return;
        const std::string entry = list.Text();
        // An entry has to begin with a positive code; other lines of the file can be listed but do
        // nothing here.
        if (!(base::LenientNumber(entry) > 0)) return;
        ui::Grid& g = GridOf(tab);
        // A last row without a place is filled as it is; otherwise a row is added, and at the
        // route limit the scheme is not taken over.
        if (!base::text::Trim(g.Text(g.Rows() - 1, 1)).empty() && !AddRouteRow(tab)) return;
        const int target = g.Rows() - 1;
        core::SplitBuffers& split = State().split;
        split.SplitText[1] = entry;
        if (tab.transport) {
            core::SplitFields20(split);
            // Place, means and rate are copied as text; the columns after them pass through
            // SchemeNumber. Column 9, the weight, and the code in column 0 are left alone.
            for (int col = 1; col <= 3; ++col) g.SetText(target, col, split.SplitField(col + 2));
            for (int col = 4; col <= 8; ++col) g.SetText(target, col, SchemeNumber(split.SplitField(col + 2)));
        } else {
            core::SplitResourceLine(split);
            // A comma that the splitter leaves at the end of the place would otherwise be stored
            // as an extra separator and shift the cells after it.
            g.SetText(target, 1, WithoutFinalSeparator(split.SplitField(3)));
            g.SetText(target, 2, SchemeNumber(split.SplitField(4)));
        }
    });
}

void frmcldjjs::Command5_Click() { FindSchemes(Transport()); }
void frmcldjjs::Command8_Click() { SaveScheme(Transport()); }
void frmcldjjs::List2_DblClick() { UseScheme(Transport()); }
void frmcldjjs::Command10_Click() { FindSchemes(Sources()); }
void frmcldjjs::Command11_Click() { SaveScheme(Sources()); }
void frmcldjjs::List3_DblClick() { UseScheme(Sources()); }

}  // namespace prices
