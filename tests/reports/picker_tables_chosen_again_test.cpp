// The tables that move item by item through a picker, chosen a second time after another table
// was left on a later sheet: the user chooses the table, then another one and clicks a row on one
// of its later sheets, then the first table again, and presses 预览 without visiting the "数据"
// tab. The grid, the sheet caption and the sheet the preview starts on must all be sheet 1, as
// when the table was chosen the first time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_snapshot.h"
#include "report_fixture.h"
#include "ui/grid.h"

namespace picker_tables_chosen_again_test {

class PickerTablesChosenAgain : public rtest::BuiltTableFixture {};

TEST_F(PickerTablesChosenAgain, BackOnSheetOneAfterALaterSheetOfAnotherTable) {
    struct Case {
        const char* sample;
        std::int16_t kind;
        const char* table;
        const char* other;  // a sliced table, left on its last sheet by a click on its last row
    };
    const Case cases[] = {
        {"示例预算.ggy", core::Budget, "08表  分项工程概（预）算表", "03表  建筑安装工程费计算表"},
        {"示例预算.ggy", core::Budget, "附03  分项工程预算表（分项）", "03表  建筑安装工程费计算表"},
        {"示例清单.gqf", core::BillOfQuantities, "附03  分项工程预算表（分项）", "附01  工程量清单"},
        {"示例清单.gqf", core::BillOfQuantities, "附07  单价分析表（03表分项）", "附01  工程量清单"},
        {"示例清单.gqf", core::BillOfQuantities, "附08  单价分析表（08表合计）", "附01  工程量清单"},
        {"示例清单.gqf", core::BillOfQuantities, "附14  工程单价分析表（河北）", "附01  工程量清单"},
        {"示例清单.gqf", core::BillOfQuantities, "附15  单价分析表（江西）", "附01  工程量清单"},
        {"示例清单.gqf", core::BillOfQuantities, "附16  项目单价分析表", "附01  工程量清单"},
        {"示例清单.gqf", core::BillOfQuantities, "附17  单价分析表（北京）", "附01  工程量清单"},
        {"示例清单.gqf", core::BillOfQuantities, "附18  单价分析表（云南）", "附01  工程量清单"},
        {"示例清单.gqf", core::BillOfQuantities, "附28  单价分析表（湖南）", "附01  工程量清单"},
        {"示例清单.gqf", core::BillOfQuantities, "附32  单价分析表（云南2）", "附01  工程量清单"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " " + c.table);
        OpenSample(c.sample, c.kind);
        ASSERT_GE(window->Combo11.FindItem(c.table), 0);
        Choose(c.table);
        const std::vector<std::string> first = rtest::GridSnapshot(Grid());
        const std::string caption = window->Label1.Caption();
        ASSERT_EQ(state.report.CurrentSheet, 1);

        Choose(c.other);
        window->VSFlexGrid1.UserClickCell(Grid().Rows() - 1, 1);
        ASSERT_GT(state.report.CurrentSheet, 1) << "the other table has one sheet only";

        Choose(c.table);
        EXPECT_EQ(state.report.CurrentSheet, 1);
        EXPECT_EQ(window->Label1.Caption(), caption);
        EXPECT_EQ(rtest::FirstDifference(first, rtest::GridSnapshot(Grid())), "");
        EXPECT_TRUE(ui.Messages().empty()) << ui.Messages().front().text;
    }
}

}  // namespace picker_tables_chosen_again_test
