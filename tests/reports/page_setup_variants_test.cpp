// The page set-up's derived margins, spinners and size check, and what a pick of a table variant
// does.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "report_fixture.h"

namespace rtest {
namespace {

using Margins4 = std::vector<std::string>;

// Checks how the page set-up keeps margins, paper and body size consistent, and what changes when
// a table variant is picked or typed. Typed and spun margins work in pairs: top plus bottom makes
// 1400 on A4 and 1900 on A3, left plus right 1640 and 2370. The User calls play the user's own
// actions, and the tests tell picking from typing because the window reacts differently to each.
// The variant tests then follow a pick into titles, alignments, prompts, margins and rebuilds.
class PageSetup : public ReportFixture {};

TEST_F(PageSetup, StartUpListsAndDefaults) {
    Open(core::Budget);
    EXPECT_EQ(ComboItems(window->Combo4),
              (std::vector<std::string>{"新宋体", "宋体", "仿宋_GB2312", "楷体_GB2312", "黑体", "隶书", "幼圆"}));
    EXPECT_EQ(ComboItems(window->Combo7), ComboItems(window->Combo4));
    EXPECT_EQ(ComboItems(window->Combo6), (std::vector<std::string>{"6", "7", "8", "9", "10", "11", "12", "14"}));
    // With 11 entries, index 10 read below is the last one.
    EXPECT_EQ(window->Combo5.ListCount(), 11);
    EXPECT_EQ(window->Combo5.ListIndex(), 7);
    EXPECT_EQ(window->Combo5.List(10), "有表头和列网格线");
    EXPECT_EQ(ComboItems(window->Combo10), (std::vector<std::string>{"打印当前日期", "打印编制日期", "打印当前日期时间",
                                                                      "打印编制日期时间", "不打印日期时间"}));
    EXPECT_EQ(window->Combo4.Text(), "黑体");
    EXPECT_EQ(window->Combo7.Text(), "新宋体");
    EXPECT_EQ(window->Combo6.Text(), "7");
    EXPECT_EQ(window->Combo10.Text(), "打印当前日期");
    EXPECT_TRUE(window->Option14.Value());
    EXPECT_EQ(window->Check16.Value(), 1);
    EXPECT_EQ(window->Check15.Value(), 1);
    // Bottom and right are derived from top and left, so their boxes take no input.
    EXPECT_FALSE(window->Text4.Enabled());
    EXPECT_FALSE(window->Text6.Enabled());
}

TEST_F(PageSetup, TypedMarginsDeriveBottomAndRight) {
    Open(core::Budget);
    struct Case {
        bool a3;
        bool left;
        const char* typed;
        const char* typedAfter;
        const char* derived;
    };
    // The derived margin is the paper's sum less the typed one: on A4 900.5 gives 1400 - 900.5 =
    // 499.5. A negative entry is rewritten to 0, but one that is too large stays as typed and only
    // the derived side stops at 0. Letters stay in the box and count as 0, so "abc" gives the full
    // 1400 or 1900.
    for (const Case& c : {Case{false, false, "-50", "0", "1400"}, Case{false, false, "1500", "1500", "0"},
                          Case{true, false, "1500", "1500", "400"}, Case{false, false, "abc", "abc", "1400"},
                          Case{true, false, "abc", "abc", "1900"}, Case{false, false, "900.5", "900.5", "499.5"},
                          Case{true, true, "800", "800", "1570"}, Case{false, true, "800", "800", "840"},
                          Case{false, true, "-1", "0", "1640"}}) {
        SCOPED_TRACE(std::string(c.a3 ? "A3 " : "A4 ") + (c.left ? "left " : "top ") + c.typed);
        (c.a3 ? window->Option15 : window->Option14).UserClicked();
        ui::TextBox& typed = c.left ? window->Text5 : window->Text3;
        typed.UserTyped(c.typed);
        EXPECT_EQ(typed.Text(), c.typedAfter);
        EXPECT_EQ((c.left ? window->Text6 : window->Text4).Text(), c.derived);
    }
}

TEST_F(PageSetup, PapersApplyTheirDefaultsAndSpinnersStepToTheirMaximum) {
    Open(core::Budget);
    // A4 is already on at start-up, so A3 is clicked first and the later return to A4 is a real
    // change.
    window->Option15.UserClicked();
    EXPECT_EQ(window->Combo6.Text(), "10");
    // The order is top, bottom, left, right, the same as Text3 to Text6. The sums 1300 + 600 and
    // 1130 + 1240 equal the spinner maxima below.
    EXPECT_EQ(Margins(), (Margins4{"1300", "600", "1130", "1240"}));
    EXPECT_EQ(window->UpDown1.Max(), 1900);
    EXPECT_EQ(window->UpDown2.Max(), 2370);
    window->Option14.UserClicked();
    EXPECT_EQ(window->Combo6.Text(), "7");
    EXPECT_EQ(Margins(), (Margins4{"900", "500", "790", "850"}));
    EXPECT_EQ(window->UpDown1.Max(), 1400);
    EXPECT_EQ(window->UpDown2.Max(), 1640);

    window->UpDown1.UserUp();
    EXPECT_EQ(window->Text3.Text(), "910");
    EXPECT_EQ(window->Text4.Text(), "490");
    // A step is 10, so 49 clicks lead from 910 to 1400 and the other 11 change nothing.
    for (int i = 0; i < 60; ++i) window->UpDown1.UserUp();
    EXPECT_EQ(window->Text3.Text(), "1400");
    EXPECT_EQ(window->Text4.Text(), "0");
    // The left margin falls from 790 to 780 and the right one takes up the difference, 1640 - 780
    // = 860.
    window->UpDown2.UserDown();
    EXPECT_EQ(window->Text5.Text(), "780");
    EXPECT_EQ(window->Text6.Text(), "860");
    window->Text3.UserTyped("abc");
    EXPECT_EQ(window->Text3.Text(), "abc") << "the spinner does not write over typed letters";
}

TEST_F(PageSetup, ABodySizeTooLargeForTables03And08OnA4GoesBackTo7) {
    Open(core::Budget);
    struct Case {
        const char* table;
        bool a3;
        const char* picked;
        const char* after;
    };
    // The cases show 10 accepted and 12 refused for table 03 on A4, while 11 is not tried. The
    // same 12 passes on A3 or for another table, so table, paper and size all count.
    for (const Case& c : {Case{"03表  建筑安装工程费计算表", false, "12", "7"}, Case{"08表  分项工程概（预）算表", false, "14", "7"},
                          Case{"03表  建筑安装工程费计算表", true, "12", "12"}, Case{"附04  原始数据核对表", false, "12", "12"},
                          Case{"03表  建筑安装工程费计算表", false, "10", "10"}}) {
        SCOPED_TRACE(std::string(c.table) + (c.a3 ? " A3 " : " A4 ") + c.picked);
        // Table and paper are settled before the size is picked, because a paper click writes its
        // own default size, 10 for A3 and 7 for A4, over the one in the box.
        Choose(c.table);
        (c.a3 ? window->Option15 : window->Option14).UserClicked();
        // A case counts as refused when the size afterwards differs from the picked one, and only
        // then is the message announced.
        const bool refused = std::string(c.after) != c.picked;
        if (refused) ui.ExpectExactMessage("字体过大表格无法显示");
        window->Combo6.UserSelected(window->Combo6.FindItem(c.picked));
        EXPECT_EQ(window->Combo6.Text(), c.after);
        if (refused) { EXPECT_EQ(ui.LastMessage()->title, "问题提示"); }
    }
    // Typed sizes always stand.
    Choose("03表  建筑安装工程费计算表");
    // The last case left the paper on A4, so 20 stands here although a picked 12 would go back to
    // 7.
    window->Combo6.UserTyped("20");
    EXPECT_EQ(window->Combo6.Text(), "20");
}

// Adds helpers for picking a variant by its full text and for noting rebuilds. Tests that need
// only the fixture's own recorded runs leave RecordRoutines out.
class Variants : public ReportFixture {
protected:
    void Pick(const std::string& entry) { window->Combo15.UserSelected(window->Combo15.FindItem(entry)); }
    // One entry per run, made of the routine's name and the variant number the window reported at
    // that moment, as in "xd32bg 2".
    std::vector<std::string> builds;
    void RecordRoutines(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const std::string n = name;
            // The name is captured as a string of its own, while the fixture is captured by
            // pointer, so the routine must not run after the fixture is gone.
            registry.SetRoutine(n, [this, n](reports::frmdywj& w) {
                builds.push_back(n + " " + std::to_string(w.TableVariant()));
            });
        }
    }
};

TEST_F(Variants, TheListsOfTheTables) {
    Open(core::BillOfQuantities);
    struct Case {
        const char* title;
        std::size_t count;
        const char* last;
    };
    // The number that opens an entry is not its list position: 附16 has 10 entries, yet the last
    // one begins with 7.
    for (const Case& c : {Case{"附01  工程量清单", 3, "2, 浙江省版工程量清单"}, Case{"附16  项目单价分析表", 10, "7   变体单价分析表市政4"},
                          Case{"附18  单价分析表（云南）", 6, "4   变体单价分析表(4-3)"},
                          Case{"附12  工程项目单价构成分析表", 5, "4   纵向单价构成分析表4"},
                          Case{"附26  工料机单价表", 2, "1   主要材料设备价格表"}}) {
        SCOPED_TRACE(c.title);
        Choose(c.title);
        EXPECT_EQ(window->Combo15.ListCount(), static_cast<int>(c.count));
        EXPECT_EQ(window->Combo15.List(static_cast<int>(c.count) - 1), c.last);
        EXPECT_EQ(window->Combo15.Text(), window->Combo15.List(0));
        EXPECT_TRUE(window->Combo15.Visible());
    }
    Choose("附04  原始数据核对表");
    EXPECT_FALSE(window->Combo15.Visible());
}

TEST_F(Variants, BillEditionsRewriteHeadsAlignmentsAndTitle) {
    Open(core::BillOfQuantities);
    Choose("附01  工程量清单");
    // Choosing the table has already recorded a run; the list is emptied so that the check after
    // the loop sees only what the picks cause.
    runs.clear();
    ui::Grid& grid = window->VSFlexGrid1;
    // With 10 rows, rows 1 and 9 checked below are the first and last under the head.
    grid.SetRows(10);
    grid.SetCols(7);
    struct Case {
        const char* entry;
        bool english;
        std::vector<ui::Alignment> aligns;  // columns 0 to 2 of a body row
        const char* head0;
        const char* head5;
        const char* title;
    };
    // Edition 0 is the one selected at first, so it comes last and each pick is a change. Its case
    // also ticks the English box, which turns the title while the two heads checked stay Chinese.
    for (const Case& c : {Case{"1, 1999年版工程量清单", false, {ui::AlignCenterCenter, ui::AlignLeftCenter, ui::AlignLeftCenter},
                               "细目\r\n编号", "合价或金额", "工  程  量  清  单"},
                          Case{"2, 浙江省版工程量清单", false, {ui::AlignRightCenter, ui::AlignLeftCenter, ui::AlignCenterCenter},
                               "细目号", "合价", "工程细目工程量清单"},
                          Case{"0, 2003年版工程量清单", true, {ui::AlignCenterCenter, ui::AlignCenterCenter, ui::AlignCenterCenter},
                               "细目号", "合价", "Bill of Quantities"}}) {
        SCOPED_TRACE(c.entry);
        window->Check18.SetValue(c.english ? 1 : 0);
        Pick(c.entry);
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(grid.CellAlignment(1, col), c.aligns[static_cast<std::size_t>(col)]);
            EXPECT_EQ(grid.CellAlignment(9, col), c.aligns[static_cast<std::size_t>(col)]);
        }
        EXPECT_EQ(grid.Text(0, 0), c.head0);
        EXPECT_EQ(grid.Text(0, 5), c.head5);
        EXPECT_EQ(window->Text7.Text(), c.title);
    }
    EXPECT_EQ(runs.size(), 0u) << "the bill is not rebuilt";

