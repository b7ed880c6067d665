// The sample fee file's four tables written by 到Excel and printed by LibreOffice in one headless
// run: each workbook prints on as many pages as the preview counts sheets (共N页), no word (a
// footer line above all) runs past the paper's edge, and every text cell prints whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/qffee/fee_file.h"
#include "apps/qffee/frmdywj.h"
#include "apps/qffee/frmdyyl.h"
#include "base/paths.h"
#include "fee_app_fixture.h"
#include "support/office_conversion.h"
#include "support/temp_folder.h"
#include "ui/menu.h"

namespace fee_office_pages_test {

namespace fs = std::filesystem;
using qffee::frmdywj;
using qffee::frmdyyl;

class FeeOfficePages : public qffee_test::FeeAppFixture {
protected:
    // The saver writes under the user's temporary folder: this test's own while it runs.
    FeeOfficePages() : previous_(std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "") {
        setenv("TMPDIR", tmp_.Path().c_str(), 1);
        ui.SetNow(ui::DateTime{2026, 3, 7, 9, 5, 0});
    }
    ~FeeOfficePages() override {
        if (previous_.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", previous_.c_str(), 1);
    }

    qftest::TempFolder tmp_;
    qftest::TempFolder books_;
    qftest::TempFolder pdfs_;

private:
    std::string previous_;
};

TEST_F(FeeOfficePages, EveryTableOfTheSampleFeeFilePrintsAsThePreview) {
    const fs::path shipped =
        qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8("示例费用.qfe");
    state.FeeFilePath = PathText(shipped);
    qffee::subdkwj(app);
    ASSERT_TRUE(ui.Messages().empty());

    std::vector<std::string> names;
    std::vector<fs::path> books;
    std::vector<int> pages;
    ui.OnModal("frmdywj", [&](ui::Form& form) {
        auto& w = static_cast<frmdywj&>(form);
        for (int t = 0; t < w.Combo3.ListCount(); ++t) {
            w.Combo3.UserSelected(t);
            const std::string name = w.Combo3.List(t);
            SCOPED_TRACE(name);
            // The preview's count, 共N页: its sheets, each of which the workbook prints on a page of
            // its own (the foot the preview may carry over to a page of its own is the workbook's
            // page footer).
            int drawn = 0;
            ui.OnModal("frmdyyl", [&](ui::Form& shown) {
                drawn = state.FeeReportSheetCount;
                EXPECT_EQ(static_cast<frmdyyl&>(shown).Label1.Caption(), "共" + std::to_string(drawn) + "页 第1页");
                if (shown.Loaded()) shown.UserClose();
            });
            w.Command3.UserClicked();
            const std::size_t opened = ui.OpenedDocuments().size();
            w.Command4.UserClicked();
            if (ui.OpenedDocuments().size() != opened + 1) {
                ADD_FAILURE() << "no workbook opened";
                continue;
            }
            const fs::path book = books_.Path() / (std::to_string(books.size() + 1) + ".xlsx");
            fs::copy_file(ui.OpenedDocuments().back(), book);
            names.push_back(name);
            books.push_back(book);
            pages.push_back(drawn);
        }
        form.UserClose();
    });
    main.mnuFilePrintPreview.UserClicked();
    ASSERT_EQ(books.size(), 4u);
    EXPECT_TRUE(ui.Messages().empty());

    const std::vector<fs::path> pdfs = qftest::ConvertWithOffice(books, pdfs_.Path());
    ASSERT_EQ(pdfs.size(), books.size());
    const std::vector<qftest::XlsxDump> dumps = qftest::ReadBackXlsxFiles(books);
    for (std::size_t i = 0; i < pdfs.size(); ++i) {
        SCOPED_TRACE(names[i]);
        qftest::ExpectWorkbookPrintedWhole(dumps[i], pdfs[i], pages[i]);
    }
}

}  // namespace fee_office_pages_test
