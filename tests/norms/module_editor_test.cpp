// The norm module files and the module editor 编辑模块: the catalogues it shows, picking and typing
// norms into its grid, the look-up after an edit, saving with its refusals and loading a file back;
// and the file routines every side shares: the kind by the last four characters, the lines as
// written and as read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "module_fixture.h"
#include "norms/frmbjdemk.h"
#include "norms/frmdkdemk.h"
#include "norms/norm_module_files.h"
#include "ui/tree_view.h"

namespace normstest {
namespace {

using norms::frmbjdemk;
using norms::NormModuleKind;

// Checks the module file routines directly and then drives the editor form by simulated clicks and
// typing, comparing grid rows, tree leaves, messages and file bytes. Editor tests prepare the
// module folder first, because the form is loaded on the first call of Editor() and then reused
// for the rest of the test. Norms enter the grid through Pick() or Type(), a save turns the rows
// into a file, and the trees are read back through Leaves(). Expected messages are announced
// before the click that raises them. Grid rows are compared as five cells joined by bars, as in
// the constants here.
constexpr const char* kDig = "1001001|人工挖运普通土 第一个20m|1000|m3|预算";
constexpr const char* kHaul = "1001002|人工挖运普通土 每增运10m|1000|m3|预算";

class ModuleEditor : public ModuleApp {
protected:
    // Loads the form on first use only, so a test can still write, empty or remove the module
    // folder before the form reads it. Later calls, also those through GridRows(), return the same
    // form with its state.
    frmbjdemk& Editor() {
        if (!editor_) {
            editor_ = std::make_unique<frmbjdemk>(app);
            editor_->LoadForm();
        }
        return *editor_;
    }
    // Returns the index of the first line starting with prefix, or -1. A norm number is enough to
    // find a line, whatever name and unit follow it.
    static int Item(const ui::ListControl& list, std::string_view prefix) {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i).rfind(prefix, 0) == 0) return i;
        return -1;
    }
    // Picks the norm (a prefix of its line) of the section of the chosen book's tree.
    static void Pick(frmbjdemk& e, const std::string& sectionKey, std::string_view norm) {
        // The section must be clicked before the search, since List2 is searched for the norms of
        // that section.
        e.TreeView2.UserClickNode(&e.TreeView2.Node(sectionKey));
        const int i = Item(e.List2, norm);
        // A failed ASSERT leaves only this helper, not the calling test; it keeps the index -1
        // from reaching the double-click.
        ASSERT_GE(i, 0) << norm;
        e.List2.UserDblClickItem(i);
    }
    // Goes through the whole edit as a user does: select, click, start, change, commit. The
    // look-up tests depend on the commit, so setting the cell text directly would not exercise
    // them.
    static void Type(frmbjdemk& e, int row, int col, const std::string& text) {
        e.VSFlexGrid1.Select(row, col);
        e.VSFlexGrid1.UserClickCell(row, col);
        ASSERT_TRUE(e.VSFlexGrid1.UserStartEdit(text));
        e.VSFlexGrid1.UserChangeEdit(text);
        e.VSFlexGrid1.UserCommitEdit();
    }
    // Joins key and text of each child, so one comparison covers numbering, order and file name.
    // The root itself must exist; a tree without roots is checked by its Count() instead.
    static Lines Leaves(const frmbjdemk& e, const std::string& root) {
        Lines leaves;
        for (ui::TreeNode* n : e.TreeView1.Node(root).ChildList()) leaves.push_back(n->Key() + " " + n->Text());
        return leaves;
    }
    Lines GridRows() { return Rows(Editor().VSFlexGrid1, norms::EditorGridCols); }

private:
    std::unique_ptr<frmbjdemk> editor_;
};

// ---- The file routines ----

