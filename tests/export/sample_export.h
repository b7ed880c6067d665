// tests/export/sample_export.h — what the read-backs of a computed sample project share: the report
// window with the program's builders and exporters on the opened and computed sample, its workbooks
// written into a temp folder of the test's own; "到Excel" pressed and the written file read back;
// the file compared, worksheet by worksheet, with the model of the same export.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/sheet_columns.h"
#include "export/page_loop.h"
#include "export/table_exporters.h"
#include "preview/report_window_adapter.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "support/app_fixture.h"
#include "support/program_services.h"
#include "support/xlsx_readback.h"
#include "ui/workbook.h"
#include "export_fixture.h"
#include "workbook_file_check.h"

namespace xtest {

// Each worksheet of model is in the file as ExpectFileIsTheModel finds it, and the file holds those
// worksheets in that order.
inline void ExpectBookIsTheModel(const ui::Workbook& model, const qftest::XlsxDump& d) {
    std::string names;
    for (int i = 0; i < model.SheetCount(); ++i) {
        // The worksheets without a table are not written.
        if (file_check::HoldsATable(model.Sheet(i))) names += (names.empty() ? "" : "|") + model.Sheet(i).Name();
        ExpectFileIsTheModel(model.Sheet(i), d);
    }
    EXPECT_EQ(At(d, "sheets"), names);
}

// The report window on a computed sample project of a test fixture Base (qftest::AppFixture or one
// derived from it), its workbooks written into a temp folder of the test's own.
template <class Base>
class SampleExport : protected qftest::WithWorkbookWriter, public Base {
protected:
    SampleExport() : Base(nullptr, &workbookWriter) {
        reports::RegisterReportWindowRoutines(registry);
        exports::RegisterTableExporters(registry);
    }

    // The sample project of the kind (a file of 示例文件夹) opened as the file tree opens it and
    // computed; the report window loaded on it, every price there (its calculation asks nothing).
    void OpenSample(std::int16_t kind, const char* sample) {
        this->sheet.SetCols(core::SheetColumnCount);
        core::Drglj(this->state, this->app.ProgramFolder(), this->ui);
        this->state.identity.ProjectKind = kind;
        ASSERT_EQ(qftest::OpenProjectFile(this->app, qftest::SampleProject(this->folder, sample)),
                  core::ReadOutcome::Completed);
        calc::Gcxmjs(this->app);
        report = std::make_unique<reports::frmdywj>(this->app, registry);
        report->Calculate = [](core::QfroadApp& a) { a.State().totals.ResourcesCollected = 1; };
        report->LoadForm();
        this->ui.ClearMessages();
    }
    void OpenSampleBill() { OpenSample(core::BillOfQuantities, "示例清单.gqf"); }

    // The table of the chooser's title shown, as the user picks it.
    void Choose(const std::string& title) {
        report->Combo11.SetText(title);
        report->Combo11_Click();
    }

    // "到Excel" on the table on show, after which the messages shown (the page question among them)
    // number messages; the written file read back, or nothing and a failure when none was opened.
    qftest::XlsxDump PressToExcel(std::size_t messages) {
        const std::size_t opened = this->ui.OpenedDocuments().size();
        report->Command6_Click();
        EXPECT_EQ(this->ui.Messages().size(), messages);
        if (this->ui.OpenedDocuments().size() != opened + 1) {
            ADD_FAILURE() << "no workbook opened";
            return {};
        }
        return qftest::ReadBackXlsx(this->ui.OpenedDocuments().back());
    }

    // The page question of count sheets answered 否, then "到Excel": the written file read back, each
    // of its worksheets the model of the same export of all count sheets.
    qftest::XlsxDump PressAllPages(const exports::PageTable& table, int count) {
        this->ui.ExpectExactMessage(exports::PageQuestion(count), ui::MsgAnswer::No);
        const qftest::XlsxDump d = PressToExcel(1);
        if (d.empty()) return d;
        preview::ReportWindowAdapter link(*report);
        ui::Workbook model;
        exports::BuildPageWorkbook(table, this->app, link, {1, std::min(count, exports::kMaxPageSheets), true}, model);
        ExpectBookIsTheModel(model, d);
        return d;
    }

    WorkbookFolder files;
    reports::ReportTableRegistry registry;
    std::unique_ptr<reports::frmdywj> report;
};

}  // namespace xtest
