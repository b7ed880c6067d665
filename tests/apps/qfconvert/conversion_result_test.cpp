// What "保存" writes after a conversion, whatever option is clicked since: the kind, the rows' library
// tags and the properties line of the project converted. And "转换" back on when the user returns
// from 旧版转新版 to the option the chosen source was picked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/qfconvert/conversion_common.h"
#include "apps/qfconvert/converted_project_writer.h"
#include "base/text_file.h"
#include "convert_fixture.h"

namespace conversion_result_test {

using qfconvert_test::ConvertFixture;
using qfconvert_test::SampleOldLines;

class ConversionResult : public ConvertFixture {
protected:
    // A WCOST export of one item with one budget norm (and, for a budget, the export's three closing
    // rows), chosen with "…" beside 项目文件.
    void ChooseWcost(const std::string& name) {
        qftest::FakeJetDatabase& db = jet.Database(folder / name);
        qftest::FakeJetTable& list =
            db.Table("List", {"Parent", "lngSort", "strMe", "Class", "name", "Unit", "SLValue1", "SLValue2", "WBS"});
        list.Record({"1", "1", "一", "2", "路基工程", "km", "3", "0", "1"});
        for (const char* sort : {"900", "901", "902"}) list.Record({"1", sort, "", "2", "合计", "", "0", "0", ""});
        db.Table("SubList", {"WBS", "SubItemName", "DECode", "Unit", "Value", "FLNo"})
            .Record({"1", "挖掘机挖装普通土", "1002001", "1000m3", "8", "2"});
        db.Table("Propertys", {"PName", "PValue"}).Record({"路线长度", "3"});
        w.Option2.UserClicked();
        ui.QueueOpenFile(folder / name);
        w.Command1.UserClicked();
    }
    void Convert() {
        ui.ExpectExactMessage(std::string(qfconvert::kProjectConverted));
        w.Command5.UserClicked();
        ui.VerifyAndClear();
    }
    std::vector<std::string> Saved() {
        ui.ClearMessages();
        // Named without an extension: the file is written with its kind's, .ggy or .gqf.
        for (const char* name : {"saved.ggy", "saved.gqf"}) std::filesystem::remove(folder / name);
        ui.ExpectExactMessage(std::string(qfconvert::kSaved));
        SaveAs(folder / "saved");
        ui.VerifyAndClear();
        return base::ReadTextLines(base::PathFromUtf8(w.Text4.Text()));
    }
    static std::vector<std::string> Fields(const std::string& line) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|', start)) {
            fields.push_back(line.substr(start, bar - start));
            start = bar + 1;
        }
        fields.push_back(line.substr(start));
        return fields;
    }
    static const std::string* LineStarting(const std::vector<std::string>& lines, const std::string& start) {
        for (const std::string& line : lines)
            if (line.starts_with(start)) return &line;
        return nullptr;
    }
};

