// The resource lists of the editing tabs of the supplementary editor: clicks that copy a resource,
// a machine with its shift composition or a supplementary norm into the entry boxes, the list of
// all resources with its find, the pick into the norm composition, and the sort of the
// supplementary lists. Nothing here writes a file or the module state.

#include <exception>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "norms/frmbcde.h"
#include "norms/frmbcde_parts.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
using base::LenientNumber;

// Turns a clicked row into the contents of the entry boxes and composition grids. For a machine or
// a norm, the code in the row leads to a line of a data file, which is cut up in the split buffers
// of the module state and spread over VSFlexGrid5 or VSFlexGrid7. VSFlexGrid10 must be filled by
// Command5_Click before Command20_Click can find a row in it or a double-click can pick one.
// FindStartRow carries the search position from one find to the next.
constexpr int kBasePriceCode = 999;
constexpr double kLastHeadingCode = 1000000;  // a code up to this is no norm of the list
// The loops take a code at field i and its quantity at i + 1. Stopping below 199 keeps the pair
// within the fields: from 2 the last pair is 198 and 199, from 3 it is 197 and 198.
constexpr int kLastPairField = 199;

// The first line of the file whose leading number is code; false when none.
bool FindLine(const std::filesystem::path& file, double code, std::string& found) {
    base::TextReader reader(file);
    std::string line;
    while (reader.ReadLine(line)) {
        // Text without a number reads as 0, so a search for 0 would stop at a heading or blank
        // line; the callers ask for machines from 400 up and norms above 1000000.
        if (LenientNumber(line) == code) {
            found = std::move(line);
            return true;
        }
    }
    return false;
}

void CopyRow(const ui::Grid& list, ui::TextBox& name, ui::TextBox& code, ui::ComboBox& unit, ui::TextBox& price) {
    const int row = list.Row();
    name.SetText(list.Text(row, 0));
    code.SetText(list.Text(row, 1));
    unit.SetText(list.Text(row, 2));
    price.SetText(list.Text(row, 3));
}

}  // namespace

void frmbcde::VSFlexGrid1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        CopyRow(VSFlexGrid1, Text1, Text2, Combo1, Text3);
        Command4.SetEnabled(false);
    });
}

void frmbcde::VSFlexGrid2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        CopyRow(VSFlexGrid2, Text1, Text2, Combo1, Text3);
        Command4.SetEnabled(true);
    });
}

void frmbcde::VSFlexGrid3_Click() {
    ui::trapSilently(app_.Ui(), [&] { MachineListClicked(VSFlexGrid3, false); });
}

void frmbcde::VSFlexGrid4_Click() {
    ui::trapSilently(app_.Ui(), [&] { MachineListClicked(VSFlexGrid4, true); });
}

// A click below code 400 in the standard list leaves VSFlexGrid5 as it was; in the supplementary
// list it just empties the quantities. From 400 up the old quantities go first, so a machine
// without a line in its file shows none.
void frmbcde::MachineListClicked(ui::Grid& list, bool supplementary) {
    const int row = list.Row();
    Text4.SetText(list.Text(row, 0));
    Text5.SetText(list.Text(row, 1));
    Combo2.SetText("台班");
    Text6.SetText(list.Text(row, 2));
    Command4.SetEnabled(supplementary);
    ui::Grid& g = VSFlexGrid5;
    const std::int16_t machine = bcde::Code(list.Text(row, 1));
    // 1-2.
    if (supplementary || machine >= 400)
        for (int r = 1; r < g.Rows(); ++r) g.SetText(r, 3, "");
    if (machine < 400) return;
    // 3.
    const std::filesystem::path file =
        supplementary ? DatabaseFile("sjwjb\\bchde\\bcdejx.dpp") : DatabaseFile("sjwjb\\dhsjz\\jxtb.dpp");
    std::string line;
    if (!FindLine(file, machine, line)) return;
    // 4.
    core::SplitBuffers& split = app_.State().split;
    // SplitText[1] is the input of the splitter and SplitFields its result. The buffers are shared
    // through the module state, so the fields must be used up before the next line is split.
    split.SplitText[1] = line;
    core::SplitFields200(split, app_.Ui());
    // With the fields 405, 120.5, 1, 2, 50, 3.2 row 1 gets the fixed cost 120.5, the row of code 1
    // gets 2 and the row of code 50 gets 3.2; the next code is empty, reads as 0 and ends the
    // loop.
    g.SetText(1, 3, base::ShortNumber(LenientNumber(split.SplitFields[2])));
    for (int i = 3; i < kLastPairField; i += 2) {
        const double code = LenientNumber(split.SplitField(i));
        if (code == 0) break;
        for (int r = 2; r < g.Rows(); ++r) {
            if (LenientNumber(g.Text(r, 0)) != code) continue;
            g.SetText(r, 3, base::ShortNumber(LenientNumber(split.SplitField(i + 1))));
            break;
        }
    }
}

