// tests/preview/table_layout_fixture.h — the preview on the budget-table renderers with a fixture
// report grid: grids whose cells name their place, the preview opened on sheet 1 as "预览" does,
// sheets drawn again as a sheet step does, and the table of the document.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"
#include "preview/annex_renderers.h"
#include "preview/budget_table_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_renderers.h"
#include "support/app_fixture.h"
#include "support/reports/report_fixture.h"
#include "ui/grid.h"
#include "ui/page_document.h"

namespace qftest {

using Texts = std::vector<std::string>;

inline constexpr ui::Colour kLayoutShade = 0xD0E0F0;

inline std::string Body(int r, int c) { return "r" + std::to_string(r) + "c" + std::to_string(c); }

// A report grid of rows × cols whose head rows hold the given texts (empty beyond them) and whose
// other cells read Body(r, c).
inline void FillGrid(ui::Grid& grid, int rows, int cols, const std::vector<Texts>& heads = {}) {
    grid.SetCols(cols);
    grid.SetRows(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            std::string text = Body(r, c);
            if (r < static_cast<int>(heads.size())) {
                const Texts& head = heads[static_cast<std::size_t>(r)];
                text = c < static_cast<int>(head.size()) ? head[static_cast<std::size_t>(c)] : "";
            }
            grid.SetTextMatrix(r, c, text);
        }
}

inline const ui::PageTable& TableOf(const ui::PageDocument& doc) {
    for (const ui::PageBlock& block : doc.Blocks())
        if (block.table) return *block.table;
    throw std::runtime_error("no table drawn");
}

// The texts of table row r, columns first..last.
inline Texts RowTexts(const ui::PageTable& t, int r, int first, int last) {
    Texts texts;
    for (int c = first; c <= last; ++c) texts.push_back(t.Text(r, c));
    return texts;
}

class TableLayoutFixture : public AppFixture {
protected:
    TableLayoutFixture() {
        preview::RegisterBudgetTableRenderers(renderers);
        preview::RegisterAnnexRenderers(renderers);
        ui.SetNow({2025, 3, 7, 9, 5, 0});
        state.report.HeaderShadeColor = static_cast<std::int32_t>(kLayoutShade);
        state.identity.ProjectKind = 1;
    }

    void Paper(bool a3) {
        window.setup.a4 = !a3;
        window.setup.a3 = a3;
    }
    // The preview loaded on sheet 1 of the table, as "预览" opens it.
    const ui::PageTable& Open(std::int16_t code) {
        state.report.CurrentReportTable = code;
        state.report.CurrentSheet = 1;
        preview = std::make_unique<preview::frmdyyl>(app, window, renderers);
        preview->LoadForm();
        return TableOf(preview->Document());
    }
    // Sheet s drawn again by the table's renderer, as a sheet step does.
    const ui::PageTable& Sheet(int s) {
        state.report.CurrentSheet = static_cast<std::int16_t>(s);
        preview->Text1.SetText(std::to_string(s));
        renderers.Find(state.report.CurrentReportTable, 0)->sheet(*preview);
        return TableOf(preview->Document());
    }
    const ui::PageTable& Table() { return TableOf(preview->Document()); }
    ui::Grid& grid() { return window.ReportGrid1; }

    FakeReportWindow window;
    preview::SheetRendererTable renderers;
    std::unique_ptr<preview::frmdyyl> preview;
};

}  // namespace qftest
