// The sheet's double-click: the tool each kind, row and column opens, as a table per kind; the
// norm rows by adjustment state and record style; the captions the norm picker is handed; and the
// handler, whose tools of parts not built stay out of reach.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/sheet_columns.h"
#include "events_fixture.h"
#include "sheet/sheet_double_click.h"

namespace {

using namespace core;
using sheet::DblClickTool;

const char* Name(DblClickTool tool) {
    switch (tool) {
        case DblClickTool::None: return "None";
        case DblClickTool::Calculator: return "Calculator";
        case DblClickTool::SectionPicker: return "SectionPicker";
        case DblClickTool::BillItemPicker: return "BillItemPicker";
        case DblClickTool::AddNormCommand: return "AddNormCommand";
        case DblClickTool::ReplaceNorm: return "ReplaceNorm";
        case DblClickTool::AddNormBelowHeading: return "AddNormBelowHeading";
        case DblClickTool::Combination: return "Combination";
        case DblClickTool::Adjustment: return "Adjustment";
        case DblClickTool::Substitution: return "Substitution";
        case DblClickTool::UnitPriceRow: return "UnitPriceRow";
        case DblClickTool::Insurance: return "Insurance";
        case DblClickTool::OtherCosts: return "OtherCosts";
    }
    return "?";
}

std::set<int> Range(int first, int last, std::set<int> more = {}) {
    for (int id = first; id <= last; ++id) more.insert(id);
    return more;
}

class DoubleClick : public eventstest::EventsApp {
protected:
    std::string ToolAt(int row, int col) { return Name(sheet::DblClickToolFor(app, row, col)); }
};

// Every reserved row of a new project, double-clicked on its name: the section picker on the
// 第一部分 row, the other-cost dialog on the fee rows of the kind's table, nothing elsewhere.
TEST_F(DoubleClick, ReservedRowsOfEveryKindOpenTheirTools) {
    struct KindCase {
        std::int16_t kind;
        std::set<int> otherCosts;
        std::set<int> insurance;
        std::set<int> sectionPicker;
        std::set<int> billItemPicker;
    };
    const std::vector<KindCase> cases = {
        {Budget, Range(14, 25, {7, 8, 9, 10, 12, 28, 29, 31}), {}, {1}, {}},
        {Estimate, Range(14, 25, {7, 8, 9, 10, 12, 28, 29, 31}), {}, {1}, {}},
        {FeasibilityEstimate, Range(14, 25, {6, 7, 8, 11, 12, 28, 29}), {}, {1}, {}},
        {ProjectProposal, Range(9, 20, {4, 6, 7, 23, 24, 25}), {}, {1}, {}},
        {BillOfQuantities, {9, 12, 13, 14}, {15}, {}, Range(31, 37)},
    };
    for (const KindCase& c : cases) {
        NewProject(c.kind);
        for (int row = 1; row < sheet.Rows(); ++row) {
            const int id = std::stoi(Id(row));
            SCOPED_TRACE("kind " + std::to_string(c.kind) + " RowId " + std::to_string(id));
            std::string want = "None";
            if (c.otherCosts.count(id)) want = "OtherCosts";
            if (c.insurance.count(id)) want = "Insurance";
            if (c.sectionPicker.count(id)) want = "SectionPicker";
            if (c.billItemPicker.count(id)) want = "BillItemPicker";
            EXPECT_EQ(ToolAt(row, RowName), want);
            EXPECT_EQ(ToolAt(row, Quantity), "Calculator");
        }
    }
}

TEST_F(DoubleClick, FreeTableRowsNeverOpenTheOtherCostDialog) {
    NewProject(FreeTableStyle);
    ASSERT_GE(sheet.Rows(), 2);
    for (int row = 1; row < sheet.Rows(); ++row) {
        SCOPED_TRACE(row);
        sheet.SetText(row, RowName, "临时工程");
        for (int col = 0; col < SheetColumnCount; ++col) {
            SCOPED_TRACE(col);
            const std::string tool = ToolAt(row, col);
            EXPECT_NE(tool, "OtherCosts");
            EXPECT_NE(tool, "Insurance");
        }
    }
    // An id among the bill's fee rows opens nothing in a free table.
    sheet.SetText(1, RowId, "12");
    EXPECT_EQ(ToolAt(1, RowName), "None");
}

// Norm rows: the column decides, and an adjusted norm of the old record style opens the
// substitution and combination dialogs where a new-style one opens the adjustment.
TEST_F(DoubleClick, NormRowsByColumnAdjustStateAndRecordStyle) {
    NewProject(Budget);
    const int row = AddRowBelow(1, {{NormNo, "1010001"}, {RowName, "  人工挖土方"}});
    struct Case {
        const char* adjust;
        const char* record;
        int col;
        const char* want;
    };
    const Case cases[] = {
        {"0", "", Level1No, "AddNormCommand"},
        {"0", "", NormNo, "AddNormCommand"},
        {"0", "", Level2No, "ReplaceNorm"},
        {"0", "", Quantity, "Calculator"},
        {"0", "", Level3No, "Adjustment"},
        {"0", "", RowName, "Adjustment"},
        {"0", "", Remark, "Adjustment"},
        {"2", "101,1.2,,102,0.5", Level3No, "Combination"},
        {"2", "101,1.2,,102,0.5", RowName, "Substitution"},
        {"2", "101,1.2,,102,0.5", AdjustNote, "Adjustment"},
        {"2", "101,1.2,,102,0.5", FeeClassText, "Substitution"},
        {"2.7", "", EstimateAmount, "Substitution"},
        {"4", "", Remark, "Substitution"},
        {"0.5", "", RowName, "Adjustment"},  // rounded down to 0: unchanged
        {"2", "1,2,9913,4", Level3No, "Adjustment"},
        {"2", "1,2,9913,4", RowName, "Adjustment"},
        {"2", "1,2,9913,4", AdjustNote, "Adjustment"},
        {"2", "1,2,9913,4", Level2No, "ReplaceNorm"},
        // Three empty fields end the search for the marker.
        {"2", "1,,,,9913", RowName, "Substitution"},
        {"2", "1,,2,,9913", RowName, "Adjustment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.adjust) + " | " + c.record + " | col " + std::to_string(c.col));
        sheet.SetText(row, AdjustState, c.adjust);
        sheet.SetText(row, SubstitutionRecord, c.record);
        EXPECT_EQ(ToolAt(row, c.col), c.want);
    }
}

TEST_F(DoubleClick, NewStyleMarkerIsLookedForInTheFirstFiftyFieldsOnly) {
    NewProject(Budget);
    std::string record;
    for (int field = 1; field <= 50; ++field) record += "1,";
    EXPECT_FALSE(sheet::IsNewStyleAdjustment(app, record + "9913"));
    EXPECT_TRUE(sheet::IsNewStyleAdjustment(app, "  9913  "));
}

// User rows of budgets and bills: headings open the item pickers, deeper headings and the number
// column the norm picker, unit-price rows their dialog, insurance items the insurance settings.
TEST_F(DoubleClick, UserRowsOfBudgetsAndBills) {
    struct Case {
        std::int16_t kind;
        std::vector<std::pair<int, std::string>> cells;
        int col;
        const char* want;
    };
    const std::vector<Case> cases = {
        {Budget, {{Level1No, "一"}, {RowName, "临时工程"}}, RowName, "SectionPicker"},
        {Budget, {{Level1No, "一"}, {RowName, "临时工程"}}, NormNo, "AddNormBelowHeading"},
        {Budget, {{Level1No, " "}, {RowName, "临时工程"}}, RowName, "SectionPicker"},  // blanks count as filled
        {Budget, {{Level3No, "1"}, {RowName, "临时道路"}}, RowName, "AddNormBelowHeading"},
        {Budget, {{Level3No, "1"}, {RowName, "临时道路"}}, Level1No, "SectionPicker"},
        {Budget, {{RowName, "说明"}}, RowName, "None"},
        {Budget, {{RowName, "说明"}}, NormNo, "AddNormBelowHeading"},
        {Budget, {}, RowName, "SectionPicker"},  // a new empty row
        {Budget, {{RowName, "单价项目"}, {AdjustState, " DJ "}}, RowName, "UnitPriceRow"},
        {Budget, {{RowName, "单价项目"}, {AdjustState, "DJ"}, {Level1No, "一"}}, RowName, "UnitPriceRow"},
        {BillOfQuantities, {{Level2No, "101-1"}, {RowName, "保险费"}}, RowName, "BillItemPicker"},
        {BillOfQuantities, {{Level2No, "101-1"}, {RowName, "保险费"}, {AdjustState, "8001"}}, RowName, "Insurance"},
        {BillOfQuantities, {{RowName, "第三者责任险"}, {AdjustState, "8002"}}, NormNo, "Insurance"},
        {BillOfQuantities, {{Level3No, "a"}, {RowName, "细目"}}, RowName, "AddNormBelowHeading"},
        {BillOfQuantities, {{RowName, "单价"}, {AdjustState, "DJ"}}, Remark, "UnitPriceRow"},
        {BillOfQuantities, {}, RowName, "BillItemPicker"},
        {BillOfQuantities, {{RowName, "说明"}}, Remark, "None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " col " + std::to_string(c.col) + " want " + c.want);
        NewProject(c.kind);
        const int row = AddRowBelow(1);
        for (const auto& [col, text] : c.cells) sheet.SetText(row, col, text);
        EXPECT_EQ(ToolAt(row, c.col), c.want);
    }
}

TEST_F(DoubleClick, NormPickerCaptions) {
    NewProject(Budget);
    const int heading = AddRowBelow(1, {{Level1No, "一"}, {Level2No, "1"}, {RowName, "临时工程"}});
    EXPECT_EQ(sheet::HeadingPickerCaption(sheet, heading), "定额编号名称  1 临时工程");
    const int plain = AddRowBelow(heading, {{RowName, "说明"}});
    EXPECT_EQ(sheet::HeadingPickerCaption(sheet, plain), "");
    const int norm = AddRowBelow(plain, {{NormNo, " 1010001 "}, {RowName, "  人工挖土方"}});
    EXPECT_EQ(sheet::ReplacePickerCaption(sheet, norm), "定额编号名称  1010001  人工挖土方");
}

// The handler sets CurrentRow and, with the dialogs of these cells still unbuilt, opens nothing and
// shows nothing; the calculator's border is not drawn for a calculator that cannot open. (Level2No of
// a norm row opens the norm picker, whose tests are the norm catalogue's.)
TEST_F(DoubleClick, HandlerSetsCurrentRowAndReachesNoUnbuiltDialog) {
    NewProject(Budget);
    const int row = AddRowBelow(1, {{NormNo, "1010001"}, {RowName, "  人工挖土方"}});
    sheet.SetEditable(ui::GridEditable::None);
    state.identity.CurrentRow = 0;
    // The norm number's cell runs 添加细目, which is built: it reaches the norm picker in add mode.
    int normPickers = 0;
    app.Commands().Bind(core::Command::frmgcxm, [&normPickers] { ++normPickers; });
    // The quantity's cell opens the calculator (its window lives in another library: a stand-in).
    int calculators = 0;
    app.Commands().Bind(core::Command::frmjsq, [&calculators] { ++calculators; });
    for (int col : {int(Quantity), int(RowName), int(NormNo)}) {
        SCOPED_TRACE(col);
        sheet.UserDblClickCell(row, col);
        EXPECT_EQ(state.identity.CurrentRow, row);
    }
    EXPECT_EQ(normPickers, 1);
    EXPECT_EQ(calculators, 1);
    EXPECT_TRUE(ui.ModalForms().empty());
    EXPECT_TRUE(ui.ShownForms().empty());
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(sheet.CellBorder(row, Quantity), (ui::CellBorderLines{ui::Rgb(255, 128, 0), 1, 1, 1, 1}));
    EXPECT_EQ(state.handOver.NormPickerMode, 0);
}

}  // namespace
