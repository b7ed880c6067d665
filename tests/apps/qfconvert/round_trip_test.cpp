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
#include "apps/qfconvert/old_project_file.h"
#include "base/number.h"
#include "calc/project_calculation.h"
#include "base/text_file.h"
#include "convert_fixture.h"
#include "core/norm_tables_load.h"
#include "core/sheet_columns.h"
#include "platform/crypto/password_crypto.h"
#include "support/app_fixture.h"

namespace round_trip_test {

using qfconvert_test::SampleOldLines;

class RoundTrip : public qftest::AppFixture {
protected:
    qftest::ScriptedUi convertUi;
    crypto::OpenSslPasswordCrypto crypto;
    qftest::FakeJetEngine jet;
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
    const int first = RowWithId("50");
    ASSERT_GT(first, 0);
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

}  // namespace round_trip_test
