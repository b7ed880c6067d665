// Converted projects opened by the main program's own reader: the old file of the examples and the
// sample 示例旧版.gqd, saved by the converter and read back as a budget with the converted rows as
// user rows, their units and norm unit sizes, the prices and the composite rates.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/converted_project_writer.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "apps/qfconvert/conversion_common.h"
#include "apps/qfconvert/old_project_file.h"
#include "base/number.h"
#include "base/text.h"
#include "calc/project_calculation.h"
#include "base/text_file.h"
#include "convert_fixture.h"
#include "core/norm_tables_load.h"
#include "core/sheet_columns.h"
#include "platform/crypto/password_crypto.h"
#include "platform/jet/mdb_jet_engine.h"
#include "support/app_fixture.h"

namespace round_trip_test {

using qfconvert_test::SampleOldLines;

class RoundTrip : public qftest::AppFixture {
protected:
    qftest::ScriptedUi convertUi;
    crypto::OpenSslPasswordCrypto crypto;
    jet::MdbJetEngine jet;
    qfconvert::ConvertApp converter{base::ProgramFolder(folder.Path()), convertUi, crypto, jet};
    qfconvert::frmsjzhq& window = converter.Main();

    void SetUp() override {
        converter.EndProgram = [] {};
        window.LoadForm();
        core::Drglj(state, app.ProgramFolder(), ui);  // as the main window's load does
        NewProject(3);  // what the main program has open before it opens a file
    }

    // 旧版转新版, the old file, then 保存 into target: the user's route through the converter.
    void Convert(const std::filesystem::path& old, const std::filesystem::path& target, bool protectedFile) {
        window.Option3.UserClicked();
        convertUi.QueueOpenFile(old);
        convertUi.ExpectExactMessage(std::string(qfconvert::kOldProjectRead));
        if (protectedFile) convertUi.ExpectExactMessage(std::string(qfconvert::kPasswordNotCarried));
        window.Command1.UserClicked();
        convertUi.QueueSaveFile(target);
        window.Command4.UserClicked();
        convertUi.ExpectExactMessage(std::string(qfconvert::kSaved));
        window.Command7.UserClicked();
        convertUi.VerifyAndClear();
    }

