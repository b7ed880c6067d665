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
inline constexpr std::string_view kWizardFailed = "在生成项目文件时出错，请再试试。";
inline constexpr std::string_view kNodeEditorFailed = "在启动编辑文本窗体时出错，请再试试。";
inline constexpr std::string_view kNormModuleFailed = "在打开定额模块及添加时出错，请再试试。";
inline constexpr std::string_view kFeeRatesFailed = "在打开费率计算时出错，请再试试。";
inline constexpr std::string_view kNoCustomBases = "可行性估算和项目建议书不能自定义计算式。";
inline constexpr std::string_view kNotABill = "本文件不是工程量清单，只有工程量清单才能进行调价。";
inline constexpr std::string_view kNotPartOne = "本行不是第一部分或本行下有目或节，不能增加。";
inline constexpr std::string_view kNotAChapter = "本行不是章号或章号下有节或小节，不能增加。";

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

// Whether 增加标准项 opens the standard items for sheet row `row`; else it ends, with the refusal
// in `refusal` when there is one.
bool OffersStandardItems(core::QfroadApp& app, int row, std::string& refusal);

void cdxdglq_Click(core::QfroadApp& app);
void gcbb_Click(core::QfroadApp& app);  // also 打印 and 预览
void yjcdbjwb_Click(core::QfroadApp& app);
void cdgczy_Click(core::QfroadApp& app);
void ysdjh_Click(core::QfroadApp& app);
void pcde_Click(core::QfroadApp& app);
void demk_Click(core::QfroadApp& app);
void bjdemk_Click(core::QfroadApp& app);
void fljs_Click(core::QfroadApp& app);
void cdlsx_Click(core::QfroadApp& app);
void cdjsxx_Click(core::QfroadApp& app);
void menuzdyjss_Click(core::QfroadApp& app);
void menuzjtz_Click(core::QfroadApp& app);
void zjbzx_Click(core::QfroadApp& app);
void bgyssz_Click(core::QfroadApp& app);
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
