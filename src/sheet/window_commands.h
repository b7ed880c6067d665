// sheet/window_commands.h — the main window's short command handlers that open the window of
// another part of the program for the current row: the checks they make on the row and the
// project kind, what they hand over (CurrentRow, NormPickerMode, the picker's caption) and which
// window they choose. A window whose part is not built yet stays out of reach through the command
// table's availability list; the handler then ends after its checks.
#pragma once

#include <string>
#include <string_view>

namespace core {
class QfroadApp;
}

namespace sheet {

inline constexpr std::string_view kBrowsePickerCaption = "定额编号名称  浏览";
inline constexpr std::string_view kOtherCostsFailed = "在设置其他费用时出错，请再试试。";

// The window that 定额抽换 and 定额组合 open for a norm row.
enum class NormChangeWindow : int {
    None,         // not a norm row
    Adjustment,   // frmdetz: an unchanged norm, or a new-style adjustment record
    OldStyle,     // frmdechh (定额抽换) or frmdezh (定额组合)
};
// The choice for sheet row `row`; cuts its SubstitutionRecord with SplitFields200.
NormChangeWindow NormChangeWindowFor(core::QfroadApp& app, int row);

// Whether 其它费用设置 opens the insurance and contingency settings frmbxf for the row (else the
// other-cost window frmdesbffy).
bool OpensInsuranceSettings(core::QfroadApp& app, int row);

void cdgczy_Click(core::QfroadApp& app);
void cddyjsz_Click(core::QfroadApp& app);
void dell_Click(core::QfroadApp& app);
void cddech_Click(core::QfroadApp& app);
void cddezh_Click(core::QfroadApp& app);
void cddetz_Click(core::QfroadApp& app);
void cdqtfysz_Click(core::QfroadApp& app);
void fxqf_Click(core::QfroadApp& app);
void cdjsq_Click(core::QfroadApp& app);
void yjfxqi_Click(core::QfroadApp& app);

void BindWindowCommands(core::QfroadApp& app);

}  // namespace sheet