    // 附02 in edition 1: the last six body rows of column 1 stay left.
    Choose("附02  工程量清单汇总表");
    // Of 12 rows the last six are 6 to 11, so row 5 is the nearest one that must still be centred.
    grid.SetRows(12);
    grid.SetCols(4);
    Pick("1, 1999年版工程量清单");
    EXPECT_EQ(grid.CellAlignment(5, 1), ui::AlignCenterCenter);
    EXPECT_EQ(grid.CellAlignment(5, 2), ui::AlignLeftCenter);
    for (int row = 6; row <= 11; ++row) EXPECT_EQ(grid.CellAlignment(row, 1), ui::AlignLeftCenter) << row;
}

TEST_F(Variants, AnalysisTablesTitleAndRebuild) {
    RecordRoutines({"xd42bg1", "xd43bg1", "xd32bg"});
    Open(core::BillOfQuantities);
    Choose("附15  单价分析表（江西）");
    // This variant turns the titles and the sign-off English by itself, without the English
    // reports box; the next pick brings the Chinese title back.
    Pick("2   黑英单价分析表");
    EXPECT_EQ(window->Label2.Caption(), "Unit Price Analysis");
    EXPECT_EQ(window->Text7.Text(), "Unit Price Analysis");
    EXPECT_EQ(window->Text9.Text(), "Author：");
    Pick("3   黑中单价分析表2");
    EXPECT_EQ(window->Text7.Text(), "单 价 分 析 表");

    Choose("附16  项目单价分析表");
    struct Case {
        const char* entry;
        bool rates;
        std::optional<std::string> answer;
        const char* caption;
        const char* title;
        int decimals;
    };
    // 9 is not an answer the prompt offers, so finding it unchanged shows that a pick did not
    // touch the decimals. The cases that never ask must therefore come before those that do.
    window->QuantityDecimals = 9;
    // Two entries begin with 1 but give different titles, so the number alone does not decide the
    // title. "2.7位" is cut to 2, and a cancelled prompt gives 0.
    for (const Case& c : {Case{"1   江西单价分析表格式2", false, std::nullopt, "项 目 单 价 分 析 表", "工 程 项 目 单 价 分 析 表", 9},
                          Case{"1   江西单价分析表格式3", false, std::nullopt, "单 价 分 析 表", "单 价 分 析 表", 9},
                          Case{"3   变体单价分析表", false, std::nullopt, "单 价 分 析 表", "单 价 分 析 表", 9},
                          Case{"5   变体单价分析表市政2", true, "2", "综 合 合 价 分 析 表", "综 合 合 价 分 析 表", 2},
                          Case{"4   变体单价分析表市政1", false, "2.7位", "综 合 单 价 分 析 表", "综 合 单 价 分 析 表", 2},
                          Case{"7   变体单价分析表市政4", false, std::nullopt, "综 合 单 价 分 析 表", "综 合 单 价 分 析 表", 0}}) {
        SCOPED_TRACE(c.entry);
        window->Check11.SetValue(c.rates ? 1 : 0);
        const bool asks = c.decimals != 9;
        // The prompt opens while the pick is being handled, so its answer has to be waiting
        // beforehand.
        if (asks) ui.QueueInput(c.answer);
        builds.clear();
        const std::size_t prompts = ui.Prompts().size();
        Pick(c.entry);
        EXPECT_EQ(ui.Prompts().size(), prompts + (asks ? 1 : 0));
        EXPECT_EQ(window->Label2.Caption(), c.caption);
        EXPECT_EQ(window->Text7.Text(), c.title);
        EXPECT_EQ(window->QuantityDecimals, c.decimals);
        // Exactly one rebuild per pick, including the picks that ask a question first.
        EXPECT_EQ(builds.size(), 1u);
    }
    EXPECT_EQ(ui.Prompts().back(), "请输入数量列小数保留位数（1位、2位或3位）\r\n\r\n小数位数（1、2或3）＝");

    // 附12: a vertical form writes the fixed margins and keeps A3; the default form re-applies it.
    Choose("附12  工程项目单价构成分析表");
    window->Option15.UserClicked();
    builds.clear();
    Pick("2   纵向单价构成分析表2");
    // These are set values, not derived ones: 1200 + 200 makes 1400, although A3 is still selected
    // and its sum is 1900.
    EXPECT_EQ(Margins(), (Margins4{"1200", "200", "1000", "740"}));
    EXPECT_TRUE(window->Option15.Value());
    Pick("0   默认单价构成分析表");
    // The margins are the A3 defaults again, not those the vertical form left behind.
    EXPECT_EQ(Margins(), (Margins4{"1300", "600", "1130", "1240"}));
    EXPECT_EQ(builds, (std::vector<std::string>{"xd32bg 2", "xd32bg 0"}));
}

