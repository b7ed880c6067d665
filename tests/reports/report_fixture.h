// tests/reports/report_fixture.h — a report window on a running qfroad, with recording builders:
// every builder of the registry fills a small grid with its code, titles the table and counts the
// sheets the test asks for, and remembers what it found set when it ran. BuiltTableFixture puts the
// tables' own builders back, opens the samples or an unpriced project and reads the grid they fill.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_file.h"
#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "reports/bind_reports.h"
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
    ReportFixture() : ReportFixture(nullptr) {}
    // The app checks passwords with crypto (see qftest::AppFixture).
    explicit ReportFixture(core::PasswordCrypto* crypto) : AppFixture(crypto, nullptr) {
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

    // A sample project as the file tree opens it (a copy with each line passed through edit, when
    // given), computed as the report window computes it, and the window loaded.
    void OpenSample(const char* name, std::int16_t kind, const std::function<void(std::vector<std::string>&)>& edit = {}) {
        sheet.SetCols(core::SheetColumnCount);
        core::Drglj(state, app.ProgramFolder(), ui);
        state.identity.ProjectKind = kind;
        std::filesystem::path file = qftest::SampleProject(folder, name);
        if (edit) {
            std::vector<std::string> lines = base::ReadTextLines(file);
            edit(lines);
            file = file.parent_path() / (std::string("副本") + file.extension().string());
            base::WriteTextLines(file, lines);
        }
        ASSERT_EQ(qftest::OpenProjectFile(app, file), core::ReadOutcome::Completed);
        calc::Gcxmjs(app);
        OpenWindow();
        ui.ClearMessages();
    }

    // A new project of the kind and the loaded window, the sheet's rows below its heads replaced by
    // `rows` (sheet column -> text).
    template <class CellMap>
    void OpenWithRows(std::int16_t kind, const std::vector<CellMap>& rows) {
        Open(kind);
        sheet.SetRows(static_cast<int>(rows.size()) + 1);
        if (!rows.empty()) sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (const auto& [col, text] : rows[i]) sheet.SetText(static_cast<int>(i) + 1, col, text);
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

// The report window over the tables' own builders, with readers of the grid a builder fills.
class BuiltTableFixture : public ReportFixture {
protected:
    using Texts = std::vector<std::string>;

    BuiltTableFixture() { reports::RegisterReportWindowRoutines(registry); }

    // A new project of the kind with the catalogue loaded, no budget price and no vehicle tax.
    void NewUnpricedProject(std::int16_t kind) {
        NewProject(kind);
        core::Drglj(state, app.ProgramFolder(), ui);
        state.identity.ProjectKind = kind;
        for (int code = 0; code <= 1101; ++code) state.prices.BudgetPrice(code) = 0;
        for (int slot = 0; slot <= 700; ++slot) state.prices.VehicleTax(slot) = 0;
    }
    // No machine composition of the project's own.
    void ClearCompositions() {
        for (int slot = 0; slot <= 700; ++slot) state.prices.MachineComposition(slot).clear();
    }
    // The project's own composition line of the machine.
    void Own(int machine, const std::string& line) { state.prices.MachineComposition(machine - 400) = line; }

    const ui::Grid& Grid() const { return window->VSFlexGrid1; }
    // Cells from..to of the grid row.
    Texts Cells(int row, int from, int to) const {
        Texts texts;
        for (int col = from; col <= to; ++col) texts.push_back(Grid().TextMatrix(row, col));
        return texts;
    }
    // Rows from..to of the grid column.
    Texts Column(int col, int from, int to) const {
        Texts texts;
        for (int row = from; row <= to; ++row) texts.push_back(Grid().TextMatrix(row, col));
        return texts;
    }
    // The body row whose cell in col reads text, -1 when none.
    int RowOf(int col, const std::string& text) const {
        for (int row = Grid().FixedRows(); row < Grid().Rows(); ++row)
            if (Grid().TextMatrix(row, col) == text) return row;
        return -1;
    }
    // The body rows from `first` on read `rows` (cells 0 on), and there are no others.
    void ExpectBodyRows(int first, const std::vector<Texts>& rows) const {
        ASSERT_EQ(Grid().Rows(), first + static_cast<int>(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].size() > 1 ? rows[i][1] : std::to_string(i));
            const int last = static_cast<int>(rows[i].size()) - 1;
            EXPECT_EQ(Cells(first + static_cast<int>(i), 0, last), rows[i]) << i;
        }
    }
    // The page captions: the sheet's and the count's.
    Texts Captions() const { return {window->Label1.Caption(), window->Label3.Caption()}; }
    void Tick(ui::CheckBox& box, bool on) { box.SetValue(on ? ui::CheckBox::Checked : ui::CheckBox::Unchecked); }
    // One information message of the text and title was shown (and is cleared).
    void ExpectOneMessage(const std::string& text, std::string_view title) {
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, text);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].title, title);
        ui.ClearMessages();
    }
};

}  // namespace rtest
