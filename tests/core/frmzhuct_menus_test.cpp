// The menus of the main window: every item of the menu bar and of the four pop-up menus exists
// with its caption, shortcut, check mark and visibility, reaches its handler through the command
// table, and is enabled exactly when that handler's part of the program is built.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/main_menus.h"
#include "core/qfroad_app.h"
#include "export/raw_data_sheet.h"
#include "sheet/bind_sheet_editing.h"
#include "support/absent_services.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/menu.h"

namespace {

// The menu tree as the window opens: depth (0 a top-level menu), name with its array index,
// caption, shortcut, "checked" or "hidden", and the handler of the item.
constexpr const char* kExpectedMenus = R"(
0|wenjian|文件(&F)|||
1|xinj|新建|||
2|Menuxjwj(1)|新建预算项目|||Menuxjwj_Click
2|Menuxjwj(2)|新建概算项目|||Menuxjwj_Click
2|Menuxjwj(3)|新建工程量清单|||Menuxjwj_Click
2|Menuxjwj(4)|新建自由表|||Menuxjwj_Click
2|Menuxjwj(5)|新建可行性估算|||Menuxjwj_Click
2|Menuxjwj(6)|新建项目建议书|||Menuxjwj_Click
1|dak|打开|||dak_Click
1|lx1|-|||
1|daorwj|导入文件|||
2|menuqdgs1|清单格式1|||menuqdgs1_Click
2|menuqdgs2|清单格式2|||menuqdgs2_Click
1|xl28|-|||
1|cdxdglq|向导管理器|||cdxdglq_Click
1|sy34|-|||
1|baoc|保存|Ctrl+S||baoc_Click
1|lcw|另存为|Ctrl+A||lcw_Click
1|szmma|设置密码|||szmma_Click
1|lx2|-|||
1|dyin|打印|Ctrl+P||dyin_Click
1|yulan|预览|Ctrl+U||yulan_Click
1|cddyjsz|打印设置|Ctrl+R||cddyjsz_Click
1|xl27|-||hidden|
1|wjlbm(1)|||hidden|wjlbm_Click
1|wjlbm(2)|||hidden|wjlbm_Click
1|wjlbm(3)|||hidden|wjlbm_Click
1|wjlbm(4)|||hidden|wjlbm_Click
1|wjlbm(5)|||hidden|wjlbm_Click
1|lx7|-|||
1|tchu|退出|Ctrl+E||tchu_Click
0|bianq|编辑(&E)|||
1|cdchex|撤消|Ctrl+Z||cdchex_Click
1|cdhuif|恢复|Ctrl+Y||cdhuif_Click
1|sy19|-|||
1|chrdh|插入多行|||chrdh_Click
1|fzhih|复制行|||fzhih_Click
1|crx|插入行|F8||crx_Click
1|sy33|-|||
1|scx|删除行|F9||scx_Click
1|lx3|-|||
1|jianq|剪切|Ctrl+X||jianq_Click
1|fuzhi|复制|Ctrl+C||fuzhi_Click
1|niant|粘贴|Ctrl+V||niant_Click
1|lx4|-|||
1|shch|删除|Shift+Del||shch_Click
1|xl15|-|||
1|yjcdbjwb|编辑文本|Ctrl+L||yjcdbjwb_Click
1|cdcrtsfh|插入特殊符号|||cdcrtsfh_Click
1|sy52|-|||
1|menudygzt(0)|单元格加粗|Ctrl+B||menudygzt_Click
1|menudygzt(1)|单元格斜体|Ctrl+I||menudygzt_Click
1|menudygzt(2)|单元格颜色|Ctrl+J||menudygzt_Click
0|gongc|工程(&P)|||
1|cdgczy|工程属性|||cdgczy_Click
1|xl10|-|||
1|cdtjx|添加项目(清单)|Ctrl+N||cdtjx_Click
1|cdtjxm|添加细目|Ctrl+M||cdtjxm_Click
1|sy35|-|||
1|ysdjh|预算单价|||ysdjh_Click
1|xl8|-|||
1|gcjs|工程计算|F5||gcjs_Click
1|gcbb|工程报表|||gcbb_Click
1|xl31|-|||
1|menutjxmj|添加项目节|F6||menutjxmj_Click
1|xl20|-|||
1|gcslql|清除项目数量|||gcslql_Click
1|menuqcjss|清除计算式|||menuqcjss_Click
1|sy48|-|||
1|qcxmfl|清除细目费率|||qcxmfl_Click
1|qcxmtz|清除细目调整|||qcxmtz_Click
1|xl22|-|||
1|jshldyx|定额数量＝目、节|||jshldyx_Click
0|dinge|定额(&L)|||
1|pcde|补充定额|||pcde_Click
1|xl9|-|||
1|demk|定额模块|||demk_Click
1|bjdemk|编辑模块|||bjdemk_Click
1|dell|定额浏览|||dell_Click
1|xl11|-|||
1|cddech|定额抽换|||cddech_Click
1|cddezh|定额组合|||cddezh_Click
1|cddetz|定额调整|Ctrl+Q||cddetz_Click
1|cdqtfysz|其它费用设置|Ctrl+H||cdqtfysz_Click
0|cyfl|取费(&M)|||
1|fljs|费率计算|||fljs_Click
1|lx8|-|||
1|fxqf|分项取费|||fxqf_Click
1|xl23|-|||
1|zdfxqf|自动取费|||zdfxqf_Click
1|sy32|-|||
1|cdtjzxzdj|添加专项暂定金额|||cdtjzxzdj_Click
1|sy44|-|||
1|cdxmslqfjc|检查细目数量取费|||cdxmslqfjc_Click
1|cdhsrcwjc|检查空行和错误行|||cdhsrcwjc_Click
0|cdgj|工具(&T)|||
1|cdjsq|计算器|||cdjsq_Click
1|menusxjss|刷新计算式|F7||menusxjss_Click
1|xl18|-|||
1|fzyssj|复制原始数据|||fzyssj_Click
1|dyyssj|原始数据到Excel|||dyyssj_Click
1|xl19|-|||
1|cdfhysmc|恢复项目名称|||cdfhysmc_Click
1|xswjlj|显示文件路径||checked|xswjlj_Click
1|menubgsz|表格列设置|||
2|menubgldj|表格列冻结|||menubgldj_Click
2|cdlsx|表格列属性|||cdlsx_Click
1|xl21|-|||
1|cdjsxx|计算信息(&D)|Ctrl+D||cdjsxx_Click
1|menuzdyjss|自定义计算式|||menuzdyjss_Click
1|menuzjtz|总价调整|||menuzjtz_Click
1|sy43|-|||
1|zjbzx|增加标准项|||zjbzx_Click
1|cdxjqjjh|小节前加节号|||cdxjqjjh_Click
1|asxbh|目节顺序编号|||asxbh_Click
1|sy40|-|||
1|cdszbghh|树状表格互换|Ctrl+K|checked|cdszbghh_Click
1|xl32|-|||
1|bgyssz|选项(&O)...|||bgyssz_Click
0|cdycxs|视图(&V)|||
1|cdych|隐藏显示行|Ctrl+F||cdych_Click
1|cdxsh|显示行|||cdxsh_Click
1|cdxsqbl|显示全部列||hidden|cdxsqbl_Click
1|menuxsjdxs|表格形式转换|Ctrl+G||menuxsjdxs_Click
1|xl13|-|||
1|cdqbxs|全部显示|||cdqbxs_Click
1|xl14|-|||
1|cdycm|隐藏目||checked|cdycm_Click
1|cdycj|隐藏节||checked|cdycj_Click
1|cdycxm|隐藏定额||checked|cdycxm_Click
1|cdycbfe|隐藏部分二||checked|cdycbfe_Click
1|xl16|-|||
1|cdgjl|工具栏||checked|cdgjl_Click
1|cdztl|状态栏||checked|cdztl_Click
1|czxdao|任务窗格||checked|czxdao_Click
0|help|帮助(&H)|||
1|bzzt|帮助主题|F1||bzzt_Click
1|xl6|-|||
1|rjzy|软件主页|||rjzy_Click
1|yjhcw|意见或错误|||yjhcw_Click
1|xl7|-|||
1|about|关于本程序|||about_Click
0|zjcd|左键菜单||hidden|
1|fl(0)|0  不计综合费率|||fl_Click
1|fl(1)|1  人工土方|||fl_Click
1|fl(2)|2  机械土方|||fl_Click
1|fl(3)|3  汽车运土|||fl_Click
1|fl(4)|4  人工石方|||fl_Click
1|fl(5)|5  机械石方|||fl_Click
1|fl(6)|6  高级路面|||fl_Click
1|fl(7)|7  其他路面|||fl_Click
1|fl(8)|8  构造物Ⅰ|||fl_Click
1|fl(9)|9  构造物Ⅱ|||fl_Click
1|fl(10)|10 技术复杂大桥|||fl_Click
1|fl(11)|11 隧道|||fl_Click
1|fl(12)|12 钢桥上部|||fl_Click
1|fl13(0)|||hidden|fl13_Click
1|fl14(1)|||hidden|fl14_Click
0|yyjcd|右键菜单||hidden|
1|yjjqie|剪切(&T)|||yjjqie_Click
1|yjfuzh|复制(&C)|||yjfuzh_Click
1|yjntie|粘贴(&P)|||yjntie_Click
1|xl24|-|||
1|menuxxdctc|向下等差填充|||menuxxdctc_Click
1|sy47|-|||
1|cddesy|定额上移|||cddesy_Click
1|cddexy|定额下移|||cddexy_Click
1|sy30|-|||
1|yjcdtjx|添加项目|||yjcdtjx_Click
1|yjcdtjxm|添加细目|||yjcdtjxm_Click
1|sy51|-|||
1|cdcrpzh|插入批注|||cdcrpzh_Click
1|cddygsx|单元格属性|||cddygsx_Click
1|sy50|-|||
1|yjbjwb|编辑文本|||yjbjwb_Click
1|yjchrh|插入行|||yjchrh_Click
1|yjshch|删除行|||yjshch_Click
1|xl25|-|||
1|cdqxtd|取消拖动||hidden|cdqxtd_Click
1|cdtddh|拖动单行||hidden|cdtddh_Click
1|cdtddoh|拖动多行||hidden|cdtddoh_Click
1|xl29|-||hidden|
1|yjcdtzde|定额调整|||yjcdtzde_Click
1|yjqtfysz|其他费用设置|||yjqtfysz_Click
1|xl26|-|||
1|yjgchjs|工程计算|||yjgchjs_Click
1|yjfxqi|分析器|||yjfxqi_Click
1|yjzxzdje|专项暂定金额||hidden|yjzxzdje_Click
0|cdsxyj|树形右键||hidden|
1|cdsbjjd|编辑节点|||cdsbjjd_Click
1|sy41|-|||
1|cdsxssj|显示全部数据|||cdsxssj_Click
1|cdsxsxs|显示节点形式|||cdsxsxs_Click
1|cdsjdzk|节点全部展开|||cdsjdzk_Click
1|sy42|-|||
1|cdsdetzh|定额调整|||cdsdetzh_Click
1|cdsfysz|其他费用设置|||cdsfysz_Click
0|menuscjcd|收藏夹||hidden|
1|menutjscj|添加收藏夹|||menutjscj_Click
1|menusxscj|刷新收藏夹|||menusxscj_Click
1|sy45|-|||
1|menuscscj|移除收藏夹|||menuscscj_Click
)";

