// The norm picker's book and chapter boxes and its section list: what each reader lists, where it
// stops, the chapter and section notes of each book, the supplementary and provincial books, and the
// failures that show a message against those that stay silent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "norms/frmgcxm.h"
#include "picker_fixture.h"

namespace normstest {
namespace {

using namespace core;
using Lines = std::vector<std::string>;

class PickerBooks : public PickerApp {
protected:
    void SetUp() override {
        PickerApp::SetUp();
        NewProject(Budget);
    }
    void ExpectOneProblem(const std::string& text) {
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, text);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    }
};

TEST_F(PickerBooks, AChapterListsItsSectionsAndTheNormsOfItsFirstSectionAndStopsAtTheNextChapter) {
    WriteDatabaseFile("dhsjz/debhmc.dpp", {"1000000,路基工程", "1001000,人工挖运土方", "1001001,人工挖土,1000,m3",
                                           "3000000,隧道工程", "3001000,洞身开挖", "3001001,开挖甲,100,m3",
                                           "3001002,开挖乙,100,m3", "3002000,洞身衬砌", "3002001,衬砌甲,10,m3",
                                           "4000000,桥涵工程", "4001000,开挖基坑", "3003000,排在第4章后的节"});
    WriteDatabaseFile("dhsjz/zsm.dpp", {"说明：以下为各章说明", "第1章 路基工程", "路基的说明", "第3章 隧道工程",
                                        "一、隧道的说明", "第二节 中文数字的节", "第3条 本章自己的数字",
                                        "第4章 桥涵工程", "桥涵的说明"});
    norms::frmgcxm& p = Picker();
    PickChapter(p, "第3章  隧道工程");
    EXPECT_EQ(p.CurrentChapter, 3);
    EXPECT_EQ(Items(p.List1), (Lines{"3001000,洞身开挖", "3002000,洞身衬砌"}));
    EXPECT_EQ(Items(p.List2), (Lines{"3001001,开挖甲,100,m3", "3001002,开挖乙,100,m3"}));
    EXPECT_EQ(p.Text1.Text(), "第3章 隧道工程\r\n一、隧道的说明\r\n第二节 中文数字的节\r\n第3条 本章自己的数字");
    // A chapter text that matches no item keeps the chapter.
    p.Combo2.UserTyped("第3章 隧道");
    p.ysqde();
    EXPECT_EQ(p.CurrentChapter, 3);
    EXPECT_TRUE(ui.Messages().empty());
}

// Headings with blanks before "第" count only in the notes of the two indicator books.
TEST_F(PickerBooks, ChapterNotesOfEachBook) {
    const Lines note = {"第1章 第一", "甲", "  第2章 第二", "乙", "第3章 第三", "丙"};
    struct Case {
        std::string book, file;
        std::string first, second;  // the notes of chapters 1 and 2
    };
    const std::vector<Case> cases = {
        {"预算定额", "dhsjz/zsm.dpp", "第1章 第一\r\n甲\r\n  第2章 第二\r\n乙", ""},
        {"概算定额", "gsdesj/gszsm.dpp", "第1章 第一\r\n甲\r\n  第2章 第二\r\n乙", ""},
        {"分项指标", "fzdesj/fzzsm.dpp", "第1章 第一\r\n甲", "  第2章 第二\r\n乙"},
        {"综合指标", "zzdesj/zzzsm.dpp", "第1章 第一\r\n甲", "  第2章 第二\r\n乙"},
    };
    norms::frmgcxm& p = Picker();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.book);
        WriteDatabaseFile(c.file, note);
        PickBook(p, c.book);
        EXPECT_EQ(p.Text1.Text(), c.first);
        p.Combo2.UserSelected(1);
        EXPECT_EQ(p.CurrentChapter, 2);
        EXPECT_EQ(p.Text1.Text(), c.second);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PickerBooks, TheLastChapterNoteRunsToTheEndAndAMissingNoteFileIsSilent) {
    norms::frmgcxm& p = Picker();
    PickChapter(p, "第9章  材料运输");
    EXPECT_EQ(p.Text1.Text(), "第9章 材料运输\r\n一、本章定额适用于材料自供应地点至工地的运输。\r\n"
                              "二、运距以公里计，不足一公里按一公里计算。");
    WriteDatabaseFile("dhsjz/zsm.dpp", {});
    PickChapter(p, "第2章  路面工程");
    EXPECT_EQ(p.Text1.Text(), "");
    EXPECT_EQ(ItemStarting(p.List1, "2001000"), 0);
    EXPECT_EQ(ItemStarting(p.List2, "2001001"), 0);
    // A missing catalogue leaves the lists empty, silently as well.
    WriteDatabaseFile("dhsjz/debhmc.dpp", {});
    PickBook(p, "预算定额");
    EXPECT_EQ(p.List1.ListCount(), 0);
    EXPECT_EQ(p.List2.ListCount(), 0);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PickerBooks, SupplementaryBookListsEveryChapterThenOneChapterWithTheHint) {
    norms::frmgcxm& p = Picker();
    PickBook(p, "补充定额");
    EXPECT_EQ(p.Combo2.Text(), "第1章  路基工程");
    EXPECT_EQ(p.Combo2.ListCount(), 9);
    EXPECT_EQ(p.List1.ListCount(), 0);
    EXPECT_EQ(p.Text1.Text(), "");
    EXPECT_EQ(p.List2.ListCount(), 12);  // the whole catalogue: its codes lie above 1000000, below 9021000
    EXPECT_EQ(p.CurrentChapter, 1);
    PickChapter(p, "第9章  材料运输");
    EXPECT_EQ(p.CurrentChapter, 9);
    EXPECT_EQ(Items(p.List2), (Lines{"9020000,补充定额", "9020001,旧沥青路面铣刨,1000,m2", "9020002,路面标线清除,100,m2",
                                     "9020008,单价乘数量,1,元"}));
    EXPECT_EQ(p.Text1.Text(), "    补充定额细目可以按章号查找，如果没有的话，请选择章号为《第9章  材料运输》。");
    // Without its catalogue the book choice fails with its message.
    WriteDatabaseFile("bchde/bcdemc.dpp", {});
    PickBook(p, "预算定额");
    ui.ExpectExactMessage("在选择定额时出错");
    PickBook(p, "补充定额");
    ExpectOneProblem("在选择定额时出错");
}

