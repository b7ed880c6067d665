// The bill of quantities 附01 in its three editions as printed pages: the computed sample bill,
// the table chosen in the report window's list and built by its own builder, every sheet drawn by
// the preview, written through the Qt PDF output and read back page by page with pdftotext: each
// chapter's line on the sheet it starts on, its closing line with the chapter total of the built
// grid on its last sheet, one page a sheet. QF_PDF_OUT names a folder to keep the files in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/number.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "preview/frmdyyl.h"
#include "reports/frmdywj.h"
#include "ui/grid.h"

#include "pdf_reading.h"
#include "report_pdf_fixture.h"

namespace {

using pdfreading::Squeezed;
using qftest::Has;
using qftest::Texts;

class BillAnnexPdf : public qftest::ReportPdfFixture {};

TEST_F(BillAnnexPdf, BillOfQuantitiesInEveryEdition) {
    OpenSampleBill();
    Choose("附01  工程量清单", 21);
    const char* editions[] = {"0, 2003年版工程量清单", "1, 1999年版工程量清单", "2, 浙江省版工程量清单"};
    for (int e = 0; e < 3; ++e) {
        SCOPED_TRACE(editions[e]);
        window->Combo15.SetText(editions[e]);
        window->Combo15_Click();
        const int sheets = state.report.SheetCount;
        ASSERT_GE(sheets, 1);
        const Texts pages = PrintedPages("annex01-" + std::to_string(e), sheets, [](const preview::frmdyyl&, int) { return 1; });
        ASSERT_EQ(static_cast<int>(pages.size()), sheets);
        const ui::Grid& grid = window->VSFlexGrid1;
        const auto marker = [&](int r) { return base::LenientNumber(grid.TextMatrix(r, 6)); };
        int chapters = 0;
        for (int c = 1; c < grid.Rows(); ++c) {
            if (marker(c) < 1000) continue;
            ++chapters;
            const std::string number = grid.TextMatrix(c, 0);
            const std::string name = grid.TextMatrix(c, 1);
            const std::string total = grid.TextMatrix(c, 5);
            SCOPED_TRACE(number + " " + name);
            const int first = static_cast<int>(marker(c) / 1000);
            int last = first;
            int r = c + 1;
            for (; r < grid.Rows() && marker(r) < 1000; ++r) last = static_cast<int>(marker(r));
            ASSERT_GE(first, 1);
            ASSERT_LE(last, sheets);
            const std::string& start = pages[static_cast<std::size_t>(first - 1)];
            EXPECT_TRUE(Has(start, Squeezed((e == 1 ? "" : "清单  ") + number + "  " + name))) << start;
            const std::string& end = pages[static_cast<std::size_t>(last - 1)];
            if (e == 1) {
                EXPECT_TRUE(Has(end, Squeezed(number + "小计（结转至第页工程量清单汇总表）人民币" + total + "元"))) << end;
            } else {
                const std::string amount = base::LenientNumber(total) != 0 ? total : "0";
                EXPECT_TRUE(Has(end, Squeezed("清单" + number + "合计人民币" + amount + "元"))) << end;
            }
            c = r - 1;
        }
        EXPECT_GE(chapters, 1);
    }
}

}  // namespace