TEST(NormModuleFiles, KindIsToldByTheLastFourCharactersExactly) {
    // Only all-lower and all-upper extensions count, so "a.Txt" is no module. "a.txt.bak" ends in
    // ".bak", and "txt" is too short to hold the dot and three letters.
    for (auto [name, kind] : {std::pair{"a.txt", NormModuleKind::Module}, {"a.TXT", NormModuleKind::Module},
                              {"a.dfz", NormModuleKind::Group}, {"a.DFZ", NormModuleKind::Group},
                              {"a.Txt", NormModuleKind::None}, {"a.Dfz", NormModuleKind::None},
                              {"a.txt.bak", NormModuleKind::None}, {"txt", NormModuleKind::None}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(norms::NormModuleKindOf(name), kind);
    }
}

TEST(NormModuleFiles, LinesReadWithEitherCommaAndTheNumberByItsValue) {
    struct Case {
        const char* line;
        norms::NormModuleLine want;
    };
    // The result has five fields for every line: "4001001,桥面" is filled up with empty ones, and x,
    // y, z after the fifth are dropped. Only the number is converted, so "1001001.0" becomes
    // "1001001" and "abc" becomes "0", while "1000.0" and the blanks around a name stay as
    // written.
    for (const Case& c : {Case{"1001001,人工挖运普通土 第一个20m,1000,m3,预算", {"1001001", "人工挖运普通土 第一个20m", "1000", "m3", "预算"}},
                          Case{"1001001，人工挖运普通土 第一个20m，1000，m3，预算", {"1001001", "人工挖运普通土 第一个20m", "1000", "m3", "预算"}},
                          Case{"1001001.0, 名称 ,1000.0,m3,预算", {"1001001", " 名称 ", "1000.0", "m3", "预算"}},
                          Case{"4001001,桥面,100,m2,", {"4001001", "桥面", "100", "m2", ""}},
                          Case{"4001001,桥面,100,m2，", {"4001001", "桥面", "100", "m2", ""}},
                          Case{"4001001,桥面", {"4001001", "桥面", "", "", ""}},
                          Case{"abc,桥面,1,m,预算,x,y,z", {"0", "桥面", "1", "m", "预算"}}}) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(norms::ReadNormModuleLine(c.line), c.want);
    }
}

TEST(NormModuleFiles, WrittenLinesKeepFiveFieldsAndEndCrLf) {
    qftest::TempFolder tmp;
    const std::filesystem::path file = tmp.Path() / "m.txt";
    // The second name holds a narrow and a wide comma. Both separate fields on reading, so both
    // must be written as 、 or the name would break into three fields and push the unit out of
    // place.
    norms::WriteNormModuleFile(file, {{"4001001", "桥面SBS防水卷材", "100", "m2", ""},
                                      {"1001001", "挖,运，土", "1000", "m3", "预算"}});
    EXPECT_EQ(ModuleApp::Bytes(file), base::EncodeCp936("4001001,桥面SBS防水卷材,100,m2,\r\n"
                                                        "1001001,挖、运、土,1000,m3,预算\r\n"));
    // Reads the second line back and takes field 1, which shows that the replaced commas keep the
    // name whole.
    EXPECT_EQ(norms::ReadNormModuleLine(base::ReadTextLines(file)[1])[1], "挖、运、土");
}

