/*
 * Holds the button and menu tables of two toolbars and turns them into live controls. BuildToolbar
 * walks a button table, then the menu table whose items hang on those buttons, and asks
 * ActionAvailable whether each control starts enabled. The same tables serve later dispatch:
 * FindButtonEntry and FindMenuEntry turn a key back into its entry, whose action, value and
 * commands say what to run.
 */
#include "core/main_toolbars.h"

#include <string>

#include "ui/image_list.h"
#include "ui/toolbar.h"

namespace core {

namespace {
using A = ToolAction;
using C = Command;
constexpr ui::ButtonStyle kPlain = ui::ButtonStyle::Default;
constexpr ui::ButtonStyle kDropDown = ui::ButtonStyle::DropDown;
constexpr ui::ButtonStyle kCheck = ui::ButtonStyle::Check;
constexpr ui::ButtonStyle kSeparator = ui::ButtonStyle::Separator;
// Shared by the separators of both button tables. The empty picture makes BuildToolbar skip the
// image, and the empty command list leaves the separator enabled.
constexpr ToolbarButtonEntry kSep{"", "", "", kSeparator, 0, "", A::None, {}};
}  // namespace

// Pictures name the binding's icons by what they show (":save", ":print" ...).
const ToolbarButtonEntry kToolbar1Buttons[38] = {
    {"新建", "", "新建", kDropDown, 0, ":new", A::NewProjectOfCurrentKind, {C::Bcdhk, C::menuxsjdxs_Click, C::Qdxjwj, C::Qdsbgsz}},
    {"打开", "", "打开", kPlain, 0, ":open", A::RunCommand, {C::Subdkwj}},
    {"保存", "", "保存", kPlain, 0, ":save", A::RunCommand, {C::Bcdhk}},
    kSep,
    {"打印", "", "打印", kPlain, 0, ":print", A::RunCommand, {C::dyin_Click}},
    {"预览", "", "预览", kPlain, 0, ":preview", A::RunCommand, {C::yulan_Click}},
    kSep,
    {"剪切", "", "剪切", kPlain, 0, ":cut", A::RunCommand, {C::jianq_Click}},
    {"复制", "", "复制", kPlain, 0, ":copy", A::RunCommand, {C::fuzhi_Click}},
    {"粘贴", "", "粘贴", kPlain, 0, ":paste", A::RunCommand, {C::niant_Click}},
    kSep,
    {"插入行", "", "插入后行", kPlain, 0, ":insert-row", A::MarkModifiedAndInsert, {C::Chrh}},
    {"删除行", "", "删除行", kPlain, 0, ":delete-row", A::DeleteSelectedRows, {C::Shchh}},
    kSep,
    {"抽换", "", "抽换定额", kPlain, 0, ":substitute", A::RunCommand, {C::cddech_Click}},
    {"组合", "", "组合定额", kPlain, 0, ":combine", A::RunCommand, {C::cddezh_Click}},
    kSep,
    {"费用", "", "其他费用设置", kPlain, 0, ":other-costs", A::OtherCost, {C::frmbxf, C::frmqtfy}},
    {"乘单价", "", "单价乘数量", kPlain, 0, ":unit-price", A::RunCommand, {C::gljslcdj}},
    kSep,
    {"计算器", "", "计算器", kPlain, 0, ":calculator", A::Calculator, {C::frmjsq}},
    kSep,
    {"隐藏", "", "隐藏局部节细目行", kPlain, 0, ":hide-rows", A::RunCommand, {C::cdych_Click}},
    {"显示1", "", "显示局部隐藏行", kPlain, 0, ":show-rows", A::RunCommand, {C::cdxsh_Click}},
    kSep,
    {"显示", "", "显示全部行", kPlain, 0, ":show-all", A::ShowAllRows, {}},
    kSep,
    {"分析器", "", "分析器", kPlain, 0, ":analyser", A::RunCommand, {C::frmfenxq}},
    kSep,
    {"临时模块", "", "设为定额模块", kPlain, 0, ":norm-module", A::RunCommand, {C::gjlswlsmk}},
    kSep,
    {"撤消", "", "撤消行", kPlain, 0, ":undo", A::RunCommand, {C::Subchex}},
    {"恢复", "", "恢复行", kPlain, 0, ":redo", A::RunCommand, {C::Subhuif}},
    kSep,
    {"输入法", "", "输入法", kCheck, 1, ":input-method", A::InputMethod, {}},
    kSep,
    {"扩展", "", "扩展任务窗格", kCheck, 0, ":task-pane", A::TaskPane, {C::czxdao_Click}},
    kSep,
};

// The buttonKey must equal a key of kToolbar1Buttons, because BuildToolbar finds the parent button
// by it. The value is the project kind to create, not a position: the fourth item carries 88 for a
// free table, and the fifth goes on with 5.
const ButtonMenuEntry kToolbar1Menus[6] = {
    {"新建", "新建预算项目", "gjlxjys", A::NewProjectOfKind, 1, {C::Xjzjxm}},
    {"新建", "新建概算项目", "gjlxjgs", A::NewProjectOfKind, 2, {C::Xjzjxm}},
    {"新建", "新建工程量清单", "gjlxjgcl", A::NewProjectOfKind, 3, {C::Xjzjxm}},
    {"新建", "新建自由表", "zybxjgc", A::NewProjectOfKind, 88, {C::Xjzjxm}},
    {"新建", "新建可行性估算", "gjlxjkxgs", A::NewProjectOfKind, 5, {C::Xjzjxm}},
    {"新建", "新建项目建议书", "gjlxjxmjys", A::NewProjectOfKind, 6, {C::Xjzjxm}},
};

// The bound counts separators too and must agree with the declaration in the header. Extra entries
// fail to compile, but missing ones would leave blank entries with an empty key at the end.
const ToolbarButtonEntry kToolbar2Buttons[13] = {
    {"gczy", "属性", "工程属性", kPlain, 0, ":properties", A::RunCommand, {C::frmgczy}},
    kSep,
    {"tjx", "项目", "添加项目", kPlain, 0, ":add-item", A::RunCommand, {C::cdtjx_Click}},
    {"tjxm", "细目", "添加定额", kPlain, 0, ":add-norm", A::RunCommand, {C::cdtjxm_Click}},
    kSep,
    {"fljs", "费率", "费率计算", kDropDown, 0, ":rates", A::RunCommand, {C::fljs_Click}},
    {"ysdj", "单价", "预算单价", kPlain, 0, ":prices", A::RunCommand, {C::ysdjh_Click}},
    kSep,
    {"gcjs", "计算", "工程计算", kPlain, 0, ":calculate", A::RunCommand, {C::gcjs_Click}},
    {"gcbb", "报表", "工程报表", kPlain, 0, ":reports", A::RunCommand, {C::gcbb_Click}},
    kSep,
    {"bcde", "补充", "补充定额", kPlain, 0, ":supplement", A::RunCommand, {C::pcde_Click}},
    kSep,
};

// The first item runs the same command as a click on the button itself. The two separators have
// keys of their own, so a lookup by key tells them apart.
const ButtonMenuEntry kToolbar2Menus[5] = {
    {"fljs", "费率计算", "gjlfljs", A::RunCommand, 0, {C::fljs_Click}},
    {"fljs", "-", "xl40", A::None, 0, {}},
    {"fljs", "分项取费", "gjlfxqf", A::RunCommand, 0, {C::frmfxqf}},
    {"fljs", "-", "xl41", A::None, 0, {}},
    {"fljs", "自动取费", "gjlzdqf", A::RunCommand, 0, {C::zdfxqf_Click}},
};

// One unavailable command is enough to disable the control: 新建 on the first toolbar lists four
// commands and needs all four. None entries are skipped, so an empty list gives true.
bool ActionAvailable(const CommandList& commands) {
    for (Command command : commands)
        if (command != Command::None && !CommandTable::Available(command)) return false;
    return true;
}

void BuildToolbar(ui::Toolbar& toolbar, ui::ImageList& images, const ToolbarButtonEntry* buttons, int buttonCount,
                  const ButtonMenuEntry* menus, int menuCount) {
    // Buttons go first, since the menu loop below looks them up by key.
    for (int i = 0; i < buttonCount; ++i) {
        const ToolbarButtonEntry& entry = buttons[i];
        std::string image;
        // The image is stored under the button's key, not the picture name, so keys with a picture
        // must differ within one image list. Without a picture, image stays empty.
        if (!entry.picture.empty()) {
            images.Add(std::string(entry.key), std::string(entry.picture));
            image = std::string(entry.key);
        }
        ui::ToolbarButton& button =
            toolbar.AddButton(std::string(entry.key), std::string(entry.caption), entry.style, image);
        button.SetToolTipText(std::string(entry.toolTip));
        button.SetValue(entry.value);
        button.SetEnabled(ActionAvailable(entry.commands));
    }
    // The menu entry's value is not used here; it matters only to whoever dispatches the item.
    for (int i = 0; i < menuCount; ++i) {
        const ButtonMenuEntry& entry = menus[i];
        // AddMenu takes the key before the text, the reverse of their order in ButtonMenuEntry.
        ui::ButtonMenu& item = toolbar.Button(entry.buttonKey).AddMenu(std::string(entry.key), std::string(entry.text));
        item.SetEnabled(ActionAvailable(entry.commands));
    }
}

// The whole key must match, so "显示" does not find "显示1". An empty key finds the first separator,
// whose action is None. The result points into the caller's table and is not a copy.
const ToolbarButtonEntry* FindButtonEntry(const ToolbarButtonEntry* buttons, int count, std::string_view key) {
    for (int i = 0; i < count; ++i)
        if (buttons[i].key == key) return &buttons[i];
    return nullptr;
}

// Only the item's own key is compared, not its buttonKey, so item keys must be unique across all
// the buttons of one table.
const ButtonMenuEntry* FindMenuEntry(const ButtonMenuEntry* menus, int count, std::string_view key) {
    for (int i = 0; i < count; ++i)
        if (menus[i].key == key) return &menus[i];
    return nullptr;
}

}  // namespace core
