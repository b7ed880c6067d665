/*
 * Holds the window's menus as one flat table and builds ui::MenuItem objects from it. The tree is
 * given by each row's depth and place: the constructor walks the rows once, remembers the last
 * item at each depth and hangs the next deeper row below it. Rows with a command get a click
 * handler that passes the command and the row's index to the CommandTable. items_ owns the built
 * items in table order, and the destructor empties it from the back. Lookups go by name and index
 * together, so that pair has to be unique in the table.
 */
#include "core/main_menus.h"

#include <string>

#include "base/failure.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace core {

// Captions at start; the routines that own them change some later (the state reset writes the
// captions of `jshldyx` and `fl`, the sheet layout those of the hide items and `cdtjx`).
const MenuEntry kMainMenus[] = {
    {0, "wenjian", -1, "文件(&F)", {}, false, true, Command::None},
    {1, "xinj", -1, "新建", {}, false, true, Command::None},
    {2, "Menuxjwj", 1, "新建预算项目", {}, false, true, Command::Menuxjwj_Click},
    {2, "Menuxjwj", 2, "新建概算项目", {}, false, true, Command::Menuxjwj_Click},
    {2, "Menuxjwj", 3, "新建工程量清单", {}, false, true, Command::Menuxjwj_Click},
    {2, "Menuxjwj", 4, "新建自由表", {}, false, true, Command::Menuxjwj_Click},
    {2, "Menuxjwj", 5, "新建可行性估算", {}, false, true, Command::Menuxjwj_Click},
    {2, "Menuxjwj", 6, "新建项目建议书", {}, false, true, Command::Menuxjwj_Click},
    {1, "dak", -1, "打开", {}, false, true, Command::dak_Click},
    {1, "lx1", -1, "-", {}, false, true, Command::None},
    {1, "daorwj", -1, "导入文件", {}, false, true, Command::None},
    {2, "menuqdgs1", -1, "清单格式1", {}, false, true, Command::menuqdgs1_Click},
    {2, "menuqdgs2", -1, "清单格式2", {}, false, true, Command::menuqdgs2_Click},
    {1, "xl28", -1, "-", {}, false, true, Command::None},
    {1, "cdxdglq", -1, "向导管理器", {}, false, true, Command::cdxdglq_Click},
    {1, "sy34", -1, "-", {}, false, true, Command::None},
    {1, "baoc", -1, "保存", {'S', ui::CtrlMask}, false, true, Command::baoc_Click},
    {1, "lcw", -1, "另存为", {'A', ui::CtrlMask}, false, true, Command::lcw_Click},
    {1, "szmma", -1, "设置密码", {}, false, true, Command::szmma_Click},
    {1, "lx2", -1, "-", {}, false, true, Command::None},
    {1, "dyin", -1, "打印", {'P', ui::CtrlMask}, false, true, Command::dyin_Click},
    {1, "yulan", -1, "预览", {'U', ui::CtrlMask}, false, true, Command::yulan_Click},
    {1, "cddyjsz", -1, "打印设置", {'R', ui::CtrlMask}, false, true, Command::cddyjsz_Click},
    {1, "xl27", -1, "-", {}, false, false, Command::None},
    {1, "wjlbm", 1, "", {}, false, false, Command::wjlbm_Click},
    {1, "wjlbm", 2, "", {}, false, false, Command::wjlbm_Click},
    {1, "wjlbm", 3, "", {}, false, false, Command::wjlbm_Click},
    {1, "wjlbm", 4, "", {}, false, false, Command::wjlbm_Click},
    {1, "wjlbm", 5, "", {}, false, false, Command::wjlbm_Click},
    {1, "lx7", -1, "-", {}, false, true, Command::None},
    {1, "tchu", -1, "退出", {'E', ui::CtrlMask}, false, true, Command::tchu_Click},
    {0, "bianq", -1, "编辑(&E)", {}, false, true, Command::None},
    {1, "cdchex", -1, "撤消", {'Z', ui::CtrlMask}, false, true, Command::cdchex_Click},
    {1, "cdhuif", -1, "恢复", {'Y', ui::CtrlMask}, false, true, Command::cdhuif_Click},
    {1, "sy19", -1, "-", {}, false, true, Command::None},
    {1, "chrdh", -1, "插入多行", {}, false, true, Command::chrdh_Click},
    {1, "fzhih", -1, "复制行", {}, false, true, Command::fzhih_Click},
    {1, "crx", -1, "插入行", {ui::key::F8, 0}, false, true, Command::crx_Click},
    {1, "sy33", -1, "-", {}, false, true, Command::None},
    {1, "scx", -1, "删除行", {ui::key::F9, 0}, false, true, Command::scx_Click},
    {1, "lx3", -1, "-", {}, false, true, Command::None},
    {1, "jianq", -1, "剪切", {'X', ui::CtrlMask}, false, true, Command::jianq_Click},
    {1, "fuzhi", -1, "复制", {'C', ui::CtrlMask}, false, true, Command::fuzhi_Click},
    {1, "niant", -1, "粘贴", {'V', ui::CtrlMask}, false, true, Command::niant_Click},
    {1, "lx4", -1, "-", {}, false, true, Command::None},
    {1, "shch", -1, "删除", {ui::key::Delete, ui::ShiftMask}, false, true, Command::shch_Click},
    {1, "xl15", -1, "-", {}, false, true, Command::None},
    {1, "yjcdbjwb", -1, "编辑文本", {'L', ui::CtrlMask}, false, true, Command::yjcdbjwb_Click},
    {1, "cdcrtsfh", -1, "插入特殊符号", {}, false, true, Command::cdcrtsfh_Click},
    {1, "sy52", -1, "-", {}, false, true, Command::None},
    {1, "menudygzt", 0, "单元格加粗", {'B', ui::CtrlMask}, false, true, Command::menudygzt_Click},
    {1, "menudygzt", 1, "单元格斜体", {'I', ui::CtrlMask}, false, true, Command::menudygzt_Click},
    {1, "menudygzt", 2, "单元格颜色", {'J', ui::CtrlMask}, false, true, Command::menudygzt_Click},
    {0, "gongc", -1, "工程(&P)", {}, false, true, Command::None},
    {1, "cdgczy", -1, "工程属性", {}, false, true, Command::cdgczy_Click},
    {1, "xl10", -1, "-", {}, false, true, Command::None},
    {1, "cdtjx", -1, "添加项目(清单)", {'N', ui::CtrlMask}, false, true, Command::cdtjx_Click},
    {1, "cdtjxm", -1, "添加细目", {'M', ui::CtrlMask}, false, true, Command::cdtjxm_Click},
    {1, "sy35", -1, "-", {}, false, true, Command::None},
    {1, "ysdjh", -1, "预算单价", {}, false, true, Command::ysdjh_Click},
    {1, "xl8", -1, "-", {}, false, true, Command::None},
    {1, "gcjs", -1, "工程计算", {ui::key::F5, 0}, false, true, Command::gcjs_Click},
    {1, "gcbb", -1, "工程报表", {}, false, true, Command::gcbb_Click},
    {1, "xl31", -1, "-", {}, false, true, Command::None},
    {1, "menutjxmj", -1, "添加项目节", {ui::key::F6, 0}, false, true, Command::menutjxmj_Click},
    {1, "xl20", -1, "-", {}, false, true, Command::None},
    {1, "gcslql", -1, "清除项目数量", {}, false, true, Command::gcslql_Click},
    {1, "menuqcjss", -1, "清除计算式", {}, false, true, Command::menuqcjss_Click},
    {1, "sy48", -1, "-", {}, false, true, Command::None},
    {1, "qcxmfl", -1, "清除细目费率", {}, false, true, Command::qcxmfl_Click},
    {1, "qcxmtz", -1, "清除细目调整", {}, false, true, Command::qcxmtz_Click},
    {1, "xl22", -1, "-", {}, false, true, Command::None},
    {1, "jshldyx", -1, "定额数量＝目、节", {}, false, true, Command::jshldyx_Click},
    {0, "dinge", -1, "定额(&L)", {}, false, true, Command::None},
    {1, "pcde", -1, "补充定额", {}, false, true, Command::pcde_Click},
    {1, "xl9", -1, "-", {}, false, true, Command::None},
    {1, "demk", -1, "定额模块", {}, false, true, Command::demk_Click},
    {1, "bjdemk", -1, "编辑模块", {}, false, true, Command::bjdemk_Click},
    {1, "dell", -1, "定额浏览", {}, false, true, Command::dell_Click},
    {1, "xl11", -1, "-", {}, false, true, Command::None},
    {1, "cddech", -1, "定额抽换", {}, false, true, Command::cddech_Click},
    {1, "cddezh", -1, "定额组合", {}, false, true, Command::cddezh_Click},
    {1, "cddetz", -1, "定额调整", {'Q', ui::CtrlMask}, false, true, Command::cddetz_Click},
    {1, "cdqtfysz", -1, "其它费用设置", {'H', ui::CtrlMask}, false, true, Command::cdqtfysz_Click},
    {0, "cyfl", -1, "取费(&M)", {}, false, true, Command::None},
    {1, "fljs", -1, "费率计算", {}, false, true, Command::fljs_Click},
    {1, "lx8", -1, "-", {}, false, true, Command::None},
    {1, "fxqf", -1, "分项取费", {}, false, true, Command::fxqf_Click},
    {1, "xl23", -1, "-", {}, false, true, Command::None},
    {1, "zdfxqf", -1, "自动取费", {}, false, true, Command::zdfxqf_Click},
    {1, "sy32", -1, "-", {}, false, true, Command::None},
    {1, "cdtjzxzdj", -1, "添加专项暂定金额", {}, false, true, Command::cdtjzxzdj_Click},
    {1, "sy44", -1, "-", {}, false, true, Command::None},
    {1, "cdxmslqfjc", -1, "检查细目数量取费", {}, false, true, Command::cdxmslqfjc_Click},
    {1, "cdhsrcwjc", -1, "检查空行和错误行", {}, false, true, Command::cdhsrcwjc_Click},
    {0, "cdgj", -1, "工具(&T)", {}, false, true, Command::None},
    {1, "cdjsq", -1, "计算器", {}, false, true, Command::cdjsq_Click},
    {1, "menusxjss", -1, "刷新计算式", {ui::key::F7, 0}, false, true, Command::menusxjss_Click},
    {1, "xl18", -1, "-", {}, false, true, Command::None},
    {1, "fzyssj", -1, "复制原始数据", {}, false, true, Command::fzyssj_Click},
    {1, "dyyssj", -1, "原始数据到Excel", {}, false, true, Command::dyyssj_Click},
    {1, "xl19", -1, "-", {}, false, true, Command::None},
    {1, "cdfhysmc", -1, "恢复项目名称", {}, false, true, Command::cdfhysmc_Click},
    {1, "xswjlj", -1, "显示文件路径", {}, true, true, Command::xswjlj_Click},
    {1, "menubgsz", -1, "表格列设置", {}, false, true, Command::None},
    {2, "menubgldj", -1, "表格列冻结", {}, false, true, Command::menubgldj_Click},
    {2, "cdlsx", -1, "表格列属性", {}, false, true, Command::cdlsx_Click},
    {1, "xl21", -1, "-", {}, false, true, Command::None},
    {1, "cdjsxx", -1, "计算信息(&D)", {'D', ui::CtrlMask}, false, true, Command::cdjsxx_Click},
    {1, "menuzdyjss", -1, "自定义计算式", {}, false, true, Command::menuzdyjss_Click},
    {1, "menuzjtz", -1, "总价调整", {}, false, true, Command::menuzjtz_Click},
    {1, "sy43", -1, "-", {}, false, true, Command::None},
    {1, "zjbzx", -1, "增加标准项", {}, false, true, Command::zjbzx_Click},
    {1, "cdxjqjjh", -1, "小节前加节号", {}, false, true, Command::cdxjqjjh_Click},
    {1, "asxbh", -1, "目节顺序编号", {}, false, true, Command::asxbh_Click},
    {1, "sy40", -1, "-", {}, false, true, Command::None},
    {1, "cdszbghh", -1, "树状表格互换", {'K', ui::CtrlMask}, true, true, Command::cdszbghh_Click},
    {1, "xl32", -1, "-", {}, false, true, Command::None},
    {1, "bgyssz", -1, "选项(&O)...", {}, false, true, Command::bgyssz_Click},
    {0, "cdycxs", -1, "视图(&V)", {}, false, true, Command::None},
    {1, "cdych", -1, "隐藏显示行", {'F', ui::CtrlMask}, false, true, Command::cdych_Click},
    {1, "cdxsh", -1, "显示行", {}, false, true, Command::cdxsh_Click},
    {1, "cdxsqbl", -1, "显示全部列", {}, false, false, Command::cdxsqbl_Click},
    {1, "menuxsjdxs", -1, "表格形式转换", {'G', ui::CtrlMask}, false, true, Command::menuxsjdxs_Click},
    {1, "xl13", -1, "-", {}, false, true, Command::None},
    {1, "cdqbxs", -1, "全部显示", {}, false, true, Command::cdqbxs_Click},
    {1, "xl14", -1, "-", {}, false, true, Command::None},
    {1, "cdycm", -1, "隐藏目", {}, true, true, Command::cdycm_Click},
    {1, "cdycj", -1, "隐藏节", {}, true, true, Command::cdycj_Click},
    {1, "cdycxm", -1, "隐藏定额", {}, true, true, Command::cdycxm_Click},
    {1, "cdycbfe", -1, "隐藏部分二", {}, true, true, Command::cdycbfe_Click},
    {1, "xl16", -1, "-", {}, false, true, Command::None},
    {1, "cdgjl", -1, "工具栏", {}, true, true, Command::cdgjl_Click},
    {1, "cdztl", -1, "状态栏", {}, true, true, Command::cdztl_Click},
    {1, "czxdao", -1, "任务窗格", {}, true, true, Command::czxdao_Click},
    {0, "help", -1, "帮助(&H)", {}, false, true, Command::None},
    {1, "bzzt", -1, "帮助主题", {ui::key::F1, 0}, false, true, Command::bzzt_Click},
    {1, "xl6", -1, "-", {}, false, true, Command::None},
    {1, "rjzy", -1, "软件主页", {}, false, true, Command::rjzy_Click},
    {1, "yjhcw", -1, "意见或错误", {}, false, true, Command::yjhcw_Click},
    {1, "xl7", -1, "-", {}, false, true, Command::None},
    {1, "about", -1, "关于本程序", {}, false, true, Command::about_Click},
    {0, "zjcd", -1, "左键菜单", {}, false, false, Command::None},
    {1, "fl", 0, "0  不计综合费率", {}, false, true, Command::fl_Click},
    {1, "fl", 1, "1  人工土方", {}, false, true, Command::fl_Click},
    {1, "fl", 2, "2  机械土方", {}, false, true, Command::fl_Click},
    {1, "fl", 3, "3  汽车运土", {}, false, true, Command::fl_Click},
    {1, "fl", 4, "4  人工石方", {}, false, true, Command::fl_Click},
    {1, "fl", 5, "5  机械石方", {}, false, true, Command::fl_Click},
    {1, "fl", 6, "6  高级路面", {}, false, true, Command::fl_Click},
    {1, "fl", 7, "7  其他路面", {}, false, true, Command::fl_Click},
    {1, "fl", 8, "8  构造物Ⅰ", {}, false, true, Command::fl_Click},
    {1, "fl", 9, "9  构造物Ⅱ", {}, false, true, Command::fl_Click},
    {1, "fl", 10, "10 技术复杂大桥", {}, false, true, Command::fl_Click},
    {1, "fl", 11, "11 隧道", {}, false, true, Command::fl_Click},
    {1, "fl", 12, "12 钢桥上部", {}, false, true, Command::fl_Click},
    {1, "fl13", 0, "", {}, false, false, Command::fl13_Click},
    {1, "fl14", 1, "", {}, false, false, Command::fl14_Click},
    {0, "yyjcd", -1, "右键菜单", {}, false, false, Command::None},
    {1, "yjjqie", -1, "剪切(&T)", {}, false, true, Command::yjjqie_Click},
    {1, "yjfuzh", -1, "复制(&C)", {}, false, true, Command::yjfuzh_Click},
    {1, "yjntie", -1, "粘贴(&P)", {}, false, true, Command::yjntie_Click},
    {1, "xl24", -1, "-", {}, false, true, Command::None},
    {1, "menuxxdctc", -1, "向下等差填充", {}, false, true, Command::menuxxdctc_Click},
    {1, "sy47", -1, "-", {}, false, true, Command::None},
    {1, "cddesy", -1, "定额上移", {}, false, true, Command::cddesy_Click},
    {1, "cddexy", -1, "定额下移", {}, false, true, Command::cddexy_Click},
    {1, "sy30", -1, "-", {}, false, true, Command::None},
    {1, "yjcdtjx", -1, "添加项目", {}, false, true, Command::yjcdtjx_Click},
    {1, "yjcdtjxm", -1, "添加细目", {}, false, true, Command::yjcdtjxm_Click},
    {1, "sy51", -1, "-", {}, false, true, Command::None},
    {1, "cdcrpzh", -1, "插入批注", {}, false, true, Command::cdcrpzh_Click},
    {1, "cddygsx", -1, "单元格属性", {}, false, true, Command::cddygsx_Click},
    {1, "sy50", -1, "-", {}, false, true, Command::None},
    {1, "yjbjwb", -1, "编辑文本", {}, false, true, Command::yjbjwb_Click},
    {1, "yjchrh", -1, "插入行", {}, false, true, Command::yjchrh_Click},
    {1, "yjshch", -1, "删除行", {}, false, true, Command::yjshch_Click},
    {1, "xl25", -1, "-", {}, false, true, Command::None},
    {1, "cdqxtd", -1, "取消拖动", {}, false, false, Command::cdqxtd_Click},
    {1, "cdtddh", -1, "拖动单行", {}, false, false, Command::cdtddh_Click},
    {1, "cdtddoh", -1, "拖动多行", {}, false, false, Command::cdtddoh_Click},
    {1, "xl29", -1, "-", {}, false, false, Command::None},
    {1, "yjcdtzde", -1, "定额调整", {}, false, true, Command::yjcdtzde_Click},
    {1, "yjqtfysz", -1, "其他费用设置", {}, false, true, Command::yjqtfysz_Click},
    {1, "xl26", -1, "-", {}, false, true, Command::None},
    {1, "yjgchjs", -1, "工程计算", {}, false, true, Command::yjgchjs_Click},
    {1, "yjfxqi", -1, "分析器", {}, false, true, Command::yjfxqi_Click},
    {1, "yjzxzdje", -1, "专项暂定金额", {}, false, false, Command::yjzxzdje_Click},
    {0, "cdsxyj", -1, "树形右键", {}, false, false, Command::None},
    {1, "cdsbjjd", -1, "编辑节点", {}, false, true, Command::cdsbjjd_Click},
    {1, "sy41", -1, "-", {}, false, true, Command::None},
    {1, "cdsxssj", -1, "显示全部数据", {}, false, true, Command::cdsxssj_Click},
    {1, "cdsxsxs", -1, "显示节点形式", {}, false, true, Command::cdsxsxs_Click},
    {1, "cdsjdzk", -1, "节点全部展开", {}, false, true, Command::cdsjdzk_Click},
    {1, "sy42", -1, "-", {}, false, true, Command::None},
    {1, "cdsdetzh", -1, "定额调整", {}, false, true, Command::cdsdetzh_Click},
    {1, "cdsfysz", -1, "其他费用设置", {}, false, true, Command::cdsfysz_Click},
    {0, "menuscjcd", -1, "收藏夹", {}, false, false, Command::None},
    {1, "menutjscj", -1, "添加收藏夹", {}, false, true, Command::menutjscj_Click},
    {1, "menusxscj", -1, "刷新收藏夹", {}, false, true, Command::menusxscj_Click},
    {1, "sy45", -1, "-", {}, false, true, Command::None},
    {1, "menuscscj", -1, "移除收藏夹", {}, false, true, Command::menuscscj_Click},
};