TEST(NormModuleFiles, NamesThatCannotNameAFileAreRefused) {
    // Single dots and blanks are allowed, even at the ends. Refused are the empty name, path
    // separators and the other characters Windows forbids, a tab, and two dots in a row anywhere
    // in the name.
    for (auto [name, usable] : {std::pair{"路基", true}, {"abc.txt", true}, {" a b ", true}, {"a.b", true},
                                {"", false}, {"a\\b", false}, {"a/b", false}, {"a:b", false}, {"a*", false},
                                {"a?", false}, {"a\"b", false}, {"a<b", false}, {"a>b", false}, {"a|b", false},
                                {"a\tb", false}, {"..", false}, {"a..b", false}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(norms::IsUsableModuleName(name), usable);
    }
}

// ---- The editor ----

TEST_F(ModuleEditor, OpensWithTheModuleTreeAndTheBudgetChapters) {
    // These files must exist before Editor() loads the form. They join the two modules and the one
    // group already in the folder.
    WriteModule("a.Txt", {"1001001,x,1000,m3,预算"});
    WriteModule("b.DFZ", {"1001001,x,1000,m3,预算"});
    WriteModule("c.TXT", {"1001001,x,1000,m3,预算"});
    frmbjdemk& e = Editor();
    EXPECT_TRUE(ui.Messages().empty());
    // Modules are keyed from 1 and groups from 5000, so the keys of the two kinds differ here.
    // a.Txt appears under neither root.
    EXPECT_EQ(Leaves(e, "demk"), (Lines{"1_ c.TXT", "2_ 水泥混凝土路面.txt", "3_ 路基土方.txt"}));
    EXPECT_EQ(Leaves(e, "defz"), (Lines{"5000_ b.DFZ", "5001_ 桥涵常用.dfz"}));
    EXPECT_TRUE(e.Option1.Value());
    EXPECT_EQ(e.Check1.Value(), ui::CheckBox::Unchecked);
    // A fresh grid has one empty data row; five empty cells joined give four bars.
    EXPECT_EQ(GridRows(), Lines{"||||"});
    // Chapters keyed by their count, sections under their chapter digit.
    EXPECT_EQ(e.TreeView2.Roots().size(), 9u);
    EXPECT_EQ(e.TreeView2.Node("1_").Text(), "1000000,路基工程");
    EXPECT_EQ(e.TreeView2.Node("1001_").Parent()->Key(), "1_");
    EXPECT_EQ(e.TreeView2.Node("4064_").Parent()->Key(), "4_");
    // 补充定额 lists every line of its catalogue, headings too, without a tree.
    e.Option3.UserClicked();
    EXPECT_EQ(e.TreeView2.Count(), 0);
    EXPECT_EQ(e.List2.List(0), "1001000,补充路基工程");
    e.Option2.UserClicked();
    EXPECT_EQ(e.TreeView2.Node("5_").Text(), "5000000,桥梁工程");
}

TEST_F(ModuleEditor, AMissingFolderIsCreatedAndTheTreeStaysEmpty) {
    // The folder has to go before the form is loaded, because loading is what creates it again.
    // The tree then has no nodes at all, not even the two roots.
    std::filesystem::remove_all(ModuleFolder());
    frmbjdemk& e = Editor();
    EXPECT_TRUE(std::filesystem::is_directory(ModuleFolder()));
    EXPECT_EQ(e.TreeView1.Count(), 0);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ModuleEditor, PickedNormsStandSortedAndASaveWritesTheirExactBytes) {
    frmbjdemk& e = Editor();
    // Picked in reverse order on purpose: 1001002 comes first, yet the grid must show 1001001
    // above it. The first pick fills the empty starting row, so no blank row is left over.
    Pick(e, "1001_", "1001002");
    Pick(e, "1001_", "1001001");
    EXPECT_EQ(e.Label2.Caption(), "1001001,人工挖运普通土 第一个20m,1000,m3");
    EXPECT_EQ(GridRows(), (Lines{kDig, kHaul}));
    // A right press on the list adds as a double-click does; a right press on the grid deletes.
    e.List2.SetListIndex(Item(e.List2, "1001001"));
    e.List2.UserMouseDown(ui::RightButton, 0, 0, 0);
    // The same norm may stand twice; adding does not drop duplicates.
    EXPECT_EQ(GridRows(), (Lines{kDig, kDig, kHaul}));
    e.VSFlexGrid1.Select(2, 0);
    e.VSFlexGrid1.UserMouseDown(ui::RightButton, 0, 0, 0, 2, 0);
    ASSERT_EQ(GridRows(), (Lines{kDig, kHaul}));

    e.Text1.UserTyped("土方");
    // Announced before the click, because the message appears while the click is being handled.
    ui.ExpectExactMessage(std::string(norms::kEditorSaved));
    e.Command3.UserClicked();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, norms::kEditorSaved);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    EXPECT_EQ(Bytes(ModuleFile("土方.txt")), base::EncodeCp936("1001001,人工挖运普通土 第一个20m,1000,m3,预算\r\n"
                                                              "1001002,人工挖运普通土 每增运10m,1000,m3,预算\r\n"));
    // A save empties the rows but keeps their number: two norms leave two blank rows.
    EXPECT_EQ(GridRows(), (Lines{"||||", "||||"}));
    EXPECT_EQ(e.Text1.Text(), "");
    // The tree is listed anew after the save, so 土方.txt takes key 1_ and the older modules move on
    // by one. Keys are therefore not stable across saves.
    EXPECT_EQ(Leaves(e, "demk"), (Lines{"1_ 土方.txt", "2_ 水泥混凝土路面.txt", "3_ 路基土方.txt"}));
}

