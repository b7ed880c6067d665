#include <string>

#include "blocks_fixture.h"
#include "core/commands.h"
#include "sheet/section_copy.h"

namespace blockstest {
namespace {

using core::Command;

class Sections : public BlocksApp {
protected:
    // A budget: 2 项 一 (51), 3 目 1 (52), 4 节 a (53), 5 norm (54), 6 节 b (55), 7 norm (56), 8 目 2
    // (57), 9 norm (58), 10 项 二 (59), 11 norm (60), then the 31 closing rows.
    void Budget() {
        NewProject(core::Budget);
        AddRow(1, {{Level1No, "一"}, {RowName, "临时工程"}});
        AddRow(2, {{Level2No, "1"}, {RowName, "临时道路"}});
        AddRow(3, {{Level3No, "a"}, {RowName, "修建"}});
        AddRow(4, {{NormNo, "1001001"}, {RowName, "  n54"}});
        AddRow(5, {{Level3No, "b"}, {RowName, "养护"}});
        AddRow(6, {{NormNo, "1001002"}, {RowName, "  n56"}});
        AddRow(7, {{Level2No, "2"}, {RowName, "临时便桥"}});
        AddRow(8, {{NormNo, "1001003"}, {RowName, "  n58"}});
        AddRow(9, {{Level1No, "二"}, {RowName, "路基工程"}});
        AddRow(10, {{NormNo, "1001004"}, {RowName, "  n60"}});
    }
    // The RowIds the section store holds, by field 10 of its lines.
    std::string StoredIds() {
        std::string ids;
        for (int i = 0; i < SectionStore().ListCount(); ++i) {
            std::string line = SectionStore().List(i);
            for (int field = 0; field < RowId; ++field) line.erase(0, line.find('|') + 1);
            ids += (i > 0 ? "," : "") + line.substr(0, line.find('|'));
        }
        return ids;
    }
    void CopyAt(int row) {
        sheet.Select(row, RowName);
        Run(Command::cdxmjfuz);
    }
};

TEST_F(Sections, SectionRunsToTheNextHeadingOfItsLevel) {
    Budget();
    struct Case {
        int row;
        const char* ids;
    } cases[] = {
        {3, "52,53,54,55,56"},              // 目: its 节 and norms, not the next 目
        {4, "53,54"},                       // 节
        {2, "51,52,53,54,55,56,57,58"},     // 项: up to the next 项
        {10, "59,60"},                      // the last 项 of part one: up to the closing rows
        {5, "54"},                          // a norm row alone
        {1, "1"},                           // the part-one heading has no level: alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        CopyAt(c.row);
        EXPECT_EQ(StoredIds(), c.ids);
        EXPECT_EQ(state.identity.CurrentRow, c.row);
        EXPECT_EQ(sheet.Row(), c.row);
    }
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(Sections, CopiedSectionInsertedElsewhereTwice) {
    Budget();
    CopyAt(3);
    const int rows = sheet.Rows();
    for (int i = 0; i < 2; ++i) {
        sheet.Select(i == 0 ? 11 : sheet.Row(), RowName);
        Run(Command::cdxmjnt);
    }
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(sheet.Rows(), rows + 10);
    EXPECT_EQ(Names(12, 21), "临时道路/,修建/,  n54/1001001,养护/,  n56/1001002,"
                             "临时道路/,修建/,  n54/1001001,养护/,  n56/1001002");
    EXPECT_EQ(Ids(12, 21), "61,62,63,64,65,66,67,68,69,70");
    for (int row : {12, 17}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(sheet.Text(row, Level2No), "1");
        EXPECT_EQ(sheet.Text(row + 1, Level3No), "a");
        EXPECT_EQ(sheet.CellForeColor(row, RowName), static_cast<ui::Colour>(state.display.Level2Color));
        EXPECT_EQ(sheet.CellForeColor(row + 1, RowName), static_cast<ui::Colour>(state.display.Level3Color));
    }
    EXPECT_EQ(sheet.Row(), 21);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    // The closing rows are still together below.
    EXPECT_EQ(Id(22), "2");
}

TEST_F(Sections, RefusedRowsKeepThePreviousSection) {
    Budget();
    CopyAt(3);
    struct Case {
        std::int16_t kind;
        int row;  // of the new sheet
        const char* message;
    } cases[] = {
        {core::Budget, 5, "选定行不是项目节，不能进行项目节的复制。"},
        {core::FeasibilityEstimate, 2, "选定行不是项目节，不能进行项目节的复制。"},
        {core::BillOfQuantities, 8, "选定行不是章节或小节，不能进行项目节的复制。"},
        {core::ProjectProposal, 1, ""},  // no rule: nothing happens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " row " + std::to_string(c.row));
        NewProject(c.kind);
        if (*c.message != 0) ui.ExpectExactMessage(c.message);
        CopyAt(c.row);
        EXPECT_EQ(ui.Messages().size(), *c.message != 0 ? 1u : 0u);
        if (!ui.Messages().empty()) {
            EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        }
        EXPECT_EQ(StoredIds(), "52,53,54,55,56");
    }
}

TEST_F(Sections, FeasibilityEstimateScanReachesTheRowAboveItsThirtyClosingRows) {
    NewProject(core::FeasibilityEstimate);
    AddRow(1, {{Level1No, "一"}, {RowName, "临时工程"}});
    AddRow(2, {{NormNo, "1001001"}, {RowName, "  n52"}});
    CopyAt(2);
    EXPECT_EQ(StoredIds(), "51,52");
}

TEST_F(Sections, BillChapterRunsToTheNextChapterOrTheSummaryRows) {
    NewProject(core::BillOfQuantities);
    AddRow(1, {{Level2No, "101-1"}, {RowName, "保险费"}});
    AddRow(2, {{NormNo, "1001001"}, {RowName, "  n52"}});
    AddRow(9, {{Level2No, "701-1"}, {RowName, "绿化"}});  // under the last chapter, id 37
    ASSERT_FALSE(sheet.Text(1, Level1No).empty());
    CopyAt(1);
    EXPECT_EQ(StoredIds(), "31,51,52");
    CopyAt(9);
    EXPECT_EQ(StoredIds(), "37,53");
    // Inserted, the chapter row is an ordinary row with a new id.
    sheet.Select(10, RowName);
    Run(Command::cdxmjnt);
    EXPECT_EQ(Names(11, 12), sheet.Text(9, RowName) + "/,绿化/");
    EXPECT_EQ(Ids(11, 12), "54,55");
    EXPECT_EQ(sheet.Text(11, Level1No), sheet.Text(9, Level1No));
}

TEST_F(Sections, FreeTableBlankRowsEndSections) {
    NewProject(core::FreeTableStyle);
    const int last = sheet.Rows() - 1;
    sheet.SetText(2, Level1No, "1");
    sheet.SetText(2, RowName, "甲");
    sheet.SetText(3, RowName, "乙");
    sheet.SetText(5, RowName, "丙");
    sheet.SetText(last, Level1No, "2");
    CopyAt(2);
    EXPECT_EQ(StoredIds(), "52,53");
    CopyAt(4);  // blank: the store is emptied, nothing else
    EXPECT_EQ(SectionStore().ListCount(), 0);
    CopyAt(last);
    EXPECT_EQ(StoredIds(), std::to_string(50 + last));
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace blockstest
