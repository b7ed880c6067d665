// project/frmxdglq.h — the wizard manager "向导管理器": eight pages that lead through a project
// (file, properties, items, details, fees, unit prices, calculation, reports), one shown at a
// time and only its tab enabled. The page lives in the state (WizardStep), so a wizard closed on a
// page reopens there. Each page's button calls a routine of the main window or opens a window
// through the command table; the three searches walk the sheet (frmxdglq_search.cpp). No Qt.
//
//   [文件][属性][项目][细目][费率][单价][计算][报表]
//   |  page of WizardStep                         |
//   [上一步] [下一步] [完成] [关闭]
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/tab_control.h"

namespace core {
class QfroadApp;
enum class Command : int;
}

namespace project {

inline constexpr std::string_view kWizardCaption = "向导管理器";
inline constexpr int kWizardPages = 8;
// The instruction items of a label are joined by an empty line.
inline constexpr std::string_view kItemBreak = "\r\n\r\n";

inline constexpr std::string_view kWizardLoadFailed = "在启动向导管理器时出错，请再试试。";
inline constexpr std::string_view kWizardBackFailed = "在点击上一步按钮时出错，请再试试。";
inline constexpr std::string_view kWizardNextFailed = "在进行下一步时出错，请再试试。";
inline constexpr std::string_view kWizardFinishFailed = "在完成项目向导时出错，请再试试。";
inline constexpr std::string_view kWizardCloseFailed = "在关闭项目管理器时出错，请再试试。";
inline constexpr std::string_view kWizardFileFailed = "在新建或打开项目文件时出错，请再试试。";
inline constexpr std::string_view kWizardPropertiesFailed = "在重新打开工程属性进行调整时出错，请在试试。";
inline constexpr std::string_view kWizardItemsFailed = "在添加项目时出错，请再试试。";
inline constexpr std::string_view kWizardBillItemsFailed = "在添加清单时出错，请再试试。";
inline constexpr std::string_view kWizardDetailsFailed = "在添加细目时出错，请再试试。";
inline constexpr std::string_view kWizardUnitPriceRowFailed = "在将本项目设施为单价乘数量时出错，请再试试。";
inline constexpr std::string_view kWizardFeesFailed = "在取费和计算费率时出错，请再试试。";
inline constexpr std::string_view kWizardCombineFailed = "在打开细目组合窗体时出错，请再试试。";
inline constexpr std::string_view kWizardSubstituteFailed = "在打开细目抽换窗体时出错，请再试试。";
inline constexpr std::string_view kWizardPricesFailed = "在设置工料机预算单价时出错，请再试试。";
inline constexpr std::string_view kWizardCalculateFailed = "在计算建筑安装工程费时出错，请再试试。";
inline constexpr std::string_view kWizardReportsFailed = "在打印预览报表时出错，请再试试。";
inline constexpr std::string_view kWizardManualFailed = "在将细目设置为手动组合、抽换时出错，请再试试。";
inline constexpr std::string_view kWizardManualFees = "在对细目计算取费后,再打开向导管理器进行下一步。";
inline constexpr std::string_view kWizardManualChanges = "请关闭本向导进行手动组合和抽换后，再打开本向导进行下一步。";
inline constexpr std::string_view kHeadingSearchFailed = "添加下一章的清单时出错，请再试试。";
inline constexpr std::string_view kDetailSearchFailed = "在添加下一节细目时出错，请再试试。";
inline constexpr std::string_view kCandidateSearchFailed = "在查找下一个需进行组合或抽换的定额号时出错，请再试试。";
inline constexpr std::string_view kAllHeadingsDone = "所有章号都已经添加节、小节号。";
inline constexpr std::string_view kAllDetailsDone = "所有项目都已经添加完成细目（定额）";
inline constexpr std::string_view kAllCandidatesDone = "已完成所有细目需进行组合或抽换的搜索。";

class frmxdglq : public ui::Form {
public:
    explicit frmxdglq(core::QfroadApp& app);

