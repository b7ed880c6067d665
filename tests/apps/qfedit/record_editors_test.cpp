// The resource and machine-shift editor 工料机数据 and the mix editor 混凝土砂浆配合比 on the sample
// database, opened by a double click on the row: what they show, what 确定 and 恢复 leave in the
// row's "修改后数据" cell, and a save that writes the edited lines and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/qfedit/cell_checks.h"
#include "apps/qfedit/data_sets.h"
#include "apps/qfedit/frmdexg.h"
#include "apps/qfedit/frmgljsj.h"
#include "apps/qfedit/frmhntsj.h"
#include "base/text_file.h"
#include "sample_app_fixture.h"

namespace record_editors_test {

using qfedit::frmgljsj;
using qfedit::frmhntsj;

class RecordEditors : public qfedit_test::SampleAppFixture {
protected:
    template <class Script>
    void EditResource(int row, Script script) {
        EditRow<frmgljsj>(row, "frmgljsj", script);
    }
    template <class Script>
    void EditMix(int row, Script script) {
        EditRow<frmhntsj>(row, "frmhntsj", script);
    }
    void Save() {
        ui.ExpectMessage("保存吗？", ui::MsgAnswer::Yes);
        ui.ExpectExactMessage("修改后的数据文件已经保存完成。");
        main.cdbaoc.UserClicked();
    }
    std::vector<std::string> Lines(const char* file) const {
        return base::ReadTextLines(copy.Path() / base::PathFromUtf8(file));
    }
};

TEST_F(RecordEditors, ResourceModeShowsComparesAndComposes) {
    main.cddkglj.UserClicked();
    const int row = RowOf("267");
    EditResource(row, [&](frmgljsj& e) {
        EXPECT_EQ(e.Caption(), "工料机数据    267  电");
        EXPECT_TRUE(e.Frame1.Visible());
        EXPECT_FALSE(e.Frame2.Visible());
        EXPECT_EQ(e.Text1.Text(), "267");
        EXPECT_EQ(e.Text2.Text(), "电");
        EXPECT_EQ(e.Text3.Text(), "kW·h");
        EXPECT_EQ(e.Text4.Text(), ".55");
        EXPECT_EQ(e.Label5.Caption(), "本数据未修改");
        EXPECT_FALSE(e.Command3.Enabled());
        e.Command1.UserClicked();
    });
    EXPECT_EQ(grid.Text(row, 4), "") << "untouched";
    EditResource(row, [&](frmgljsj& e) {
        e.Text2.UserTyped("电 ");
        e.Command1.UserClicked();
    });
    EXPECT_EQ(grid.Text(row, 4), "267,电,kW·h,.55") << "a trailing blank is a change; the name trimmed";
    EditResource(row, [&](frmgljsj& e) {
        EXPECT_EQ(e.Label5.Caption(), "本数据已修改");
        EXPECT_TRUE(e.Command3.Enabled());
        e.Text4.UserTyped("0.60");
        e.Command3.UserClicked();
        EXPECT_EQ(e.Text4.Text(), ".55");
        EXPECT_EQ(e.Label5.Caption(), "本数据未修改");
        EXPECT_FALSE(e.Command3.Enabled());
        e.Command2.UserClicked();
    });
    EXPECT_EQ(grid.Text(row, 4), "267,电,kW·h,.55") << "恢复 then 取消 keeps the edit";
    EditResource(row, [&](frmgljsj& e) {
        e.Command3.UserClicked();
        e.Command1.UserClicked();
    });
    EXPECT_EQ(grid.Text(row, 4), "");
    // A separator in the name is refused and the dialog stays open.
    EditResource(row, [&](frmgljsj& e) {
        e.Text2.UserTyped("电，动力");
        ui.ExpectMessage("逗号");
        e.Command1.UserClicked();
        EXPECT_TRUE(e.Loaded());
        int esc = 27;
        e.Text2.UserKeyPress(esc);
        EXPECT_FALSE(e.Loaded());
    });
    EXPECT_EQ(grid.Text(row, 4), "");
    // The spare empty row: code 0, base price 0.
    EditResource(grid.Rows() - 1, [&](frmgljsj& e) {
        EXPECT_EQ(e.Text1.Text(), "0");
        EXPECT_EQ(e.Text2.Text(), "");
        EXPECT_EQ(e.Text4.Text(), "0");
        e.Command2.UserClicked();
    });
}

TEST_F(RecordEditors, SupplementaryAndProvincialRecordsEndInMinusOne) {
    struct Case {
        ui::MenuItem* open;
        int row;
        const char* expected;
    };
    const Case cases[] = {
        {&main.cddkbccl, 1, "375,SBS改性沥青防水卷材,m2,33,-1"},
        {&main.menugsglj, 2, "381,广东河砂,m3,33,-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        c.open->UserClicked();
        EditResource(c.row, [&](frmgljsj& e) {
            e.Text4.UserTyped("33");
            e.Command1.UserClicked();
        });
        EXPECT_EQ(grid.Text(c.row, 4), c.expected);
        app.State().DataSetModified = false;
    }
    // A province's name row: code 0; untouched it stays as it was.
    EditResource(1, [&](frmgljsj& e) {
        EXPECT_EQ(e.Text1.Text(), "0");
        EXPECT_EQ(e.Text2.Text(), "");
        e.Command1.UserClicked();
    });
    EXPECT_EQ(grid.Text(1, 4), "");
}

TEST_F(RecordEditors, MachineShiftInTheFixedOrderKeepingWhatItCannotShow) {
    main.cddkjxtb.UserClicked();
    const int row = RowOf("401");
    ASSERT_EQ(grid.Text(row, 3), "401,263.15,3,2,265,60.48");
    EditResource(row, [&](frmgljsj& e) {
        EXPECT_EQ(e.Caption(), "机械台班数据    401  75kW以内履带式推土机");
        EXPECT_TRUE(e.Frame2.Visible());
        EXPECT_FALSE(e.Frame1.Visible());
        ui::Grid& g = e.VSFlexGrid1;
        ASSERT_EQ(g.Rows(), 10);
        const char* codes[] = {"401", "3", "264", "265", "263", "266", "267", "268", "269"};
        const char* quantities[] = {"263.15", "2", "", "60.48", "", "", "", "", ""};
        for (int r = 1; r <= 9; ++r) {
            EXPECT_EQ(g.Text(r, 0), codes[r - 1]);
            EXPECT_EQ(g.Text(r, 3), quantities[r - 1]) << "row " << r;
        }
        EXPECT_EQ(g.Text(7, 1), "电");
        // Only 数量 is editable in the standard table.
        g.UserClickCell(2, 0);
        EXPECT_EQ(g.Editable(), ui::GridEditable::None);
        g.UserClickCell(2, 3);
        EXPECT_NE(g.Editable(), ui::GridEditable::None);
        e.Command1.UserClicked();
    });
    EXPECT_EQ(grid.Text(row, 4), "") << "the line as read is its composed form";

    struct Case {
        const char* read;
        std::vector<std::pair<int, const char*>> typed;  // row of the grid, quantity
        const char* expected;
    };
    const Case cases[] = {
        {"401,263.15,265,60.48,3,2", {}, "401,263.15,3,2,265,60.48"},
        {"401,263.15,3,2,265,60.48", {{4, ""}}, "401,263.15,3,2"},
        {"401,263.15,3,2,265,60.48", {{1, "0"}, {7, "0.5"}}, "401,0,3,2,265,60.48,267,.5"},
        {"401,263.15,3,2,272,5,265,60.48", {}, "401,263.15,3,2,265,60.48,272,5"},
        // Nine pairs and a field after the twentieth: the other resource and that field kept.
        {"401,263.15,272,8,3,2,264,1,265,2,263,3,266,4,267,5,268,6,269,7,273,9", {},
         "401,263.15,3,2,264,1,265,2,263,3,266,4,267,5,268,6,269,7,272,8,273,9"},
        // Written otherwise: the composed form (the 恢复 below starts from this line).
        {"401,263.150,3,2.0,265,60.48", {}, "401,263.15,3,2,265,60.48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read);
        grid.SetText(row, 3, c.read);
        grid.SetText(row, 4, "");
        EditResource(row, [&](frmgljsj& e) {
            for (const auto& [r, quantity] : c.typed) ASSERT_TRUE(TypeInto(e.VSFlexGrid1, r, 3, quantity));
            e.Command1.UserClicked();
        });
        EXPECT_EQ(grid.Text(row, 4), c.expected);
    }
    // The edit shown again; 恢复 shows the line as read, and 确定 then clears the cell.
    EditResource(row, [&](frmgljsj& e) {
        EXPECT_EQ(e.Label5.Caption(), "本数据已修改");
        EXPECT_EQ(e.VSFlexGrid1.Text(2, 3), "2");
        e.Command3.UserClicked();
        EXPECT_EQ(e.VSFlexGrid1.Text(2, 3), "2");
        EXPECT_EQ(e.VSFlexGrid1.Text(1, 3), "263.15");
        e.Command1.UserClicked();
    });
    EXPECT_EQ(grid.Text(row, 4), "401,263.15,3,2,265,60.48") << "the read line still writes otherwise";
}

TEST_F(RecordEditors, SupplementaryMachineCodesAreEditable) {
    main.cddkbcjx.UserClicked();
    const int row = 1;
    const std::string read = grid.Text(row, 3);
    ASSERT_FALSE(read.empty());
    EditResource(row, [&](frmgljsj& e) {
        ui::Grid& g = e.VSFlexGrid1;
        g.UserClickCell(9, 0);
        EXPECT_NE(g.Editable(), ui::GridEditable::None);
        ASSERT_TRUE(TypeInto(g, 9, 0, "270"));
        ASSERT_TRUE(TypeInto(g, 9, 3, "4"));
        e.Command1.UserClicked();
    });
    const std::string edited = grid.Text(row, 4);
    EXPECT_NE(edited.find(",270,4"), std::string::npos) << edited;
}

TEST_F(RecordEditors, MixEditorLoadsLooksUpSortsAndComposes) {
    main.cdhntsj.UserClicked();
    const int row = RowOf("1");
    ASSERT_EQ(grid.Text(row, 3), "242,218,268,.27,285,1.12,-1");
    EditMix(row, [&](frmhntsj& e) {
        EXPECT_EQ(e.Caption(), "混凝土砂浆配合比");
        EXPECT_EQ(e.Text1.Text(), "1");
        EXPECT_TRUE(e.Text1.Locked());
        EXPECT_EQ(e.Text2.Text(), "M5水泥砂浆");
        EXPECT_EQ(e.Text3.Text(), "m3");
        ui::Grid& g = e.VSFlexGrid1;
        ASSERT_EQ(g.Rows(), 4);
        const std::vector<std::vector<std::string>> rows = {
            {"1", "242", "32.5级水泥", "kg", "0.32", "218"},
            {"2", "268", "水", "m3", "0.5", "0.27"},
            {"3", "285", "中(粗)砂", "m3", "60", "1.12"},
        };
        for (int r = 1; r <= 3; ++r)
            for (int c = 0; c < 6; ++c) EXPECT_EQ(g.Text(r, c), rows[r - 1][c]) << r << "," << c;
        e.Command1.UserClicked();
    });
    EXPECT_EQ(grid.Text(row, 4), "1,M5水泥砂浆,242,218,268,0.27,285,1.12,-1");

    EditMix(row, [&](frmhntsj& e) {
        ui::Grid& g = e.VSFlexGrid1;
        // A code typed into an added last row fills it and sorts the rows by code.
        e.Command4.UserClicked();
        ASSERT_EQ(g.Rows(), 5);
        EXPECT_EQ(g.Text(4, 0), "4");
        ASSERT_TRUE(TypeInto(g, 4, 5, "0.5"));
        ASSERT_TRUE(TypeInto(g, 4, 1, "243"));
        EXPECT_EQ(g.Text(2, 1), "243");
        EXPECT_EQ(g.Text(2, 3), "kg");
        EXPECT_EQ(g.Text(2, 4), "0.35");
        EXPECT_EQ(g.Text(2, 5), "0.5");
        EXPECT_EQ(g.Text(4, 1), "285");
        // An unknown code empties its row but the quantity.
        ASSERT_TRUE(TypeInto(g, 3, 1, "1100"));
        EXPECT_EQ(g.Text(3, 1), "");
        EXPECT_EQ(g.Text(3, 2), "");
        EXPECT_EQ(g.Text(3, 5), "0.27");
        // A name with a separator is refused at 确定.
        e.Text2.UserTyped("M5,砂浆");
        ui.ExpectMessage("逗号");
        e.Command1.UserClicked();
        ASSERT_TRUE(e.Loaded());
        e.Text2.UserTyped("M5水泥砂浆（改）");
        e.Text3.UserTyped("t");
        e.Command1.UserClicked();
    });
    EXPECT_EQ(grid.Text(row, 4), "1,M5水泥砂浆（改）,242,218,243,0.5,285,1.12,-1");

    // Reopened, the edit shows; every row deleted writes the code and the name alone.
    EditMix(row, [&](frmhntsj& e) {
        EXPECT_EQ(e.Text2.Text(), "M5水泥砂浆（改）");
        ui::Grid& g = e.VSFlexGrid1;
        ASSERT_EQ(g.Rows(), 4);
        EXPECT_EQ(g.Text(2, 1), "243");
        while (g.Rows() > 1) {
            g.Select(1, 1);
            e.Command5.UserClicked();
        }
        e.Command1.UserClicked();
    });
    EXPECT_EQ(grid.Text(row, 4), "1,M5水泥砂浆（改）,-1");
    EditMix(row, [&](frmhntsj& e) { e.Command3.UserClicked(); });
    EXPECT_EQ(grid.Text(row, 4), "");
}

// A material code outside the resource tables ends the editor's reading of the mix at it, silently,
// with the materials before it shown; one past the range of a whole number too (it was converted
// unchecked: a fuzzing finding).
TEST_F(RecordEditors, MixWithAMaterialCodeOutsideTheTablesShowsTheMaterialsBeforeIt) {
    for (const char* code : {"1101", "1e308", "-1e308"}) {
        SCOPED_TRACE(code);
        base::WriteTextLines(copy.Path() / "sjwjb" / "dhsjz" / "hntpb.dpp",
                             {base::EncodeCp936("1,M5水泥砂浆,242,218," + std::string(code) + ",.27,285,1.12,-1")});
        main.cdhntsj.UserClicked();
        EditMix(RowOf("1"), [&](frmhntsj& e) {
            const ui::Grid& g = e.VSFlexGrid1;
            EXPECT_EQ(g.Text(1, 1), "242");
            EXPECT_EQ(g.Text(1, 2), "32.5级水泥");
            EXPECT_EQ(g.Text(1, 5), "218");
            EXPECT_EQ(g.Text(2, 2), "") << "no material of that code";
            EXPECT_EQ(g.Text(3, 1), "") << "nothing read after it";
            e.Command2.UserClicked();
        });
    }
}

TEST_F(RecordEditors, SavingWritesTheEditedLinesAndNothingElse) {
    struct Step {
        ui::MenuItem* open;
        const char* file;
        const char* code;
        const char* formName;
        const char* line;  // the line written for the edited row
    };
    const Step steps[] = {
        {&main.cddkysmc, "sjwjb/dhsjz/desjwj.dpp", "1001001", "frmdexg", "1001001,1,180,999,8856,-1"},
        {&main.cddkjxtb, "sjwjb/dhsjz/jxtb.dpp", "401", "frmgljsj", "401,263.15,3,2.5,265,60.48"},
        {&main.cdhntsj, "sjwjb/dhsjz/hntpb.dpp", "1", "frmhntsj", "1,M5水泥砂浆,242,218,268,0.27,285,1.5,-1"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.file);
        const std::vector<std::string> before = Lines(s.file);
        s.open->UserClicked();
        const int row = RowOf(s.code);
        ASSERT_GT(row, 0);
        ui.OnModal(s.formName, [&](ui::Form& form) {
            if (auto* norm = dynamic_cast<qfedit::frmdexg*>(&form)) {
                ASSERT_TRUE(TypeInto(norm->VSFlexGrid1, 1, 4, "180"));
                norm->Command1.UserClicked();
            } else if (auto* machine = dynamic_cast<frmgljsj*>(&form)) {
                ASSERT_TRUE(TypeInto(machine->VSFlexGrid1, 2, 3, "2.5"));
                machine->Command1.UserClicked();
            } else if (auto* mix = dynamic_cast<frmhntsj*>(&form)) {
                ASSERT_TRUE(TypeInto(mix->VSFlexGrid1, 3, 5, "1.5"));
                mix->Command1.UserClicked();
            }
        });
        grid.UserClickCell(row, 1);
        grid.UserDblClickCell(row, 1);
        Save();
        const std::vector<std::string> after = Lines(s.file);
        ASSERT_EQ(after.size(), before.size());
        int changed = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i] == before[i]) continue;
            ++changed;
            EXPECT_EQ(after[i], s.line);
        }
        EXPECT_EQ(changed, 1);
    }
}