struct ExpectedItem {
    int depth = 0;
    std::string name;
    int index = -1;
    std::string caption;
    std::string shortcut;
    bool checked = false;
    bool visible = true;
    std::string handler;
};

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '|')) fields.push_back(field);
    if (!line.empty() && line.back() == '|') fields.emplace_back();
    return fields;
}

std::vector<ExpectedItem> ExpectedMenus() {
    std::vector<ExpectedItem> items;
    std::istringstream in(kExpectedMenus);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const std::vector<std::string> f = Fields(line);
        EXPECT_EQ(f.size(), 6u) << line;
        if (f.size() != 6) continue;
        ExpectedItem item;
        item.depth = std::stoi(f[0]);
        item.name = f[1];
        if (const auto open = item.name.find('('); open != std::string::npos) {
            item.index = std::stoi(item.name.substr(open + 1));
            item.name.resize(open);
        }
        item.caption = f[2];
        item.shortcut = f[3];
        item.checked = f[4] == "checked";
        item.visible = f[4] != "hidden";
        item.handler = f[5];
        items.push_back(item);
    }
    return items;
}

std::string ShortcutText(const ui::Shortcut& shortcut) {
    if (shortcut.keyCode == 0) return "";
    std::string text;
    if (shortcut.shift & ui::CtrlMask) text += "Ctrl+";
    if (shortcut.shift & ui::ShiftMask) text += "Shift+";
    if (shortcut.keyCode >= ui::key::F1 && shortcut.keyCode <= ui::key::F12)
        return text + "F" + std::to_string(shortcut.keyCode - ui::key::F1 + 1);
    if (shortcut.keyCode == ui::key::Delete) return text + "Del";
    return text + static_cast<char>(shortcut.keyCode);
}

