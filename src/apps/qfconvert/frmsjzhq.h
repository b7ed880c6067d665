// apps/qfconvert/frmsjzhq.h — the converter window "数据转换器", the program's only window: the
// source kind, the source and target paths, and the three grids that hold the converted project
// until "保存" writes it. No Qt.
//
//   +- 文件类型 ------------------+  +- 项目文件路径 ---------------+
//   | (o) 同望WCOST  ( ) 旧版转新版 |  | 项目文件 [Text1      ] […]   |
//   | ( ) 交通部XJTU               |  | 单价文件 [Text2      ] […]   |
//   +- 保存位置 ------------------+  | 费率文件 [Text3      ] […]   |
//   | 项目文件 [Text4       ] […]  |  +------------------------------+
//   +-----------------------------+
//   [文件数据][项目数据][单价数据][费率数据]   List1 / VSFlexGrid1..3
//   <hint Label5>                       [转换] [保存] [关闭]
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "apps/qfconvert/converter_state.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/tab_control.h"

namespace qfconvert {

class ConvertApp;

inline constexpr std::string_view kConverterCaption = "数据转换器";
inline constexpr std::string_view kWcostHint = "请先从同望中导出工程项目，再转换为青枫造价文件。";
inline constexpr std::string_view kXjtuHint = "本转换器只能转换XJTU的预算项目。";
inline constexpr std::string_view kOldVersionHint = "将1999年版的青枫造价文件，转换为2003年版。";
inline constexpr std::string_view kStartHint = "请先从同望中导出工程项目，再转换成青枫造价软件。";

// The columns of the ConversionSheet.
enum SheetColumn : int {
    kColSortNo = 0, kColLevel1 = 1, kColLevel2 = 2, kColLevel3 = 3, kColName = 4, kColNormNo = 5,
    kColUnit = 6, kColQuantity = 7, kColFeeClass = 8, kColWbs = 9, kColNormUnitSize = 10, kColRowId = 11,
    kColOther = 12,
};
inline constexpr int kSheetColumns = 13;
inline constexpr int kRateColumns = 18;
inline constexpr int kFeeClasses = 12;

class frmsjzhq : public ui::Form {
public:
    explicit frmsjzhq(ConvertApp& app);

    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton Option2{Frame1, "Option2"};
    ui::OptionButton Option1{Frame1, "Option1"};
    ui::OptionButton Option3{Frame1, "Option3"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label Label4{Frame2, "Label4"};
    ui::TextBox Text4{Frame2, "Text4"};
    ui::CommandButton Command4{Frame2, "Command4"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::Label Label1{Frame3, "Label1"};
    ui::TextBox Text1{Frame3, "Text1"};
    ui::CommandButton Command1{Frame3, "Command1"};
    ui::Label Label2{Frame3, "Label2"};
    ui::TextBox Text2{Frame3, "Text2"};
    ui::CommandButton Command2{Frame3, "Command2"};
    ui::Label Label3{Frame3, "Label3"};
    ui::TextBox Text3{Frame3, "Text3"};
    ui::CommandButton Command3{Frame3, "Command3"};
    ui::TabControl SSTab1{*this, "SSTab1"};
    ui::ListBox List1{SSTab1.Page(0), "List1"};
    // ConversionSheet, ConversionPrices, ConversionRates.
    ui::Grid VSFlexGrid1{SSTab1.Page(1), "VSFlexGrid1"};
    ui::Grid VSFlexGrid2{SSTab1.Page(2), "VSFlexGrid2"};
    ui::Grid VSFlexGrid3{SSTab1.Page(3), "VSFlexGrid3"};
    ui::CommandButton Command5{*this, "Command5"};
    ui::CommandButton Command7{*this, "Command7"};
    ui::CommandButton Command6{*this, "Command6"};
    ui::Label Label5{*this, "Label5"};

    ui::Grid& ConversionSheet() { return VSFlexGrid1; }
    ui::Grid& ConversionPrices() { return VSFlexGrid2; }
    ui::Grid& ConversionRates() { return VSFlexGrid3; }
    SourceKind Source() const;

    void Form_Load();
    void Option2_Click();
    void Option1_Click();
    void Option3_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command7_Click();
    void Command6_Click();

    // The one open and save dialog's file name and filter, as their last use left them.
    std::string DialogFileName;
    std::string DialogFilter;

private:
    ConvertApp& app_;
    // The source kind the path in Text1 was chosen for; none before the first choice.
    std::optional<SourceKind> sourceChosenFor_;
    void convertSource();
};

}  // namespace qfconvert
