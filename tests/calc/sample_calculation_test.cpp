// The whole calculation of the sample projects that the program ships in 示例文件夹, each opened as
// the file tree opens it: the run ends without a failure or any message (the budget and the bill
// carry the budget prices of every resource they use, so nothing asks for a price), the amounts
// are finite and in the display form of the project's decimals, the budget and the bill are worked
// examples with labour, material and machine costs and every fee of the chain, the reserved rows
// carry the sums they stand for, the statistics text has every section, and a second run changes
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/paths.h"
#include "calc/project_calculation.h"
#include "calc/resources_in_use.h"
#include "calc/sheet_snapshot.h"
#include "calc_fixture.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/sheet_layout.h"

namespace {

using base::LenientNumber;

struct Sample {
    const char* file;
    // Priced norm rows and a rate table: the calculation gives every cost and fee of the chain.
    bool workedExample;
};

const Sample kSamples[] = {
    {"示例预算.ggy", true},
    {"示例清单.gqf", true},
    {"示例自由表.gqf", false},
    {"示例独立大桥.ggy", true},
};

// The amount of a line of the statistics text, by the label before its "＝"; NaN when missing.
double LogAmount(const std::string& log, const std::string& label) {
    const std::size_t at = log.find("\r\n" + label);
    if (at == std::string::npos) return std::nan("");
    const std::size_t value = log.find("＝", at);
    return LenientNumber(log.substr(value + std::string("＝").size(), 40));
}

class SampleCalculation : public calctest::CalcApp {
protected:
    SampleCalculation() {
        sheet.SetCols(core::SheetColumnCount);
        core::Drglj(state, app.ProgramFolder(), ui);  // as the main window's load does
    }

    std::filesystem::path SamplePath(const char* file) const {
        return folder.Path() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8(file);
    }

    // As a click on the file in the file tree.
    void Open(const char* file) { OpenPath(SamplePath(file)); }
    void OpenPath(const std::filesystem::path& path) {
        state.identity.ProjectKind = core::BillOfQuantities;
        sheet.SetRows(35);
        sheet.Clear();
        state.identity.ProjectFilePath = base::NativePath(path);
        ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
        core::Qdsbgsz(app);
        ui.ClearMessages();
    }

    // The first row that carries the RowId, 0 when none does.
    int RowOf(int rowId) const {
        for (int r = 1; r < sheet.Rows(); ++r)
            if (LenientNumber(sheet.Text(r, core::RowId)) == rowId) return r;
        return 0;
    }
    double Amount(int rowId, int col) const {
        const int r = RowOf(rowId);
        EXPECT_NE(r, 0) << "no row carries RowId " << rowId;
        return r ? LenientNumber(sheet.Text(r, col)) : 0;
    }
    void ExpectFilled(std::initializer_list<int> rowIds, int col) const {
        for (int rowId : rowIds) {
            SCOPED_TRACE("RowId " + std::to_string(rowId));
            const int r = RowOf(rowId);
            ASSERT_NE(r, 0);
            EXPECT_FALSE(sheet.Text(r, col).empty());
        }
    }

    // Every amount cell empty or a number with exactly the decimals of its display option.
    void ExpectDisplayForm() const {
        struct Column {
            int col;
            int decimals;
        };
        const core::ProjectOptions& o = state.options;
        for (const Column& c : {Column{core::ConstructionCost, o.InstallDecimals}, Column{core::UnitPrice, o.PriceDecimals},
                                Column{core::EstimateAmount, o.TotalDecimals}}) {
            const std::regex form(c.decimals > 0 ? "-?[0-9]+\\.[0-9]{" + std::to_string(c.decimals) + "}" : "-?[0-9]+");
            for (int r = 1; r < sheet.Rows(); ++r) {
                const std::string& text = sheet.Text(r, c.col);
                if (text.empty()) continue;
                EXPECT_TRUE(std::regex_match(text, form)) << "row " << r << ", column " << c.col << ": " << text;
                EXPECT_NE(LenientNumber(text), 0) << "row " << r << ", column " << c.col << ": a zero shows as empty";
            }
        }
    }
};

TEST_F(SampleCalculation, EachSampleComputesWithoutAFailure) {
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.file);
        Open(sample.file);
        calc::Gcxmjs(app);
        for (const qftest::RecordedMessage& message : ui.Messages()) ADD_FAILURE() << "message: " << message.text;
        EXPECT_TRUE(ui.Failures().empty());
        EXPECT_EQ(state.totals.ResourcesCollected, 1);
        EXPECT_EQ(w.StatusBar1.Panel(2).Text(), "计算完成");

