// The keyword splitter fjwjkg and the norm picker's keyword search: the first keyword over the whole
// catalogue, the narrowing by the second and third, the sorting into norms and section headings, and
// the two messages.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calc/keywords/fjwjkg.h"
#include "core/mod_pub_var.h"
#include "norms/frmgcxm.h"
#include "picker_fixture.h"

namespace normstest {
namespace {

using namespace core;
using Lines = std::vector<std::string>;
using Fields = std::array<std::string, 3>;

TEST(Fjwjkg, SplitsAtEveryBlankIntoThreeFields) {
    struct Case {
        std::string text;
        Fields fields;
    };
    const std::vector<Case> cases = {
        {"", {"", "", ""}},
        {"路基", {"路基", "", ""}},
        {"路基 ", {"路基 ", "", ""}},  // the last character stays on its field
        {"路基 土方", {"路基", "土方", ""}},
        {"a b c d", {"a", "b", "c"}},
        {"路基   土方", {"路基", "", ""}},
        {"路基  土方", {"路基", "", "土方"}},
        {"路基　土方", {"路基　土方", "", ""}},  // an ideographic blank does not separate
        {" 土方", {"", "土方", ""}},
        {"x", {"x", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(calc::fjwjkg(c.text), c.fields);
    }
}

class PickerSearch : public PickerApp {
protected:
    void SetUp() override {
        PickerApp::SetUp();
        NewProject(Budget);
        WriteDatabaseFile("dhsjz/debhmc.dpp",
                          {"1000000,路基工程", "1001000,路基土方", "1001001,路基土方 人工挖运,1000,m3",
                           "1001002,路基石方 爆破,1000,m3", "1001003,路基　土方 全角空格,1000,m3", "2000000,路面工程",
                           "2001000,路面土方", "2001001,路面基层 土方 整平,1000,m2",
                           "2002001,路基 土方 压实 碾压,1000,m3"});
    }
    norms::frmgcxm& Search(const std::string& keywords) {
        norms::frmgcxm& p = Picker();
        p.Text3.UserTyped(keywords);
        p.Command4.UserClicked();
        return p;
    }
};

TEST_F(PickerSearch, KeywordsNarrowAndSortIntoNormsAndSections) {
    struct Case {
        std::string keywords;
        Lines norms, sections;
    };
    const Lines firstSection = {"1001000,路基土方"};
    const std::vector<Case> cases = {
        {"路基 土方", {"1001001,路基土方 人工挖运,1000,m3", "1001003,路基　土方 全角空格,1000,m3",
                                "2002001,路基 土方 压实 碾压,1000,m3"},
         firstSection},
        // the fourth keyword is ignored
        {"路基 土方 土 人工", {"1001001,路基土方 人工挖运,1000,m3", "1001003,路基　土方 全角空格,1000,m3",
                                "2002001,路基 土方 压实 碾压,1000,m3"},
         firstSection},
        // three blanks: the first word alone; two blanks: the second word is keyword 3
        {"路基   人工",
         {"1001001,路基土方 人工挖运,1000,m3", "1001002,路基石方 爆破,1000,m3", "1001003,路基　土方 全角空格,1000,m3",
          "2002001,路基 土方 压实 碾压,1000,m3"},
         firstSection},
        {"路基  人工", {"1001001,路基土方 人工挖运,1000,m3"}, firstSection},
        // a second keyword found nowhere is ignored
        {"路面 隧道", {"2001001,路面基层 土方 整平,1000,m2"}, {"2001000,路面土方"}},
        // an ideographic blank is part of one keyword
        {"路基　土方", {"1001003,路基　土方 全角空格,1000,m3"}, {"2001000,路面土方"}},
        // digits match anywhere in the line
        {"1000,m2", {"2001001,路面基层 土方 整平,1000,m2"}, {"2001000,路面土方"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keywords);
        norms::frmgcxm& p = Search(c.keywords);
        EXPECT_EQ(Items(p.List2), c.norms);
        EXPECT_EQ(Items(p.List1), c.sections);
        EXPECT_EQ(p.Combo1.Text(), "预算定额");
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PickerSearch, NothingMatchingKeepsTheListsAndSaysSoOnlyWhenBothAreEmpty) {
    norms::frmgcxm& p = Picker();
    const Lines sections = Items(p.List1);
    const Lines norms = Items(p.List2);
    Search("一个比目录中任何一行都长得多的关键词一个比目录中任何一行都长得多的关键词");
    EXPECT_EQ(Items(p.List1), sections);
    EXPECT_EQ(Items(p.List2), norms);
    EXPECT_TRUE(ui.Messages().empty());
    // Empty keywords: nothing at all.
    Search("   ");
    EXPECT_EQ(Items(p.List2), norms);
    // Headings of the supplementary book are dropped, and nothing is left.
    PickBook(p, "补充定额");
    ui.ExpectExactMessage("没有查到关于本信息的任何数据，请换数据试试。");
    Search("补充");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    EXPECT_EQ(p.List2.ListCount(), 0);
}

TEST_F(PickerSearch, ProvincialBookSearchesEveryProvinceAndDropsTheNameLines) {
    norms::frmgcxm& p = Picker();
    PickBook(p, "各省补充定额");
    Search("路");
    EXPECT_EQ(Items(p.List2), (Lines{"1002001,冻土路基换填,1000,m3", "2002001,路面融雪防滑处理,1000,m2"}));
    EXPECT_EQ(p.List1.ListCount(), 0);
    ui.ExpectExactMessage("没有查到关于本信息的任何数据，请换数据试试。");
    Search("省");  // only the province name lines hold it
    EXPECT_EQ(p.List2.ListCount(), 0);
}

TEST_F(PickerSearch, MissingCatalogueWarnsWithItsPathAndSortsTheListsAsTheyAre) {
    norms::frmgcxm& p = Picker();
    const Lines norms = Items(p.List2);
    WriteDatabaseFile("dhsjz/debhmc.dpp", {});
    const std::string path = base::NativePath(folder.Path() / "sjwjb" / "dhsjz" / "debhmc.dpp");
    ui.ExpectExactMessage("文件：" + path + "  不存在，请重新安装本软件。");
    Search("人工");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::Warning);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(Items(p.List2), norms);
}

TEST_F(PickerSearch, EnterInTheKeywordBoxSearchesForTheClickedNormsLine) {
    norms::frmgcxm& p = Picker();
    ClickNorm(p, "1001002");
    EXPECT_EQ(p.Text3.Text(), "1001002,路基石方 爆破,1000,m3");
    int enter = ui::key::Return;
    p.Text3.UserKeyDown(enter, 0);
    EXPECT_EQ(Items(p.List2), (Lines{"1001002,路基石方 爆破,1000,m3"}));
    EXPECT_EQ(state.split.SplitFields[1], "1001002,路基石方");
    EXPECT_EQ(state.split.SplitFields[2], "爆破,1000,m3");
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace normstest