// A text typed into "修改后数据" stands for the whole record: one that is no line of its set (the
// fields and codes the set's readers need) is refused at the save, naming the first such row, and
// nothing is written; the editor's result for the same row saves.
TEST_F(RecordEditors, ATypedRecordThatIsNoLineOfItsSetIsRefusedAndNothingIsWritten) {
    struct Case {
        ui::MenuItem* open;
        int dataSet;
        const char* code;
        const char* typed;
        const char* layout;
    };
    const Case cases[] = {
        {&main.menugsglj, qfedit::ProvincialResourceSet, "381", "90", "代号,名称,单位,基价,-1"},
        {&main.cddkglj, qfedit::ResourceSet, "267", "267,电,kW·h", "代号,名称,单位,基价"},
        {&main.cddkbccl, qfedit::SupplementaryResourceSet, "375", "375,SBS改性沥青防水卷材,m2,33", "代号,名称,单位,基价,-1"},
        {&main.cddkjxtb, qfedit::MachineSet, "401", "401", "机械代号,不变费用,工料机代号,数量,……"},
        {&main.cdhntsj, qfedit::MixSet, "1", "1,M5水泥砂浆,242,218", "代号,名称,材料代号,数量,……,-1"},
        {&main.cddkysmc, qfedit::BudgetBookSet, "1001001", "1,180,999,-1", "工料机代号,数量,……,-1"},
        {&main.cddkysmc, qfedit::BudgetBookSet, "1001001", "人工,180,-1", "工料机代号,数量,……,-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.typed);
        c.open->UserClicked();
        const qfedit::DataSetInfo& info = qfedit::DataSetOf(c.dataSet);
        std::vector<std::vector<std::string>> before;
        for (std::string_view file : info.files) before.push_back(base::ReadTextLines(qfedit::DataSetFile(app.ProgramFolder(), file)));
        const int row = RowOf(c.code);
        ASSERT_GT(row, 0);
        const int edited = qfedit::EditedColumn(c.dataSet);
        ASSERT_TRUE(TypeInto(grid, row, edited, c.typed));
        // A second row that does not fit either: the first is named.
        ASSERT_TRUE(TypeInto(grid, row + 1, edited, "1,2,3"));
        ui.ExpectMessage("保存吗？", ui::MsgAnswer::Yes);
        ui.ExpectExactMessage("第" + std::to_string(row) + "行：修改后数据不符合“" + c.layout + "”的格式，不能保存。");
        main.cdbaoc.UserClicked();
        ui.VerifyAndClear();
        EXPECT_EQ(ui.Messages().back().title, "问题提示");
        for (std::size_t i = 0; i < info.files.size(); ++i)
            EXPECT_EQ(base::ReadTextLines(qfedit::DataSetFile(app.ProgramFolder(), info.files[i])), before[i]) << info.files[i];
        app.State().DataSetModified = false;
    }
    // The editor's record of the same row fits and saves: 恢复 takes the row as read, then the new
    // price.
    main.menugsglj.UserClicked();
    const int row = RowOf("381");
    ASSERT_TRUE(TypeInto(grid, row, qfedit::kListEditedCol, "90"));
    EditResource(row, [&](frmgljsj& e) {
        e.Command3.UserClicked();
        e.Text4.UserTyped("90");
        e.Command1.UserClicked();
    });
    EXPECT_EQ(grid.Text(row, qfedit::kListEditedCol), "381,广东河砂,m3,90,-1");
    Save();
    const std::vector<std::string> lines = Lines("sjwjb/gsbcdesj/gsbcglj.dpp");
    EXPECT_NE(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("381,广东河砂,m3,90,-1"); }),
              lines.end());
}