TEST_F(ModuleEditor, GroupsAndModulesOfOneNameLiveSideBySideAndASecondSaveReplaces) {
    frmbjdemk& e = Editor();
    const auto save = [&](const std::string& name, bool group, std::string_view norm) {
        Pick(e, "1001_", norm);
        e.Text1.UserTyped(name);
        // A click toggles the box, so it is clicked only when its state differs from the wanted
        // one.
        if ((e.Check1.Value() == ui::CheckBox::Checked) != group) e.Check1.UserClicked();
        ui.ExpectExactMessage(std::string(norms::kEditorSaved));
        e.Command3.UserClicked();
    };
    save("路基土方", true, "1001002");
    EXPECT_EQ(Bytes(ModuleFile("路基土方.dfz")), base::EncodeCp936("1001002,人工挖运普通土 每增运10m,1000,m3,预算\r\n"));
    EXPECT_EQ(base::ReadTextLines(ModuleFile("路基土方.txt")).size(), 3u) << "the module stays";
    // The same name and kind again: the file must hold only 1001001 afterwards, so the save
    // replaces and does not append.
    save("路基土方", true, "1001001");
    EXPECT_EQ(Bytes(ModuleFile("路基土方.dfz")), base::EncodeCp936("1001001,人工挖运普通土 第一个20m,1000,m3,预算\r\n"));
    // The extension is added to whatever name was typed, even one that already ends in ".txt".
    save("abc.txt", false, "1001001");
    EXPECT_TRUE(std::filesystem::exists(ModuleFile("abc.txt.txt")));
    EXPECT_EQ(ui.MessageCount(std::string(norms::kEditorSaved)), 3);
    EXPECT_EQ(ui.Messages().size(), 3u) << "no question before replacing";
}

TEST_F(ModuleEditor, SavingIsRefusedWithoutANameOrANormInRowOneOrForAnUnusableName) {
    frmbjdemk& e = Editor();
    struct Case {
        std::string name;
        bool norm;
        std::string_view message;
    };
    // Each case breaks one condition only: a norm without a name, a name without a norm, and two
    // unusable names with a norm present.
    for (const Case& c : {Case{"", true, norms::kEditorNoName}, Case{"x", false, norms::kEditorNoNorm},
                          Case{"a/b", true, norms::kModuleNameRefused}, Case{"..", true, norms::kModuleNameRefused}}) {
        SCOPED_TRACE(c.name);
        // A refused save keeps name and rows, so the previous case has to be cleared away first;
        // otherwise "x" would find a norm in row one.
        e.Command4.UserClicked();
        if (c.norm) Pick(e, "1001_", "1001001");
        e.Text1.UserTyped(c.name);
        ui.ClearMessages();
        ui.ExpectExactMessage(std::string(c.message));
        e.Command3.UserClicked();
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, c.message);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        EXPECT_EQ(e.Text1.Text(), c.name) << "the name stays";
    }
    // Three is the number of files the folder held at the start.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ModuleFolder()), {}), 3) << "nothing written";
}

TEST_F(ModuleEditor, AFailedSaveKeepsTheListAndTheName) {
    std::filesystem::create_directories(ModuleFile("坏.txt"));  // a folder where the file would go
    frmbjdemk& e = Editor();
    Pick(e, "1001_", "1001001");
    e.Text1.UserTyped("坏");
    ui.ExpectExactMessage(std::string(norms::kEditorSaveFailed));
    e.Command3.UserClicked();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, norms::kEditorSaveFailed);
    // A failed save must not empty the form as a successful one does, or the user's list would be
    // lost.
    EXPECT_EQ(GridRows(), Lines{kDig});
    EXPECT_EQ(e.Text1.Text(), "坏");
    EXPECT_TRUE(std::filesystem::is_directory(ModuleFile("坏.txt")));
}

TEST_F(ModuleEditor, ATypedNumberIsLookedUpInTheBookOfItsRange) {
    frmbjdemk& e = Editor();
    // From 9020000 always the supplementary book, and a row added below the last one found.
    Type(e, 1, 0, "9020001");
    EXPECT_EQ(GridRows(), (Lines{"9020001|旧沥青路面铣刨|1000|m2|补充", "||||"}));
    EXPECT_TRUE(ui.Messages().empty());
    // A heading number is no norm: the message, and the number emptied.
    ui.ExpectExactMessage(std::string(norms::kEditorNotFound));
    // 1001000 is in the supplementary catalogue as a heading, so finding the number in the list is
    // not enough to accept it.
    Type(e, 2, 0, "1001000");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "未找到该定额，请检查后再输入");
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(GridRows(), (Lines{"9020001|旧沥青路面铣刨|1000|m2|补充", "||||"}));
    // An edited name is put back from the catalogue; a row not the last adds none.
    Type(e, 2, 0, "1001001");
    // Drops the earlier refusal, so the count further down sees only the one raised under 补充定额.
    ui.ClearMessages();
    Type(e, 1, 1, "我的名称");
    EXPECT_EQ(GridRows(), (Lines{"9020001|旧沥青路面铣刨|1000|m2|补充", kDig, "||||"}));
    // Under 概算定额 the number is taken from that book.
    e.Option2.UserClicked();
    Type(e, 2, 0, "1001001");
    // GridRows() leaves out the heading row, so index 1 is grid row 2, the row just typed into.
    EXPECT_EQ(GridRows()[1], "1001001|人工挖运土方|1000|m3|概算");
    // 补充定额 looks up nothing below 9020000.
    e.Option3.UserClicked();
    ui.ExpectExactMessage(std::string(norms::kEditorNotFound));
    Type(e, 2, 0, "1001001");
    EXPECT_EQ(ui.MessageCount("未找到该定额"), 1);
    // Only the number is emptied. Name, quantity, unit and book still show the norm found before
    // under 概算定额.
    EXPECT_EQ(GridRows()[1], "|人工挖运土方|1000|m3|概算");
}

