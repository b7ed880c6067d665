/*
 * Splits an other-cost record in the shared buffers and copies out the fields its method uses, so
 * the result outlives the next split. Method 3 walks its items in groups of five fields from field
 * 2.
 */
#include "reports/other_cost_record_reader.h"

#include "base/number.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/split_buffers.h"

namespace reports {

OtherCostRecordFields ReadOtherCostRecord(const std::string& record, core::SplitBuffers& buffers,
                                          ui::UiServices& ui) {
    buffers.SplitText[1] = record;
    core::SplitFields200(buffers, ui);
    static const std::string kBeyond;
    // A last group can reach past the array; those fields read as empty text.
    const auto field = [&](int k) -> const std::string& {
        return k >= 1 && k <= core::SplitBuffers::kSplitFieldsLast ? buffers.SplitFields[static_cast<std::size_t>(k)]
                                                                   : kBeyond;
    };
    OtherCostRecordFields fields;
    fields.method = base::LenientNumber(field(1));
    fields.field2 = field(2);
    fields.field3 = field(3);
    if (fields.method == 3) {
        // The test follows each group, so a list always yields one item.
        int k = 2;
        do {
            fields.items.push_back({field(k), field(k + 1), field(k + 2), field(k + 3), field(k + 4)});
            k += 5;
            // Must precede the loop's test, since fields past the end never equal "合计".
            if (k > core::SplitBuffers::kSplitFieldsLast) {
                fields.listComplete = false;
                return fields;
            }
        } while (field(k) != "合计");
        // With two items k goes 2, 7, 12: "合计" is field 12, the total field 14.
        fields.listTotal = field(k + 2);
    }
    if (fields.method == 6) fields.formula = base::text::Mid(record, 3);
    return fields;
}

}  // namespace reports
