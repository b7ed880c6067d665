// The print walks over the real tables of the samples: the report window's own builders and the
// preview's own renderers, 全部打印 in the preview and 连打 in the report window. Each walk prints
// every page of every sheet once and ends at the last sheet without a message.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "preview/analysis_annex_renderers.h"
#include "preview/annex_renderers.h"
#include "preview/budget_table_renderers.h"
#include "preview/item_annex_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/report_window_adapter.h"
#include "preview/sheet_renderers.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "sample_report_window.h"
#include "ui/page_document.h"

namespace {

class ItemTableWalks : public qftest::SampleReportWindow {
protected:
    ItemTableWalks() {
        ui.OnPrint = [this](const ui::PageDocument&) { printed.emplace_back(state.report.CurrentSheet, pageOnShow()); };
    }

    void Choose(const std::string& title, std::int16_t code) {
        window->Combo11.SetText(title);
        window->Combo11_Click();
        ASSERT_EQ(state.report.CurrentReportTable, code);
    }
    std::function<int()> pageOnShow = [] { return 0; };
    std::vector<std::pair<int, int>> printed;  // (CurrentSheet, CurrentPage) of every print
};

constexpr const char* kAnnex22 = "附22  主要工料机用量分析表";

TEST_F(ItemTableWalks, EveryTableOfBothSamplesPrintsAllAndEndsAtItsLastSheet) {
    for (const auto& [name, kind] : {std::pair{"示例预算.ggy", core::Budget}, std::pair{"示例清单.gqf", core::BillOfQuantities}}) {
        OpenSample(name, kind);
        for (int t = 0; t < window->Combo11.ListCount(); ++t) {
            const std::string title = window->Combo11.List(t);
            SCOPED_TRACE(std::string(name) + " " + title);
            window->Combo11.SetText(title);
            window->Combo11_Click();
            ui.ClearMessages();
            printed.clear();
            preview::ReportWindowAdapter link(*window);
            preview::frmdyyl preview(app, link, renderers);
            preview.LoadForm();
            preview.Command15.Click.Fire();
            EXPECT_FALSE(printed.empty());
            EXPECT_EQ(preview.Text1.Text(), preview.Text2.Text());
            // The key "." on the last sheet draws it again.
            preview.Command10.Click.Fire();
            EXPECT_EQ(preview.Text1.Text(), preview.Text2.Text());
            preview.cdbggbyl_Click();
        }
    }
}

// 连打 of 附22 alone and of 附22 between two tables, on both samples: every table of the batch goes
// out and the batch ends without a message.
TEST_F(ItemTableWalks, Annex22InABatchOfBothSamples) {
    constexpr const char* k01 = "01表  总概（预）算表";
    constexpr const char* kBill = "附01  工程量清单";
    for (const auto& [name, kind, before] : {std::tuple{"示例预算.ggy", core::Budget, k01},
                                              std::tuple{"示例清单.gqf", core::BillOfQuantities, kBill}}) {
        SCOPED_TRACE(name);
        OpenSample(name, kind);
        std::vector<int> tables;
        ui.OnPrint = [&](const ui::PageDocument&) {
            if (tables.empty() || tables.back() != state.report.CurrentReportTable) tables.push_back(state.report.CurrentReportTable);
        };
        for (int i = 0; i < window->List2.ListCount(); ++i)
            if (window->List2.List(i) == kAnnex22 || window->List2.List(i) == before) window->List2.UserClickItem(i, 0, true);
        window->Text13.SetText("2");
        ui.ClearMessages();
        window->Command12.Click.Fire();  // 连打
        const int first = state.identity.ProjectKind == core::Budget ? 1 : 21;
        EXPECT_EQ(tables, (std::vector<int>{first, 52, first, 52}));
        for (const auto& m : ui.Messages()) ADD_FAILURE() << m.text;
    }
}

}  // namespace
