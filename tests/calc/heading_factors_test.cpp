// The factors a heading row hands down: the factor text with its three fields, one value for all
// three, and the values that leave the factors at 1, whatever a previous row left.
#include <gtest/gtest.h>

#include <string>

#include "calc/heading_factors.h"
#include "calc_fixture.h"

namespace {

class HeadingFactors : public calctest::CalcApp {};

TEST_F(HeadingFactors, FactorTextOrOneValueSetsTheThreeFactors) {
    struct Case {
        const char* size;
        double labour, material, machine;
    };
    for (const Case& c : {
             Case{"3322,1.05,0,1.1", 1.05, 1, 1.1},
             Case{" 3322，0,2,0 ", 1, 2, 1},  // full-width comma, blanks around the text
             Case{"3322", 1, 1, 1},
             Case{"3322,-1,0.5,abc", -1, 0.5, 1},
             Case{"1.1", 1.1, 1.1, 1.1},
             Case{"0.8元", 0.8, 0.8, 0.8},
             Case{"1", 1, 1, 1},
             Case{"0", 1, 1, 1},
             Case{"", 1, 1, 1},
             Case{"3322.5", 3322.5, 3322.5, 3322.5},
         }) {
        SCOPED_TRACE(c.size);
        NewProject(core::Budget);
        state.rowCost.LabourFactor = 7;
        state.rowCost.MaterialFactor = 8;
        state.rowCost.MachineFactor = 9;
        sheet.SetText(1, core::NormUnitSize, c.size);
        calc::TakeHeadingFactors(app, sheet, 1);
        EXPECT_EQ(state.rowCost.LabourFactor, c.labour);
        EXPECT_EQ(state.rowCost.MaterialFactor, c.material);
        EXPECT_EQ(state.rowCost.MachineFactor, c.machine);
    }
}

TEST_F(HeadingFactors, ResetGivesOneToAllThree) {
    NewProject(core::Budget);
    state.rowCost.LabourFactor = 0;
    state.rowCost.MaterialFactor = 2;
    state.rowCost.MachineFactor = 3;
    calc::ResetRowFactors(app);
    EXPECT_EQ(state.rowCost.LabourFactor, 1);
    EXPECT_EQ(state.rowCost.MaterialFactor, 1);
    EXPECT_EQ(state.rowCost.MachineFactor, 1);
}

}  // namespace
