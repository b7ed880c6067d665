/*
 * Gives the converted sheet its fee-class texts and row identifiers, and ends a failed conversion
 * by withdrawing its result before the user is told.
 */
#include "apps/qfconvert/conversion_common.h"

#include <array>
#include <cmath>
#include <string>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "base/failure.h"
#include "base/number.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

namespace qfconvert {
namespace {

constexpr std::array<const char*, kFeeClasses> kFeeClassNames{
    "1  人工土方", "2  机械土方", "3  汽车运土", "4  人工石方", "5  机械石方", "6  高级路面",
    "7  其他路面", "8  构造物Ⅰ", "9  构造物Ⅱ", "10 技术复杂大桥", "11 隧道", "12 钢桥",
};

}  // namespace

std::string FeeClassText(double feeClass, FeeClassSpelling spelling) {
    // Tested before the cast below, so 0, 13 or 2.5 gives "" and no index outside the table; NaN
    // ends here too, as it differs from itself.
    if (feeClass < 1 || feeClass > kFeeClasses || std::floor(feeClass) != feeClass) return "";
    if (feeClass == kFeeClasses && spelling == FeeClassSpelling::Xjtu) return "12 钢桥上部";
    return kFeeClassNames[static_cast<std::size_t>(feeClass) - 1];
}

std::string ConvertedRowId(int r) { return std::to_string(ConvertedRowNumber(r)); }

void NumberConvertedRows(ui::Grid& sheet) {
    if (sheet.Rows() < 2) throw base::Failure("a converted sheet without rows");
    // Row 0 is not numbered, so 32718 rows still pass, the last getting 32767. Both checks precede
    // the loop: a refused sheet keeps its texts.
    if (sheet.Rows() - 1 > kLastSheetRow) throw base::Failure("more rows than identifiers");
    for (int r = 1; r < sheet.Rows(); ++r) sheet.SetTextMatrix(r, kColRowId, ConvertedRowId(r));
}

void ShowConversionFailure(ConvertApp& app, std::string_view what, std::string_view cause) {
    app.Main().Command7.SetEnabled(false);
    app.State().Result.reset();
    std::string message(kProjectConvertFailed);
    if (!cause.empty()) message += "\r\n" + std::string(cause);
    // The log gets what; the user sees only cause.
    app.Ui().LogFailure(kProjectConvertFailed, what);
    app.Ui().Warn(message, ui::kTitleProblem);
}

}  // namespace qfconvert
