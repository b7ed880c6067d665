// The per-table settings record: its written form, the restore in its order, the guard of its texts,
// and the record through the project file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "base/paths.h"
#include "core/project_file.h"
#include "core/sheet_layout.h"
#include "report_fixture.h"
#include "reports/report_settings_record.h"
#include "support/temp_folder.h"

namespace rtest {
namespace {

constexpr const char* kAnnex04 = "附04  原始数据核对表";
// A record is 28 fields split by 27 commas. It opens with the table code 24, and the pair
// False,True keeps the paper choice, True being Option15. Only two margins are stored, 1250 from
// Text3 and 1130 from Text5. An empty text still holds its place, as between 1130 and the title.
constexpr const char* kAnnex04Line =
    "24,0,False,True,全部网格线,黑体,0,0,10,新宋体,1250,1130,,原 始 数 据 核 对 表,打印当前日期,0,1,0,建设项目名称："
    ",示例公路,编 制  范 围：,K0+000~K10+000,第1页  共2页  ,,1,编制：编制员,复核：复核员,1";

class SettingsRecord : public ReportFixture {
protected:
    // The title and the count of 2 sheets set here reappear in kAnnex04Line, the count as 第1页
    // 共2页.
    SettingsRecord() {
        titles["xd24bg"] = "原 始 数 据 核 对 表";
        sheetCount = 2;
    }
    // These four properties supply the corner values and the two signature texts that the expected
    // records contain.
    void OpenSample() {
        NewProject(core::Budget);
        state.properties.ProjectName = "示例公路";
        state.properties.CompileScope = "K0+000~K10+000";
        state.properties.Compiler = "编制员";
        state.properties.Reviewer = "复核员";
        OpenWindow();
    }
    // The user leaves the table by opening the chooser's list.
    void DropDown() { window->Combo11.UserDroppedDown(); }
    const std::string& Slot(int code) { return state.options.ReportSettingsSlots(code); }
};

TEST_F(SettingsRecord, Annex04OnA3ComesBackAfterAnotherTableAndThroughTheFile) {
    OpenSample();
    Choose(kAnnex04);
    window->Option15.UserClicked();
    window->Text3.UserTyped("1250");
    // Opposite margins share a fixed sum, 1900 for this pair on A3, so typing 1250 leaves 1900 -
    // 1250 = 650.
    EXPECT_EQ(window->Text4.Text(), "650");
    DropDown();
    EXPECT_EQ(Slot(24), kAnnex04Line);

    Choose("03表  建筑安装工程费计算表");
    // The other paper size replaces the margins, so the A3 values expected further down can only
    // come from slot 24.
    window->Option14.UserClicked();
    EXPECT_EQ(Margins(), (std::vector<std::string>{"900", "500", "790", "850"}));
    Choose(kAnnex04);
    EXPECT_TRUE(window->Option15.Value());
    EXPECT_EQ(Margins(), (std::vector<std::string>{"1250", "650", "1130", "1240"}));
    EXPECT_EQ(window->Combo6.Text(), "10");
    DropDown();
    EXPECT_EQ(Slot(24), kAnnex04Line);

    // Saved and read again.
    qftest::TempFolder work;
    // The literal is UTF-8 and not ASCII, so it is converted explicitly; a path built straight
    // from a narrow string would use the platform's own encoding.
    const std::filesystem::path file = work.Path() / base::PathFromUtf8("报表.ggy");
    state.identity.ProjectFilePath = base::NativePath(file);
    core::ProjectFileHooks hooks;
    core::Subbcwjsj(app, file, hooks);
    // With the slot emptied, the text compared after reading must have come out of the file.
    state.options.ReportSettingsSlots(24).clear();
    sheet.SetRows(35);
    sheet.Clear();
    ASSERT_EQ(core::Qddkwj(app, hooks), core::ReadOutcome::Completed);
    core::Qdsbgsz(app);
    EXPECT_EQ(Slot(24), kAnnex04Line);
    OpenWindow();
    // Starts the new window on the other size, so that Option15 is switched on by the record and
    // not left over.
    window->Option14.UserClicked();
    Choose(kAnnex04);
    EXPECT_TRUE(window->Option15.Value());
    EXPECT_EQ(window->Text3.Text(), "1250");
    DropDown();
    EXPECT_EQ(Slot(24), kAnnex04Line);
}

TEST_F(SettingsRecord, RestoreFollowsItsOrderAndLeavesTheValues) {
    OpenSample();
    Choose(kAnnex04);
    // Written by hand with blanks around the code, a margin and the last flag, and with 1200.0 as
    // a decimal, to show that the reading tolerates them.
    state.options.ReportSettingsSlots(24) =
        "  24,1,False,True,无网格线,宋体,1,1,12,幼圆,1200.0,  900,前,标题,不打印日期时间,1,0,1,左上：,左上值,左下：,左下值,"
        "  右下  ,右下值,0,签一,签二,0  ";
    // Set to 0 against the record's flags 1,0,1: the restore must leave both boxes alone, and the
    // next store writes 0,0,0.
    window->Check21.SetValue(0);
    window->Check19.SetValue(0);
    // DropDown is left out on purpose, since it would store the window over the record just
    // written by hand.
    Choose("03表  建筑安装工程费计算表");
    Choose(kAnnex04);
    EXPECT_TRUE(window->Option15.Value());
    EXPECT_EQ(window->Combo5.Text(), "无网格线");
    EXPECT_EQ(window->Combo5.ListIndex(), 0);
    EXPECT_EQ(window->Combo4.Text(), "宋体");
    EXPECT_EQ(window->Check1.Value(), 1);
    EXPECT_EQ(window->Check2.Value(), 1);
    // Choosing A3 sets a size of its own, so the paper has to be restored before the size or the
    // 12 would be lost.
    EXPECT_EQ(window->Combo6.Text(), "12") << "after the A3 defaults";
    EXPECT_EQ(window->Combo7.Text(), "幼圆");
    // 1200 and 900 come from the record and their opposites are worked out again: 1900 - 1200 =
    // 700 and 2370 - 900 = 1470.
    EXPECT_EQ(Margins(), (std::vector<std::string>{"1200", "700", "900", "1470"}));
    EXPECT_EQ(window->Text11.Text(), "前");
    EXPECT_EQ(window->Text7.Text(), "标题");
    EXPECT_EQ(window->Combo10.Text(), "不打印日期时间");
    EXPECT_EQ(window->Check4.Value(), 0);
    EXPECT_EQ(window->Check21.Value(), 0) << "window-wide";
    EXPECT_EQ(window->Check19.Value(), 0) << "window-wide";
    // Only the labels are taken from the record. The values stay those of the project, so 左上值, 左下值
    // and 右下值 appear nowhere; the same holds for 签一 and 签二 in the signatures.
    EXPECT_EQ(CornerTexts(), (std::vector<std::string>{"左上：", "示例公路", "左下：", "K0+000~K10+000", "  右下  ", ""}));
    EXPECT_EQ(window->Text9.Text(), "编制：编制员");
    EXPECT_EQ(window->Check16.Value(), 0);
    EXPECT_EQ(window->Check15.Value(), 0);
    EXPECT_EQ(window->Check12.Value(), 1);

    // Stored again: the margins by their numbers, leading and trailing blanks of the 右下 label kept.
    window->Text5.SetText("");
    DropDown();
    // The emptied Text5 is stored as 0, which keeps its field in place.
    EXPECT_EQ(Slot(24),
              "24,1,False,True,无网格线,宋体,1,1,12,幼圆,1200,0,前,标题,不打印日期时间,0,0,0,左上：,示例公路,左下：,"
              "K0+000~K10+000,  右下  ,,0,编制：编制员,复核：复核员,0");
}

TEST_F(SettingsRecord, RecordsOfAnotherCodeOrBlankSlotsAreIgnored) {
    OpenSample();
    Choose(kAnnex04);
    window->Text3.SetText("1000");
    // A foreign code, a blank slot and a code that is no number. The first would turn the grid
    // lines to 无网格线 if it were applied.
    for (const char* record : {"25,0,True,False,无网格线", "   ", "abc,0,True"}) {
        SCOPED_TRACE(record);
        state.options.ReportSettingsSlots(24) = record;
        Choose(kAnnex04);
        EXPECT_EQ(window->Combo5.Text(), "全部网格线");
        EXPECT_TRUE(ui.Messages().empty());
    }
    // 1000 and the codes above 99 never write a record.
    Choose("附04 原始数据核对表");
    // The name chosen has one blank where kAnnex04 has two.
    DropDown();
    EXPECT_EQ(Slot(0), "");
}

TEST_F(SettingsRecord, TextsWithCommasAndBarsKeepTheRecordWhole) {
    titles["xd04bg"] = "Calculation of Rates, Other Direct Costs";
    OpenSample();
    Choose("04表  其他直接费、现场经费及间接费综合费率计算表");
    window->Check18.SetValue(1);
    window->Text12(0).SetText("Project|名称，");
    window->Text12(4).SetText(" Page\r\n1 ");
    DropDown();
    const std::string record = Slot(4);
    // 27 commas mean 28 fields: the commas inside the title and the label were replaced before
    // joining, or every later field would shift.
    EXPECT_EQ(std::count(record.begin(), record.end(), ','), 27) << record;
    EXPECT_EQ(record.find('|'), std::string::npos);
    Choose("03表  建筑安装工程费计算表");
    // Both boxes were stored as 1, so clearing them here shows whether the fields behind the texts
    // are read from their right places.
    window->Check15.SetValue(0);
    window->Check16.SetValue(0);
    Choose("04表  其他直接费、现场经费及间接费综合费率计算表");
    // The title the builder has just written again comes back as it wrote it; the texts the user
    // typed come back guarded.
    EXPECT_EQ(window->Text7.Text(), "Calculation of Rates, Other Direct Costs");
    EXPECT_EQ(window->Combo10.Text(), "打印当前日期");
    EXPECT_EQ(window->Text12(0).Text(), "Project 名称、");
    EXPECT_EQ(window->Text12(4).Text(), " Page  1 ");
    EXPECT_EQ(window->Check16.Value(), 1) << "the fields after the texts stay in place";
    EXPECT_EQ(window->Check15.Value(), 1);
    // The first element fixes the pair type for the others. Both kinds of comma become 、, while a
    // bar, a carriage return and a line feed each become one blank, so \r\n gives two.
    for (auto [text, guarded] : {std::pair{"a,b，c", "a、b、c"}, {"a|b", "a b"}, {"a\r\nb", "a  b"}, {"原样", "原样"}}) {
        EXPECT_EQ(reports::RecordText(text), guarded);
    }
    // A title the user typed with a comma is no title of the builder's: it comes back guarded.
    window->Text7.UserTyped("路基, 路面");
    DropDown();
    Choose("04表  其他直接费、现场经费及间接费综合费率计算表");
    EXPECT_EQ(window->Text7.Text(), "路基、 路面");
}

// Table 04 of the computed sample budget by its own builder, in English.
class BuilderTitleRecord : public BuiltTableFixture {};

TEST_F(BuilderTitleRecord, Table04sEnglishTitleComesBackAsTheBuilderWroteItAndThroughTheFile) {
    constexpr const char* kTable04 = "04表  其他直接费、现场经费及间接费综合费率计算表";
    constexpr const char* kEnglishTitle = "Computation List of Other Direct Cost,Site Cost and Fee";
    OpenSample("示例预算.ggy", core::Budget);
    window->Check18.UserClicked();
    ASSERT_EQ(window->Check18.Value(), 1);
    Choose(kTable04);
    ASSERT_EQ(window->Text7.Text(), kEnglishTitle);
    // Chosen again: the record of 04 is stored when the list opens and put back after the build.
    window->Combo11.UserDroppedDown();
    // The title's own comma must not reach the record, where it would count as a field separator.
    EXPECT_EQ(state.options.ReportSettingsSlots(4).find("Cost,Site"), std::string::npos) << "the record keeps its fields";
    Choose(kTable04);
    EXPECT_EQ(window->Text7.Text(), kEnglishTitle);
    window->Combo11.UserDroppedDown();

    // Saved, read again, and 04 chosen in a new report window.
    qftest::TempFolder work;
    const std::filesystem::path file = work.Path() / base::PathFromUtf8("英文.ggy");
    state.identity.ProjectFilePath = base::NativePath(file);
    core::ProjectFileHooks hooks;
    core::Subbcwjsj(app, file, hooks);
    state.options.ReportSettingsSlots(4).clear();
    ASSERT_EQ(core::Qddkwj(app, hooks), core::ReadOutcome::Completed);
    core::Qdsbgsz(app);
    // Without a record the builder alone would produce the right title and the last check would
    // prove nothing.
    ASSERT_FALSE(state.options.ReportSettingsSlots(4).empty());
    OpenWindow();
    // A click toggles the box, so it is clicked only when the new window does not already show
    // English.
    if (window->Check18.Value() != 1) window->Check18.UserClicked();
    Choose(kTable04);
    EXPECT_EQ(window->Text7.Text(), kEnglishTitle);
    // The streamed text is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(ui.Messages().empty()) << ui.Messages().front().text;
}

}  // namespace
}  // namespace rtest