// The machine's name and unit come from the resource set and are not written with the machine:
// in 定额机械 and 补充定额 > 机械数据 they take no typing, paste or cut, and the user is told why.
TEST_F(RecordEditors, MachineNamesAndUnitsAreReadOnly) {
    for (ui::MenuItem* open : {&main.cddkjxtb, &main.cddkbcjx}) {
        open->UserClicked();
        SCOPED_TRACE(app.State().OpenDataSet);
        const int row = 1;
        for (int col : {1, 2}) {
            SCOPED_TRACE(col);
            const std::string shown = grid.Text(row, col);
            ui.ExpectExactMessage(std::string(qfedit::kReadOnlyCellNotice));
            EXPECT_FALSE(TypeInto(grid, row, col, "新名称"));
            ui.SetClipboardText("新名称");
            ui.ExpectExactMessage(std::string(qfedit::kReadOnlyCellNotice));
            main.cdnt.UserClicked();
            ui.ExpectExactMessage(std::string(qfedit::kReadOnlyCellNotice));
            main.cdjq.UserClicked();
            ui.VerifyAndClear();
            EXPECT_EQ(grid.Text(row, col), shown);
        }
        // The line itself is still typed over.
        EXPECT_TRUE(TypeInto(grid, row, 3, grid.Text(row, 3)));
        app.State().DataSetModified = false;
    }
}

}  // namespace record_editors_test

