// The unit-price window's price files: the .gdj writer, the reading of the three kinds of source
// into the price-file grid and the state, and the adoption of its ticked rows.
#include <fstream>
#include <sstream>

#include "base/text_file.h"
#include "core/frmsrkl.h"
#include "prices/unit_price_file.h"
#include "prices_fixture.h"
#include "support/program_services.h"
#include "support/temp_folder.h"

namespace pricestest {
namespace {

namespace fs = std::filesystem;
using prices::KindOfPriceSource;
using prices::PriceSourceKind;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class PriceFiles : public UnitPrices {
protected:
    using UnitPrices::UnitPrices;

    qftest::TempFolder work;
    core::ProjectPrices& prices = state.prices;

    // Grid 1 with the rows given as (code, budget text), one empty row after them.
    void Grid1(std::initializer_list<std::pair<int, std::string>> rows) {
        g1.SetRows(static_cast<int>(rows.size()) + 2);
        int row = 0;
        for (const auto& [code, budget] : rows) {
            ++row;
            g1.SetText(row, prices::PriceSerial, std::to_string(row));
            g1.SetText(row, prices::PriceName, state.catalogue.ResourceName(code));
            g1.SetText(row, prices::PriceCode, std::to_string(code));
            g1.SetText(row, prices::PriceUnit, state.catalogue.ResourceUnit(code));
            g1.SetText(row, prices::PriceBase, prices::GridNumber(state.catalogue.BasePrice(code)));
            g1.SetText(row, prices::PriceBudget, budget);
        }
    }

    void WriteFile(const fs::path& file, const std::vector<std::string>& lines) { base::WriteTextLines(file, lines); }

    void Open(const fs::path& file) {
        ui.QueueOpenFile(file);
        window.Command7_Click();
    }

    void ExpectSourceRow(int row, const std::string& serial, int code, const std::string& budget) {
        SCOPED_TRACE(row);
        EXPECT_EQ(g3.Text(row, prices::SourceSerial), serial);
        EXPECT_EQ(g3.Text(row, prices::SourceName), state.catalogue.ResourceName(code));
        EXPECT_EQ(g3.Text(row, prices::SourceCode), std::to_string(code));
        EXPECT_EQ(g3.Text(row, prices::SourceUnit), state.catalogue.ResourceUnit(code));
        EXPECT_EQ(g3.Text(row, prices::SourceBase), prices::GridNumber(state.catalogue.BasePrice(code)));
        EXPECT_EQ(g3.Text(row, prices::SourceBudget), budget);
        EXPECT_EQ(g3.CellChecked(row, prices::SourceAdopt), ui::CellCheck::Checked);
    }
};

TEST(PriceSourceKinds, ByTheLastExtensionInAnyCase) {
    const std::pair<const char*, PriceSourceKind> cases[] = {
        {"/a/b.gdj", PriceSourceKind::UnitPriceFile},  {"/a/b.GDJ", PriceSourceKind::UnitPriceFile},
        {"/a/b.TxT", PriceSourceKind::PriceInformationFile}, {"/a/x.dat", PriceSourceKind::ProjectFile},
        {"/a/b.ggy", PriceSourceKind::ProjectFile},     {"/a.gdj/b", PriceSourceKind::ProjectFile},
        {"noextension", PriceSourceKind::ProjectFile},
    };
    for (const auto& [path, kind] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(KindOfPriceSource(path), kind);
    }
}

TEST_F(PriceFiles, SaveWritesThePriceLinesTheSiteRateAndTheThreeBlocks) {
    Load();
    Grid1({{1, "60"}, {182, ""}, {242, "350.5"}});
    prices.MaterialPriceRow(242) = "242┊a┊b";
    prices.MaterialPriceRow(182) = "  ";
    prices.SelfMaterialSiteRate = 5.5;
    prices.SelfMaterialRow(3) = "1┊碎石";
    prices.TransportRows(242) = "242┊t";
    prices.SourcePriceRows(182) = "182┊s";
    state.properties.ProjectName = " 示例 ";
    const fs::path file = work.Path() / "p.gdj";
    ui.QueueSaveFile(file);
    window.Command13_Click();

    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    const ui::FileDialogOptions& dialog = ui.FileDialogs()[0];
    EXPECT_EQ(dialog.filter, "青枫单价文件(*.gdj)|*.gdj|all files(*.*)|*.*");
    EXPECT_EQ(dialog.fileName, "示例单价.gdj");
    EXPECT_FALSE(dialog.overwritePrompt);
    EXPECT_EQ(dialog.initialFolder, app.ProgramFolder().ProjectFolder());
    EXPECT_EQ(Bytes(file), base::EncodeCp936("1,人工,1,工日,49.2,60\r\n"
                                             "2,铁钉,182,kg,6.97,\r\n"
                                             "3,32.5级水泥,242,t,320,350.5|242┊a┊b\r\n"
                                             "自采材料|5.5\r\n"
                                             "1┊碎石\r\n"
                                             "运输费用\r\n"
                                             "242┊t\r\n"
                                             "原价计算\r\n"
                                             "182┊s\r\n"));
    EXPECT_TRUE(ui.Messages().empty());

    // Opened again: the same codes, 序号 and prices, names from the catalogue, the rows ticked.
    state.catalogue.ResourceName(182).clear();  // a blank catalogue name takes the file's
    Open(file);
    ASSERT_EQ(g3.Rows(), 5);
    ExpectSourceRow(1, "1", 1, "60");
    ExpectSourceRow(2, "2", 182, "0");
    ExpectSourceRow(3, "3", 242, "350.5");
    EXPECT_EQ(state.catalogue.ResourceName(182), "铁钉");
    EXPECT_EQ(g3.CellChecked(4, prices::SourceAdopt), ui::CellCheck::Unchecked);
    EXPECT_TRUE(window.Command15.Enabled());
    // 材料价 not ticked: the listed records emptied, the rows kept; the site rate always.
    EXPECT_EQ(prices.MaterialPriceRow(242), "");
    EXPECT_EQ(prices.TransportRows(242), "242┊t");
    EXPECT_EQ(prices.SelfMaterialSiteRate, 5.5);

    // A name with a separator keeps the fields in place.
    g3.SetText(1, prices::SourceName, "人工,普工");
    ui.QueueSaveFile(file);
    window.Command15_Click();
    EXPECT_EQ(base::ReadTextLines(file).at(0), "1,人工、普工,1,工日,49.2,60");
}

TEST_F(PriceFiles, TheProposedNameIsTheProjectsNameMadeAFileName) {
    Load();
    Grid1({{1, "60"}});
    const std::pair<const char*, const char*> cases[] = {
        {"测试路/一段", "测试路－一段单价.gdj"}, {"甲\t乙", "甲乙单价.gdj"}, {"", "新文件单价.gdj"}, {"\x01", "新文件单价.gdj"}};
    for (const auto& [projectName, proposed] : cases) {
        SCOPED_TRACE(projectName);
        state.properties.ProjectName = projectName;
        ui.QueueSaveFile(std::nullopt);
        window.Command13_Click();
        ASSERT_FALSE(ui.FileDialogs().empty());
        EXPECT_EQ(ui.FileDialogs().back().fileName, proposed);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PriceFiles, TheTickBoxesChooseWhatAnOpeningTakes) {
    Load();
    const fs::path file = work.Path() / "t.gdj";
    WriteFile(file, {"1,x,242,t,320,400|242┊rec", "2,y,243,t,350,360", "自采材料|7", "5┊a", "6┊b", "运输费用",
                     "242┊t", "原价计算", "243┊s"});
    prices.MaterialPriceRow(243) = "old";
    prices.SelfMaterialRow(1) = "keep";
    window.Check1.SetValue(ui::CheckBox::Checked);
    window.Check2.SetValue(ui::CheckBox::Checked);
    Open(file);
    EXPECT_EQ(prices.MaterialPriceRow(242), "242┊rec");
    EXPECT_EQ(prices.MaterialPriceRow(243), "");  // listed without a record
    EXPECT_EQ(prices.SelfMaterialRow(1), "5┊a");
    EXPECT_EQ(prices.SelfMaterialRow(2), "6┊b");
    EXPECT_EQ(prices.TransportRows(242), "242┊t");
    EXPECT_EQ(prices.SourcePriceRows(243), "243┊s");
    EXPECT_EQ(prices.SelfMaterialSiteRate, 7);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    // Adopting nothing keeps the prices and still recomputes.
    for (int row = 1; row < g3.Rows(); ++row) g3.SetCellChecked({row, prices::SourceAdopt}, ui::CellCheck::Unchecked);
    prices.BudgetPrice(242) = 11;
    ui.ExpectExactMessage("如果采用本材料单价后，将是不可恢复的。\r\n您确认吗？", ui::MsgAnswer::Yes);
    window.Command8_Click();
    EXPECT_EQ(prices.BudgetPrice(242), 11);
}

TEST_F(PriceFiles, AFailedOpeningChangesNothing) {
    Load();
    const fs::path file = work.Path() / "bad.gdj";
    WriteFile(file, {"1,x,242,t,320,400|rec", "运输费用", "401┊t"});
    window.Check1.SetValue(ui::CheckBox::Checked);
    prices.MaterialPriceRow(242) = "before";
    g3.SetText(1, prices::SourceCode, "9");
    ui.ExpectExactMessage("在打开其他文件的单价时出错，请再试试。\r\n" + base::NativePath(file));
    Open(file);
    EXPECT_EQ(prices.MaterialPriceRow(242), "before");
    EXPECT_EQ(g3.Text(1, prices::SourceCode), "9");
    EXPECT_FALSE(window.Command15.Enabled());
    EXPECT_EQ(state.identity.ProjectModified, 0);
    ui.VerifyAndClear();
    ui.ClearMessages();

    // Cancelled: nothing at all.
    ui.QueueOpenFile(std::nullopt);
    window.Command7_Click();
    EXPECT_TRUE(ui.Messages().empty());
}

class ProjectSource : protected qftest::WithProgramCrypto, public PriceFiles {
protected:
    ProjectSource() : PriceFiles(&programCrypto) {}

    fs::path file = work.Path() / "other.ggy";

    void Write(const std::string& passwordField) {
        WriteFile(file, {"设置密码|" + passwordField + "|新版本1.5", "x|y", "工料机单价| 1| 20| 35",
                         " 1┊人工┊工日┊49.2| 80", " 242┊水泥┊t┊320| 400|242┊rec", " 399┊新料┊kg┊2.5| 3",
                         " 401┊机械┊台班┊100| 200|0||", " 243┊late┊t┊1| 1", "费率文件|a", "自采材料| 4",
                         "7┊self", "运输费用", "242┊t", "原价计算", "243┊s", "单元格批注", "244┊never"});
    }
    void Answer(std::optional<std::string> typed) {
        ui.OnModal("frmsrkl", [typed](ui::Form& form) {
            auto& prompt = static_cast<core::frmsrkl&>(form);
            if (!typed) {
                prompt.UnloadForm();
                return;
            }
            prompt.Text1.UserTyped(*typed);
            prompt.Command1_Click();
        });
    }
};

TEST_F(ProjectSource, PricesEndAtTheMachinesAndTheSourcePricesAtTheNotes) {
    Load();
    Write("  ");
    state.catalogue.ResourceName(399).clear();
    window.Check1.SetValue(ui::CheckBox::Checked);
    window.Check2.SetValue(ui::CheckBox::Checked);
    Open(file);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(g3.Rows(), 5);
    ExpectSourceRow(1, "1", 1, "80");
    ExpectSourceRow(2, "2", 242, "400");
    ExpectSourceRow(3, "3", 399, "3");
    EXPECT_EQ(state.catalogue.ResourceName(399), "新料");
    EXPECT_EQ(state.catalogue.BasePrice(399), 2.5);
    EXPECT_EQ(prices.MaterialPriceRow(242), "242┊rec");
    EXPECT_EQ(prices.SelfMaterialRow(1), "7┊self");
    EXPECT_EQ(prices.SelfMaterialSiteRate, 4);
    EXPECT_EQ(prices.SourcePriceRows(243), "243┊s");
    EXPECT_EQ(prices.SourcePriceRows(244), "");
}

TEST_F(ProjectSource, AProtectedFileNeedsItsPassword) {
    Load();
    Write(*core::PasswordDigitForm("abc"));
    struct Case {
        const char* name;
        std::optional<std::string> typed;
        bool read;
    };
    for (const Case& c : {Case{"cancelled", std::nullopt, false}, Case{"wrong", "abd", false},
                          Case{"right", " abc ", true}}) {
        SCOPED_TRACE(c.name);
        Answer(c.typed);
        if (c.typed && !c.read) ui.ExpectExactMessage("密码不正确，不能打开该文件的单价。");
        Open(file);
        ui.VerifyAndClear();
        EXPECT_EQ(g3.Text(1, prices::SourceCode), c.read ? "1" : "");
        EXPECT_EQ(state.identity.ProjectPassword, "");
        EXPECT_EQ(state.buffers.PromptAnswer, "");
    }
}

TEST_F(PriceFiles, APriceInformationFileTakesCodeAndPrice) {
    Load();
    Grid1({{1, "49.2"}, {242, "320"}, {243, "350"}});
    const fs::path file = work.Path() / "info.txt";
    WriteFile(file, {"242,350", "0,5", "400,9", "243，360,x"});
    Open(file);
    ASSERT_EQ(g3.Rows(), 4);
    ExpectSourceRow(1, "1", 242, "350");
    ExpectSourceRow(2, "2", 243, "360");

    g3.SetCellChecked({2, prices::SourceAdopt}, ui::CellCheck::Unchecked);
    prices.BudgetPrice(1) = 49.2;
    prices.BudgetPrice(243) = 350;
    ui.ExpectExactMessage("如果采用本材料单价后，将是不可恢复的。\r\n您确认吗？", ui::MsgAnswer::Yes);
    window.Command8_Click();
    EXPECT_EQ(prices.BudgetPrice(242), 350);
    EXPECT_EQ(g1.Text(2, prices::PriceBudget), "350");
    EXPECT_EQ(g1.CellForeColor(2, prices::PriceBudget), prices::kPriceDarkRed);
    EXPECT_EQ(g1.Text(3, prices::PriceBudget), "350");  // unticked: its price stays
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

}  // namespace
}  // namespace pricestest

namespace pricestest {
namespace {

// The shipped exchange samples: the unit-price file is in the writer's own form, so opening it and
// saving it again gives its bytes back; the price-information file lists four prices.
TEST_F(PriceFiles, TheSampleFilesOpenAndTheUnitPriceFileSavesBackUnchanged) {
    Load();
    const fs::path sample = app.ProgramFolder().SampleFolder() / base::PathFromUtf8("示例单价.gdj");
    Open(sample);
    ASSERT_EQ(g3.Rows(), 7);
    ExpectSourceRow(5, "5", 267, "0.6");
    EXPECT_EQ(prices.SelfMaterialSiteRate, 5.5);
    const fs::path copy = work.Path() / "copy.gdj";
    ui.QueueSaveFile(copy);
    window.Command15_Click();
    EXPECT_EQ(Bytes(copy), Bytes(sample));

    Open(app.ProgramFolder().SampleFolder() / base::PathFromUtf8("示例信息价.txt"));
    ASSERT_EQ(g3.Rows(), 6);
    ExpectSourceRow(4, "4", 182, "7.2");
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace pricestest

namespace pricestest {
namespace {

TEST_F(PriceFiles, AProjectFileWithoutHeaderIsReadWithoutAQuestion) {
    Load();
    const fs::path file = work.Path() / "old.dat";
    WriteFile(file, {"工料机单价| 1", " 242┊水泥┊t┊320| 390"});
    Open(file);
    EXPECT_TRUE(ui.Messages().empty());
    ExpectSourceRow(1, "1", 242, "390");
}

}  // namespace
}  // namespace pricestest