        ExpectDisplayForm();
        const std::string& log = state.totals.CalcLog;
        EXPECT_EQ(w.Text1.Text().rfind(log, 0), 0u);
        std::size_t at = 0;
        for (const char* section : {"\r\n\r\n 二、各项（章）金额合计（元）：", "\r\n\r\n 三、各种费用统计（元）：",
                                    "\r\n  12、建筑安装工程费        ＝", "\r\n\r\n 四、各章费用统计（元）：直接费/建安费/综合费率"}) {
            SCOPED_TRACE(section);
            at = log.find(section, at);
            EXPECT_NE(at, std::string::npos);
        }
        for (const char* word : {"inf", "nan", "INF", "NAN", "NaN"}) EXPECT_EQ(log.find(word), std::string::npos) << word;

        // Every cost and fee of the chain, as the statistics text states it.
        if (sample.workedExample) {
            // A worked example passes the check of its own norm rows.
            EXPECT_EQ(log.find("基价与直接费相差1.5倍以上"), std::string::npos) << log.substr(0, 400);
            for (const char* label : {"  (1) 、预算人工费          ＝", "  (2) 、预算材料费          ＝",
                                      "  (3) 、预算机械费          ＝", "  3 、其他直接费            ＝",
                                      "  4 、现场经费              ＝", "  7 、间接费                ＝",
                                      "  8 、施工技术装备费        ＝", "  9 、计划利润              ＝",
                                      "  10、综合税金              ＝", "  12、建筑安装工程费        ＝"}) {
                const double amount = LogAmount(log, label);
                EXPECT_GT(amount, 0) << label << amount;
            }
        }

        // The reserved rows against each other, as the estimator reads them (two decimals).
        const std::int16_t kind = state.identity.ProjectKind;
        if (kind == core::Budget) {
            // 第一部分 with its fees, the costs of 第三部分 the sample sets, the reserves and the sums.
            ExpectFilled({1, 2, 3, 4, 11, 13, 14, 15, 16, 26, 27, 29, 30, 32}, core::EstimateAmount);
            ExpectFilled({1}, core::ConstructionCost);
            const int partOne = 1;
            // 费用合计 = part 1 [08] + parts 2 and 3; the total = 费用合计 + 预留费用; 公路基本造价 =
            // the total less 其中：回收金额.
            EXPECT_NEAR(Amount(26, core::EstimateAmount),
                        LenientNumber(sheet.Text(partOne, core::ConstructionCost)) + Amount(5, core::EstimateAmount) +
                            Amount(11, core::EstimateAmount),
                        0.015);
            // 预备费 is 3% of 费用合计 (none of the rows its base leaves out has an amount here), and
            // 预留费用 is both reserves.
            EXPECT_NEAR(Amount(29, core::EstimateAmount), Amount(26, core::EstimateAmount) * 0.03, 0.015);
            EXPECT_NEAR(Amount(27, core::EstimateAmount), Amount(28, core::EstimateAmount) + Amount(29, core::EstimateAmount),
                        0.015);
            EXPECT_NEAR(Amount(30, core::EstimateAmount), Amount(26, core::EstimateAmount) + Amount(27, core::EstimateAmount),
                        0.015);
            EXPECT_NEAR(Amount(32, core::EstimateAmount), Amount(30, core::EstimateAmount) - Amount(31, core::EstimateAmount),
                        0.015);
        } else if (state.identity.SheetStyle != core::FreeTableStyle) {
            ExpectFilled({8, 10, 16}, core::ConstructionCost);
            double chapters = 0;
            for (int r = 1; r < RowOf(8); ++r)
                if (!sheet.Text(r, core::Level1No).empty()) chapters += LenientNumber(sheet.Text(r, core::ConstructionCost));
            EXPECT_NEAR(Amount(8, core::ConstructionCost), chapters, 0.005 * 7);
            EXPECT_NEAR(Amount(16, core::ConstructionCost),
                        Amount(8, core::ConstructionCost) + Amount(11, core::ConstructionCost) +
                            Amount(15, core::ConstructionCost),
                        0.015);
            EXPECT_NE(log.find("\r\n  [投标价]                ＝"), std::string::npos);
        } else {
            // A free table ends with exactly one empty row below its last named row.
            ASSERT_GE(sheet.Rows(), 3);
            EXPECT_TRUE(sheet.Text(sheet.Rows() - 1, core::RowName).empty());
            EXPECT_FALSE(sheet.Text(sheet.Rows() - 2, core::RowName).empty());
        }

        // Computing again with nothing changed asks nothing and gives the same sheet and text.
        const std::string cells = AllTexts();
        const std::string text = log;
        ui.ClearMessages();
        calc::Gcxmjs(app);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(AllTexts(), cells);
        EXPECT_EQ(state.totals.CalcLog, text);
        ui.ClearMessages();
    }
}