TEST_F(PickerBooks, ProvincialChapterListsTheChosenProvincesNormsOnly) {
    WriteDatabaseFile("gsbcdesj/gsbcdemc.dpp",
                      {"广东省", "1001001,软土地基 塑料排水板,1000,m", "9001001,粤 船舶运输,100,t", "河北省",
                       "1002001,冻土路基换填,1000,m3", "9001001,冀 汽车运输,100,t", "9002000,冀 运输节",
                       "9002001,冀 拖拉机运输,100,t", "9100001,冀 章外,100,t", "9002002,冀 排在章外之后,100,t"});
    norms::frmgcxm& p = Picker();
    PickBook(p, "各省补充定额");
    EXPECT_EQ(Items(p.Combo2), (Lines{"广东省", "河北省"}));
    EXPECT_EQ(p.Combo2.Text(), "");
    EXPECT_EQ(p.List1.ListCount(), 0);
    EXPECT_EQ(p.List2.ListCount(), 0);
    EXPECT_EQ(p.Text1.Text(), "");
    PickChapter(p, "河北省");
    ASSERT_EQ(p.List1.ListCount(), 9);
    EXPECT_EQ(p.List1.List(0), "第一章  路基工程");
    EXPECT_EQ(p.List1.List(8), "第九章  材料运输");
    EXPECT_EQ(p.Text1.Text(), "    在采用各省补充定额前，先点击工具栏中“补充”按钮，在“各省工料机”页中添加您需要的省份的补充工料机；"
                              "然后再添加该省的补充定额。");
    PickSection(p, "第九章");
    EXPECT_EQ(Items(p.List2), (Lines{"9001001,冀 汽车运输,100,t", "9002001,冀 拖拉机运输,100,t"}));
    EXPECT_EQ(p.Text1.Text(), "");  // the hint goes at the first chapter clicked
    PickChapter(p, "广东省");
    PickSection(p, "第九章");
    EXPECT_EQ(Items(p.List2), (Lines{"9001001,粤 船舶运输,100,t"}));  // its block ends at 河北省
    // A province text that names no block lists nothing.
    p.Combo2.UserTyped("山东省");
    PickSection(p, "第一章");
    EXPECT_EQ(p.List2.ListCount(), 0);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PickerBooks, SectionListsItsNormsAndItsWorkContent) {
    norms::frmgcxm& p = Picker();
    PickSection(p, "1001000");
    EXPECT_EQ(p.Text1.Text(), "工作内容为：\r\n挖松、装土、运送、卸除、空回。\r\n1001弃土于指定地点并整理。");
    PickSection(p, "1003000");
    EXPECT_EQ(Items(p.List2), (Lines{"1003001,填方路基 机械碾压土方,1000,m3", "1003002,借土填方 机械碾压,1000,m3"}));
    EXPECT_EQ(p.Text1.Text(), "工作内容为：\r\n摊平、洒水、分层碾压、整修路拱及边坡。");
    EXPECT_TRUE(p.Frame4.Visible());
    // The composite indicators keep no section notes.
    PickBook(p, "综合指标");
    PickChapter(p, "三级公路");
    EXPECT_EQ(p.CurrentChapter, 5);
    EXPECT_EQ(Items(p.List1), (Lines{"5001000,平原微丘区"}));
    EXPECT_EQ(p.Text1.Text(), "  第5章 三级公路\r\n一、本指标以公路公里计。");  // the heading as read
    PickSection(p, "5001000");
    EXPECT_EQ(Items(p.List2), (Lines{"5001001,平原微丘区 路基路面工程,1,公路公里"}));
    EXPECT_EQ(p.Text1.Text(), "");
    // A section without a note line shows no note.
    WriteDatabaseFile("dhsjz/defxsm.dpp", {"1002挖掘机挖装土方。"});
    PickBook(p, "预算定额");
    PickSection(p, "1001000");
    EXPECT_EQ(p.Text1.Text(), "");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PickerBooks, MissingSectionNoteFileListsTheNormsThenFails) {
    WriteDatabaseFile("gsdesj/gsjsm.dpp", {});
    norms::frmgcxm& p = Picker();
    PickBook(p, "概算定额");
    ui.ExpectExactMessage("在点击节列表框时出错");
    PickSection(p, "1019000");
    EXPECT_EQ(Items(p.List2),
              (Lines{"1019003,喷射混凝土防护 厚度8cm,1000,m2", "1019004,喷射混凝土防护 每增减1cm,1000,m2"}));
    EXPECT_EQ(p.Text1.Text(), "");
    ExpectOneProblem("在点击节列表框时出错");
}

}  // namespace
}  // namespace normstest
