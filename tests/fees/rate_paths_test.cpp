// The three ways to a standard option agree: the fee-rate window's 选取部颁费率, the set-rate-values
// dialog's option pick and the rate settings by location at coefficient 1 give the same classes 1
// to 12 for every option but "不计" of every fee column that has options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fees/fee_columns.h"
#include "fees/frmszfl.h"
#include "fees/location_rates.h"
#include "fees_fixture.h"

namespace {

using feestest::FeesFixture;

// Sends one standard option at a time down three routes into the same grid column and compares the
// twelve texts each leaves there. TakeColumn empties the cells it has read, so a route that writes
// nothing cannot pass on its predecessor's result. The window's column is the reference for the
// other two.
class RatePaths : public FeesFixture {
protected:
    std::vector<std::string> TakeColumn(int col) {
        std::vector<std::string> texts;
        for (int r = 1; r <= fees::kStandardClassCount; ++r) {
            texts.push_back(Cell(r, col));
            Grid().SetText(r, col, "");
        }
        return texts;
    }
    static int SettingRowOfColumn(int col) {
        for (int r = 1; r <= fees::kSettingRowCount; ++r)
            if (fees::SettingRowOf(r).column == col) return r;
        return 0;
    }
};

TEST_F(RatePaths, WindowDialogAndLocationGiveTheSameRates) {
    OpenOn(core::Budget);
    int compared = 0;
    for (int col = 1; col <= fees::kFeeColumnCount; ++col) {
        const auto options = fees::OptionsOf(col);
        for (int k = 0; k < static_cast<int>(options.size()); ++k) {
            const std::string option(options[k]);
            SCOPED_TRACE(testing::Message() << "column " << col << " " << option);

            Pick(col, option);
            const std::vector<std::string> window = TakeColumn(col);

            ui.OnModal("frmszfl", [&](ui::Form& f) {
                auto& d = static_cast<fees::frmszfl&>(f);
                d.TabStrip1.UserSelectedTab(col - 1);
                // List entry 0 is "不计", so option k sits at k + 1.
                d.Combo1.UserSelected(k + 1);
                d.Command1.UserClicked();
            });
            form->Command4.UserClicked();
            const std::vector<std::string> dialog = TakeColumn(col);

            fees::LocationSettings settings;
            const int row = SettingRowOfColumn(col);
            ASSERT_GT(row, 0);
            // The setting names the option by number, counted from 1 with "不计" first: k = 0 gives
            // "2)".
            settings.options[row] = std::to_string(k + 2) + ")";
            settings.factors[row] = "1";
            fees::ApplyLocationRates(app, settings, Grid());
            const std::vector<std::string> location = TakeColumn(col);

            // Three empty columns would agree as well, so the reference must hold something.
            EXPECT_NE(window, std::vector<std::string>(fees::kStandardClassCount));
            EXPECT_EQ(dialog, window);
            EXPECT_EQ(location, window);
            ++compared;
        }
    }
    // One term per column with options, 56 in all; a column that lost its options would otherwise
    // go unnoticed.
    EXPECT_EQ(compared, 10 + 14 + 1 + 4 + 1 + 4 + 1 + 3 + 3 + 2 + 7 + 3 + 3);
}

}  // namespace