namespace record_editors_test {

// A machine's line emptied (an empty cell pasted over 985's 数据, or cut) would be written as no line
// and the machine gone at the next opening: the save refuses it, naming the row, and the file stays.
TEST_F(RecordEditors, AMachinesEmptiedLineIsRefusedAtTheSave) {
    main.cddkjxtb.UserClicked();
    const int row = RowOf("985");
    ASSERT_GT(row, 0);
    const std::vector<std::string> before = Lines("sjwjb/dhsjz/jxtb.dpp");
    grid.UserClickCell(row, 3);
    ui.SetClipboardText("");
    main.cdnt.UserClicked();
    ASSERT_EQ(grid.Text(row, 3), "");
    ui.ExpectMessage("保存吗？", ui::MsgAnswer::Yes);
    ui.ExpectExactMessage("第" + std::to_string(row) + "行：数据不符合“机械代号,不变费用,工料机代号,数量,……”的格式，不能保存。");
    main.cdbaoc.UserClicked();
    ui.VerifyAndClear();
    EXPECT_EQ(Lines("sjwjb/dhsjz/jxtb.dpp"), before);
}

}  // namespace record_editors_test

namespace record_editors_test {

// A resource's code typed over with another resource's (人工's 1 as 20, 钢绞线's): the resource tables
// hold one resource a code, so one of the two would be gone at the next opening. The save refuses
// it, naming both rows, and the file stays.
TEST_F(RecordEditors, AResourceCodeTwiceIsRefusedAtTheSave) {
    main.cddkglj.UserClicked();
    const int labour = RowOf("1");
    const int strands = RowOf("20");
    ASSERT_GT(labour, 0);
    ASSERT_GT(strands, labour);
    const std::vector<std::string> before = Lines("sjwjb/dhsjz/dhmc.dpp");
    ASSERT_TRUE(TypeInto(grid, labour, 0, "020"));
    ui.ExpectMessage("保存吗？", ui::MsgAnswer::Yes);
    ui.ExpectExactMessage("第" + std::to_string(strands) + "行：代号20与第" + std::to_string(labour) +
                          "行的相同，不能保存。");
    main.cdbaoc.UserClicked();
    ui.VerifyAndClear();
    EXPECT_EQ(Lines("sjwjb/dhsjz/dhmc.dpp"), before);
}

}  // namespace record_editors_test