TEST_F(ConversionResult, AnotherOptionClickedAfterAConversionKeepsWhatIsSaved) {
    struct Case {
        const char* name;
        const char* file;        // a WCOST export, or "" for the old file of the examples
        ui::OptionButton qfconvert::frmsjzhq::*then;
        const char* kindLine;    // the marker line written
        const char* firstReserved;  // the first reserved row's name
        const char* normTag;     // field 12 of the norm row
        const char* compiler;    // field 8 of the properties line
    };
    const Case cases[] = {
        {"WCOST budget, then 旧版转新版", "p.lx", &qfconvert::frmsjzhq::Option3, "属性文件|1", "施工技术装备费", "预算", ""},
        {"WCOST bill, then 交通部XJTU", "p.lxb", &qfconvert::frmsjzhq::Option1, "属性文件|3", "第100章至700章清单合计", "预算", ""},
        {"old budget, then 交通部XJTU", "", &qfconvert::frmsjzhq::Option1, "属性文件|1", "施工技术装备费", "预算", "编制甲"},
        {"old budget, then 同望WCOST", "", &qfconvert::frmsjzhq::Option2, "属性文件|1", "施工技术装备费", "预算", "编制甲"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.file != '\0') {
            ChooseWcost(c.file);
            Convert();
        } else {
            std::vector<std::string> lines = SampleOldLines();
            lines.erase(lines.begin());
            ReadOld(WriteFile("old.gqd", lines));
            ui.VerifyAndClear();
        }
        const std::vector<std::string> before = Saved();
        (w.*c.then).UserClicked();
        ASSERT_TRUE(w.Command7.Enabled());  // the result is kept, so it can still be saved
        const std::vector<std::string> after = Saved();
        EXPECT_EQ(after, before);

        const std::string* kind = LineStarting(after, "属性文件|");
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(*kind, c.kindLine);
        const std::string* norm = nullptr;
        for (const std::string& line : after)
            if (Fields(line).size() == 19 && Fields(line)[4].size() == 7) norm = &line;
        ASSERT_NE(norm, nullptr);
        EXPECT_EQ(Fields(*norm)[11], c.normTag);
        bool reservedFound = false;
        for (const std::string& line : after)
            if (Fields(line).size() == 26) {
                EXPECT_EQ(Fields(line)[3], c.firstReserved);
                reservedFound = true;
                break;
            }
        EXPECT_TRUE(reservedFound);
        const auto marker = std::find(after.begin(), after.end(), *kind);
        ASSERT_NE(marker + 1, after.end());
        EXPECT_EQ(Fields(*(marker + 1))[7], c.compiler);

        // The save dialog offers the converted project's own file type first.
        ui.QueueSaveFile(std::nullopt);
        w.Command4.UserClicked();
        EXPECT_TRUE(ui.FileDialogs().back().filter.starts_with(std::string(c.kindLine) == "属性文件|1" ? "青枫估概预" : "青枫清单"))
            << ui.FileDialogs().back().filter;
    }
}

// A new source, or an old file refused, leaves nothing converted to save.
TEST_F(ConversionResult, ANewSourceLeavesNothingToSave) {
    ChooseWcost("p.lx");
    Convert();
    ASSERT_TRUE(w.Command7.Enabled());
    ChooseWcost("q.lx");
    EXPECT_FALSE(w.Command7.Enabled());
}

TEST_F(ConversionResult, ConvertIsBackWhenTheUserReturnsToTheSourcesOption) {
    ChooseWcost("p.lx");
    ASSERT_TRUE(w.Command5.Enabled());
    w.Option3.UserClicked();
    EXPECT_FALSE(w.Command5.Enabled());
    w.Option2.UserClicked();
    EXPECT_TRUE(w.Command5.Enabled());
    Convert();
    EXPECT_TRUE(w.Command7.Enabled());

    // An XJTU text the same way.
    const auto text = WriteFile("x.txt", {"项目,甲", "1,1,路基工程,km,3,,一"});
    w.Option1.UserClicked();
    ui.QueueOpenFile(text);
    w.Command1.UserClicked();
    ASSERT_TRUE(w.Command5.Enabled());
    w.Option3.UserClicked();
    EXPECT_FALSE(w.Command5.Enabled());
    w.Option1.UserClicked();
    EXPECT_TRUE(w.Command5.Enabled());

    // An old file picked under 旧版转新版 is no source of the other two options.
    std::vector<std::string> lines = SampleOldLines();
    lines.erase(lines.begin());
    ReadOld(WriteFile("old.gqd", lines));
    ui.VerifyAndClear();
    w.Option2.UserClicked();
    EXPECT_FALSE(w.Command5.Enabled());
    w.Option1.UserClicked();
    EXPECT_FALSE(w.Command5.Enabled());
    // Cancelling the dialog under 旧版转新版 keeps the source it had.
    ChooseWcost("p.lx");
    w.Option3.UserClicked();
    ui.QueueOpenFile(std::nullopt);
    w.Command1.UserClicked();
    w.Option2.UserClicked();
    EXPECT_TRUE(w.Command5.Enabled());
}

}  // namespace conversion_result_test
