// The bill of quantities 附01 in its three editions as printed pages: the computed sample bill,
// the table chosen in the report window's list and built by its own builder, every sheet drawn by
// the preview, written through the Qt PDF output and read back page by page with pdftotext: each
// chapter's line on the sheet it starts on, its closing line with the chapter total of the built
// grid on its last sheet, one page a sheet. QF_PDF_OUT names a folder to keep the files in.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/number.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "preview/frmdyyl.h"
#include "reports/frmdywj.h"
#include "ui/grid.h"

#include "support/pdf_reading.h"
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

// The whole of a table's body: every non-empty text of the grid's rows from `first` in `columns`.
Texts BodyTexts(const ui::Grid& grid, int first, int last, const std::vector<int>& columns) {
    Texts texts;
    for (int r = first; r <= last && r < grid.Rows(); ++r)
        for (int c : columns)
            if (c < grid.Cols() && !grid.TextMatrix(r, c).empty()) texts.push_back(grid.TextMatrix(r, c));
    return texts;
}

// A subtotal as the unit-price tables print it: the grid's number, separators dropped, without
// trailing zeros ("1,234.50" is "1234.5", an empty cell "0").
std::string ShortestNumber(std::string text) {
    std::string digits;
    for (char ch : text)
        if (ch != ',' && ch != ' ') digits += ch;
    if (digits.empty()) return "0";
    if (digits.find('.') != std::string::npos) {
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    return digits == "-0" || digits.empty() ? "0" : digits;
}

// 附02 and 附10 with its three unit-price tables: one page a sheet, the heads of the grid's row 0
// and every value the builder put in; the unit-price tables close with their subtotal line.
TEST_F(BillAnnexPdf, SummaryAndDayWorkTables) {
    struct Case {
        const char* title;
        std::int16_t code;
        const char* name;
        int cols;
        const char* closing;  // the unit-price tables' last line; nullptr for none
    };
    const Case cases[] = {
        {"附02  工程量清单汇总表", 22, "annex02", 4, nullptr},
        {"附10  计日工汇总表", 30, "annex10", 2, nullptr},
        {"附10-1  计日工劳务单价表", 44, "annex10-1", 5, "计日工劳务小计（结转计日工汇总表）"},
        {"附10-2  计日工材料单价表", 45, "annex10-2", 6, "计日工材料小计（结转计日工汇总表）"},
        {"附10-3  计日工施工机械单价表", 46, "annex10-3", 5, "计日工施工机械小计（结转计日工汇总表）"},
    };
    OpenSampleBill();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Choose(k.title, k.code);
        const int sheets = state.report.SheetCount;
        ASSERT_GE(sheets, 1);
        const Texts pages = PrintedPages(k.name, sheets, [](const preview::frmdyyl&, int) { return 1; });
        ASSERT_EQ(static_cast<int>(pages.size()), sheets);
        const ui::Grid& grid = window->VSFlexGrid1;
        std::vector<int> columns;
        for (int c = 0; c < k.cols; ++c) columns.push_back(c);
        Texts everyPage = BodyTexts(grid, 0, 0, columns);
        everyPage.push_back(window->Text7.Text());
        if (window->Check15.Value() == ui::CheckBox::Checked) everyPage.push_back("复核：");
        ExpectOnEveryPage(pages, everyPage);
        std::string all;
        for (const std::string& page : pages) all += page + "\n";
        // 附10 prints its first six lines; the unit-price tables their items and the subtotal row.
        const int last = k.code == 30 ? 5 : k.closing ? grid.Rows() - 2 : grid.Rows() - 1;
        const Texts body = BodyTexts(grid, 1, last, columns);
        EXPECT_FALSE(body.empty());
        for (const std::string& text : body) EXPECT_TRUE(Has(all, Squeezed(text))) << text << "\n" << all;
        if (k.closing) {
            const std::string subtotal = ShortestNumber(grid.TextMatrix(grid.Rows() - 1, k.cols - 1));
            EXPECT_TRUE(Has(pages.back(), Squeezed(std::string(k.closing) + subtotal))) << subtotal << "\n" << pages.back();
        }
    }
}

// 附29: the cover on one page, landscape, or portrait by "封面格式2"; the builder's lines of the form
// chosen and no page furniture.
TEST_F(BillAnnexPdf, CoverInBothForms) {
    OpenSampleBill();
    struct Form {
        bool second;
        const char* name;
        std::vector<int> rows;  // the grid rows (column 1) the form prints
        bool landscape;
    };
    // The sample is a bill of quantities: its portrait form leaves row 3 out.
    const Form forms[] = {{false, "cover-landscape", {1, 2, 3, 4, 7, 8, 9}, true},
                          {true, "cover-portrait", {1, 2, 4, 5, 6, 7, 8, 9}, false}};
    for (const Form& f : forms) {
        SCOPED_TRACE(f.name);
        Choose("附29  封面", 59);
        window->Check26.SetValue(f.second ? ui::CheckBox::Checked : ui::CheckBox::Unchecked);
        const Texts pages = PrintedPages(f.name, 1, [](const preview::frmdyyl&, int) { return 1; });
        ASSERT_EQ(pages.size(), 1u);
        const ui::Grid& grid = window->VSFlexGrid1;
        int printed = 0;
        std::string lines;
        for (int r : f.rows)
            if (!grid.TextMatrix(r, 1).empty()) {
                ++printed;
                lines += grid.TextMatrix(r, 1);
                EXPECT_TRUE(Has(pages[0], Squeezed(grid.TextMatrix(r, 1)))) << r << ": " << grid.TextMatrix(r, 1) << "\n" << pages[0];
            }
        EXPECT_GE(printed, 3);
        // No footer: the only "复核：" on the page are the builder's own lines.
        const auto count = [](const std::string& text) {
            int n = 0;
            for (std::size_t at = text.find("复核："); at != std::string::npos; at = text.find("复核：", at + 1)) ++n;
            return n;
        };
        EXPECT_EQ(count(Squeezed(pages[0])), count(Squeezed(lines))) << pages[0];
        const std::size_t at = info.find("Page size:");
        ASSERT_NE(at, std::string::npos) << info;
        double width = 0, height = 0;
        ASSERT_EQ(std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &width, &height), 2) << info;
        EXPECT_EQ(width > height, f.landscape) << info;
    }
}

}  // namespace
