// What the user waits for after "到Excel" on a large table 03 (20,000 grid rows of 20 columns): the
// worksheet model of dexcel20 and its .xlsx file, beside a floor of the same run, the same cells
// written by libxlsxwriter in one format. All report rows per second.
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <string>

#include "bench_support.h"
#include "core/mod_pub_var.h"
#include "export/cell_writer/cell_writer.h"
#include "export/table_exporters.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "preview/report_window_adapter.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"
#include "ui/workbook.h"

namespace {

constexpr int kRows = 20000;
constexpr int kCols = 20;

// Table 03's grid as its builder leaves it: a head row, then item rows with amounts, rates and names.
struct LargeTable03 : bench::BenchApp {
    LargeTable03() : BenchApp(bench::ProgramDir()) {
        app.State().identity.ProjectKind = core::Budget;
        app.State().report.CurrentReportTable = 3;
        ui::Grid& grid = window.VSFlexGrid1;
        grid.SetFixedRows(0);
        grid.SetFixedCols(0);
        grid.SetRows(kRows + 1);
        grid.SetCols(kCols);
        ui::GridBatch batch(grid);
        for (int c = 0; c < kCols; ++c) grid.SetTextMatrix(0, c, "列" + std::to_string(c));
        for (int r = 1; r <= kRows; ++r) {
            grid.SetTextMatrix(r, 0, std::to_string(100 + r % 900));
            grid.SetTextMatrix(r, 1, "路基土石方工程 " + std::to_string(r));
            grid.SetTextMatrix(r, 2, "m3");
            for (int c = 3; c < kCols; ++c) grid.SetTextMatrix(r, c, std::to_string(r * 7 % 10000 + c) + ".25");
        }
    }
    reports::ReportTableRegistry registry;
    reports::frmdywj window{app, registry};
    preview::ReportWindowAdapter link{window};
};

std::filesystem::path OutputFile(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string("qfroad-bench-") + name + ".xlsx");
}

void BM_Table03Model(benchmark::State& s) {
    LargeTable03 table;
    for (auto _ : s) {
        ui::Workbook book;
        exports::BuildTableWorkbook(exports::TableExporter::Dexcel20, table.app, table.link, book);
        benchmark::DoNotOptimize(book.Sheet(0).LastRow());
    }
    s.SetItemsProcessed(s.iterations() * kRows);
}
BENCHMARK(BM_Table03Model)->Unit(benchmark::kMillisecond);

void BM_Table03ToXlsx(benchmark::State& s) {
    LargeTable03 table;
    const std::filesystem::path file = OutputFile("table03");
    for (auto _ : s) {
        std::filesystem::remove(file);
        ui::Workbook book;
        exports::BuildTableWorkbook(exports::TableExporter::Dexcel20, table.app, table.link, book);
        xlsx::WriteXlsx(book, file);
    }
    std::filesystem::remove(file);
    s.SetItemsProcessed(s.iterations() * kRows);
}
BENCHMARK(BM_Table03ToXlsx)->Unit(benchmark::kMillisecond);

// The floor: the grid's cells of the copy (rows 1 on, 19 columns) straight into libxlsxwriter, each
// as the cell writer decides, all in one format.
void BM_FloorSameCellsOneFormat(benchmark::State& s) {
    LargeTable03 table;
    const ui::Grid& grid = table.window.VSFlexGrid1;
    const std::filesystem::path file = OutputFile("floor");
    for (auto _ : s) {
        lxw_workbook* book = workbook_new(file.c_str());
        lxw_worksheet* ws = workbook_add_worksheet(book, nullptr);
        lxw_format* format = workbook_add_format(book);
        format_set_border(format, LXW_BORDER_THIN);
        format_set_font_size(format, 8);
        for (int r = 1; r <= kRows; ++r)
            for (int c = 0; c < kCols - 1; ++c) {
                const std::string& text = grid.TextMatrix(r, c);
                const auto number = c == 0 ? std::nullopt : exports::NumberOfGridText(text);
                if (number) {
                    worksheet_write_number(ws, static_cast<lxw_row_t>(r + 6), static_cast<lxw_col_t>(c), number->value, format);
                } else {
                    worksheet_write_string(ws, static_cast<lxw_row_t>(r + 6), static_cast<lxw_col_t>(c), text.c_str(), format);
                }
            }
        workbook_close(book);
    }
    std::filesystem::remove(file);
    s.SetItemsProcessed(s.iterations() * kRows);
}
BENCHMARK(BM_FloorSameCellsOneFormat)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
