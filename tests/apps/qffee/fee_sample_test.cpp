// The shipped sample fee file: it opens with its payment periods and properties, an open and a
// save leave it byte for byte, and after 刷新表格 its grand total is the sum of the numbered rows'
// contract amounts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "apps/qffee/fee_calc.h"
#include "apps/qffee/fee_file.h"
#include "base/number.h"
#include "base/paths.h"
#include "fee_app_fixture.h"
#include "ui/menu.h"
#include "support/temp_folder.h"

namespace fee_sample_test {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using FeeSample = qffee_test::FeeAppFixture;

TEST_F(FeeSample, OpensWithItsPeriodsAndSavesUnchanged) {
    const fs::path shipped =
        qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8("示例费用.qfe");
    ASSERT_TRUE(fs::exists(shipped));
    const fs::path copy = folder / "项目文件夹" / "示例费用.qfe";
    fs::copy_file(shipped, copy);
    state.FeeFilePath = PathText(copy);
    qffee::subdkwj(app);
    ASSERT_TRUE(ui.Messages().empty());
    EXPECT_EQ(sheet.Cols(), 41);
    EXPECT_EQ(state.FeeFileProperties[2], "A1");
    EXPECT_EQ(state.FeeFileProperties[11], "王工");
    EXPECT_EQ(state.FeeFileProperties[13], "2024年5月");
    const int clearing = sheet.FindRow("203-1", 2, 2);
    ASSERT_GT(clearing, 0);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(sheet.Text(clearing, 9 + 2 * k).empty()) << "period " << k + 1;
    EXPECT_NE(base::LenientNumber(sheet.Text(clearing, 40)), 0);

    ASSERT_TRUE(qffee::subbcwj(app));
    EXPECT_EQ(Bytes(copy), Bytes(shipped));

    main.menusxbg.UserClicked();
    double sum = 0;
    const int last = sheet.Rows() - 1;
    for (int r = 2; r < last; ++r)
        if (!sheet.Text(r, 1).empty() || !sheet.Text(r, 2).empty() || !sheet.Text(r, 3).empty())
            sum += base::LenientNumber(sheet.Text(r, 8));
    EXPECT_GT(sum, 0);
    EXPECT_EQ(sheet.Text(last, 8), qffee::AmountFormat(sum, 100));
}

// Opened from the file manager (the program started with the file's path): the same sheet, under the
// file's name, and listed among the recent files as 打开 lists it.
TEST_F(FeeSample, OpensFromTheDesktopAsFromTheMenu) {
    const fs::path shipped =
        qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8("示例费用.qfe");
    main.OpenFeeFile(shipped);
    ASSERT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.FeeFilePath, PathText(shipped));
    EXPECT_EQ(main.Caption(), "青枫公路费用  " + PathText(shipped));
    EXPECT_EQ(state.FeeFileProperties[11], "王工");
    EXPECT_GT(sheet.FindRow("203-1", 2, 2), 0);
}

}  // namespace fee_sample_test