// The items of the window in menu order: each menu, then its items and their submenus.
void Walk(const std::vector<ui::MenuItem*>& items, int depth, std::vector<std::pair<int, ui::MenuItem*>>& out) {
    for (ui::MenuItem* item : items) {
        out.emplace_back(depth, item);
        Walk(item->Children(), depth + 1, out);
    }
}

class MainWindowMenus : public ::testing::Test {
protected:
    qftest::TempFolder folder;
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qftest::NoPasswordCrypto noCrypto;
    qftest::NoWorkbookSaver noWorkbooks;
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, ui, noCrypto, noWorkbooks};
    core::frmzhuct& w = app.Main();

    // The program binds the engine's commands beside the window's own, as main() does.
    MainWindowMenus() {
        calc::BindCalculationCommands(app);
        sheet::BindSheetEditing(app);
        exports::BindRawDataExport(app);  // the tools menu's 原始数据到Excel writes through the export
    }

    std::vector<std::pair<int, ui::MenuItem*>> Built() const {
        std::vector<std::pair<int, ui::MenuItem*>> built;
        Walk(w.Menus(), 0, built);
        return built;
    }
};

TEST_F(MainWindowMenus, EveryItemWithItsCaptionShortcutAndStartState) {
    const std::vector<ExpectedItem> expected = ExpectedMenus();
    const auto built = Built();
    ASSERT_EQ(built.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ExpectedItem& e = expected[i];
        const auto& [depth, item] = built[i];
        SCOPED_TRACE(std::to_string(i) + " " + e.name);
        EXPECT_EQ(depth, e.depth);
        EXPECT_EQ(item->Name(), e.name);
        EXPECT_EQ(item->Index(), e.index);
        EXPECT_EQ(item->Caption(), e.caption);
        EXPECT_EQ(ShortcutText(item->GetShortcut()), e.shortcut);
        EXPECT_EQ(item->Checked(), e.checked);
        EXPECT_EQ(item->Visible(), e.visible);
        EXPECT_EQ(item->IsSeparator(), e.caption == "-");
    }
}

