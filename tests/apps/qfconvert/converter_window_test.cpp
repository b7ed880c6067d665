// The converter window as the user finds and drives it: the start state, the option buttons with
// their hints and the kind they set, the WCOST and XJTU source pickers, "转换" and "关闭".
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apps/qfconvert/conversion_common.h"
#include "apps/qfconvert/wcost_project.h"
#include "convert_fixture.h"

namespace converter_window_test {

using qfconvert_test::ConvertFixture;

using ConverterWindow = ConvertFixture;

TEST_F(ConverterWindow, StartState) {
    EXPECT_EQ(w.Caption(), "数据转换器");
    EXPECT_EQ(w.Width(), 8145);
    EXPECT_EQ(w.Height(), 6210);
    EXPECT_TRUE(w.Option2.Value());
    EXPECT_FALSE(w.Option1.Value());
    EXPECT_FALSE(w.Option3.Value());
    EXPECT_EQ(app.State().ConvertedKind, 0);
    EXPECT_FALSE(w.Command5.Enabled());
    EXPECT_FALSE(w.Command7.Enabled());
    EXPECT_TRUE(w.Command2.Enabled());
    EXPECT_TRUE(w.Command3.Enabled());
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    EXPECT_EQ(w.SSTab1.TabCaption(1), "项目数据");
    for (const ui::TextBox* box : {&w.Text1, &w.Text2, &w.Text3, &w.Text4}) EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(w.Label5.Caption(), "请先从同望中导出工程项目，再转换成青枫造价软件。");

    const std::vector<std::string> heads = {"序号", "项号", "目号", "节号", "项目节名称", "定额号", "单位",
                                            "数量", "费率号", "系统编码", "定额数量", "标识号", "其他"};
    const std::vector<int> widths = {400, 400, 400, 400, 1800, 800, 500, 600, 900, 600, 700, 500, 400};
    ASSERT_EQ(sheet.Cols(), 13);
    EXPECT_EQ(sheet.Rows(), 50);
    for (int col = 0; col < 13; ++col) {
        SCOPED_TRACE(col);
        EXPECT_EQ(sheet.TextMatrix(0, col), heads[static_cast<std::size_t>(col)]);
        EXPECT_EQ(sheet.ColWidth(col), widths[static_cast<std::size_t>(col)]);
        EXPECT_EQ(sheet.FixedAlignment(col), ui::AlignCenterCenter);
        EXPECT_EQ(sheet.ColAlignment(col), col == 4 ? ui::AlignGeneral : ui::AlignCenterCenter);
    }
    EXPECT_EQ(prices.TextMatrix(0, 2), "预算价");
    EXPECT_EQ(prices.ColWidth(2), 1500);
    EXPECT_EQ(prices.FixedCols(), 1);
    ASSERT_EQ(rates.Cols(), 18);
    EXPECT_EQ(rates.Rows(), 13);
    EXPECT_EQ(rates.TextMatrix(0, 7), "Σ其他直接费");
    EXPECT_EQ(rates.TextMatrix(0, 17), "Σ间接费");
}

TEST_F(ConverterWindow, OptionsSetTheHintTheSourceButtonsAndTheKind) {
    w.Option1.UserClicked();
    EXPECT_EQ(w.Label5.Caption(), "本转换器只能转换XJTU的预算项目。");
    EXPECT_EQ(app.State().ConvertedKind, 1);
    w.Option2.UserClicked();
    EXPECT_EQ(w.Label5.Caption(), "请先从同望中导出工程项目，再转换为青枫造价文件。");
    EXPECT_EQ(app.State().ConvertedKind, 1);  // WCOST leaves the kind until a source names one
    w.Option3.UserClicked();
    EXPECT_EQ(w.Label5.Caption(), "将1999年版的青枫造价文件，转换为2003年版。");
    EXPECT_EQ(app.State().ConvertedKind, 3);
    EXPECT_FALSE(w.Command2.Enabled());
    EXPECT_FALSE(w.Command3.Enabled());
    w.Option1.UserClicked();
    EXPECT_TRUE(w.Command2.Enabled());
    EXPECT_TRUE(w.Command3.Enabled());
    EXPECT_EQ(w.Text1.Text(), "");
}

TEST_F(ConverterWindow, TheKindOfAWcostSourceComesFromItsFileName) {
    struct Case {
        const char* path;
        int kind;  // -1: unchanged
    };
    const std::vector<Case> cases = {
        {"p.lx", 1}, {"p.LX", 1}, {"p.dq", 1}, {"p.DQ", 1}, {"p.lxb", 3}, {"p.LXB", 3}, {"p.dqb", 3}, {"p.DQB", 3},
        {"p.Lx", -1}, {"p.mdb", -1}, {"p", -1}, {"a.b/x.lx", 1}, {"a.b/x.Lx", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        app.State().ConvertedKind = 7;
        w.Command5.SetEnabled(false);
        w.Command7.SetEnabled(true);
        ui.QueueOpenFile(folder / c.path);
        w.Command1.UserClicked();
        EXPECT_EQ(app.State().ConvertedKind, c.kind < 0 ? 7 : c.kind);
        EXPECT_EQ(w.Text1.Text(), base::NativePath(folder / c.path));
        EXPECT_TRUE(w.Command5.Enabled());
        EXPECT_FALSE(w.Command7.Enabled());
    }
    EXPECT_EQ(ui.FileDialogs().front().filter,
              "项目文件(*.lx;*.lxb;*.dq;*.dqb)|*.lx;*.lxb;*.dq;*.dqb|所有文件(*.*)|*.*");
    // The dialog keeps the name its last use chose.
    EXPECT_EQ(ui.FileDialogs().back().fileName, base::NativePath(folder / "a.b/x.lx"));
}

TEST_F(ConverterWindow, AnXjtuSourceFillsTheFileList) {
    const auto file = WriteFile("x.txt", {"第一行", "", "1,2,3"});
    w.Option1.UserClicked();
    ui.QueueOpenFile(file);
    w.Command1.UserClicked();
    ASSERT_EQ(w.List1.ListCount(), 3);
    EXPECT_EQ(w.List1.List(0), "第一行");
    EXPECT_EQ(w.List1.List(1), "");
    EXPECT_EQ(w.List1.List(2), "1,2,3");
    EXPECT_EQ(ui.FileDialogs().back().filter, "所有文件(*.*)|*.*");
    EXPECT_TRUE(w.Command5.Enabled());

    // A source that cannot be read ends the picker silently with the list as far as it got.
    ui.QueueOpenFile(folder / "missing.txt");
    w.Command1.UserClicked();
    EXPECT_EQ(w.List1.ListCount(), 0);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ConverterWindow, ConvertEmptiesTheSheetAndEnablesSaving) {
    // A budget export of one item and the three closing rows of the export.
    qftest::FakeJetDatabase& db = jet.Database(folder / "p.lx");
    qftest::FakeJetTable& list = db.Table("List", {"Parent", "lngSort", "strMe", "Class", "name", "Unit", "SLValue1", "SLValue2", "WBS"});
    for (const char* sort : {"1", "2", "3", "4"}) list.Record({"1", sort, "", "2", "项目", "", "0", "0", sort});
    db.Table("SubList", {"WBS", "SubItemName", "DECode", "Unit", "Value", "FLNo"});
    db.Table("Propertys", {"PValue"});
    ui.QueueOpenFile(folder / "p.lx");
    w.Command1.UserClicked();
    sheet.SetRows(5);
    sheet.SetTextMatrix(3, 4, "old");
    ui.ExpectExactMessage(std::string(qfconvert::kProjectConverted));
    w.Command5.UserClicked();
    EXPECT_EQ(sheet.Rows(), 2);
    EXPECT_EQ(sheet.TextMatrix(1, 4), "项目");
    EXPECT_TRUE(w.Command7.Enabled());
    // A conversion that fails leaves nothing to save.
    ui.QueueOpenFile(folder / "missing.lx");
    w.Command1.UserClicked();
    ui.ExpectExactMessage(std::string(qfconvert::kProjectConvertFailed) + "\r\n" + std::string(qfconvert::kNotWcostDatabase));
    w.Command5.UserClicked();
    EXPECT_FALSE(w.Command7.Enabled());
    // Under 旧版转新版 there is nothing to convert: the button goes off.
    w.Option3.UserClicked();
    EXPECT_FALSE(w.Command5.Enabled());
}

TEST_F(ConverterWindow, CloseEndsTheProgramWithoutAsking) {
    sheet.SetTextMatrix(1, 4, "never saved");
    w.Command6.UserClicked();
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(ui.Messages().empty());
    w.LoadForm();
    w.UserClose();
    EXPECT_EQ(endings, 2);
}

// The prices chosen for a conversion stay through its runs on the same choice of source project
// and go, with their path box, when another choice of source project is converted; the properties
// are each run's own.
TEST_F(ConverterWindow, PricesChosenForAConversionStayForItsRunsOnly) {
    qftest::FakeJetDatabase& db = jet.Database(folder / "p.lx");
    qftest::FakeJetTable& list = db.Table("List", {"Parent", "lngSort", "strMe", "Class", "name", "Unit", "SLValue1", "SLValue2", "WBS"});
    for (const char* sort : {"1", "2", "3", "4"}) list.Record({"1", sort, "", "2", "项目", "", "0", "0", sort});
    db.Table("SubList", {"WBS", "SubItemName", "DECode", "Unit", "Value", "FLNo"});
    db.Table("Propertys", {"PValue"});
    jet.Database(folder / "p.dj").Table("List_DJ", {"Code", "Value"}).Record({"264", "7.8"});
    ui.QueueOpenFile(folder / "p.lx");
    w.Command1.UserClicked();
    ui.QueueOpenFile(folder / "p.dj");
    w.Command2.UserClicked();
    ASSERT_EQ(prices.TextMatrix(1, 1), "264");
    app.State().Properties.ProjectName = "前一个项目";
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ui.ExpectExactMessage(std::string(qfconvert::kProjectConverted));
        w.Command5.UserClicked();
        ui.VerifyAndClear();
        EXPECT_EQ(prices.TextMatrix(1, 1), "264");
        EXPECT_EQ(prices.TextMatrix(1, 2), "7.8");
        EXPECT_EQ(w.Text2.Text(), base::NativePath(folder / "p.dj"));
        EXPECT_EQ(app.State().Properties.ProjectName, "");
    }
    // The export chosen again is another conversion: the prices were chosen for the one before.
    ui.QueueOpenFile(folder / "p.lx");
    w.Command1.UserClicked();
    ui.ExpectExactMessage(std::string(qfconvert::kProjectConverted));
    w.Command5.UserClicked();
    ui.VerifyAndClear();
    EXPECT_EQ(prices.Rows(), 2);
    EXPECT_EQ(prices.TextMatrix(1, 1), "");
    EXPECT_EQ(prices.TextMatrix(1, 2), "");
    EXPECT_EQ(w.Text2.Text(), "");
}

}  // namespace converter_window_test