// The sample budget with the user-defined chain in its header and the selectors of the dialog's
// defaults, read from the file into the engine: the budget charges no other works, so every amount
// is the standard chain's, row 1002001's 建筑安装工程费 of 157703.62 among them.
// The passes change a norm row only in the columns the calculation keeps of it to give back after a
// failed run: the quantity, NormLibrary, the three amounts and the norm unit size. (The resource
// collection before them writes the records and rates, before the copy is taken.)
TEST_F(SampleCalculation, ThePassesWriteANormRowOnlyInTheColumnsKeptForAFailedRun) {
    for (const char* file : {"示例预算.ggy", "示例清单.gqf", "示例独立大桥.ggy"}) {
        SCOPED_TRACE(file);
        Open(file);
        calc::Ysdjsx(app);
        state.totals.ResourcesCollected = 1;  // the passes alone
        std::vector<bool> normRow(static_cast<std::size_t>(sheet.Rows()));
        int normRows = 0;
        for (int r = 0; r < sheet.Rows(); ++r)
            if ((normRow[static_cast<std::size_t>(r)] = LenientNumber(sheet.Text(r, core::NormNo)) >= 1000000)) ++normRows;
        ASSERT_GT(normRows, 0);
        const std::span<const int> kept = calc::SheetSnapshot::RunColumns();
        EXPECT_EQ(std::vector<int>(kept.begin(), kept.end()),
                  (std::vector<int>{core::Quantity, core::NormLibrary, core::ConstructionCost, core::UnitPrice,
                                    core::EstimateAmount, core::NormUnitSize}));
        int changed = 0;
        std::vector<std::string> outside;
        sheet.CellChanged.Connect([&](int r, int c) {
            if (r < 0 || static_cast<std::size_t>(r) >= normRow.size() || !normRow[static_cast<std::size_t>(r)]) return;
            ++changed;
            if (std::find(kept.begin(), kept.end(), c) == kept.end())
                outside.push_back("row " + std::to_string(r) + ", column " + std::to_string(c));
        });
        calc::Gcxmjs(app);
        sheet.CellChanged.Disconnect();
        EXPECT_EQ(w.StatusBar1.Panel(2).Text(), "计算完成");
        EXPECT_GT(changed, 0);
        EXPECT_TRUE(outside.empty()) << outside.size() << " cells, the first " << outside.front();
    }
}

TEST_F(SampleCalculation, DefaultUserDefinedChainFromTheFileGivesTheStandardAmounts) {
    Open("示例预算.ggy");
    calc::Gcxmjs(app);
    ASSERT_EQ(state.otherCosts.FeeChainMode, 0);
    ASSERT_EQ(state.rates.OtherWorksRate, 0);
    const int row = [&] {
        for (int r = 1; r < sheet.Rows(); ++r)
            if (sheet.Text(r, core::NormNo) == "1002001") return r;
        return 0;
    }();
    ASSERT_NE(row, 0);
    EXPECT_EQ(sheet.Text(row, core::ConstructionCost), "157703.62");
    const std::string standard = AllTexts();
    const double standardTotal = state.totals.TotalInstallation;

    // The same file with the header's fee chain "8|2|2|4|4|2|2|2|5|4".
    std::ifstream in(SamplePath("示例预算.ggy"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t chain = bytes.find("1.5|") + 4;
    const std::size_t lineEnd = bytes.find("\r\n");
    ASSERT_LT(chain, lineEnd);
    ASSERT_EQ(bytes.substr(chain, lineEnd - chain), "0|0|0|0|0|0|0|0|0|0");
    bytes.replace(chain, lineEnd - chain, "8|2|2|4|4|2|2|2|5|4");
    const std::filesystem::path custom = folder.Path() / "custom.ggy";
    std::ofstream(custom, std::ios::binary) << bytes;

    OpenPath(custom);
    EXPECT_EQ(state.otherCosts.FeeChainMode, 8);
    for (int s = 1; s <= core::kCustomFeeSelectorCount; ++s)
        EXPECT_EQ(state.otherCosts.CustomFeeSelector(s), core::kDefaultCustomFeeSelectors[s - 1]) << "S" << s;
    calc::Gcxmjs(app);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(sheet.Text(row, core::ConstructionCost), "157703.62");
    EXPECT_EQ(AllTexts(), standard);
    EXPECT_EQ(state.totals.TotalInstallation, standardTotal);

    // Line 三 not charged (S1 = 1): the row loses its 其他直接费 and what the later lines add on it.
    state.otherCosts.CustomFeeSelector(1) = 1;
    calc::Gcxmjs(app);
    EXPECT_LT(LenientNumber(sheet.Text(row, core::ConstructionCost)), 157703.62);
    EXPECT_EQ(state.totals.TotalOtherDirect, 0);
}

// The independent bridge ships computed, as a project other projects link to: computing it again
// gives the amounts it was saved with, in 桥长米 and with its own total 桥梁基本造价.
TEST_F(SampleCalculation, TheBridgeShipsWithTheAmountsItComputesTo) {
    Open("示例独立大桥.ggy");
    const std::string shipped = AllTexts();
    EXPECT_EQ(sheet.Text(1, core::RowUnit), "桥长米");
    EXPECT_EQ(sheet.Text(sheet.Rows() - 1, core::RowName), "桥梁基本造价");
    EXPECT_GT(Amount(32, core::EstimateAmount), 0);
    calc::Gcxmjs(app);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(AllTexts(), shipped);
}

}  // namespace
