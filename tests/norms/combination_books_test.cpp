// The norm combination window on books written by the tests: rounding of the auxiliary columns, the
// norms without mix rows, a code listed twice, a record without its base price, and the books the
// window has no files for.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/commands.h"
#include "module_fixture.h"
#include "norms/frmdezh.h"
#include "sheet/row_insert_delete.h"

namespace normstest {
namespace {

using namespace core;
using norms::frmdezh;

// A record of 100 resource pairs and no base price.
std::string WithoutBasePrice() {
    std::string line = "3001002";
    for (int i = 1; i <= 100; ++i) line += "," + std::to_string(i) + ",1";
    return line;
}

class CombinationBooks : public ModuleApp {
protected:
    int row = 2;

    void SetUp() override {
        ModuleApp::SetUp();
        norms::BindNormCombination(app, *numberSlots);
        WriteBook("dhsjz/desjwj.dpp", {"2007001,1,1.23456,240,2,999,100,5,1.5,-1", "2006999,1,1,999,10,7,2,-1",
                                       "2012051,1,1,999,10,8,3,-1", "2012050,1,1,999,10,9,4,-1",
                                       "3001001,1,1.23456,240,2,240,3,999,50,-1", WithoutBasePrice()});
        NewProject(Budget);
        sheet.Select(1, RowName);
        ASSERT_TRUE(sheet::Chrh(app));
        NormRow("预算", "2007001");
    }
    void WriteBook(const std::string& relative, const Lines& lines) {
        const std::filesystem::path file = folder.Path() / "sjwjb" / base::PathFromUtf8(relative);
        if (lines.empty()) std::filesystem::remove(file);
        else base::WriteTextLines(file, lines);
    }
    void NormRow(const std::string& tag, const std::string& code) {
        sheet.SetText(row, NormLibrary, tag);
        sheet.SetText(row, NormNo, code);
        sheet.SetText(row, RowName, "  某组合定额 ");
        sheet.SetText(row, RowUnit, "m3");
        sheet.SetText(row, NormUnitSize, "1000");
        sheet.Select(row, RowName);
    }
    void Open(const std::function<void(frmdezh&)>& script) {
        ui.OnModal("frmdezh", [script](ui::Form& form) {
            frmdezh& w = static_cast<frmdezh&>(form);
            script(w);
            if (w.Visible()) w.Command2.UserClicked();
        });
        app.Commands().Run(Command::frmdezh);
    }
    static Lines Grid(const frmdezh& w) {
        Lines out;
        for (int r = 1; r < w.VSFlexGrid1.Rows(); ++r) {
            std::string line = w.VSFlexGrid1.Text(r, 0);
            for (int c = 3; c < norms::kCombinationColumns; ++c) line += "|" + w.VSFlexGrid1.Text(r, c);
            out.push_back(line);
        }
        return out;
    }
    static void SetSlots(frmdezh& w, const Lines& numbers) {
        w.Text5.UserTyped(numbers[0]);
        w.Text6.UserTyped(numbers[1]);
        w.Text7.UserTyped(numbers[2]);
    }
};

TEST_F(CombinationBooks, AuxiliaryColumnsRoundToFourPlacesAndTheMixlessNormsGiveNoMixRows) {
    Open([&](frmdezh& w) {
        // The main norm 2007001 is the first without mix rows; its column is not rounded.
        EXPECT_EQ(Grid(w), (Lines{"1|1.23456||||", "240|2||||", "999|100||||", "|||||", "|||||"}));
        // 3001001 lists 240 twice: the later pair stands.
        SetSlots(w, {"3001001", "2006999", "2012051"});
        w.Text2.UserTyped("-1");
        w.Command8.UserClicked();
        EXPECT_EQ(Grid(w), (Lines{"1|1.23456|-1.2346|1|1|1.99996", "240|2|-3|||-1", "999|100|-50|10|10|70",
                                  "10007|||2||2", "10008||||3|3", "|||||", "|||||"}))
            << "2006999 and 2012051 lie outside the range and give their mixes";
        // 2012050 is the last without mix rows: the mix row of the slot leaves with its column.
        w.Text7.UserTyped("2012050");
        w.Text2.UserTyped("1");
        w.Command8.UserClicked();
        EXPECT_EQ(Grid(w), (Lines{"1|1.23456|1.2346|1|1|4.46916", "240|2|3|||5", "999|100|50|10|10|170",
                                  "10007|||2||2", "|||||", "|||||"}));
        w.Command7.UserClicked();
    });
    EXPECT_EQ(sheet.Text(row, NormDataRecord), "1,4.46916,240,5,999,170,7,7,2");
    EXPECT_EQ(sheet.Text(row, AdjustNote), "组[+3001001×1 2006999×1 2012050×1]");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(CombinationBooks, ARecordWithoutItsBasePriceFailsTheCombination) {
    Open([&](frmdezh& w) {
        SetSlots(w, {"3001001", "", ""});
        w.Command8.UserClicked();
        ASSERT_TRUE(w.Command7.Enabled());
        w.Text6.UserTyped("3001002");
        ui.ExpectExactMessage("定额组合出错，请删除后重新试试。");
        w.Command8.UserClicked();
        EXPECT_FALSE(w.Command7.Enabled());
        w.Command7.UserClicked();
        EXPECT_TRUE(w.Visible()) << "nothing to confirm";
    });
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "定额组合出错，请删除后重新试试。");
    EXPECT_EQ(ui.Messages()[0].title, "出错提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(sheet.Text(row, AdjustState), "");
}

TEST_F(CombinationBooks, BooksWithoutFilesHere) {
    // A book the window does not know: the lookup names it with the row's index; nothing to combine.
    for (const char* tag : {"企业", "预算 "}) {
        SCOPED_TRACE(tag);
        NormRow(tag, "2007001");
        ui.ExpectExactMessage(std::string("没有本定额库") + tag + "，请检查定额库 2");
        Open([&](frmdezh& w) {
            EXPECT_EQ(Grid(w), (Lines{"|||||", "|||||"}));
            EXPECT_EQ(w.Label5.Caption(), "");
            EXPECT_EQ(w.Text5.Text(), "");
            EXPECT_FALSE(w.Command8.Enabled());
            EXPECT_FALSE(w.Command3.Enabled());
        });
        ui.VerifyAndClear();
        ui.ClearMessages();
    }
    // 综指: the main norm is named from the row's cells and nothing is offered.
    NormRow("综指", "1009999");
    sheet.SetText(row, NormDataRecord, "1009999,1,3,999,300,-1");
    Open([&](frmdezh& w) {
        EXPECT_EQ(w.Label5.Caption(), "综指：[1000m3]  某组合定额");
        EXPECT_EQ(w.Text5.Text(), "");
        EXPECT_EQ(Grid(w)[1], "999|300||||");
        EXPECT_TRUE(w.Command8.Enabled());
    });
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(CombinationBooks, AMissingCombinationTableStopsTheLoadWithItsMessage) {
    WriteBook("dhsjz/ysdezh.dpp", {});
    ui.ExpectExactMessage("在启动定额组合窗体时出错");
    Open([&](frmdezh& w) {
        EXPECT_EQ(w.Caption(), "组合定额");
        EXPECT_FALSE(w.Command8.Enabled()) << "the main norm was never read";
        EXPECT_FALSE(w.Command7.Enabled());
    });
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
}

}  // namespace
}  // namespace normstest
