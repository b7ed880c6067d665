// Forms and the plain controls: life cycle, key routing, groups, arrays, lists, trees, toolbars.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "support/temp_folder.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/tab_control.h"
#include "ui/toolbar.h"
#include "ui/tree_view.h"
#include "ui/wildcard.h"

namespace {

using Log = std::vector<std::string>;

// A form whose handlers write each event to the caller's log, so a test compares a whole sequence
// of events as one text. The log is held by reference and must outlive the form.
class frmdemo : public ui::Form {
public:
    explicit frmdemo(Log& log) : ui::Form("frmdemo"), log_(log) {
        // The constructor's body runs after all members are built, so the handlers and settings
        // below may use the controls declared further down.
        Load = [this] { log_.push_back("Load"); };
        Resize = [this] { log_.push_back("Resize"); };
        Activate = [this] { log_.push_back("Activate"); };
        // The mode is logged as its number: in these tests UserClose gives 0 and UnloadForm gives
        // 1. Setting cancel keeps the form loaded.
        QueryUnload = [this](bool& cancel, ui::UnloadMode mode) {
            log_.push_back("QueryUnload" + std::to_string(static_cast<int>(mode)));
            cancel = refuseClose;
        };
        Unload = [this](bool&) { log_.push_back("Unload"); };
        KeyDown = [this](int& key, int) {
            // Logged before the key is looked at, so a swallowed F5 still shows that the form saw
            // it, while the key set to 0 keeps it from the control.
            log_.push_back("Form.KeyDown");
            if (key == ui::key::F5) key = 0;  // the form keeps F5 for itself
        };
        Text1.KeyDown = [this](int&, int) { log_.push_back("Text1.KeyDown"); };
        Command1.Click = [this] { log_.push_back("确定"); };
        Command2.Click = [this] { log_.push_back("取消"); };
        Command1.SetDefault(true);
        Command2.SetCancel(true);
        // Text2 takes line breaks, which makes it the box where Enter must not press the default
        // button.
        Text2.SetMultiLine(true);
        SSTab1.SetTabs(3);
    }
    bool refuseClose = false;

