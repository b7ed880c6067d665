// A full sheet of the fee preview written to PDF as the desktop writes it and read back with
// poppler's tools, as the estimator receives it: the page count, the sheet's foot lines and the
// count "共n页" of the date line on the page they stand on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "apps/qffee/fee_app_fixture.h"
#include "apps/qffee/fee_rows.h"
#include "apps/qffee/frmdywj.h"
#include "apps/qffee/frmdyyl.h"
#include "platform/qt/page_painter.h"
#include "support/pdf_reading.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/page_document.h"

namespace fee_sheet_pdf_test {

using pdfreading::Quoted;
using pdfreading::Shell;
using pdfreading::Squeezed;

class FeeSheetPdf : public qffee_test::FeeAppFixture {
protected:
    qftest::TempFolder output;

    void SetUp() override {
        qftest::Desktop();  // the fonts and the PDF writer of the desktop
        FeeAppFixture::SetUp();
        ui.SetNow(ui::DateTime{2026, 3, 7, 9, 5, 0});
        state.FeeFileProperties[11] = "张三";
        state.FeeFileProperties[12] = "李四";
    }
    void BodyRows(int rows) {
        sheet.Select(2, 4);
        while (sheet.Rows() - 2 < rows) qffee::subchrh(app);
    }
    // 预览 from the report window set up by setup; the shown sheet written to a PDF, one text a page.
    // The windows are the program's own on the scripted desktop, which has no widgets to click: this
    // test is about the pages written; the user's route to them (Ctrl+W, the lists, 预览) is clicked
    // in FeeReportsOnScreen.SampleTableTwoPreviewedAndExported.
    std::vector<std::string> PreviewPdf(const std::string& name, const std::function<void(qffee::frmdywj&)>& setup) {
        std::vector<std::string> pages;
        ui.OnModal("frmdywj", [&](ui::Form& form) {
            auto& w = static_cast<qffee::frmdywj&>(form);
            setup(w);
            ui.OnModal("frmdyyl", [&](ui::Form& preview) {
                auto& p = static_cast<qffee::frmdyyl&>(preview);
                const std::filesystem::path pdf = output.Path() / (name + ".pdf");
                qtui::WritePagesToPdf(p.Document(), pdf);
                if (const char* keep = std::getenv("QF_PDF_OUT"))
                    std::filesystem::copy_file(pdf, std::filesystem::path(keep) / pdf.filename(),
                                               std::filesystem::copy_options::overwrite_existing);
                const std::string info = Shell("pdfinfo " + Quoted(pdf)).value_or("");
                const std::size_t at = info.find("Pages:");
                const int count = at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
                for (int k = 1; k <= count; ++k)
                    pages.push_back(Squeezed(Shell("pdftotext -layout -f " + std::to_string(k) + " -l " +
                                                            std::to_string(k) + " " + Quoted(pdf) + " -")
                                                          .value_or("")));
                preview.UserClose();
            });
            w.Command3.UserClicked();
            if (form.Loaded()) form.UserClose();
        });
        main.mnuFilePrintPreview.UserClicked();
        return pages;
    }
    static void Choose(ui::ComboBox& box, std::string_view entry) {
        for (int i = 0; i < box.ListCount(); ++i)
            if (box.List(i) == entry) return box.UserSelected(i);
        ADD_FAILURE() << entry;
    }
};

// Table 1 on A4 (14605 of the 14740 twips between the margins) and table 4 on A4 landscape with a
// bottom margin of 0.5 cm (10105 of 10375) print on one page with their foot; table 4 with the 1.5 cm
// margin (9808) prints its table on the first page and its foot on a second.
TEST_F(FeeSheetPdf, AFullSheetPrintsItsFootOnItsPage) {
    if (!Shell("pdftotext -v").has_value() && !Shell("command -v pdftotext").has_value())
        GTEST_SKIP() << "pdftotext is not installed";
    struct Case {
        const char* name;
        const char* table;
        const char* bottom;
        int bodyRows;
        std::size_t pages;
    };
    // The sheet grows from case to case: 27 body rows fill table 4's sheet, 30 table 1's.
    const Case cases[] = {
        {"table4-0.5cm", "表4  工程项目所有数据", "0.5", 27, 1},
        {"table4-1.5cm", "表4  工程项目所有数据", "1.5", 27, 2},
        {"table1-1.5cm", "表1  工程量清单", "1.5", 30, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BodyRows(c.bodyRows);
        const std::vector<std::string> pages = PreviewPdf(c.name, [&](qffee::frmdywj& w) {
            Choose(w.Combo3, c.table);
            w.Text2.UserTyped(c.bottom);
        });
        ASSERT_EQ(pages.size(), c.pages);
        // The chapter 700 row, the last but the totals, on the first page.
        EXPECT_NE(pages.front().find("绿化及环境保护"), std::string::npos) << pages.front();
        const std::string& foot = pages.back();
        EXPECT_NE(foot.find("记录人：张三复核人：李四"), std::string::npos) << foot;
        EXPECT_NE(foot.find("日期：2026-3-709:05:00共" + std::to_string(c.pages) + "页"), std::string::npos) << foot;
        if (c.pages > 1) {
            EXPECT_EQ(pages.front().find("记录人："), std::string::npos) << pages.front();
        }
    }
}

}  // namespace fee_sheet_pdf_test