TEST_F(Variants, TypingReappliesTheHeaderTextsOfTheTenTablesOnly) {
    Open(core::BillOfQuantities);
    state.properties.ContractSection = "A1";
    Choose("附06  单价分析表（03表格式）");
    runs.clear();
    window->Combo15.UserTyped("1   浙江单价分析表");
    EXPECT_EQ(window->Text12(2).Text(), "项目名称：");
    // The box is ticked at start-up, so 0 shows that typing the variant switched it off.
    EXPECT_EQ(window->Check15.Value(), 0);
    EXPECT_TRUE(runs.empty()) << "typing does not rebuild";

    Choose("附12  工程项目单价构成分析表");
    // A text of the user's own makes any rewriting visible; 附12 is not one of the tables whose
    // header texts are applied again, so it must survive the typing.
    window->Text12(2).SetText("自定义：");
    window->Combo15.UserTyped("2   纵向单价构成分析表2");
    EXPECT_EQ(window->Text12(2).Text(), "自定义：");

    // A switch back starts at the first entry.
    Choose("附06  单价分析表（03表格式）");
    // The variant typed earlier for this table is not remembered, and the rebuild caused by the
    // choice already sees variant 0.
    EXPECT_EQ(window->Combo15.Text(), "0   默认单价分析表");
    EXPECT_EQ(runs.back().variant, 0);
}

}  // namespace
}  // namespace rtest