void frmbcde::Command5_Click() {
    ui::trap(app_.Ui(), "在显示全部工料机代号和名称时出错，请再试试。", [&] {
        // 1.
        const bool showAll = Frame8.Visible();
        Frame8.SetVisible(!showAll);
        Frame10.SetVisible(showAll);
        Command20.SetVisible(showAll);
        Text11.SetVisible(showAll);
        if (!showAll) return;
        // 2.
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        ui::Grid& g = VSFlexGrid10;
        ui::GridBatch batch(g);
        bcde::CutBack(g);
        for (int i = 1; i <= core::kLastResourceCode; ++i) {
            if (catalogue.ResourceDefined(i) == 0) continue;
            // The last row is the empty one. Writing there and setting the count to row + 2 leaves
            // a new empty row below: row 1 written gives 3 rows.
            const int row = g.Rows() - 1;
            g.SetText(row, 0, catalogue.ResourceName(i));
            g.SetText(row, 1, std::to_string(catalogue.ResourceDefined(i)));
            g.SetText(row, 2, catalogue.ResourceUnit(i));
            g.SetText(row, 3, base::ShortNumber(catalogue.BasePrice(i)));
            g.SetRows(row + 2);
        }
    });
}

void frmbcde::Command20_Click() {
    ui::Grid& g = VSFlexGrid10;
    int examined = FindStartRow;
    try {
        const std::string t = text::Trim(Text11.Text());
        // 1.
        if (t.empty()) {
            FindStartRow = 1;
            return;
        }
        const double typedNumber = LenientNumber(t);
        const int length = text::Len(t);
        // 2-3.
        for (examined = FindStartRow; examined < g.Rows(); ++examined) {
            const std::string& name = g.Text(examined, 0);
            // Passes over names shorter than the typed text. That also keeps the empty last row
            // out: its code reads as 0 and would equal a typed text without a number.
            if (text::Len(name) < length) continue;
            if (typedNumber != LenientNumber(g.Text(examined, 1)) && text::InStr(name, t) == 0) continue;
            g.SetTopRow(examined);
            g.Select(examined, 0);
            // A hit in row 37 stores 38, so the next click goes on below it. Running off the end
            // stores 1, and the click after that starts at the top again.
            FindStartRow = base::ToInt16(examined + 1);
            return;
        }
        // 4.
        FindStartRow = 1;
    } catch (const std::exception& failure) {
        app_.Ui().LogFailure({}, failure.what());
        app_.Ui().Inform("在查找工料机时出错，请再试试。" + std::to_string(examined));
    }
}

void frmbcde::VSFlexGrid10_DblClick() {
    ui::trap(app_.Ui(), "在选定工料机时出错，请再试试。", [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        const std::int16_t k = bcde::Code(VSFlexGrid10.Text(VSFlexGrid10.Row(), 1));
        // 1.
        if (catalogue.ResourceDefined(k) == kBasePriceCode) {
            app_.Ui().Problem(kBasePriceNotTyped);
            return;
        }
        if (catalogue.ResourceDefined(k) == 0) return;
        // 2.
        ui::Grid& g = VSFlexGrid7;
        int free = 0;
        for (int r = 1; r < g.Rows() && free == 0; ++r)
            if (LenientNumber(g.Text(r, 1)) == 0) free = r;
        if (free == 0) return;
        // 3.
        for (int r = 1; r < free; ++r) {
            // With codes 3, 20 and 401 in rows 1 to 3, free is 4: picking 20 stops at row 2 and
            // adds nothing, picking 25 fills row 4. A full grid has dropped the pick before this.
            if (LenientNumber(g.Text(r, 1)) == k) {
                g.ClearRange({free, 0, free, 3}, ui::ClearWhat::Text);
                return;
            }
        }
        // 4.
        g.SetText(free, 0, catalogue.ResourceName(k));
        g.SetText(free, 1, std::to_string(k));
        g.SetText(free, 2, catalogue.ResourceUnit(k));
    });
}

