// Subgljsx, the listing of the resources in use: machine rows with their compositions (the project's,
// else the supplementary table's, else the standard table's, copied once), the labour and material
// rows with their prices and colours, the names of unnamed codes, and the main-material and
// main-machine boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/paths.h"
#include "prices_fixture.h"
#include "ui/ui_services.h"

namespace pricestest {
namespace {

using namespace prices;
using ui::CellCheck;

// Fills the project state, loads the unit-price window and compares both grids cell by cell with
// literal expectations. Use names the resource codes of a test; prices, units, catalogue entries
// and compositions go into the state before Load, because the listing reads them while it loads,
// and listing again within a test takes UnloadForm first. Codes below 400 land in g1 from row 1,
// machines from 400 up in g2 from row 2, and the per-machine arrays are indexed by code minus 400.
// The path built here leads to the supplementary table that two tests extend or delete.
std::filesystem::path SupplementaryMachines(const std::filesystem::path& programFolder) {
    return programFolder / "sjwjb" / "bchde" / "bcdejx.dpp";
}

// With no main-material list set, even the empty rows of g1 carry an unticked box, whereas the
// empty rows of g2 carry none. Unchecked and None are therefore different results and must not be
// merged.
TEST_F(UnitPrices, NothingUsedLeavesTheEmptyRowsWithUntickedBoxes) {
    Load();
    EXPECT_EQ(g1.Rows(), 5);
    EXPECT_EQ(g2.Rows(), 6);
    for (int row = 1; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(g1.CellChecked(row, PriceMainMaterial), CellCheck::Unchecked);
        EXPECT_EQ(g1.CellChecked(row, PriceJoins), CellCheck::None);
    }
    for (int row = 1; row < 6; ++row) EXPECT_EQ(g2.CellChecked(row, MachineName), CellCheck::None);
    EXPECT_TRUE(ui.Messages().empty());
}

// The codes are given out of order, so the rows also prove the sorting. A budget price of 0 (252)
// and one that was not set here (265) both show as an empty cell, not as "0".
TEST_F(UnitPrices, ListsTheUsedResourcesInCodeOrderWithTheirPrices) {
    Use({242, 1, 252, 265, 401, 410});
    state.prices.BudgetPrice(1) = 106.28;
    state.prices.BudgetPrice(242) = 0.35;
    state.prices.BudgetPrice(252) = 0;
    state.prices.VehicleTax(410 - 400) = 12.5;
    Load();
    ASSERT_EQ(g1.Rows(), 6);  // four resources and one empty row
    const char* const expected[4][6] = {
        {"1", "人工", "1", "工日", "49.2", "106.28"},
        {"2", "32.5级水泥", "242", "t", "320", "0.35"},
        {"3", "导火线", "252", "m", "0.8", ""},
        {"4", "柴油", "265", "kg", "4.9", ""},
    };
    for (int row = 1; row <= 4; ++row)
        for (int col = 0; col < 6; ++col) {
            SCOPED_TRACE(testing::Message() << "row " << row << " col " << col);
            EXPECT_EQ(g1.Text(row, col), expected[row - 1][col]);
        }
    EXPECT_EQ(g1.CellChecked(1, PriceJoins), CellCheck::None);  // labour takes no coefficient
    EXPECT_EQ(g1.CellChecked(2, PriceJoins), CellCheck::Checked);
    for (int col = 0; col < PriceGridColumnCount; ++col) EXPECT_EQ(g1.Text(5, col), "");

    ASSERT_EQ(g2.Rows(), 5);  // two machines from row 2, one empty row
    EXPECT_EQ(g2.Text(2, MachineSerial), "1");
    EXPECT_EQ(g2.Text(2, MachineName), "75kW以内履带式推土机");
    EXPECT_EQ(g2.Text(3, MachineSerial), "2");
    EXPECT_EQ(g2.Text(3, MachineCode), "410");
    EXPECT_EQ(g2.Text(3, MachineUnit), "台班");
    EXPECT_EQ(g2.Text(3, MachineBase), "881.71");
    EXPECT_EQ(g2.Text(3, MachineTax), "12.5");
    // jxtb.dpp: 410,470.2,3,2,265,63.9 — priced by bg2js at labour 0 and diesel 0.
    EXPECT_EQ(g2.Text(3, MachineFixedCost), "470.2");
    EXPECT_EQ(g2.Text(3, MachineLabourQuantity), "2");
    EXPECT_EQ(g2.Text(3, 13), "63.9");
    // The fixed cost and the road fee alone make the price: 470.2 + 2 × 0 + 63.9 × 0 + 12.5 =
    // 482.7.
    EXPECT_EQ(g2.Text(3, MachineBudget), "482.7");
    // The project had no composition for 410; the load stored the table's line under entry 10,
    // from where later loads take it.
    EXPECT_EQ(state.prices.MachineComposition(410 - 400), "410,470.2,3,2,265,63.9");
}

// The rows follow the codes, so 10 is row 1 and 394 is row 5. For 242 the base is 320, hence 300
// is green; for 265 the base is 4.9 and the missing price turns blue and bold. A base of 0 gives
// nothing to compare with, so the price 3 stays black.
TEST_F(UnitPrices, ColoursTheBudgetPricesByTheirValues) {
    Use({10, 11, 242, 265, 394});
    state.catalogue.BasePrice(394) = 0;
    state.prices.BudgetPrice(10) = 1120;  // equal
    state.prices.BudgetPrice(11) = 1400;  // above
    state.prices.BudgetPrice(242) = 300;  // below
    state.prices.BudgetPrice(265) = 0;    // none: more than five-fold below
    state.prices.BudgetPrice(394) = 3;    // base 0
    Load();
    struct Case {
        int row;
        ui::Colour colour;
        bool bold;
    };
    for (Case c : {Case{1, kPriceBlack, false}, {2, kPriceDarkRed, false}, {3, kPriceGreen, false},
                   {4, kPriceBlue, true}, {5, kPriceBlack, false}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(g1.CellForeColor(c.row, PriceBudget), c.colour);
        EXPECT_EQ(g1.CellFontBold(c.row, PriceBudget), c.bold);
    }
    EXPECT_EQ(g1.Text(5, PriceBase), "");  // 394 has no base price here
    EXPECT_EQ(g1.Text(5, PriceBudget), "3");
}

// Listing has a side effect on the catalogue: a used code without a name is given one, and its
// ResourceDefined entry becomes the code itself. A machine also receives the unit 台班, while a
// material's unit stays empty.
TEST_F(UnitPrices, UnnamedCodesAreNamedAsSupplementaryAndStayListed) {
    Use({5, 777});
    Load();
    EXPECT_EQ(g1.Text(1, PriceName), "补充材料5");
    EXPECT_EQ(g1.Text(1, PriceUnit), "");
    EXPECT_EQ(g2.Text(2, MachineName), "补充机械777");
    EXPECT_EQ(g2.Text(2, MachineCode), "777");
    EXPECT_EQ(g2.Text(2, MachineUnit), "台班");
    EXPECT_EQ(state.catalogue.ResourceName(5), "补充材料5");
    EXPECT_EQ(state.catalogue.ResourceDefined(5), 5);
    EXPECT_EQ(state.catalogue.ResourceName(777), "补充机械777");
    EXPECT_EQ(state.catalogue.ResourceUnit(777), "台班");
    EXPECT_EQ(state.catalogue.ResourceDefined(777), 777);
    // Listed with every defined resource from now on: after 人工 (1) and 机械工 (3).
    window.Qdbg1();
    EXPECT_EQ(g1.Text(3, PriceName), "补充材料5");
    EXPECT_EQ(g1.Text(3, PriceCode), "5");
}

// A name in the catalogue is not enough. With ResourceDefined at 0 the row shows 0 as its code,
// gets no box, and no composition is fetched or stored for the machine.
TEST_F(UnitPrices, AKnownMachineThatIsNotDefinedShowsCodeZeroAndNothingMore) {
    Use({401});
    state.catalogue.ResourceDefined(401) = 0;
    Load();
    EXPECT_EQ(g2.Text(2, MachineCode), "0");
    EXPECT_EQ(g2.Text(2, MachineFixedCost), "");
    EXPECT_EQ(g2.CellChecked(2, MachineName), CellCheck::None);
    EXPECT_EQ(state.prices.MachineComposition(1), "");
}

TEST_F(UnitPrices, MainMaterialsTickTheirRowsAndTheDefaultListStandsForNone) {
    Use({1, 10, 17, 240, 265, 394});
    Load();
    const CellCheck defaults[] = {CellCheck::Checked, CellCheck::Checked, CellCheck::Checked,
                                  CellCheck::Checked, CellCheck::Unchecked, CellCheck::Unchecked, CellCheck::Unchecked};
    for (int row = 1; row <= 7; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(g1.CellChecked(row, PriceMainMaterial), defaults[row - 1]);
    }

    // The list mixes a plain comma with a full-width one and has blanks at both ends; 1, 17 and
    // 240 must still be recognised, and 10, ticked by default, loses its tick.
    state.prices.MainMaterials = " 1,17，240 ";
    window.UnloadForm();
    Load();
    // With a list: 394 and the empty row get no box.
    const CellCheck listed[] = {CellCheck::Checked, CellCheck::Unchecked, CellCheck::Checked,
                                CellCheck::Checked, CellCheck::Unchecked, CellCheck::None, CellCheck::None};
    for (int row = 1; row <= 7; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(g1.CellChecked(row, PriceMainMaterial), listed[row - 1]);
    }
}

// Row 2 is 401 and row 3 is 410. A machine that is not in the list still gets a box, an unticked
// one, so None is left to the head row and the empty row.
TEST_F(UnitPrices, MainMachinesTickTheirRows) {
    Use({401, 410});
    state.prices.MainMachines = "410";
    Load();
    EXPECT_EQ(g2.CellChecked(1, MachineName), CellCheck::None);  // the second head row
    EXPECT_EQ(g2.CellChecked(2, MachineName), CellCheck::Unchecked);
    EXPECT_EQ(g2.CellChecked(3, MachineName), CellCheck::Checked);
    EXPECT_EQ(g2.CellChecked(4, MachineName), CellCheck::None);  // the empty row
}

TEST_F(UnitPrices, ACompositionIsCopiedOnceAndTheSupplementaryTableComesFirst) {
    {
        // The stream lives in its own block so that the line is flushed and the file closed before
        // Load reads the table. Binary mode keeps the line ending exactly as written.
        std::ofstream extra(SupplementaryMachines(folder.Path()), std::ios::binary | std::ios::app);
        extra << "401,99,3,1\r\n";
    }
    Use({401, 980});
    Load();
    EXPECT_EQ(state.prices.MachineComposition(1), "401,99,3,1");
    EXPECT_EQ(state.prices.MachineComposition(580), "980,1500,3,2,265,126.3");
    EXPECT_EQ(g2.Text(2, MachineFixedCost), "99");
    EXPECT_EQ(g2.Text(3, MachineFixedCost), "1500");
    // The tables are not read again for these machines.
    std::filesystem::remove(SupplementaryMachines(folder.Path()));
    state.prices.MachineComposition(1) = "401,50,3,4";
    window.UnloadForm();
    Load();
    // A load that still needs this table reports its absence, as
    // AMissingMachineTableEndsTheListingWithItsMessage shows. No message therefore means that the
    // stored compositions were enough, and the 50 and 4 below are the project's own figures.
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(g2.Text(2, MachineFixedCost), "50");
    EXPECT_EQ(g2.Text(2, MachineLabourQuantity), "4");
}

// Machine 401 already has a composition in the project, and for the unit 元 its cells stay empty
// and its price stays 30. Machine 402 has none, so the table's line is copied and shown, but it is
// not priced from it: the missing price becomes the minimum of 1.
TEST_F(UnitPrices, LumpSumMachinesShowOnlyATableComposition) {
    Use({401, 402});
    state.catalogue.ResourceUnit(401) = "元";
    state.catalogue.ResourceUnit(402) = "元";
    state.prices.MachineComposition(1) = "401,50,3,4";
    state.prices.BudgetPrice(401) = 30;
    Load();
    EXPECT_EQ(g2.Text(2, MachineFixedCost), "");
    EXPECT_EQ(g2.Text(2, MachineLabourQuantity), "");
    EXPECT_EQ(g2.Text(2, MachineBudget), "30");
    // jxtb.dpp: 402,520.3,3,2,265,112.5
    EXPECT_EQ(g2.Text(3, MachineFixedCost), "520.3");
    EXPECT_EQ(g2.Text(3, MachineBudget), "1");
    EXPECT_EQ(state.prices.MachineComposition(2), "402,520.3,3,2,265,112.5");
}

// Code 400 would be entry 0 and 999 would be entry 599, yet neither shows a composition. Code 1000
// has to be named and defined by hand, and its price of 12 is shown as it stands.
TEST_F(UnitPrices, MachinesOutsideTheCompositionRangeGetNone) {
    Use({400, 999, 1000});
    state.catalogue.ResourceName(1000) = "试验机械";
    state.catalogue.ResourceDefined(1000) = 1000;
    state.prices.BudgetPrice(1000) = 12;
    Load();
    ASSERT_EQ(g2.Rows(), 6);
    EXPECT_EQ(g2.Text(2, MachineCode), "400");
    EXPECT_EQ(g2.Text(3, MachineCode), "999");
    EXPECT_EQ(g2.Text(4, MachineCode), "1000");
    for (int row = 2; row <= 4; ++row) EXPECT_EQ(g2.Text(row, MachineFixedCost), "");
    EXPECT_EQ(g2.Text(4, MachineBudget), "12");
    EXPECT_EQ(state.prices.MachineComposition(0), "");
}

TEST_F(UnitPrices, AMissingMachineTableEndsTheListingWithItsMessage) {
    std::filesystem::remove(SupplementaryMachines(folder.Path()));
    // Machine 401 has no composition in the project, so the load has to open the deleted table.
    // The expected message is announced before Load, since it is raised during that call.
    Use({242, 401});
    ui.ExpectExactMessage("在筛选工料机代号和单价时出错，请再试试。");
    Load();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    // The machine rows came first; the labour and material grid stays unfilled.
    EXPECT_EQ(g2.Text(2, MachineCode), "401");
    EXPECT_EQ(g1.Text(1, PriceCode), "");
}

}  // namespace
}  // namespace pricestest
