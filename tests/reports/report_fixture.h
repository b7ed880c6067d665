// tests/reports/report_fixture.h — a report window on a running qfroad, with recording builders:
// every builder of the registry fills a small grid with its code, titles the table and counts the
// sheets the test asks for, and remembers what it found set when it ran.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"
#include "reports/frmdywj.h"
#include "reports/report_grid_handover.h"
#include "reports/report_table_registry.h"
#include "support/app_fixture.h"

namespace rtest {

// What a builder saw when it ran.
struct BuilderRun {
    std::int16_t code = 0;
    int variant = -1;
    std::string variantText;
    std::vector<std::string> shownOptions;  // captions of the visible option boxes
};

class ReportFixture : public qftest::AppFixture {
protected:
    ReportFixture() {
        for (const reports::ReportTableRow& row : reports::ReportTableRows()) {
            const std::string name(row.builder);
            registry.SetRoutine(name, [this, name](reports::frmdywj& w) { RecordBuild(w, name); });
        }
    }

    // A new project of the kind and a loaded report window whose calculation collects at once.
    reports::frmdywj& Open(std::int16_t kind) {
        NewProject(kind);
        return OpenWindow();
    }
    reports::frmdywj& OpenWindow() {
        window = std::make_unique<reports::frmdywj>(app, registry);
        window->Calculate = [](core::QfroadApp& a) { a.State().totals.ResourcesCollected = 1; };
        window->LoadForm();
        runs.clear();
        return *window;
    }

    // The user picks a title of the chooser (or types one and confirms it).
    void Choose(const std::string& title) {
        window->Combo11.SetText(title);
        window->Combo11_Click();
    }

    // The sheet as rows of (Level1No, Level2No, Level3No, RowName, NormNo, RowId, AdjustState).
    struct SheetRow {
        const char* l1;
        const char* l2;
        const char* l3;
        const char* name;
        const char* normNo;
        const char* rowId;
        const char* adjust;
    };
    void LaySheet(const std::vector<SheetRow>& rows) {
        sheet.SetRows(static_cast<int>(rows.size()) + 1);
        sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        int r = 1;
        for (const SheetRow& row : rows) {
            sheet.SetText(r, core::Level1No, row.l1);
            sheet.SetText(r, core::Level2No, row.l2);
            sheet.SetText(r, core::Level3No, row.l3);
            sheet.SetText(r, core::RowName, row.name);
            sheet.SetText(r, core::NormNo, row.normNo);
            sheet.SetText(r, core::RowId, row.rowId);
            sheet.SetText(r, core::AdjustState, row.adjust);
            ++r;
        }
    }

    std::vector<std::string> ComboItems(const ui::ComboBox& combo) const {
        std::vector<std::string> items;
        for (int i = 0; i < combo.ListCount(); ++i) items.push_back(combo.List(i));
        return items;
    }
    std::vector<std::string> Margins() const {
        return {window->Text3.Text(), window->Text4.Text(), window->Text5.Text(), window->Text6.Text()};
    }
    std::vector<std::string> CornerTexts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < 6; ++i) texts.push_back(window->Text12(i).Text());
        return texts;
    }

    reports::ReportTableRegistry registry;
    std::unique_ptr<reports::frmdywj> window;
    std::vector<BuilderRun> runs;
    std::map<std::string, std::string> titles;  // builder name -> ReportTitle it writes
    int sheetCount = 1;

private:
    void RecordBuild(reports::frmdywj& w, const std::string& name) {
        BuilderRun run;
        run.code = state.report.CurrentReportTable;
        run.variant = w.TableVariant();
        run.variantText = w.Combo15.Text();
        for (int i = 0; i < static_cast<int>(reports::ReportOption::Count); ++i) {
            const ui::CheckBox& box = w.OptionBox(static_cast<reports::ReportOption>(i));
            if (box.Visible()) run.shownOptions.push_back(box.Caption());
        }
        runs.push_back(run);
        reports::PrepareReportGrid(w, 3, 2, 1, 0);
        w.VSFlexGrid1.SetText(1, 0, name);
        const auto title = titles.find(name);
        reports::SetReportTitle(w, title != titles.end() ? title->second : name);
        reports::FinishTable(w, sheetCount);
    }
};

}  // namespace rtest