    // The sheet row whose RowId is id, or -1.
    int RowWithId(const std::string& id) const {
        for (int r = 1; r < sheet.Rows(); ++r)
            if (sheet.TextMatrix(r, core::RowId) == id) return r;
        return -1;
    }
};

TEST_F(RoundTrip, TheOldFileOfTheExamplesOpensAsABudget) {
    std::vector<std::string> lines = SampleOldLines();
    lines.erase(lines.begin());  // no password: the main program's reader is the subject here
    const std::filesystem::path old = folder.Path() / "t.gqd";
    base::WriteTextLines(old, lines);
    const std::filesystem::path target = folder.Path() / "t.ggy";
    Convert(old, target, false);

    ASSERT_EQ(qftest::OpenProjectFile(app, target), core::ReadOutcome::Completed);
    EXPECT_EQ(state.identity.ProjectKind, 1);
    EXPECT_EQ(state.properties.ProjectName, "测试项目");

    const int heading = RowWithId("50");
    const int norm = RowWithId("51");
    ASSERT_GT(heading, 0);
    ASSERT_EQ(norm, heading + 1);
    EXPECT_EQ(sheet.TextMatrix(heading, core::RowName), "路基工程");
    EXPECT_EQ(sheet.TextMatrix(heading, core::Level1No), "一");
    EXPECT_EQ(sheet.TextMatrix(norm, core::NormNo), "1001001");
    EXPECT_EQ(sheet.TextMatrix(norm, core::RowUnit), "m3");
    EXPECT_EQ(base::LenientNumber(sheet.TextMatrix(norm, core::NormUnitSize)), 1000);
    EXPECT_EQ(sheet.TextMatrix(norm, core::NormLibrary), "预算");
    // The reserved rows follow the user's rows, 九 施工技术装备费 first.
    EXPECT_EQ(sheet.TextMatrix(norm + 1, core::RowId), "2");
    EXPECT_EQ(sheet.TextMatrix(norm + 1, core::RowName), "施工技术装备费");
    EXPECT_GT(RowWithId("32"), norm);

    EXPECT_EQ(state.rates.CompositeRates(1, 1), 8);
    EXPECT_EQ(state.rates.CompositeRates(1, 2), 15);
    EXPECT_EQ(state.rates.CompositeRates(1, 3), 18);
    EXPECT_EQ(state.prices.BudgetPrice(1), 49.2);
    EXPECT_EQ(state.prices.BudgetPrice(264), 5.2);
    EXPECT_EQ(state.prices.FixedCostFactor, 1);
}

TEST_F(RoundTrip, TheSampleOldProjectOpensWithItsRowsAndPrices) {
    const std::filesystem::path sample = folder.Path() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8("示例旧版.gqd");
    ASSERT_TRUE(std::filesystem::exists(sample));
    const std::filesystem::path target = folder.Path() / base::PathFromUtf8("项目文件夹") / "old.ggy";
    Convert(sample, target, false);

    ASSERT_EQ(qftest::OpenProjectFile(app, target), core::ReadOutcome::Completed);
    EXPECT_EQ(state.identity.ProjectKind, 1);
    EXPECT_EQ(state.properties.ProjectName, "示例旧版项目");
    // The part row first, with its reserved identifier, then the sample's own rows.
    ASSERT_EQ(RowWithId("1"), 1);
    EXPECT_EQ(sheet.TextMatrix(1, core::RowName), "第一部分  建筑安装工程费");
    const int first = RowWithId("50");
    ASSERT_EQ(first, 2);
    for (int id = 50; id <= 58; ++id) EXPECT_GT(RowWithId(std::to_string(id)), 0) << id;
    const int norm = RowWithId("52");
    EXPECT_EQ(sheet.TextMatrix(norm, core::NormNo), "1001001");
    EXPECT_EQ(sheet.TextMatrix(norm, core::RowUnit), "m3");
    EXPECT_EQ(base::LenientNumber(sheet.TextMatrix(norm, core::NormUnitSize)), 1000);
    EXPECT_EQ(sheet.TextMatrix(RowWithId("58"), core::RowUnit), "m2");
    EXPECT_EQ(RowWithId("59"), -1);
    EXPECT_EQ(state.prices.BudgetPrice(322), 55);
    EXPECT_EQ(state.rates.CompositeRates(8, 2), 10);

    // The converted project computes: its norms cost and the total of the estimate is not 0.
    calc::Gcxmjs(app);
    for (const qftest::RecordedMessage& message : ui.Messages()) ADD_FAILURE() << "message: " << message.text;
    EXPECT_GT(base::LenientNumber(sheet.TextMatrix(norm, core::ConstructionCost)), 0);
    EXPECT_GT(base::LenientNumber(sheet.TextMatrix(RowWithId("30"), core::EstimateAmount)), 0);
}

// The XJTU samples of the program folder: the project, its prices and its rates, converted and
// saved as the user does, open in the main program as a budget with those rows, prices and rates.
TEST_F(RoundTrip, TheXjtuSamplesOpenWithTheirRowsPricesAndRates) {
    const std::filesystem::path samples = folder.Path() / base::PathFromUtf8("示例文件夹");
    window.Option1.UserClicked();
    convertUi.QueueOpenFile(samples / base::PathFromUtf8("示例XJTU.txt"));
    window.Command1.UserClicked();
    convertUi.QueueOpenFile(samples / base::PathFromUtf8("示例XJTU单价.txt"));
    window.Command2.UserClicked();
    convertUi.QueueOpenFile(samples / base::PathFromUtf8("示例XJTU费率.txt"));
    window.Command3.UserClicked();
    convertUi.ExpectExactMessage(std::string(qfconvert::kProjectConverted));
    window.Command5.UserClicked();
    const std::filesystem::path target = folder.Path() / "xjtu.ggy";
    convertUi.QueueSaveFile(target);
    window.Command4.UserClicked();
    convertUi.ExpectExactMessage(std::string(qfconvert::kSaved));
    window.Command7.UserClicked();
    convertUi.VerifyAndClear();

    ASSERT_EQ(qftest::OpenProjectFile(app, target), core::ReadOutcome::Completed);
    EXPECT_EQ(state.identity.ProjectKind, 1);
    EXPECT_EQ(state.properties.ProjectName, "示例XJTU公路");
    // The part row keeps its reserved identifier; the converted rows follow it.
    const int part = RowWithId("1");
    ASSERT_GT(part, 0);
    EXPECT_EQ(sheet.TextMatrix(part, core::RowName), "第一部分  建筑安装工程费");
    const int heading = RowWithId("52");
    EXPECT_EQ(sheet.TextMatrix(heading, core::Level1No), "一");
    EXPECT_EQ(sheet.TextMatrix(heading, core::RowName), "路基工程");
    const int norm = RowWithId("54");
    EXPECT_EQ(sheet.TextMatrix(norm, core::NormNo), "1002001");
    EXPECT_EQ(base::text::Trim(sheet.TextMatrix(norm, core::RowName)), "挖掘机挖装普通土");
    EXPECT_EQ(sheet.TextMatrix(norm, core::RowUnit), "m3");
    EXPECT_EQ(base::LenientNumber(sheet.TextMatrix(norm, core::Quantity)), 8000);
    EXPECT_EQ(base::LenientNumber(sheet.TextMatrix(norm, core::NormUnitSize)), 1000);
    EXPECT_EQ(base::LenientNumber(sheet.TextMatrix(norm, core::FeeClassText)), 2);
    EXPECT_EQ(state.prices.BudgetPrice(1), 106.28);
    EXPECT_EQ(state.prices.BudgetPrice(264), 7.8);
    // Columns 7, 14 and 17 of the rate grid are the composite rates of each class.
    EXPECT_DOUBLE_EQ(state.rates.CompositeRates(1, 1), 1.9);
    EXPECT_DOUBLE_EQ(state.rates.CompositeRates(1, 2), 4.9);
    EXPECT_DOUBLE_EQ(state.rates.CompositeRates(1, 3), 3.5);
    EXPECT_DOUBLE_EQ(state.rates.CompositeRates(12, 3), 4.6);
}

// The WCOST samples of the program folder (Jet files of the tests' writer, read by the real
// reader): the budget export, its prices and its rates, converted and saved as the user does, open
// as a budget with the export's rows, prices and composite rates.
TEST_F(RoundTrip, TheWcostSamplesOpenWithTheirRowsPricesAndRates) {
    const std::filesystem::path samples = folder.Path() / base::PathFromUtf8("示例文件夹");
    // The build writes them beside the converted data, which is all the folder copy takes.
    for (const char* name : {"示例WCOST.lx", "示例单价.dj", "示例费率.fl"})
        std::filesystem::copy_file(qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8(name),
                                   samples / base::PathFromUtf8(name));
    convertUi.QueueOpenFile(samples / base::PathFromUtf8("示例WCOST.lx"));
    window.Command1.UserClicked();
    convertUi.QueueOpenFile(samples / base::PathFromUtf8("示例单价.dj"));
    window.Command2.UserClicked();
    convertUi.QueueOpenFile(samples / base::PathFromUtf8("示例费率.fl"));
    window.Command3.UserClicked();
    convertUi.ExpectExactMessage(std::string(qfconvert::kProjectConverted));
    window.Command5.UserClicked();
    const std::filesystem::path target = folder.Path() / "wcost.ggy";
    convertUi.QueueSaveFile(target);
    window.Command4.UserClicked();
    convertUi.ExpectExactMessage(std::string(qfconvert::kSaved));
    window.Command7.UserClicked();
    convertUi.VerifyAndClear();

    ASSERT_EQ(qftest::OpenProjectFile(app, target), core::ReadOutcome::Completed);
    EXPECT_EQ(state.identity.ProjectKind, 1);
    EXPECT_EQ(state.properties.RouteLength, 3);
    EXPECT_EQ(sheet.TextMatrix(RowWithId("1"), core::RowName), "第一部分 建筑安装工程费");
    const int heading = RowWithId("52");
    ASSERT_GT(heading, 0);
    EXPECT_EQ(sheet.TextMatrix(heading, core::Level1No), "一");
    EXPECT_EQ(sheet.TextMatrix(heading, core::RowName), "路基工程");
    const struct {
        const char* id;
        const char* norm;
        double quantity;
    } norms[] = {{"54", "1002001", 8000}, {"55", "1002005", 4000}, {"57", "1003001", 9000}, {"60", "2001001", 21000}};
    for (const auto& n : norms) {
        SCOPED_TRACE(n.id);
        const int r = RowWithId(n.id);
        ASSERT_GT(r, 0);
        EXPECT_EQ(sheet.TextMatrix(r, core::NormNo), n.norm);
        EXPECT_EQ(base::LenientNumber(sheet.TextMatrix(r, core::Quantity)), n.quantity);
        EXPECT_EQ(base::LenientNumber(sheet.TextMatrix(r, core::NormUnitSize)), 1000);
    }
    EXPECT_EQ(sheet.TextMatrix(RowWithId("60"), core::RowUnit), "m2");
    // The export's three closing rows are gone.
    EXPECT_EQ(RowWithId("61"), -1);
    EXPECT_EQ(state.prices.BudgetPrice(1), 106.28);
    EXPECT_EQ(state.prices.BudgetPrice(264), 7.8);
    EXPECT_DOUBLE_EQ(state.rates.CompositeRates(2, 1), 2);
    EXPECT_DOUBLE_EQ(state.rates.CompositeRates(2, 2), 5);
    EXPECT_DOUBLE_EQ(state.rates.CompositeRates(2, 3), 3.8);
}

// Every sample of the converter, converted and saved as the user does, opened in the main program
// and computed: the part row comes first and carries the part's total (its norms, equipment,
// profit and tax), each of the source's items carries the total of the norms the source puts under
// it, and the norms are the source's own, with its quantities.
TEST_F(RoundTrip, EverySampleComputesToTheTotalsOfItsOwnItems) {
    const std::filesystem::path samples = folder.Path() / base::PathFromUtf8("示例文件夹");
    for (const char* name : {"示例WCOST.lx", "示例单价.dj", "示例费率.fl"})
        std::filesystem::copy_file(qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8(name),
                                   samples / base::PathFromUtf8(name));
    auto sample = [&](const char* name) { return samples / base::PathFromUtf8(name); };
    struct Norm {
        const char* number;
        double quantity;
    };
    struct Case {
        const char* name;
        std::vector<const char*> items;  // the source's level-1 items, in order
        std::vector<Norm> norms;         // its norms, in order, with their quantities in base units
    };
    const Case cases[] = {
        {"示例旧版.gqd", {"路基工程", "路面工程"}, {{"1001001", 12000}, {"1002001", 30000}, {"1003001", 38500}, {"2001001", 28800}}},
        {"示例XJTU.txt",
         {"路基工程", "路面工程"},
         {{"1002001", 8000}, {"1002005", 4000}, {"1003001", 9000}, {"4001001", 300}, {"2001001", 21000}}},
        {"示例WCOST.lx", {"路基工程", "路面工程"}, {{"1002001", 8000}, {"1002005", 4000}, {"1003001", 9000}, {"2001001", 21000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path target = folder.Path() / "converted.ggy";
        // A new file each time: an existing one is replaced only after a question.
        std::filesystem::remove(target);
        const std::string file = c.name;
        if (file.ends_with(".gqd")) {
            Convert(sample(c.name), target, false);
        } else {
            const bool xjtu = file.ends_with(".txt");
            (xjtu ? window.Option1 : window.Option2).UserClicked();
            convertUi.QueueOpenFile(sample(c.name));
            window.Command1.UserClicked();
            convertUi.QueueOpenFile(sample(xjtu ? "示例XJTU单价.txt" : "示例单价.dj"));
            window.Command2.UserClicked();
            convertUi.QueueOpenFile(sample(xjtu ? "示例XJTU费率.txt" : "示例费率.fl"));
            window.Command3.UserClicked();
            convertUi.ExpectExactMessage(std::string(qfconvert::kProjectConverted));
            window.Command5.UserClicked();
            convertUi.QueueSaveFile(target);
            window.Command4.UserClicked();
            convertUi.ExpectExactMessage(std::string(qfconvert::kSaved));
            window.Command7.UserClicked();
            convertUi.VerifyAndClear();
        }
        ASSERT_EQ(qftest::OpenProjectFile(app, target), core::ReadOutcome::Completed);
        ASSERT_EQ(state.identity.ProjectKind, 1);
        ui.ClearMessages();
        calc::Gcxmjs(app);
        for (const qftest::RecordedMessage& message : ui.Messages()) ADD_FAILURE() << "message: " << message.text;

        auto amount = [&](int r) { return base::LenientNumber(sheet.TextMatrix(r, core::EstimateAmount)); };
        auto isNorm = [&](int r) { return base::LenientNumber(sheet.TextMatrix(r, core::NormNo)) >= 1000000; };
        EXPECT_EQ(base::text::Trim(sheet.TextMatrix(1, core::RowName)).substr(0, std::string("第一部分").size()), "第一部分");
        const int firstFee = RowWithId("2");
        ASSERT_GT(firstFee, 1);
        std::vector<std::string> items;
        std::vector<double> itemTotals, itemNormSums;
        std::vector<std::pair<std::string, double>> norms;
        double allNorms = 0;
        for (int r = 2; r < firstFee; ++r) {
            if (isNorm(r)) {
                norms.emplace_back(sheet.TextMatrix(r, core::NormNo), base::LenientNumber(sheet.TextMatrix(r, core::Quantity)));
                allNorms += amount(r);
                ASSERT_FALSE(itemNormSums.empty()) << "a norm above the first item";
                itemNormSums.back() += amount(r);
            } else if (!base::text::Trim(sheet.TextMatrix(r, core::Level1No)).empty()) {
                items.push_back(base::text::Trim(sheet.TextMatrix(r, core::RowName)));
                itemTotals.push_back(amount(r));
                itemNormSums.push_back(0);
            }
        }
        EXPECT_EQ(items, std::vector<std::string>(c.items.begin(), c.items.end()));
        ASSERT_EQ(norms.size(), c.norms.size());
        for (std::size_t k = 0; k < norms.size(); ++k) {
            EXPECT_EQ(norms[k].first, c.norms[k].number);
            EXPECT_DOUBLE_EQ(norms[k].second, c.norms[k].quantity) << c.norms[k].number;
        }
        double itemsTotal = 0;
        for (std::size_t k = 0; k < items.size(); ++k) {
            SCOPED_TRACE(items[k]);
            EXPECT_GT(itemTotals[k], 0);
            EXPECT_NEAR(itemTotals[k], itemNormSums[k], 0.011);
            itemsTotal += itemTotals[k];
        }
        EXPECT_NEAR(itemsTotal, allNorms, 0.011 * static_cast<double>(items.size()));
        const double fees = amount(RowWithId("2")) + amount(RowWithId("3")) + amount(RowWithId("4"));
        EXPECT_GT(fees, 0);
        EXPECT_NEAR(amount(1), allNorms + fees, 0.05);
        EXPECT_LT(itemTotals.front(), amount(1));
        convertUi.ClearMessages();
    }
}

}  // namespace round_trip_test
