// project/frmdkxmmk.h — "项目模块": another project file opened beside the sheet as a project module,
// from which items with their norm rows are copied into the open project (引用), or norm rows under
// the empty headings of the same name (模糊/精确自动引用). Modeless, topmost, not in the task bar.
// The module file is only read. No Qt.
//
//   +- 项目模块 ---------------------------------------------x-+
//   | VSFlexGrid1: 项号 目号 节号 项目节名称[v] 定额号 单位 数量 |
//   |   费率号 (hidden: 标示号 调整情况 定额情况 定额数量) 定额调整 |
//   |   (hidden: 定额抽换 定额组合 定额数据) 计算式[ ]           |
//   | [ ]数量 [v]费率 [v]定额调整        [打开] [引用] [关闭]   |
//   +-----------------------------------------------------------+
//
// While it is open the sheet's click under "相关" moves its grid (ModuleLinkMode 8 and the main
// window's PickTargets.ModuleItems); however it closes, both are cleared.
#pragma once

#include <filesystem>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/menu.h"

namespace core {
class QfroadApp;
}

namespace project {

inline constexpr std::string_view kProjectModuleCaption = "项目模块";
inline constexpr std::string_view kModuleLoadFailed = "在启动打开项目模块时出错，请再试试。";
inline constexpr std::string_view kModuleOldVersion =
    "本文件为旧版软件创建的，现在不能引用；\r\n请在1.51版以上的软件中打开、保存后才能引用。";
inline constexpr std::string_view kModuleWrongPassword = "密码不正确，无法打开本项目进行项目的引用。";  // 密码错误
inline constexpr std::string_view kModuleReadFailed = "在打开项目文件时出错，请再试试。";
inline constexpr std::string_view kModulePopupFailed = "在显示右键菜单时出错，请再试试。";  // 信息提示
inline constexpr std::string_view kReferenceFailed = "将分项模块引用到本项目时出错，请再试试。";
inline constexpr std::string_view kReferencedCaption = "项目模块    已引用";

// The columns of the module grid.
enum ModuleColumn : int {
    MLevel1 = 0,
    MLevel2,
    MLevel3,
    MName,
    MNormNo,
    MUnit,
    MQuantity,
    MFeeClass,
    MRowId,
    MAdjustState,
    MLibrary,
    MUnitSize,
    MAdjustNote,
    MSubstitution,
    MCombination,
    MNormData,
    MFormula,
    ModuleColumnCount
};

// Which key the automatic reference compares.
enum class AutoReferenceKey { ByName, ByNumbersAndName };

class frmdkxmmk : public ui::Form {
public:
    explicit frmdkxmmk(core::QfroadApp& app);

    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};
    ui::CheckBox Check1{*this, "Check1"};  // 数量
    ui::CheckBox Check2{*this, "Check2"};  // 费率
    ui::CheckBox Check3{*this, "Check3"};  // 定额调整
    ui::CommandButton Command1{*this, "Command1"};  // 打开
    ui::CommandButton Command2{*this, "Command2"};  // 引用
    ui::CommandButton Command3{*this, "Command3"};  // 关闭
    ui::MenuItem menuyjcd{*this, "menuyjcd", "右键菜单"};
    ui::MenuItem menudkwj{menuyjcd, "menudkwj", "打开文件"};
    ui::MenuItem menufg1{menuyjcd, "menufg1", "-"};
    ui::MenuItem menubbkxyy{menuyjcd, "menubbkxyy", "不含本行引用"};
    ui::MenuItem menubkxyy{menuyjcd, "menubkxyy", "包括本行引用"};
    ui::MenuItem menufg2{menuyjcd, "menufg2", "-"};
    ui::MenuItem menumhzdyy{menuyjcd, "menumhzdyy", "模糊自动引用"};
    ui::MenuItem menujqzdyy{menuyjcd, "menujqzdyy", "精确自动引用"};
    ui::MenuItem menufg3{menuyjcd, "menufg3", "-"};
    ui::MenuItem menugbi{menuyjcd, "menugbi", "关闭"};

    // 0: a reference begins with the grid's current row, 1: with the row after it.
    int StartOffset = 0;

    // ---- The window (frmdkxmmk.cpp) ----
    void Form_Load();
    void Form_Resize();
    void Form_KeyPress(int& keyAscii);
    void Form_Unload(bool& cancel);
    void Command1_Click();  // 打开
    void menudkwj_Click();
    void Command2_Click();  // 引用
    void Command3_Click();  // 关闭
    void menugbi_Click();
    void menubkxyy_Click();
    void menubbkxyy_Click();
    void VSFlexGrid1_DblClick();
    void VSFlexGrid1_Click();
    void VSFlexGrid1_MouseUp(int button, int shift, double x, double y);
    void VSFlexGrid1_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);

    // ---- The references (frmdkxmmk_reference.cpp) ----
    // The chosen row and the rows under it copied below the sheet's current row.
    void SubHyy();
    void menumhzdyy_Click();
    void menujqzdyy_Click();
    // The norm rows under the matched module heading copied below the sheet heading.
    void SubZDyy();

private:
    core::QfroadApp& app_;

    void OpenModuleFile();
    void ReadModuleRows(const std::filesystem::path& file);
    void MarkRows();
    // Module row j as a new sheet row below the current one (normOnly: the automatic reference's
    // norm copy, numbers emptied); false when the sheet took no row.
    bool CopyRow(int j, bool normOnly);
    void AutoReference(AutoReferenceKey keyKind);
    void ReleaseLink();
};

// Binds Command::frmdkxmmk, which the task pane's 打开项目模块 runs (built on first use; an open
// window is brought forward).
void BindProjectModules(core::QfroadApp& app);

}  // namespace project