// The size can be taken only where the array's bound is known, which is here; the header declares
// the table without one, so its users need this count. It follows the table by itself when rows
// are added or removed.
const int kMainMenuCount = static_cast<int>(sizeof kMainMenus / sizeof kMainMenus[0]);

// Builds the tree in one pass. For example, wenjian (depth 0) goes into parents[0], xinj (depth 1)
// is built below it and goes into parents[1], the six Menuxjwj rows (depth 2) hang below xinj, and
// dak (depth 1) is back below wenjian.
MainMenus::MainMenus(ui::Form& form, const CommandTable& commands) {
    // parents[d] is the last item built at depth d: the parent of the next item at depth d + 1.
    ui::MenuItem* parents[3] = {nullptr, nullptr, nullptr};
    // Room for all rows is taken at once. The raw pointers in parents do not depend on this: they
    // point at the items on the heap, not at elements of the vector, so they would stay valid even
    // if the vector moved its storage.
    items_.reserve(static_cast<std::size_t>(kMainMenuCount));
    // The order of rows carries meaning. A row is attached to what came before it, so moving one
    // across a row of lesser depth puts it into another menu without any error.
    for (const MenuEntry& entry : kMainMenus) {
        std::unique_ptr<ui::MenuItem> item;
        // Top-level menus have the form as their parent. The menus of the bar and the pop-up menus
        // such as zjcd and yyjcd are built alike here; only their visible flag sets them apart.
        if (entry.depth == 0) {
            item = std::make_unique<ui::MenuItem>(form, std::string(entry.name), entry.index);
        } else {
            // Depth 1 looks in slot 0 and depth 2 in slot 1. Depths must stay within 0 to 2, the
            // size of parents; a further level needs a longer array and a higher bound in the loop
            // that clears the deeper slots.
            ui::MenuItem* parent = parents[entry.depth - 1];
            // Reached when a row skips a level or the table does not begin at depth 0. A depth 2
            // row placed directly after bianq, for instance, finds slot 1 empty and stops the
            // build, instead of landing below tchu in the menu before.
            if (parent == nullptr) throw base::Failure("menu item without parent: " + std::string(entry.name));
            // Name and index are both handed on, because the items of a menu array share one name:
            // the Menuxjwj rows differ only in their index, 1 to 6. Single items carry -1.
            item = std::make_unique<ui::MenuItem>(*parent, std::string(entry.name), entry.index);
        }
        // This is only the starting text. The rows wjlbm, fl13 and fl14 begin with an empty
        // caption and are hidden as well, so no blank line shows in their menus at the start.
        item->SetCaption(std::string(entry.caption));
        // Rows without a shortcut pass the empty one. No two rows of the table share a key, but
        // nothing here compares them, so check a new shortcut against the whole table. Right-click
        // entries such as yjfuzh have none, and Ctrl+C belongs to fuzhi in the edit menu.
        item->SetShortcut(entry.shortcut);
        // Sets the mark for the start only, as for the tool bar row cdgjl. The click handler below
        // does not flip it, so whatever carries out the command has to keep the mark in step with
        // the state it shows.
        item->SetChecked(entry.checked);
        // Each item gets its own flag, whatever its parent has. The menu zjcd is hidden while its
        // rows fl 0 to 12 are visible, so they are listed when the menu opens as a pop-up.
        item->SetVisible(entry.visible);
        // Separators and the parents of submenus have no command. They get no handler, and their
        // enabled state stays as the item was created.
        if (entry.command != Command::None) {
            // Asked once, while the menu is built; a later change in what is available does not
            // reach the item by itself. An item whose command is not available is still built, can
            // still be found, and keeps its place in the table order.
            item->SetEnabled(CommandTable::Available(entry.command));
            // The command table is captured by reference and must outlive the items. Command and
            // index are copied into the handler. Menuxjwj 3 thus runs Menuxjwj_Click with 3, while
            // baoc runs baoc_Click with -1. The handler is also set on a disabled item, so
            // enabling the item later is enough to make it work.
            item->Click = [&commands, command = entry.command, index = entry.index] { commands.Run(command, index); };
        }
        // Recorded while the local pointer still owns the item. Moving the unique_ptr into items_
        // below hands over ownership but leaves the item where it is, so the raw pointer stays
        // good for the rows that follow.
        parents[entry.depth] = item.get();
        // Forgets the submenus of the menu just left. After bianq is built, slots 1 and 2 are
        // null, so the next row must be at depth 0 or 1. After a row at depth 2 the loop has
        // nothing to do.
        for (int deeper = entry.depth + 1; deeper < 3; ++deeper) parents[deeper] = nullptr;
        // Every row adds exactly one item, which keeps items_[i] matched to kMainMenus[i];
        // skipping a row here would shift all that follow. It also means a parent is stored ahead
        // of everything below it, which the destructor relies on.
        items_.push_back(std::move(item));
    }
}

