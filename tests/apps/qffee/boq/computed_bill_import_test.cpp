// The shipped sample bill computed by qfroad's whole-project calculation and saved to a scratch
// copy, then imported by the fee program through 打开: every chapter from 第100章 to 第700章
// arrives, each item row with the unit price, quantity and amount the calculation wrote, the norm
// rows and everything after the grand total row left out. With QF_SCREENSHOT_DIR set, the computed
// bill is left there as 计算后的示例清单.gqf, to be opened by hand in the fee program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "calc/project_calculation.h"
#include "core/norm_tables_load.h"
#include "platform/crypto/password_crypto.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/app_fixture.h"
#include "ui/menu.h"

namespace computed_bill_import_test {

namespace fs = std::filesystem;

struct ItemRow {
    std::string chapter, section, name, unit, price, quantity;
};

class ComputedBillImport : public qftest::AppFixture {
protected:
    // The sample computed and saved as 计算后.gqf; the qfroad rows above the grand total row that
    // are no norm rows, as the fee sheet should show them.
    fs::path ComputedSample(std::vector<ItemRow>& items) {
        sheet.SetCols(core::SheetColumnCount);
        core::Drglj(state, app.ProgramFolder(), ui);
        state.identity.ProjectKind = core::BillOfQuantities;
        EXPECT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例清单.gqf")), core::ReadOutcome::Completed);
        calc::Gcxmjs(app);
        const fs::path scratch = folder.Path() / base::PathFromUtf8("计算后.gqf");
        state.identity.ProjectFilePath = base::NativePath(scratch);
        core::Subbcwjsj(app, scratch);
        if (const char* keep = std::getenv("QF_SCREENSHOT_DIR")) {
            std::error_code ignored;
            fs::copy_file(scratch, fs::path(keep) / base::PathFromUtf8("计算后的示例清单.gqf"), fs::copy_options::overwrite_existing, ignored);
        }
        for (int r = 1; r < sheet.Rows(); ++r) {
            if (base::LenientNumber(sheet.Text(r, core::NormNo)) > 1000000) continue;
            auto number = [&](int col) {
                const double value = base::LenientNumber(sheet.Text(r, col));
                return value == 0 ? std::string() : base::ShortNumber(value);
            };
            items.push_back({sheet.Text(r, core::Level1No), sheet.Text(r, core::Level2No), sheet.Text(r, core::RowName),
                             sheet.Text(r, core::RowUnit), number(core::UnitPrice), number(core::Quantity)});
            if (base::text::Trim(sheet.Text(r, core::RowName)) == "第100章至700章清单合计") break;
        }
        return scratch;
    }
};

TEST_F(ComputedBillImport, ChaptersAndPricesArriveAsComputed) {
    std::vector<ItemRow> items;
    const fs::path computed = ComputedSample(items);
    ASSERT_FALSE(items.empty());
    ASSERT_EQ(base::text::Trim(items.back().name), "第100章至700章清单合计");

    qftest::ScriptedUi feeUi;
    qftest::MemorySettingsStore feeSettings;
    crypto::OpenSslPasswordCrypto feeCrypto;
    xlsx::XlsxWorkbookSaver feeWorkbooks;
    qffee::FeeApp fee(base::ProgramFolder(folder.Path()), feeSettings, feeUi, feeCrypto, feeWorkbooks);
    fee.Main().LoadForm();
    feeUi.QueueOpenFile(computed);
    fee.Main().mnuFileOpen.UserClicked();
    EXPECT_TRUE(feeUi.Messages().empty());
    const ui::Grid& feeSheet = fee.Sheet();
    ASSERT_EQ(feeSheet.Rows(), static_cast<int>(items.size()) + 2);
    std::vector<std::string> chapters;
    int priced = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int r = static_cast<int>(i) + 2;
        const ItemRow& item = items[i];
        SCOPED_TRACE(item.name);
        EXPECT_EQ(feeSheet.Text(r, qffee::ChapterNoColumn), item.chapter);
        EXPECT_EQ(feeSheet.Text(r, qffee::SectionNoColumn), item.section);
        EXPECT_EQ(base::text::Trim(feeSheet.Text(r, qffee::ItemNameColumn)), base::text::Trim(item.name));
        EXPECT_EQ(feeSheet.Text(r, qffee::ItemUnitColumn), item.unit);
        const bool insurance = feeSheet.Text(r, qffee::ContractQuantityColumn) == "1" && item.quantity != "1";
        if (!insurance) {
            EXPECT_EQ(feeSheet.Text(r, qffee::UnitPriceColumn), item.price);
            EXPECT_EQ(feeSheet.Text(r, qffee::ContractQuantityColumn), item.quantity);
        }
        if (!item.price.empty()) ++priced;
        if (!item.chapter.empty()) chapters.push_back(item.chapter);
    }
    EXPECT_EQ(chapters, (std::vector<std::string>{"第100章", "第200章", "第300章", "第400章", "第500章", "第600章", "第700章"}));
    // The calculation priced the items under their norms too, not only those priced in the file.
    EXPECT_GT(priced, 20);
    EXPECT_FALSE(feeSheet.Text(feeSheet.Rows() - 1, qffee::ContractAmountColumn).empty());
}

}  // namespace computed_bill_import_test
