// tests/export/export_fixture.h — the exporters on a running app and a report window of the
// preview's fixtures: grids shaped as each table's builder leaves them, the workbook model built
// from them, and readers of its cells, styles and merges.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/qfroad_app.h"
#include "export/page_loop.h"
#include "export/table_exporters.h"
#include "password/project_password.h"
#include "support/app_fixture.h"
#include "support/program_services.h"
#include "support/temp_folder.h"
#include "support/reports/report_fixture.h"
#include "ui/grid.h"
#include "ui/workbook.h"

namespace xtest {

// Merge addresses sorted and joined by blanks, as Merges gives a worksheet's.
inline std::string Sorted(std::vector<std::string> merges) {
    std::sort(merges.begin(), merges.end());
    std::string text;
    for (const std::string& m : merges) text += (text.empty() ? "" : " ") + m;
    return text;
}

// While it lives, the workbooks the workbook writer (qftest::WithWorkbookWriter) saves go into a
// temp folder of its own. A member after the app, it takes over the temporary folder once the app
// is built.
class WorkbookFolder {
public:
    WorkbookFolder() { setenv("TMPDIR", tmp.Path().c_str(), 1); }
    ~WorkbookFolder() { unsetenv("TMPDIR"); }
    WorkbookFolder(const WorkbookFolder&) = delete;
    WorkbookFolder& operator=(const WorkbookFolder&) = delete;

    qftest::TempFolder tmp;
};

class ExportFixture : public qftest::AppFixture {
protected:
    ExportFixture() : ExportFixture(nullptr, nullptr) {}
    // The app checks passwords with crypto and saves workbooks with workbooks (see
    // qftest::AppFixture).
    ExportFixture(core::PasswordCrypto* crypto, ui::WorkbookSaver* workbooks) : AppFixture(crypto, workbooks) {
        ui.SetNow({2024, 5, 6, 10, 0, 0});
        state.properties.ProjectName = "青枫至白石公路";
        state.properties.CompileScope = "K0+000～K12+500";
        state.properties.CompileDate = "2024-05-06 10:00";
        window.title = "总概（预）算表";
    }

    // The grid of table code: rows by cols cells of text(r, c).
    void Grid(std::int16_t code, int rows, int cols, const std::function<std::string(int, int)>& text) {
        state.report.CurrentReportTable = code;
        ui::Grid& grid = window.ReportGrid1;
        grid.SetFixedRows(0);
        grid.SetFixedCols(0);
        grid.SetRows(rows);
        grid.SetCols(cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) grid.SetTextMatrix(r, c, text(r, c));
    }
    // A matrix analysis sheet of rows × cols: head texts "Hr,c" in rows 0 to 5, then codes[i] in
    // column 0 of row 6 + i, "行r" in the others (no number), "r,c" elsewhere.
    void MatrixGrid(std::int16_t code, int rows, int cols, const std::vector<std::string>& codes = {}) {
        Grid(code, rows, cols, [&](int r, int c) {
            if (r < 6) return "H" + std::to_string(r) + "," + std::to_string(c);
            if (c == 0)
                return r - 6 < static_cast<int>(codes.size()) ? codes[static_cast<std::size_t>(r - 6)] : "行" + std::to_string(r);
            return std::to_string(r) + "," + std::to_string(c);
        });
    }
    // The 项 × 细目 pickers as the item builders fill them: Combo2 one entry per item; choosing item p
    // lists its count 细目 in Combo1, 细目 i as name(p, i), and chooses the first; choosing 细目 m hands
    // show the group of `per` 细目 that holds it, joined by blanks, for the sheet's grid.
    void ItemPickers(const std::vector<std::pair<std::string, int>>& items, int per,
                     std::function<std::string(int, int)> name, std::function<void(const std::string&)> show) {
        for (const auto& item : items) window.Combo2.AddItem(item.first);
        window.Combo1.Change = [this, per, show] {
            const int m = window.PickerPosition("Combo1");
            std::string group;
            for (int i = m / per * per; i < std::min(m / per * per + per, window.PickerCount("Combo1")); ++i)
                group += (group.empty() ? "" : " ") + window.PickerEntry("Combo1", i);
            show(group);
        };
        window.Combo2.Change = [this, items, name] {
            const int p = window.PickerPosition("Combo2");
            window.Combo1.Clear();
            for (int i = 0; i < items[static_cast<std::size_t>(p)].second; ++i) window.Combo1.AddItem(name(p, i));
            window.Combo1.SetText(window.Combo1.List(0));
        };
    }
    // A row of the project sheet after its last, its cells from column 0 on.
    void AddSheetRow(const std::vector<std::string>& cells) {
        const int r = sheet.Rows();
        sheet.SetRows(r + 1);
        for (std::size_t c = 0; c < cells.size(); ++c) sheet.SetTextMatrix(r, static_cast<int>(c), cells[c]);
    }
    // Cell texts "r,c" (head rows "Hr,c").
    void PlainGrid(std::int16_t code, int rows, int cols, int headRows = 1) {
        Grid(code, rows, cols, [headRows](int r, int c) {
            return (r < headRows ? "H" : "") + std::to_string(r) + "," + std::to_string(c);
        });
    }

