/*
 * Recomputes the base-price pair of each norm record in the grid from its resource quantities and
 * the resource base prices, writing changed records to the edited column. Records are split
 * through the slots of the shared module state, one at a time.
 */
#include "apps/qfedit/base_price_recompute.h"

#include <cmath>
#include <vector>

#include "apps/qfedit/data_sets.h"
#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/split_fields.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace qfedit {

namespace {

// Pairs start at the odd slots 1, 3 up to 197, so the last pair's quantity is in slot 198.
constexpr int kLastPairStart = 197;

std::string Join(const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) text += (i == 0 ? "" : ",") + fields[i];
    return text;
}

}  // namespace

// Gives nothing when all 99 pairs are resources, as no slot is then left to take the sum. The
// fields are read in place from the state, so no other split may run before the record is rebuilt.
std::optional<std::string> RecomputedRecord(EditModuleState& state, std::string_view record) {
    state.SplitText = base::text::Trim(record);
    SplitFieldsClear200(state);
    const auto& fields = state.SplitFields;
    std::vector<std::string> rebuilt;
    double sum = 0;
    for (int k = 1; k <= kLastPairStart; k += 2) {
        const double code = base::LenientNumber(fields[k]);
        if (code > 0 && code != 999) {
            const int resource = base::ToInt16(code);
            if (resource > kLastResourceCode) throw base::Failure("resource code " + std::to_string(resource));
            sum += base::LenientNumber(fields[k + 1]) * state.ResBasePrice[resource];
            rebuilt.push_back(base::text::Trim(fields[k]));
            rebuilt.push_back(base::text::Trim(fields[k + 1]));
            continue;
        }
        // The first pair that is no resource is replaced by the total, whatever it held.
        // Quantities 2 and 0.5 at prices 10 and 3 sum to 21.5, written as 999,22.
        rebuilt.push_back("999");
        rebuilt.push_back(base::ShortNumber(std::floor(sum + 0.5)));
        // Every pair after the base-price pair is carried over, up to the terminator.
        for (int j = k + 2; j < kFieldSlots; j += 2) {
            const std::string first = base::text::Trim(fields[j]);
            if (first.empty() || base::LenientNumber(first) == -1) break;
            rebuilt.push_back(first);
            rebuilt.push_back(base::text::Trim(fields[j + 1]));
        }
        rebuilt.push_back("-1");
        return Join(rebuilt);
    }
    return std::nullopt;
}

void RecomputeBasePrices(EditApp& app) {
    EditModuleState& state = app.State();
    if (!IsNormBook(state.OpenDataSet)) {
        app.Ui().Inform(kNotANormForRecompute);
        return;
    }
    ui::Grid& grid = app.DataGrid();
    // A failure in one row ends the loop: earlier rows keep their new records, later ones are not
    // reached.
    ui::trapSilently(app.Ui(), [&] {
        for (int row = 1; row < grid.Rows(); ++row) {
            if (base::text::Trim(grid.TextMatrix(row, kBookDataCol)).empty()) continue;
            const std::string& edited = grid.TextMatrix(row, kBookEditedCol);
            const std::string source = base::text::Trim(edited).empty() ? grid.TextMatrix(row, kBookDataCol) : edited;
            // An unchanged edited record does not mark the data set modified, but a blank edited
            // cell is always filled.
            if (auto record = RecomputedRecord(state, source); record && *record != grid.TextMatrix(row, kBookEditedCol)) {
                grid.SetTextMatrix(row, kBookEditedCol, *record);
                state.DataSetModified = true;
            }
        }
    });
}

}  // namespace qfedit