// A vector's own destructor promises no order for its elements, so the items are popped by hand.
// As parents were stored first, the item at the back has no living children: the six Menuxjwj
// items go before xinj, and xinj before wenjian.
MainMenus::~MainMenus() {
    // Children before their parents.
    while (!items_.empty()) items_.pop_back();
}

// Walks the items from the front and returns the first match. The pointer is still owned by items_
// and ends with this object, so callers must not delete it or keep it longer.
ui::MenuItem* MainMenus::Find(std::string_view name, int index) const {
    for (const auto& item : items_)
        if (item->Name() == name && item->Index() == index) return item.get();
    // Null is an ordinary answer here, for callers that can go on without the item; they have to
    // test for it.
    return nullptr;
}

// For callers that take the item for granted: the result is a reference and needs no test, because
// a wrong name or index ends in an exception. It searches through Find, so the same matching rules
// hold.
ui::MenuItem& MainMenus::Item(std::string_view name, int index) const {
    if (ui::MenuItem* item = Find(name, index)) return *item;
    // The index is named only for an element of a menu array: Item("Menuxjwj", 9) reports "no menu
    // item Menuxjwj(9)", while a missing single item is reported by its name alone.
    throw base::Failure("no menu item " + std::string(name) +
                        (index >= 0 ? "(" + std::to_string(index) + ")" : std::string()));
}

}  // namespace core