    // The members are built in the order they are declared, and a container must come before what
    // it holds: Frame1 before Option3, SSTab1 before Command3, cdwj before its items. For the menu
    // this order is also the order of the entries.
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton Option1{*this, "Option1"};
    ui::OptionButton Option2{*this, "Option2"};
    ui::OptionButton Option3{Frame1, "Option3"};
    ui::OptionButton Option4{Frame1, "Option4"};
    ui::TabControl SSTab1{*this, "SSTab1"};
    // On page 2, which is not in front at the start. This initialiser runs before SetTabs(3) in
    // the constructor's body, so the page has to be obtainable by then.
    ui::CommandButton Command3{SSTab1.Page(2), "Command3"};
    ui::MenuItem cdwj{*this, "cdwj", "文件(&F)"};
    ui::MenuItem cdxjwj{cdwj, "cdxjwj", "新建(&N)"};
    // Starts with element 0 only, placed between cdxjwj and xl1; elements loaded later have to go
    // in before xl1.
    ui::ControlArray<ui::MenuItem> Menuxjwj{cdwj, "Menuxjwj", {0}};
    ui::MenuItem xl1{cdwj, "xl1", "-"};
    ui::MenuItem cdtc{cdwj, "cdtc", "退出(&X)"};

private:
    Log& log_;
};

std::string Join(const Log& log) {
    std::string s;
    for (const auto& e : log) s += (s.empty() ? "" : " ") + e;
    return s;
}

TEST(Form, LoadShowHideUnloadAsTheLegacyForms) {
    Log log;
    frmdemo form(log);
    EXPECT_FALSE(form.Loaded());
    form.Show();
    form.Hide();
    form.Show();  // loaded already: no second Load or first-show Resize
    form.refuseClose = true;
    // The refusal stops the close after QueryUnload: no Unload is logged and the form stays
    // loaded.
    EXPECT_FALSE(form.UserClose());
    EXPECT_TRUE(form.Loaded());
    form.refuseClose = false;
    EXPECT_TRUE(form.UnloadForm());
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(form.Visible());
    form.Show();  // loads afresh
    // The first pair comes from the first Show; Hide and the second Show add nothing. The refused
    // close gives QueryUnload0, UnloadForm gives QueryUnload1 and Unload, and the last Show loads
    // again. Activate is wired to the log as well, so its absence is part of what is expected.
    EXPECT_EQ(Join(log), "Load Resize QueryUnload0 QueryUnload1 Unload Load Resize");
    log.clear();
    form.SetWidth(form.Width() + 15);
    EXPECT_EQ(Join(log), "Resize");
}

// A place set by code during Load is the form's own (its window goes there on the first show); one
// set before Load, a size alone, or the user's moving the window is not.
TEST(Form, APlaceSetDuringLoadCounts) {
    ui::Form form("frmPlaced");
    form.Move(600, 600, 4800, 3600);
    bool placeInLoad = false;
    // One handler serves both loads; placeInLoad chooses between a new place and a mere size.
    form.Load = [&] {
        // Two arguments move the form and leave its size alone. The other branch repeats the place
        // 600, 600 that was set before the load, so it counts as a size alone.
        if (placeInLoad) form.Move(900, 1200);
        else form.Move(600, 600, 6000, 4000);
    };
    form.Show();
    EXPECT_FALSE(form.PlacedSinceLoad());
    form.UserResized({1500, 1500, 6000, 4000}, 5800, 3400);
    EXPECT_FALSE(form.PlacedSinceLoad());
    // Unloading makes the next Show run Load again, this time with a place set in it.
    form.UnloadForm();
    placeInLoad = true;
    form.Show();
    EXPECT_TRUE(form.PlacedSinceLoad());
    // The place comes from the second load's Move, the size 6000 by 4000 from before the unload,
    // as that Move named none.
    EXPECT_EQ(form.Geometry(), (ui::Rect{900, 1200, 6000, 4000}));
    form.UnloadForm();
}

TEST(Form, KeysReachTheFormFirstAndEnterEscPressTheDialogButtons) {
    Log log;
    frmdemo form(log);
    form.Show();
    struct Case {
        const char* what;
        ui::Control* control;
        int key;
        bool keyPreview;
        std::string want;
        bool pressAllowed;  // UserKeyDown's answer: may a KeyPress follow
    };
    // The Enter and Esc rows with preview on expect no "Form.KeyDown": the dialog buttons take
    // these keys even before the form's preview. Enter in Text2 logs nothing because that box has
    // no handler and preview is off, yet a KeyPress may follow so that the line break can be
    // typed.
    const Case cases[] = {
        {"plain key, no preview", &form.Text1, 'A', false, "Text1.KeyDown", true},
        {"plain key, preview", &form.Text1, 'A', true, "Form.KeyDown Text1.KeyDown", true},
        {"key swallowed by the form", &form.Text1, ui::key::F5, true, "Form.KeyDown", true},
        {"Enter presses the default button", &form.Text1, ui::key::Return, true, "确定", false},
        {"Enter in a multi-line box stays there", &form.Text2, ui::key::Return, false, "", true},
        {"Esc presses the cancel button", &form.Text2, ui::key::Escape, true, "取消", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the Load and Resize of the Show above, and then what the case before has logged.
        log.clear();
        form.SetKeyPreview(c.keyPreview);
        // Handlers take the key by reference and may set it to 0, so each case works on a copy of
        // the table's value.
        int key = c.key;
        bool pressAllowed = c.control->UserKeyDown(key, 0);
        EXPECT_EQ(Join(log), c.want);
        EXPECT_EQ(pressAllowed, c.pressAllowed);
    }
}

TEST(Form, OptionButtonsFormOneGroupPerContainer) {
    Log log;
    frmdemo form(log);
    int clicks = 0;
    form.Option2.Click = [&] { ++clicks; };
    form.Option1.SetValue(true);
    form.Option3.SetValue(true);
    // Option2 shares the form with Option1 and so clears it; Option3 lies in Frame1 and keeps its
    // value.
    form.Option2.UserClicked();
    form.Option2.UserClicked();  // already set: no second Click
    EXPECT_FALSE(form.Option1.Value());
    EXPECT_TRUE(form.Option2.Value());
    EXPECT_TRUE(form.Option3.Value()) << "a frame is a group of its own";
    EXPECT_EQ(clicks, 1);
}

TEST(Form, ControlsOnAnotherTabPageCannotTakeTheFocus) {
    Log log;
    frmdemo form(log);
    EXPECT_FALSE(form.Command3.Reachable());
    // Focus on a page that is not in front is an error, not a silent switch to that page.
    EXPECT_THROW(form.Command3.SetFocus(), base::Failure);
    form.SSTab1.SetTab(2);
    EXPECT_TRUE(form.Command3.Reachable());
    // Puts the focus on another control first, so that the last check shows Command3 really taking
    // it over.
    form.Text1.SetFocus();
    form.Command3.SetFocus();
    EXPECT_EQ(form.ActiveControl(), &form.Command3);
}

TEST(Form, MenuArrayElementsLoadedLaterStandAfterTheirArray) {
    Log log;
    frmdemo form(log);
    // Lists the menu's entries in their present order, an array element with its index in
    // brackets; a plain item has a negative index and is shown by name alone.
    auto names = [&] {
        std::string s;
        for (const ui::MenuItem* m : form.cdwj.Children())
            s += (s.empty() ? "" : " ") + m->Name() + (m->Index() >= 0 ? "(" + std::to_string(m->Index()) + ")" : "");
        return s;
    };
    EXPECT_EQ(names(), "cdxjwj Menuxjwj(0) xl1 cdtc");
    form.Menuxjwj(0).SetCaption("1 a.ggy");
    // Load returns the new element, so its caption can be set in the same statement.
    form.Menuxjwj.Load(1).SetCaption("2 b.ggy");
    form.Menuxjwj.Load(2);
    EXPECT_EQ(names(), "cdxjwj Menuxjwj(0) Menuxjwj(1) Menuxjwj(2) xl1 cdtc");
    // Unloading leaves a gap that is not closed: the indexes are then 0 and 2, and element 3 goes
    // in behind 2.
    form.Menuxjwj.Unload(1);
    form.Menuxjwj.Load(3);
    EXPECT_EQ(names(), "cdxjwj Menuxjwj(0) Menuxjwj(2) Menuxjwj(3) xl1 cdtc");
    // The highest index, not the count: three elements are loaded (0, 2 and 3).
    EXPECT_EQ(form.Menuxjwj.UBound(), 3);
    // Loading an index that is in use fails, as does asking for one that was never loaded.
    EXPECT_THROW(form.Menuxjwj.Load(2), base::Failure);
    EXPECT_THROW(form.Menuxjwj(7), base::Failure);
    EXPECT_TRUE(form.xl1.IsSeparator());
    form.cdtc.SetShortcut({'Q', ui::CtrlMask});
    EXPECT_EQ(ui::FindShortcut(form, {'Q', ui::CtrlMask}), &form.cdtc);
    // A disabled menu takes the shortcuts of its entries with it, though cdtc itself is still
    // enabled.
    form.cdwj.SetEnabled(false);
    EXPECT_EQ(ui::FindShortcut(form, {'Q', ui::CtrlMask}), nullptr);
}

TEST(Controls, TextBoxCountsCharactersAndFiresChangeOnRealChanges) {
    ui::Form form("frm");
    ui::TextBox text(form, "Text1");
    int changes = 0;
    text.Change = [&] { ++changes; };
    text.SetText("公路造价");
    text.SetText("公路造价");
    EXPECT_EQ(changes, 1);
    // Positions count characters, not UTF-8 bytes: two characters are passed over and the third,
    // "造", is selected.
    text.SetSelStart(2);
    text.SetSelLength(1);
    EXPECT_EQ(text.SelText(), "造");
    text.SetSelText("工程");
    EXPECT_EQ(text.Text(), "公路工程价");
    // The selection began at 2 and two characters replaced it, so the caret stands behind them at
    // 4.
    EXPECT_EQ(text.SelStart(), 4);
    text.SetMaxLength(3);
    // The typed text stands for the whole content of the box, cut here to the three characters
    // allowed.
    text.UserTyped("12345");
    EXPECT_EQ(text.Text(), "123");
    text.SetLocked(true);
    text.UserTyped("x");
    EXPECT_EQ(text.Text(), "123");
    // One change each for the first SetText, the SetSelText and the typing that took effect. The
    // repeated text and the typing into the locked box add none.
    EXPECT_EQ(changes, 3);
}

TEST(Controls, ListBoxExtendedSelection) {
    ui::Form form("frm");
    ui::ListBox list(form, "List1");
    for (const char* item : {"a", "b", "c", "d", "e"}) list.AddItem(item);
    list.SetMultiSelect(ui::MultiSelectKind::Extended);
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    // A plain click selects b alone, Shift extends the selection to b, c, d, Ctrl on 4 adds e, and
    // Ctrl on 2 takes c out again. Each of the four counts as a Click, the one that deselects
    // included.
    list.UserClickItem(1);
    list.UserClickItem(3, ui::ShiftMask);
    list.UserClickItem(4, ui::CtrlMask);
    list.UserClickItem(2, ui::CtrlMask);
    std::string selected;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.Selected(i)) selected += list.List(i);
    EXPECT_EQ(selected, "bde");
    EXPECT_EQ(list.SelCount(), 3);
    EXPECT_EQ(clicks, 4);
    list.RemoveItem(0);
    EXPECT_TRUE(list.Selected(0));  // "b" moved up with its selection
    // Index -1, which stands for no item, reads as an empty text; an index past the end fails.
    EXPECT_EQ(list.List(-1), "");
    EXPECT_THROW(list.List(9), base::Failure);
}

TEST(Controls, ComboBoxListStyleOnlyTakesItsItems) {
    ui::Form form("frm");
    ui::ComboBox combo(form, "Combo1");
    combo.SetStyle(ui::ComboStyle::DropdownList);
    combo.AddItem("人工");
    combo.AddItem("材料");
    combo.SetItemData(1, 170);
    int clicks = 0;
    combo.Click = [&] { ++clicks; };
    // In this style a text set by code selects its item and fires Click, so the count reaches 2
    // with the user's pick below. The refused text in between adds none.
    combo.SetText("材料");
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(combo.ItemData(combo.ListIndex()), 170);
    EXPECT_THROW(combo.SetText("机械"), base::Failure);
    combo.UserSelected(0);
    EXPECT_EQ(combo.Text(), "人工");
    EXPECT_EQ(clicks, 2);
}

TEST(Controls, AComboBoxPickIsAClickEvenOfTheEntryShownAlready) {
    ui::Form form("frm");
    ui::ComboBox combo(form, "Combo1");
    combo.AddItem("不计");
    combo.AddItem("一类地区");
    int clicks = 0;
    combo.Click = [&] { ++clicks; };
    // Unlike in the dropdown-list style above, a text set by code in this box finds its entry
    // without a Click.
    combo.SetText("不计");  // by code: the entry of that text, no click
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_EQ(clicks, 0);
    combo.UserSelected(0);
    EXPECT_EQ(clicks, 1);
    combo.SetListIndex(0);  // by code, unchanged: no click
    EXPECT_EQ(clicks, 1);
    combo.UserSelected(1);
    EXPECT_EQ(clicks, 2);
}

// A picker of thousands of items finds each text at its first index, and after every change of
// the items at the index the change gives it.
TEST(Controls, ALongListFindsTheFirstItemOfATextAfterEveryChange) {
    ui::Form form("frm");
    ui::ComboBox combo(form, "Combo1");
    // The texts repeat every 400 items, so "细目0" stands at 0, 400 and 800, and "细目399" at 399 and
    // 799. A search that returned any match but the first would show.
    for (int k = 0; k < 1000; ++k) combo.AddItem("细目" + std::to_string(k % 400));
    EXPECT_EQ(combo.FindItem("细目0"), 0);
    EXPECT_EQ(combo.FindItem("细目399"), 399);  // also at 799
    EXPECT_EQ(combo.FindItem("细目400"), -1);
    EXPECT_EQ(combo.FindItem(""), -1);
    combo.RemoveItem(0);  // 细目0 is now first at 399
    EXPECT_EQ(combo.FindItem("细目0"), 399);
    // After the removal index 5 holds "细目6". Overwriting it leaves that text's next place, 406
    // less the one removed, as the first: 405.
    combo.SetList(5, "新细目");
    EXPECT_EQ(combo.FindItem("新细目"), 5);
    EXPECT_EQ(combo.FindItem("细目6"), 405);
    combo.AddItem("细目6", 2);
    EXPECT_EQ(combo.FindItem("细目6"), 2);
    // The removal moved this item from 399 to 398 and the insert at 2 moved it back, so the text
    // selects 399 again.
    combo.SetText("细目399");
    EXPECT_EQ(combo.ListIndex(), 399);
    combo.Clear();
    EXPECT_EQ(combo.FindItem("细目6"), -1);
    // The list must work again after Clear, with nothing remembered of the old places.
    combo.AddItem("细目6");
    EXPECT_EQ(combo.FindItem("细目6"), 0);
}

// A sorted list's index follows each item to the place its text gives it.
TEST(Controls, ALongSortedListFindsEachItemWhereItWentAfterInsertsAndRemoves) {
    ui::Form form("frm");
    ui::ListBox list(form, "List1");
    list.SetSorted(true);
    for (int k = 0; k < 200; k += 2) list.AddItem("A" + std::to_string(1000 + k));  // A1000, A1002 … A1198
    EXPECT_EQ(list.FindItem("A1198"), 99);
    // In a sorted list AddItem returns the place the text went to, not the end of the list; every
    // item behind it moves up by one.
    EXPECT_EQ(list.AddItem("A1001"), 1);  // between A1000 and A1002
    EXPECT_EQ(list.FindItem("A1001"), 1);
    EXPECT_EQ(list.FindItem("A1002"), 2);
    EXPECT_EQ(list.FindItem("A1198"), 100);
    list.RemoveItem(0);
    EXPECT_EQ(list.FindItem("A1000"), -1);
    EXPECT_EQ(list.FindItem("A1001"), 0);
    EXPECT_EQ(list.FindItem("A1198"), 99);
    // SetList writes in place and does not sort again: the text stays at 99, although its order
    // would put it next to the first A1001.
    list.SetList(99, "A1001");  // a second A1001 at the end: the first stays the one found
    EXPECT_EQ(list.FindItem("A1001"), 0);
    EXPECT_EQ(list.FindItem("A1198"), -1);
    list.RemoveItem(0);
    // With the first one gone the second is found, moved from 99 to 98 by the removal.
    EXPECT_EQ(list.FindItem("A1001"), 98);
    while (list.ListCount() > 1) list.RemoveItem(0);
    EXPECT_EQ(list.FindItem("A1001"), 0);
    list.RemoveItem(0);
    EXPECT_EQ(list.FindItem("A1001"), -1);
    // Emptied by removals instead of Clear, the list still takes and finds new items.
    EXPECT_EQ(list.AddItem("B"), 0);
    EXPECT_EQ(list.FindItem("B"), 0);
}

TEST(Controls, FileListBoxListsMatchingFilesInNameOrder) {
    qftest::TempFolder folder;
    // Each name tests one rule: A.GQF matches whatever its case, d.dpp fits no pattern, and
    // .hidden.ggy fits one but is left out as a hidden file.
    for (const char* name : {"b.ggy", "A.GQF", "c.txt", "d.dpp", ".hidden.ggy"}) std::ofstream(folder / name) << "x";
    // A folder whose name fits the pattern must not be listed as a file.
    std::filesystem::create_directory(folder / "sub.ggy");
    ui::Form form("frm");
    ui::FileListBox files(form, "File1");
    files.SetPattern("*.gqf;*.ggy;*.txt");
    files.SetPath(folder.Path());
    std::vector<std::string> names;
    for (int i = 0; i < files.ListCount(); ++i) names.push_back(files.List(i));
    EXPECT_EQ(names, (std::vector<std::string>{"A.GQF", "b.ggy", "c.txt"}));
    files.SetFileName("b.ggy");
    EXPECT_EQ(files.FileName(), "b.ggy");
    EXPECT_THROW(files.SetPath(folder / "missing"), base::Failure);
}

// The patterns of the file list box, by hand: '?' is one character of a Chinese name too, '*'
// backs up over a partial match, letters match without case, blanks around a pattern are ignored.
TEST(Controls, FileListPatternsMatchAsOnTheDesktop) {
    // "*.*" also takes a name without a dot and "*" even an empty name, while an empty pattern
    // matches nothing. In other patterns the dot is literal, so "x.gqf" does not match "xgqf".
    const struct {
        const char* patterns;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.gqf;*.ggy", "路基.GGY", true},    {"*.gqf;*.ggy", "路基.ggy.bak", false},
        {"??.txt", "路基.txt", true},         {"?.txt", "路基.txt", false},
        {"a*b*c", "axxbyybc", true},          {"a*b*c", "axxbyyb", false},
        {" *.dpp ; *.txt ", "x.TXT", true},   {"*.*", "README", true},
        {"*", "", true},                      {"", "a", false},
        {"*.g?f", "x.gqf", true},             {"x.gqf", "xgqf", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::MatchesAnyPattern(c.patterns, c.name), c.matches) << c.patterns << " / " << c.name;
}

TEST(Controls, TreeViewKeepsSiblingOrderAndRemovesSubtrees) {
    ui::Form form("frm");
    ui::TreeView tree(form, "TreeView1");
    ui::TreeNode& root = tree.AddRoot("r", "项目");
    tree.AddChild(root, "b", "B");
    // Previous and Next place the new node beside the one named; First puts it at the head of that
    // node's siblings, so "first" comes before "a", giving 0ABC.
    tree.AddNode("b", ui::NodeRelation::Previous, "a", "A");
    tree.AddNode("b", ui::NodeRelation::Next, "c", "C");
    tree.AddNode("a", ui::NodeRelation::First, "first", "0");
    ui::TreeNode& leaf = tree.AddChild(tree.Node("b"), "b1", "B1");
    std::string order;
    for (const ui::TreeNode* n : root.ChildList()) order += n->Text();
    EXPECT_EQ(order, "0ABC");
    EXPECT_EQ(leaf.FullPath(), "项目\\B\\B1");
    // Indexes start at 1 and follow the order of adding, not the order among siblings.
    EXPECT_EQ(tree.Node("c").Index(), 4);  // collection order: r, b, a, c
    // Keys are unique in the whole tree, so a root cannot reuse the key of a child.
    EXPECT_THROW(tree.AddRoot("a", "again"), base::Failure);

    std::vector<std::string> events;
    tree.NodeClick = [&](ui::TreeNode& n) { events.push_back("NodeClick " + n.Key()); };
    tree.MouseDown = [&](int, int, double, double) { events.push_back("MouseDown"); };
    tree.MouseUp = [&](int, int, double, double) { events.push_back("MouseUp"); };
    tree.Click = [&] { events.push_back("Click"); };
    tree.UserClickNode(&leaf);
    // A right click gives only the two mouse events: no NodeClick, no Click, and the selection
    // stays on the leaf.
    tree.UserClickNode(&tree.Node("a"), ui::RightButton);
    EXPECT_EQ(events, (std::vector<std::string>{"MouseDown", "NodeClick b1", "MouseUp", "Click", "MouseDown", "MouseUp"}));
    EXPECT_EQ(tree.SelectedItem(), &leaf);

    // Takes b1 along with b, so four of six nodes remain. The selected leaf was among those
    // removed, which leaves no selection, and c moves from index 4 to 3.
    tree.Remove("b");
    EXPECT_EQ(tree.FindNode("b1"), nullptr);
    EXPECT_EQ(tree.SelectedItem(), nullptr);
    EXPECT_EQ(tree.Count(), 4);
    EXPECT_EQ(root.Children(), 3);
    EXPECT_EQ(tree.Node("c").Index(), 3);
}

TEST(Controls, ToolbarCheckAndGroupButtons) {
    ui::Form form("frm");
    ui::Toolbar bar(form, "Toolbar1");
    bar.AddButton("new", "新建");
    bar.AddButton("ime", "输入法", ui::ButtonStyle::Check);
    // The separator has no key but takes an index, so g1 is button 4 and g2 button 5.
    bar.AddButton("", "", ui::ButtonStyle::Separator);
    bar.AddButton("g1", "", ui::ButtonStyle::ButtonGroup);
    bar.AddButton("g2", "", ui::ButtonStyle::ButtonGroup);
    ui::ToolbarButton& report = bar.AddButton("rep", "报表", ui::ButtonStyle::DropDown);
    report.AddMenu("t01", "01表");
    std::vector<std::string> clicks;
    bar.ButtonClick = [&](ui::ToolbarButton& b) { clicks.push_back(b.Key() + "#" + std::to_string(b.Index())); };
    bar.ButtonMenuClick = [&](ui::ToolbarButton& b, ui::ButtonMenu& m) { clicks.push_back(b.Key() + "/" + m.Key()); };
    bar.UserClickButton("ime");
    EXPECT_EQ(bar.Button("ime").Value(), 1);
    bar.UserClickButton("g1");
    // Pressing g2 releases g1, since the two stand together in one group; the released button gets
    // no click of its own.
    bar.UserClickButton("g2");
    EXPECT_EQ(bar.Button("g1").Value(), 0);
    EXPECT_EQ(bar.Button("g2").Value(), 1);
    bar.Button("new").SetEnabled(false);
    bar.UserClickButton("new");
    bar.UserClickButton(bar.Button(3));  // a separator does nothing
    bar.UserClickButtonMenu("rep", "t01");
    // The disabled button and the separator left no entry. Picking from the drop-down reports the
    // menu entry only, without a ButtonClick for its button.
    EXPECT_EQ(clicks, (std::vector<std::string>{"ime#2", "g1#4", "g2#5", "rep/t01"}));
    EXPECT_THROW(bar.Button(7), base::Failure);
}

// What the binding hears from a form it renders.
struct RecordingObserver : ui::FormObserver {
    Log log;
    void FormChanged(ui::Form&, ui::Property p) override { log.push_back("form:" + std::to_string(static_cast<int>(p))); }
    // The item is written behind "@" only when it is 0 or above; a change of the component as a
    // whole carries a negative one.
    void ComponentChanged(ui::Component& c, ui::Property p, int item) override {
        log.push_back(c.Name() + ":" + std::to_string(static_cast<int>(p)) + (item >= 0 ? "@" + std::to_string(item) : ""));
    }
    void ComponentAdded(ui::Component& c) override { log.push_back("added " + c.Name() + std::to_string(c.Index())); }
    void ComponentRemoved(ui::Component& c) override { log.push_back("removed " + c.Name() + std::to_string(c.Index())); }
    void FormShown(ui::Form&) override { log.push_back("shown"); }
    void FormHidden(ui::Form&) override { log.push_back("hidden"); }
    void FormUnloaded(ui::Form&) override { log.push_back("unloaded"); }
    void FormDestroyed(ui::Form&) override { log.push_back("destroyed"); }
};

// The same number the observer writes, so the expected log can name properties and stays right
// when their numbers change.
std::string P(ui::Property p) { return std::to_string(static_cast<int>(p)); }

TEST(Form, TheBindingHearsEveryChangeOnce) {
    // Declared outside the block so that it outlives the form that holds a pointer to it.
    RecordingObserver seen;
    {
        ui::Form form("frm");
        ui::Label Label1(form, "Label1");
        ui::StatusBar StatusBar1(form, "StatusBar1");
        StatusBar1.AddPanel("stazt1", "状态");
        ui::ControlArray<ui::Label> Label2(form, "Label2", {0});
        // Attached only now: the controls, the panel and Label2's element 0 made above are not
        // reported.
        form.SetObserver(&seen);
        form.Show();
        form.SetCaption("青枫公路造价    [新文件]");
        Label1.SetCaption("数量");
        Label1.SetCaption("数量");  // unchanged: no notice
        Label1.Move(120, 240, 900, 300);
        StatusBar1.Panel("stazt1").SetText("计算中");
        Label2.Load(1);
        Label2.Unload(0);
        form.UnloadForm();
        // Detached before the block ends, so the destruction of the controls and the form adds
        // nothing to the log.
        form.SetObserver(nullptr);
    }
    // "Label21" is Label2 with index 1 and "Label20" the same array's element 0; "@1" is the
    // panel's index, counted from 1. The Move of four values is one Geometry notice.
    EXPECT_EQ(seen.log, (Log{"shown", "form:" + P(ui::Property::Caption), "Label1:" + P(ui::Property::Caption),
                             "Label1:" + P(ui::Property::Geometry), "StatusBar1:" + P(ui::Property::ItemChanged) + "@1",
                             "added Label21", "removed Label20", "unloaded"}));
}

TEST(Controls, SpinnerProgressAndStatusPanels) {
    ui::Form form("frm");
    ui::TextBox Text1(form, "Text1");
    ui::UpDown UpDown1(form, "UpDown1");
    UpDown1.SetMax(3);
    UpDown1.SetBuddy(&Text1);
    UpDown1.SetSyncBuddy(true);
    Log log;
    UpDown1.Change = [&] { log.push_back("Change" + std::to_string(UpDown1.Value())); };
    UpDown1.UpClick = [&] { log.push_back("Up"); };
    // The fourth click finds the value at 3 and changes nothing: it logs "Up" without a "Change".
    // Where the value does change, Change comes before the click event.
    for (int i = 0; i < 4; ++i) UpDown1.UserUp();  // stops at Max
    EXPECT_EQ(Text1.Text(), "3");
    UpDown1.SetWrap(true);
    // With wrapping on, a step up from the maximum goes to the minimum, 0, and counts as a change.
    UpDown1.UserUp();
    EXPECT_EQ(UpDown1.Value(), 0);
    EXPECT_EQ(log, (Log{"Change1", "Up", "Change2", "Up", "Change3", "Up", "Up", "Change0", "Up"}));

    ui::ProgressBar ProgressBar1(form, "ProgressBar1");
    ProgressBar1.SetMax(50);
    ProgressBar1.SetValue(50);
    EXPECT_THROW(ProgressBar1.SetValue(51), base::Failure);
    // A range above or below the present one is taken in one call, whatever the order it needs.
    for (auto [min, max] : {std::pair{200.0, 300.0}, {1.0, 2.0}, {1.0, 20000.0}}) {
        SCOPED_TRACE(min);
        // Setting the ends one by one would cross them: going from a maximum of 50 to 200–300 the
        // maximum must move first, going from there to 1–2 the minimum.
        ProgressBar1.SetRange(min, max);
        EXPECT_EQ(ProgressBar1.Min(), min);
        EXPECT_EQ(ProgressBar1.Max(), max);
    }
    EXPECT_THROW(ProgressBar1.SetRange(5, 5), base::Failure);

    ui::StatusBar StatusBar1(form, "StatusBar1");
    StatusBar1.AddPanel("stazt1", "状态");
    StatusBar1.AddPanel("stazt2", "编辑按空格键");
    Log panels;
    StatusBar1.PanelClick = [&](ui::StatusPanel& p) { panels.push_back("click " + p.Key()); };
    StatusBar1.PanelDblClick = [&](ui::StatusPanel& p) { panels.push_back("dbl " + std::to_string(p.Index())); };
    StatusBar1.UserDblClickPanel(StatusBar1.Panel("stazt2"));
    // A double click is heard first as a click and then as a double click; panel indexes start at
    // 1.
    EXPECT_EQ(panels, (Log{"click stazt2", "dbl 2"}));

    ui::Rebar CoolBar1(form, "CoolBar1");
    ui::Toolbar Toolbar2(CoolBar1, "Toolbar2");
    ui::Toolbar Toolbar1(CoolBar1, "Toolbar1");
    CoolBar1.AddBand(&Toolbar2, 330);
    // The last argument starts a new row, so two bands of 330 make two rows and need at least 660.
    CoolBar1.AddBand(&Toolbar1, 330, true);
    EXPECT_EQ(CoolBar1.RowCount(), 2);
    EXPECT_GE(CoolBar1.NeededHeight(), 660);
}

}  // namespace

// A size set by code is the window's designed client area; one restored from the frame's stored
// place, or given by the window system with a frame, is the frame's.
TEST(Form, ADesignedSizeIsTheClientAreaAndAStoredOneTheFrames) {
    ui::Form form("frmSized");
    form.Move(0, 0, 9480, 7065);
    EXPECT_FALSE(form.FrameSized());
    EXPECT_EQ(form.ScaleWidth(), 9480);
    EXPECT_EQ(form.ScaleHeight(), 7065);
    form.Move(600, 600);  // a place alone keeps the size's meaning
    EXPECT_FALSE(form.FrameSized());
    form.MoveFrame(750, 600, 15000, 10500);
    EXPECT_TRUE(form.FrameSized());
    // The size now includes the frame, so the client area has to be smaller than it in both
    // directions.
    EXPECT_LT(form.ScaleHeight(), 10500);
    EXPECT_LT(form.ScaleWidth(), 15000);
    // Reported at that size before the window manager framed it: still the frame's size.
    form.UserResized({750, 600, 15000, 10500}, 15000, 10500);
    // A report whose client is as large as the whole keeps the meaning the size had before: the
    // frame's here, the client's after the Move below.
    EXPECT_TRUE(form.FrameSized());
    form.Move(0, 0, 9480, 7065);
    EXPECT_FALSE(form.FrameSized());
    // Shown at its designed size: the binding reports the client as large as the size.
    form.UserResized({900, 900, 9480, 7065}, 9480, 7065);
    EXPECT_FALSE(form.FrameSized());
    EXPECT_EQ(form.ScaleHeight(), 7065);
    // Dragged by the user: the frame's size, the client inside it.
    form.UserResized({900, 900, 12000, 9000}, 11880, 8595);
    // A client smaller than the whole (120 less in width, 405 in height) shows that the size
    // reported includes a frame.
    EXPECT_TRUE(form.FrameSized());
    EXPECT_EQ(form.ScaleWidth(), 11880);
    EXPECT_EQ(form.ScaleHeight(), 8595);
}

// The window manager framing a window late changes its client area within the same outer size:
// the form lays out again.
TEST(Form, AClientAreaChangedWithinTheSameFrameFiresResize) {
    ui::Form form("frmFramedLate");
    int resizes = 0;
    form.Resize = [&] { ++resizes; };
    form.Show();
    // Show fires a Resize of its own, so the checks count from here.
    const int shown = resizes;
    form.UserResized({0, 0, 12000, 9000}, 12000 - 120, 9000 - 405);
    EXPECT_EQ(resizes, shown + 1);
    // Only the client height differs, 8310 instead of 8595; comparing outer sizes alone would miss
    // it.
    form.UserResized({0, 0, 12000, 9000}, 12000 - 120, 9000 - 690);
    EXPECT_EQ(resizes, shown + 2);
    EXPECT_EQ(form.ScaleHeight(), 9000 - 690);
    // The same report once more must not lay the form out again.
    form.UserResized({0, 0, 12000, 9000}, 12000 - 120, 9000 - 690);
    EXPECT_EQ(resizes, shown + 2);
    form.UnloadForm();
}
