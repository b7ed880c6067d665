// tests/export/workbook_file_check.h — a written workbook compared with its model, cell by cell as a
// spreadsheet reader (openpyxl) sees it: kind, value, number format, font, alignment and borders of
// every cell that shows, the merges, widths, heights and the page set-up. Covered cells of merges
// are checked on the model only (a reader does not see them).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <string>
#include <utility>

#include "export_fixture.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/xlsx_readback.h"
#include "ui/page_document.h"
#include "ui/workbook.h"

namespace xtest {

using qftest::At;

namespace file_check {

// The width the file holds for a width in characters: whole pixels of a 7-pixel digit with 5
// pixels of padding, in 1/256 of a character.
inline double FileWidth(double width) {
    const int pixels = width < 1 ? static_cast<int>(width * 12 + 0.5) : static_cast<int>(width * 7 + 0.5) + 5;
    return static_cast<int>(pixels / 7.0 * 256.0) / 256.0;
}

inline std::string Horizontal(ui::HAlign a) {
    switch (a) {
        case ui::HAlign::Left: return "left";
        case ui::HAlign::Centre: return "center";
        case ui::HAlign::Right: return "right";
        default: return "";
    }
}
inline std::string Vertical(ui::VAlign a) {
    switch (a) {
        case ui::VAlign::Top: return "top";
        case ui::VAlign::Centre: return "center";
        default: return "";
    }
}
inline std::string Line(ui::BorderLine l) { return l == ui::BorderLine::Thin ? "thin" : l == ui::BorderLine::Double ? "double" : ""; }

inline bool Covered(const ui::Worksheet& ws, int row, int col) {
    for (const ui::SheetRange& m : ws.Merges())
        if (row >= m.firstRow && row <= m.lastRow && col >= m.firstCol && col <= m.lastCol &&
            (row != m.firstRow || col != m.firstCol))
            return true;
    return false;
}

// Whether the worksheet shows anything: a value or a border line.
inline bool HoldsATable(const ui::Worksheet& ws) {
    for (int r = 1; r <= ws.LastRow(); ++r)
        for (int c = 1; c <= ws.LastCol(); ++c) {
            if (!ws.HasCell(r, c)) continue;
            const ui::CellView cell = ws.Cell(r, c);
            if (cell.kind != ui::CellKind::Empty) return true;
            for (ui::BorderLine line : cell.style->borders)
                if (line != ui::BorderLine::None) return true;
        }
    return false;
}

// Whether the file holds the worksheet.
inline bool Written(const ui::Worksheet& ws, const qftest::XlsxDump& d) {
    return ("|" + At(d, "sheets") + "|").find("|" + ws.Name() + "|") != std::string::npos;
}

}  // namespace file_check

// Every shown cell, merge, width, height and page setting of the worksheet as the file holds it.
inline void ExpectFileIsTheModel(const ui::Worksheet& ws, const qftest::XlsxDump& d) {
    using namespace file_check;
    const std::string p = ws.Name() + "!";
    // A worksheet without a table is not written.
    if (!Written(ws, d)) {
        EXPECT_FALSE(HoldsATable(ws)) << ws.Name() << " left out";
        return;
    }
    EXPECT_EQ(At(d, p + "merges"), ExportFixture::Merges(ws));
    for (int r = 1; r <= ws.LastRow(); ++r) {
        for (int c = 1; c <= ws.LastCol(); ++c) {
            if (!ws.HasCell(r, c) || Covered(ws, r, c)) continue;
            const std::string k = p + ui::ColumnLetters(c) + std::to_string(r);
            SCOPED_TRACE(k);
            const ui::CellView cell = ws.Cell(r, c);
            switch (cell.kind) {
                case ui::CellKind::Text:
                    EXPECT_EQ(At(d, k + ".type"), "s");
                    EXPECT_EQ(At(d, k + ".value"), cell.text);
                    // A text may shrink to fit where it cannot run on (the writer's own tests say
                    // where), but a wrapping text wraps.
                    if (cell.style->wrap) {
                        EXPECT_EQ(d.count(k + ".shrink"), 0u);
                    }
                    break;
                case ui::CellKind::Number:
                    EXPECT_EQ(At(d, k + ".type"), "n");
                    EXPECT_EQ(std::stod(At(d, k + ".value")), cell.number);
                    EXPECT_EQ(At(d, k + ".format"), cell.numberFormat.empty() ? "General" : std::string(cell.numberFormat));
                    // A figure wider than its column shrinks rather than print as "###".
                    EXPECT_EQ(At(d, k + ".shrink"), "1");
                    break;
                case ui::CellKind::Empty: EXPECT_EQ(d.count(k + ".value"), 0u); break;
            }
            const ui::CellStyle& s = *cell.style;
            // A text cell formatted as text keeps "@", so that what looks like a formula stays a text.
            if (cell.kind == ui::CellKind::Text && s.textFormat) {
                EXPECT_EQ(At(d, k + ".format"), "@");
            }
            if (s == ui::CellStyle{}) continue;
            const std::string font = At(d, k + ".font");
            const std::string name = s.fontName.empty() ? "Calibri" : s.fontName;
            EXPECT_EQ(font.substr(0, font.find('|')), name);
            // The size the cell is fitted at, as the preview fits it (the writer's own tests say how):
            // its own or smaller, a text's never below the preview's least size.
            const double own = s.fontSize > 0 ? s.fontSize : 11;
            const double size = std::stod(font.substr(font.find('|') + 1));
            EXPECT_LE(size, own);
            if (cell.kind == ui::CellKind::Text) {
                EXPECT_GE(size, std::min(own, ui::kSmallestCellTextSize));
            }
            EXPECT_EQ(font.substr(font.size() - 3), std::string(s.bold ? "1" : "0") + "|" + (s.italic ? "1" : "0"));
            // A figure shrinks in place of wrapping; a text the preview wraps wraps.
            const bool wraps = s.wrap && cell.kind != ui::CellKind::Number;
            const std::string align = At(d, k + ".align");
            const bool fittedWrap = cell.kind == ui::CellKind::Text && !wraps && align.ends_with("|1");
            EXPECT_EQ(align, Horizontal(s.horizontal) + "|" + Vertical(s.vertical) + "|" + (wraps || fittedWrap ? "1" : "0"));
            EXPECT_EQ(At(d, k + ".border"), Line(s.borders[0]) + "|" + Line(s.borders[1]) + "|" + Line(s.borders[2]) + "|" +
                                                Line(s.borders[3]));
        }
    }
    for (const auto& [col, width] : ws.ColumnWidths()) {
        SCOPED_TRACE(ui::ColumnLetters(col));
        if (width == 0) {
            EXPECT_EQ(At(d, p + "hidden." + ui::ColumnLetters(col)), "1");
        } else {
            EXPECT_EQ(std::stod(At(d, p + "width." + ui::ColumnLetters(col))), FileWidth(width));
        }
    }
    // A row set to the spreadsheet's default height is stored without a height of its own: the reader
    // sees the sheet's default row height there.
    for (const auto& [row, height] : ws.RowHeights()) {
        const std::string own = At(d, p + "height." + std::to_string(row));
        EXPECT_EQ(std::stod(own.empty() ? At(d, p + "height.default") : own), height) << "row " << row;
    }
    // What the export leaves unset keeps the spreadsheet's default (the cover's whole page set-up).
    const ui::WorksheetPageSetup& page = ws.PageSetup();
    if (page.orientation) {
        EXPECT_EQ(At(d, p + "orientation"), page.orientation == ui::Orientation::Landscape ? "landscape" : "portrait");
    }
    if (page.paperSize != 0) {
        EXPECT_EQ(At(d, p + "paper"), std::to_string(page.paperSize));
    }
    EXPECT_EQ(At(d, p + "titles"), page.printTitleRows ? "$" + std::to_string(page.printTitleRows->first) + ":$" +
                                                             std::to_string(page.printTitleRows->second)
                                                       : std::string());
    EXPECT_EQ(At(d, p + "titlecols"), page.printTitleColumns ? "$" + ui::ColumnLetters(page.printTitleColumns->first) +
                                                                   ":$" + ui::ColumnLetters(page.printTitleColumns->second)
                                                             : std::string());
    const std::pair<const char*, const std::optional<double>*> margins[] = {
        {"margin.top", &page.topMargin}, {"margin.bottom", &page.bottomMargin},
        {"margin.header", &page.headerMargin}, {"margin.footer", &page.footerMargin}};
    // The bottom margin may grow to hold the footer's line, and the top margin give as much back.
    for (const auto& [key, margin] : margins)
        if (margin->has_value() && std::string_view(key) == "margin.bottom") {
            EXPECT_GE(std::stod(At(d, p + key)), **margin) << key;
        } else if (margin->has_value() && std::string_view(key) == "margin.top") {
            EXPECT_LE(std::stod(At(d, p + key)), **margin) << key;
        } else if (margin->has_value() && std::string_view(key) == "margin.header") {
            // The header margin a landscape page without a header is written with, for Gnumeric.
            EXPECT_NEAR(std::stod(At(d, p + key)), xlsx::WrittenMargins(page).header, 1e-6) << key;
        } else if (margin->has_value()) {
            EXPECT_EQ(std::stod(At(d, p + key)), **margin) << key;
        }
    if (page.topMargin && page.bottomMargin) {
        EXPECT_NEAR(std::stod(At(d, p + "margin.top")) + std::stod(At(d, p + "margin.bottom")),
                    *page.topMargin + *page.bottomMargin, 1e-6)
            << "the body's height";
    }
    EXPECT_EQ(At(d, p + "header"), "");
    EXPECT_EQ(At(d, p + "footer"), ui::HeaderFooterText(page.leftFooter, page.centerFooter, page.rightFooter));
    EXPECT_EQ(At(d, p + "centre"), page.centerHorizontally ? "1" : "0");
}

}  // namespace xtest