TEST_F(MainWindowMenus, BarHoldsEightMenusAndThePopUpsStayOutOfIt) {
    std::vector<std::string> shown, popups;
    for (const ui::MenuItem* menu : w.Menus()) (menu->Visible() ? shown : popups).push_back(menu->Name());
    EXPECT_EQ(shown, (std::vector<std::string>{"wenjian", "bianq", "gongc", "dinge", "cyfl", "cdgj", "cdycxs", "help"}));
    EXPECT_EQ(popups, (std::vector<std::string>{"zjcd", "yyjcd", "cdsxyj", "menuscjcd"}));
    EXPECT_TRUE(w.HasMenuBar());
    // Showing one of their items does not bring a pop-up menu into the bar.
    w.Menu("yjzxzdje").SetVisible(true);
    EXPECT_FALSE(w.Menu("yyjcd").Visible());
}

TEST_F(MainWindowMenus, EveryItemReachesItsHandlerThroughTheCommandTable) {
    std::vector<std::pair<std::string, int>> calls;
    core::CommandTable& commands = app.Commands();
    for (int c = 1; c < static_cast<int>(core::Command::Count); ++c) {
        const auto command = static_cast<core::Command>(c);
        commands.Bind(command, [&calls, command](int index) {
            calls.emplace_back(std::string(core::InfoOf(command).name), index);
        });
    }
    for (const ExpectedItem& e : ExpectedMenus()) {
        if (e.handler.empty()) continue;
        SCOPED_TRACE(e.name);
        calls.clear();
        // Straight to the item's click, whether or not its part is built yet.
        w.Menu(e.name, e.index).Click.Fire();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].first, e.handler);
        EXPECT_EQ(calls[0].second, e.index);
    }
}

