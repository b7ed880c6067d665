// reports/other_cost_record_reader.h — how the summary tables 05 and 06 read an other-cost row's
// record: the method, the rate or amount field, the items of an item list with the list's total,
// the formula text. No Qt.
#pragma once

#include <string>
#include <vector>

namespace core {
struct SplitBuffers;
}
namespace ui {
class UiServices;
}

namespace reports {

struct OtherCostItem {
    std::string name, unit, quantity, unitPrice, amount;  // as typed
};

struct OtherCostRecordFields {
    double method = 0;                 // field 1 read as a number
    std::string field2;                // the rate field, a bracket code, or the amount
    std::string field3;                // years, or the contingency's base option
    std::vector<OtherCostItem> items;  // method 3, at least one
    std::string listTotal;             // method 3: the field two after "合计"
    bool listComplete = true;          // method 3: false when no "合计" stands before field 200
    std::string formula;               // method 6: the record after its first two characters
};

// Splits the record with SplitFields200 (under its own message) and reads it. An item list with no
// field "合计" before field 200 keeps the items found and is not complete: the table writes those
// lines and then fails.
OtherCostRecordFields ReadOtherCostRecord(const std::string& record, core::SplitBuffers& buffers,
                                          ui::UiServices& ui);

}  // namespace reports