    ui::SSTab SSTab1{*this, "SSTab1"};
    // 0 文件
    ui::Frame Frame1{SSTab1.Page(0), "Frame1"};
    ui::OptionButton Option1{Frame1, "Option1"};
    ui::OptionButton Option2{Frame1, "Option2"};
    ui::OptionButton Option3{Frame1, "Option3"};
    ui::OptionButton Option4{Frame1, "Option4"};
    ui::OptionButton Option5{Frame1, "Option5"};
    ui::CommandButton Command5{SSTab1.Page(0), "Command5"};
    // 1 属性
    ui::Label Label3{SSTab1.Page(1), "Label3"};
    ui::CommandButton Command8{SSTab1.Page(1), "Command8"};
    // 2 项目 / 清单
    ui::Label Label2{SSTab1.Page(2), "Label2"};
    ui::CommandButton Command6{SSTab1.Page(2), "Command6"};
    ui::CommandButton Command12{SSTab1.Page(2), "Command12"};
    // 3 细目
    ui::Label Label1{SSTab1.Page(3), "Label1"};
    ui::CommandButton Command7{SSTab1.Page(3), "Command7"};
    ui::CommandButton Command10{SSTab1.Page(3), "Command10"};
    ui::CommandButton Command11{SSTab1.Page(3), "Command11"};
    // 4 费率
    ui::Label Label4{SSTab1.Page(4), "Label4"};
    ui::Frame Frame2{SSTab1.Page(4), "Frame2"};
    ui::OptionButton Option10{Frame2, "Option10"};
    ui::OptionButton Option8{Frame2, "Option8"};
    ui::OptionButton Option9{Frame2, "Option9"};
    ui::CommandButton Command9{SSTab1.Page(4), "Command9"};
    // 5 单价
    ui::Label Label5{SSTab1.Page(5), "Label5"};
    ui::Frame Frame3{SSTab1.Page(5), "Frame3"};
    ui::OptionButton Option12{Frame3, "Option12"};
    ui::OptionButton Option11{Frame3, "Option11"};
    ui::Frame Frame4{SSTab1.Page(5), "Frame4"};
    ui::OptionButton Option13{Frame4, "Option13"};
    ui::OptionButton Option14{Frame4, "Option14"};
    ui::CommandButton Command13{SSTab1.Page(5), "Command13"};
    ui::CommandButton Command16{SSTab1.Page(5), "Command16"};
    ui::CommandButton Command17{SSTab1.Page(5), "Command17"};
    ui::CommandButton Command18{SSTab1.Page(5), "Command18"};
    // 6 计算
    ui::Label Label6{SSTab1.Page(6), "Label6"};
    ui::CommandButton Command14{SSTab1.Page(6), "Command14"};
    // 7 报表
    ui::Label Label7{SSTab1.Page(7), "Label7"};
    ui::CommandButton Command15{SSTab1.Page(7), "Command15"};

    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command4{*this, "Command4"};

    // Where the next heading, detail and candidate search starts; 1 at every loading.
    std::int16_t HeadingSearchRow = 1;
    std::int16_t DetailSearchRow = 1;
    std::int16_t CandidateSearchRow = 1;

    void Form_Load();
    void Command1_Click();   // 上一步
    void Command2_Click();   // 下一步
    void Command3_Click();   // 完成
    void Command4_Click();   // 关闭
    void Command5_Click();   // 确定: new or open
    void Command8_Click();   // 设置: properties
    void Command12_Click();  // 添项目 / 添清单
    void Command10_Click();  // 添细目
    void Command11_Click();  // 单价数量
    void Command9_Click();   // 设置: fees
    void Option12_Click();
    void Option11_Click();
    void Option14_Click();
    void Command16_Click();  // 组合
    void Command17_Click();  // 抽换
    void Command18_Click();  // 填单价
    void Command14_Click();  // 计算
    void Command15_Click();  // 设置: reports
    // The searches.
    void Command6_Click();   // 找项号 / 找章号
    void Command7_Click();   // 找项目 / 找节号
    void Command13_Click();  // 下一个

    // The page's card of a sheet row as the heading search (two blanks before the unit) and the
    // detail search (none) show it.
    std::string RowCard(int row, std::string_view unitGap) const;
    // The state line of a norm row for Label5.
    std::string CandidateStateText(int row) const;

private:
    core::QfroadApp& app_;

    void ShowStepTabs();
    void SetKindTexts(bool withDetailCaptions);
    void MakeCurrent(int row);
    // A window of another part, modal with the wizard as owner, filled in by beforeShow after its
    // load; nothing while its part is not there.
    void OpenOwned(core::Command command, std::function<void(ui::Form&)> beforeShow = {});
    void OpenNormChange(core::Command command);
};

// The wizard modally over the main window (bound to Command::frmxdglq).
void ShowWizard(core::QfroadApp& app);

}  // namespace project