void frmbcde::VSFlexGrid6_Click() {
    ui::trap(app_.Ui(), "在显示补充定额时出错，请再试试。", [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        core::SplitBuffers& split = app_.State().split;
        const double n = LenientNumber(VSFlexGrid6.Text(VSFlexGrid6.Row(), 1));
        // 1.
        Command4.SetEnabled(true);
        // 2.
        if (n <= kLastHeadingCode) {
            Text7.SetText("");
            Text8.SetText("");
            Combo3.SetText("");
            Text9.SetText("");
        } else if (std::string line; FindLine(DatabaseFile("sjwjb\\bchde\\bcdemc.dpp"), n, line)) {
            split.SplitText[1] = line;
            core::SplitNormLine(split, app_.Ui());
            Text7.SetText(split.SplitFields[2]);
            Text8.SetText(base::ShortNumber(LenientNumber(split.SplitFields[1])));
            Combo3.SetText(base::ShortNumber(LenientNumber(split.SplitFields[3])) + "," + text::Trim(split.SplitFields[4]));
            Text9.SetText("");
        }
        // 3.
        ui::Grid& g = VSFlexGrid7;
        g.ClearRange({1, 0, g.Rows() - 1, 3}, ui::ClearWhat::Text);
        // 4.
        if (n <= kLastHeadingCode) return;
        // 5.
        if (std::string line; FindLine(DatabaseFile("sjwjb\\bchde\\bcdesj.dpp"), n, line)) {
            split.SplitText[1] = line;
            core::SplitFields200(split, app_.Ui());
            int row = 1;
            for (int i = 2; i < kLastPairField; i += 2) {
                const std::string codeField = text::Trim(split.SplitField(i));
                if (codeField.empty()) break;
                const double code = LenientNumber(codeField);
                // Code 999 carries the norm's base price in place of a quantity and ends the list,
                // as do an empty field and -1. The fields 1, 2.5, 20, 3, 999, 1234 after the norm
                // code give two rows and 1234 in Text9.
                if (code == kBasePriceCode) {
                    Text9.SetText(base::ShortNumber(LenientNumber(split.SplitField(i + 1))));
                    break;
                }
                if (code == -1) break;
                const std::int16_t resource = bcde::Code(codeField);
                g.SetText(row, 0, catalogue.ResourceName(resource));
                g.SetText(row, 1, std::to_string(resource));
                g.SetText(row, 2, catalogue.ResourceUnit(resource));
                g.SetText(row, 3, base::ShortNumber(LenientNumber(split.SplitField(i + 1))));
                ++row;
            }
        }
        // 6.
        Text10.SetText("");
        const std::filesystem::path notes = DatabaseFile("sjwjb\\bchde\\bcdesm.dpp");
        if (!std::filesystem::exists(notes)) return;
        base::TextReader reader(notes);
        for (std::string line; reader.ReadLine(line);) {
            // The norm code is read from the first seven characters, the eighth is skipped and the
            // note starts at the ninth.
            if (LenientNumber(text::Left(line, 7)) != n) continue;
            Text10.SetText(text::Trim(text::Mid(line, 9)));
            break;
        }
    });
}

void frmbcde::subgljpx() {
    ui::trapSilently(app_.Ui(), [&] {
        for (ui::Grid* list : {&VSFlexGrid2, &VSFlexGrid4, &VSFlexGrid6}) {
            // Each list must arrive with its empty last row: that row is cut off before the sort
            // and added again after it, so it cannot be sorted in among the entries.
            list->SetRows(list->Rows() - 1);
            if (list->Rows() > 2) {
                std::vector<ui::SortKey> keys;
                // Column 1 is the leading key and the columns to its right settle ties; column 0
                // is no key.
                for (int c = 1; c < list->Cols(); ++c) keys.push_back({c, ui::SortOrder::GenericAscending});
                list->SortRows(1, list->Rows() - 1, keys);
            }
            list->SetRows(list->Rows() + 1);
        }
    });
}

}  // namespace norms