TEST_F(MainWindowMenus, ItemIsEnabledExactlyWhenItsHandlerIsBuilt) {
    int enabled = 0;
    for (const ExpectedItem& e : ExpectedMenus()) {
        SCOPED_TRACE(e.name);
        const ui::MenuItem& item = w.Menu(e.name, e.index);
        if (e.handler.empty()) {
            EXPECT_TRUE(item.Enabled());
            continue;
        }
        const core::Command command = core::CommandNamed(e.handler);
        ASSERT_NE(command, core::Command::None) << "no command for " << e.handler;
        EXPECT_EQ(item.Enabled(), core::CommandTable::Available(command));
        if (item.Enabled()) {
            ++enabled;
            EXPECT_TRUE(app.Commands().Bound(command)) << e.handler << " is available but has no handler";
        }
    }
    EXPECT_GT(enabled, 0);
}

TEST_F(MainWindowMenus, ShortcutsReachOnlyEnabledItems) {
    // The shortcuts of the window's own commands work; those of parts not built do nothing.
    ui::MenuItem* exit = ui::FindShortcut(w, {'E', ui::CtrlMask});
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->Name(), "tchu");
    for (const ExpectedItem& e : ExpectedMenus()) {
        if (e.shortcut.empty()) continue;
        SCOPED_TRACE(e.name + " " + e.shortcut);
        const ui::MenuItem& item = w.Menu(e.name, e.index);
        ui::MenuItem* found = ui::FindShortcut(w, item.GetShortcut());
        EXPECT_EQ(found, item.Enabled() ? &item : nullptr);
    }
}

TEST_F(MainWindowMenus, ViewTogglesWorkFromTheMenu) {
    w.LoadForm();
    w.UserResized({0, 0, 12000, 9000}, 11760, 8040);
    w.StartLayout();
    w.Menu("cdztl").UserClicked();
    EXPECT_FALSE(w.StatusBar1.Visible());
    w.Menu("cdgjl").UserClicked();
    EXPECT_FALSE(w.CoolBar1.Visible());
    w.Menu("czxdao").UserClicked();
    EXPECT_FALSE(w.Menu("czxdao").Checked());
    EXPECT_TRUE(ui.Failures().empty());
}

}  // namespace
