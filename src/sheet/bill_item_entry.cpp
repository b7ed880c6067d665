#include "sheet/bill_item_entry.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace sheet {

namespace {

namespace fs = std::filesystem;
namespace text = base::text;

// A template line that reads this much or more is an item line (101-1); chapter lines ("第100章")
// and sub-item lines ("-a") read less.
constexpr double kFirstItemNumber = 100;

// The insurance sub-items of chapter 100, by the names the template gives them, and the marks
// their rows carry in AdjustState (number text with its blank, as every reader parses a number).
struct InsuranceItem {
    std::string_view name;
    std::string_view mark;
};
constexpr InsuranceItem kInsuranceItems[] = {
    {"按合同条款规定，提供建筑工程一切险", " 8001"},
    {"按合同条款规定，提供第三方责任险", " 8002"},
};

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

void EnterBillItemNumber(core::QfroadApp& app, int row, int col) {
    core::ModPubVar& state = app.State();
    ui::Grid& grid = app.Main().VSFlexGrid1;

    std::string item;  // the 节 number
    std::string mark;  // the 小节 mark, typed into Level3No
    if (col == core::Level2No) {
        item = text::Trim(grid.Text(row, core::Level2No));
    } else {
        mark = text::Trim(grid.Text(row, core::Level3No));
        for (int h = row; h >= 1; --h) {
            item = text::Trim(grid.Text(h, core::Level2No));
            if (!item.empty()) break;
        }
    }
    const std::string key = item + mark;
    if (base::LenientNumber(key) < kFirstItemNumber) return;
    const fs::path file = app.ProgramFolder().NormDatabase() / "dhsjz" / "gnbfb3.dpp";
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return;
    if (col != core::Level2No && mark.empty()) return;

    base::TextReader reader(file);
    const int itemLength = text::Len(item);
    const int markLength = text::Len(mark);
    std::string prefix;  // the item number of the item line last passed
    std::string line;
    while (reader.ReadLine(line)) {
        line = text::Trim(line);
        bool matches = false;
        if (col == core::Level2No) {
            matches = StartsWith(line, item);
        } else {
            if (base::LenientNumber(line) >= kFirstItemNumber) prefix = text::Left(line, itemLength);
            matches = prefix + text::Left(line, markLength) == key;
        }
        if (!matches) continue;
        core::SplitBuffers& split = state.split;
        split.SplitText[1] = line;
        core::SplitBoqItemText(split, app.Ui());
        const std::string name = text::Trim(split.SplitField(2));
        grid.SetText(row, core::RowName, name);
        grid.SetText(row, core::RowUnit, text::Trim(split.SplitField(3)));
        if (col != core::Level2No) {
            for (const InsuranceItem& insurance : kInsuranceItems)
                if (name == insurance.name) grid.SetText(row, core::AdjustState, std::string(insurance.mark));
        }
        return;
    }
}

}  // namespace sheet