    const ui::Worksheet& Build(exports::TableExporter exporter = exports::TableExporter::Dexcel20) {
        book = std::make_unique<ui::Workbook>();
        exports::BuildTableWorkbook(exporter, app, window, *book);
        return book->Sheet(0);
    }
    const ui::Worksheet& Build80() { return Build(exports::TableExporter::Dexcel80); }
    // Sheet `sheet` on show written as the page loop writes it on Yes: the one worksheet, named after
    // the sheet, then the workbook's own "Sheet1".
    const ui::Worksheet& LayPage(const char* exporter, int sheet = 1) {
        book = std::make_unique<ui::Workbook>();
        state.report.CurrentSheet = static_cast<std::int16_t>(sheet);
        exports::BuildPageWorkbook(*exports::PageTableOf(exporter), app, window, {sheet, sheet, false}, *book);
        EXPECT_EQ(book->Sheet(0).Name(), std::to_string(sheet));
        EXPECT_EQ(book->Sheet(1).Name(), "Sheet1");
        return book->Sheet(0);
    }

public:
    // A cell as text: its text, or "#" with the number and its format after "|".
    static std::string Value(const ui::Worksheet& ws, const char* address) {
        const ui::SheetRange cell = ui::RangeAt(address);
        const ui::CellView view = ws.Cell(cell.firstRow, cell.firstCol);
        if (view.kind == ui::CellKind::Number) {
            std::ostringstream text;
            text << "#" << view.number << "|" << view.numberFormat;
            return text.str();
        }
        return std::string(view.text);
    }
    static const ui::CellStyle& Style(const ui::Worksheet& ws, const char* address) {
        const ui::SheetRange cell = ui::RangeAt(address);
        return *ws.Cell(cell.firstRow, cell.firstCol).style;
    }
    static std::string Merges(const ui::Worksheet& ws) {
        std::vector<std::string> all;
        for (const ui::SheetRange& m : ws.Merges()) all.push_back(ui::RangeAddress(m));
        return Sorted(std::move(all));
    }
    static double Width(const ui::Worksheet& ws, int col) { return ws.ColumnWidth(col).value_or(-1); }
    static bool Thin(const ui::Worksheet& ws, const char* address) {
        return Style(ws, address).borders ==
               std::array{ui::BorderLine::Thin, ui::BorderLine::Thin, ui::BorderLine::Thin, ui::BorderLine::Thin};
    }
    static bool Centred(const ui::Worksheet& ws, const char* address) {
        return Style(ws, address).horizontal == ui::HAlign::Centre && Style(ws, address).vertical == ui::VAlign::Centre;
    }

protected:
    qftest::FakeReportWindow window;
    std::unique_ptr<ui::Workbook> book;
};

// A worksheet cell by its address and the value it should hold.
struct Cell {
    const char* address;
    const char* value;
};

// Each cell holds its value.
inline void ExpectCells(const ui::Worksheet& ws, std::initializer_list<Cell> cells) {
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(ExportFixture::Value(ws, c.address), c.value);
    }
}

// The widths of columns A on, in order.
inline void ExpectWidths(const ui::Worksheet& ws, const std::vector<double>& widths) {
    for (std::size_t c = 0; c < widths.size(); ++c) {
        SCOPED_TRACE(ui::ColumnLetters(static_cast<int>(c) + 1));
        EXPECT_EQ(ExportFixture::Width(ws, static_cast<int>(c) + 1), widths[c]);
    }
}

}  // namespace xtest