TEST_F(ModuleEditor, TheGroupRootStartsAGroupAndALoadedGroupSavesAsItWas) {
    frmbjdemk& e = Editor();
    e.TreeView1.UserClickNode(&e.TreeView1.Node("defz"));
    EXPECT_EQ(e.Check1.Value(), ui::CheckBox::Checked);
    Pick(e, "1001_", "1001001");
    e.Text1.UserTyped("a");
    ui.ExpectExactMessage(std::string(norms::kEditorSaved));
    e.Command3.UserClicked();
    const std::string saved = Bytes(ModuleFile("a.dfz"));
    ASSERT_FALSE(saved.empty());

    // The module root unticks the box, so the tick seen after loading can only come from the group
    // file.
    e.TreeView1.UserClickNode(&e.TreeView1.Node("demk"));
    EXPECT_EQ(e.Check1.Value(), ui::CheckBox::Unchecked);
    // Searched by file name, since the key depends on what else is in the folder.
    ui::TreeNode* group = nullptr;
    for (ui::TreeNode* n : e.TreeView1.Node("defz").ChildList())
        if (n->Text() == "a.dfz") group = n;
    ASSERT_NE(group, nullptr);
    e.TreeView1.UserClickNode(group);
    // The name is shown without its extension; otherwise saving again would write a.dfz.dfz.
    EXPECT_EQ(e.Text1.Text(), "a");
    EXPECT_EQ(e.Check1.Value(), ui::CheckBox::Checked);
    EXPECT_EQ(GridRows(), Lines{kDig});
    ui.ClearMessages();
    ui.ExpectExactMessage(std::string(norms::kEditorSaved));
    e.Command3.UserClicked();
    EXPECT_EQ(ui.Messages().size(), 1u);
    // Loading and saving unchanged must give the same bytes.
    EXPECT_EQ(Bytes(ModuleFile("a.dfz")), saved);
}

TEST_F(ModuleEditor, ButtonsAddDeleteAndClearRows) {
    frmbjdemk& e = Editor();
    Pick(e, "1001_", "1001001");
    e.Command5.UserClicked();
    EXPECT_EQ(GridRows(), (Lines{kDig, "||||"}));
    // The delete button works on the selected row, so the selection decides that the norm goes and
    // the blank row stays.
    e.VSFlexGrid1.Select(1, 0);
    e.Command6.UserClicked();
    EXPECT_EQ(GridRows(), Lines{"||||"});
    Pick(e, "1001_", "1001002");
    e.Text1.UserTyped("x");
    e.Check1.UserClicked();
    e.Command4.UserClicked();
    EXPECT_EQ(GridRows(), Lines{"||||"});
    EXPECT_EQ(e.Text1.Text(), "");
    EXPECT_EQ(e.Check1.Value(), ui::CheckBox::Checked) << "the box stays";
    EXPECT_TRUE(ui.Messages().empty());
}

// The insertion lists every capitalisation of "*.txt"; the trees take only the four exact forms.
TEST_F(ModuleEditor, AMixedCaseExtensionIsListedForInsertionButInNeitherTree) {
    // Emptied so that m.Txt is the only candidate and becomes the insertion's first choice.
    EmptyModuleFolder();
    WriteModule("m.Txt", {"1001001,人工挖运普通土 第一个20m,1000,m3,预算"});
    frmbjdemk& e = Editor();
    // Both roots exist although they have no leaves, unlike the case of a missing folder.
    EXPECT_TRUE(Leaves(e, "demk").empty());
    EXPECT_TRUE(Leaves(e, "defz").empty());
    norms::frmdkdemk insertion(app);
    insertion.LoadForm();
    ASSERT_EQ(insertion.Combo1.ListCount(), 1);
    EXPECT_EQ(insertion.Combo1.Text(), "m.Txt");
    EXPECT_EQ(Rows(insertion.VSFlexGrid1, 5), (Lines{kDig}));
}

}  // namespace
}  // namespace normstest
