// The sample document of 示例文件夹 opens in the text window as any saved document does, and carries
// the results of every calculator as the calculators compute them.
#include <gtest/gtest.h>

#include <string>

#include "base/paths.h"
#include "service_fixture.h"
#include "support/temp_folder.h"

namespace sample_document_test {

class SampleDocument : public qfservice_test::ServiceFixture {};

TEST_F(SampleDocument, OpensWithTheFiveCalculatorsResults) {
    const auto file = qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8("示例服务费.dsf");
    ui.QueueOpenFile(file);
    main.menudak.UserClicked();
    ASSERT_TRUE(ui.Messages().empty());
    const std::string& text = main.ServiceChargeText();
    const char* expected[] = {
        "－－－－－－工程勘察费－－－－－－\r\n\r\n[复杂程度]\r\n地    形＝  3)地形起伏小，高差在≤20m的缓丘地区\r\n",
        "勘察收费合计＝  142.5\r\n\r\n[项目合计]  ＝142.5\r\n－－－－－－－－－－－－－－－－－\r\n\r\n－－－－－－工程设计费－－－－－－\r\n",
        "勘察设计费(万元)＝   144.05\r\n",
        "建设期利息总和＝453.7071\r\n",
        "基本设计收费＝114.368\r\n",
        "勘察设计费(万元)＝131.304\r\n",
        "\r\n－－－－－－代理服务费－－－－－－\r\n工程招标\r\n中标造价(万元)＝1200\r\n招标代理费(万元)＝7.25\r\n－－－－－－－－－－－－－－－－－",
    };
    std::size_t at = 0;
    for (const char* part : expected) {
        SCOPED_TRACE(part);
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos);
        at = found;
    }
    EXPECT_EQ(text.size(), at + std::string(expected[6]).size()) << "the tender block ends the document";
    EXPECT_EQ(text.rfind("－－－－－－工程勘察费", 0), 0u) << "leading empty lines dropped";
}

// Opened from the file manager (the program started with the file's path): the same text under the
// file's name, unchanged.
TEST_F(SampleDocument, OpensFromTheDesktopAsFromTheMenu) {
    const auto file = qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8("示例服务费.dsf");
    ui.QueueOpenFile(file);
    main.menudak.UserClicked();
    const std::string fromMenu = main.ServiceChargeText();
    main.Text1.SetText("");
    main.OpenDocument(file);
    ASSERT_TRUE(ui.Messages().empty());
    EXPECT_EQ(main.ServiceChargeText(), fromMenu);
    EXPECT_EQ(main.ServiceChargeFileName, file);
    EXPECT_FALSE(main.ServiceChargeModified);
}

}  // namespace sample_document_test
