// A data value that is present though empty, and one own setting of a cell taken away while the
// others stay; the estimate of a text's size without a screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

namespace {

class OwnSettingsTest : public ::testing::Test {
protected:
    ui::Form form{"frmtest"};
    ui::Grid grid{form, "VSFlexGrid1"};
    void SetUp() override {
        grid.SetRows(6);
        grid.SetCols(4);
    }
};

// A display mark shows over the cell's own back colour but is no setting of the cell: whatever
// reads the cell's format does not see it, a formatting clear keeps it, and it moves with its row.
TEST_F(OwnSettingsTest, ADisplayMarkShowsOverTheCellButIsNoSettingOfIt) {
    const ui::Colour mark = ui::Rgb(255, 192, 128), yellow = ui::Rgb(255, 255, 0);
    grid.SetCellMark({2, 1}, mark);
    EXPECT_TRUE(grid.CellMarked(2, 1));
    EXPECT_EQ(grid.CellBackColor(2, 1), mark);
    EXPECT_EQ(grid.CellOwnBackColor(2, 1), grid.BackColor());
    EXPECT_FALSE(grid.CellHasOwn(ui::CellProperty::BackColor, 2, 1));
    EXPECT_FALSE(grid.CellHasFormat(2, 1));

    grid.SetCellBackColor({2, 1}, yellow);
    EXPECT_EQ(grid.CellBackColor(2, 1), mark);
    EXPECT_EQ(grid.CellOwnBackColor(2, 1), yellow);
    grid.ClearCellFormat({2, 1});
    EXPECT_TRUE(grid.CellMarked(2, 1));
    EXPECT_FALSE(grid.CellHasFormat(2, 1));

    grid.InsertRows(1, 1);
    EXPECT_TRUE(grid.CellMarked(3, 1));
    EXPECT_FALSE(grid.CellMarked(2, 1));
    grid.SetCellBackColor({3, 1}, yellow);
    grid.ClearCellMark({3, 1});
    EXPECT_FALSE(grid.CellMarked(3, 1));
    EXPECT_EQ(grid.CellBackColor(3, 1), yellow);
    // A whole clear takes marks too.
    grid.SetCellMark({4, 2}, mark);
    grid.Clear();
    EXPECT_FALSE(grid.CellMarked(4, 2));
}

TEST_F(OwnSettingsTest, AnEmptyDataTextIsStillADataValueAndTravelsWithItsRow) {
    grid.SetCellDataText({2, 1}, "");
    EXPECT_TRUE(grid.CellHasData(2, 1));
    EXPECT_EQ(grid.CellData(2, 1), "");
    EXPECT_FALSE(grid.CellHasData(2, 2));
    grid.InsertRows(1, 2);
    EXPECT_TRUE(grid.CellHasData(4, 1));
    EXPECT_FALSE(grid.CellHasData(2, 1));

    // SetCellData("") removes it, as before.
    grid.SetCellData({4, 1}, "");
    EXPECT_FALSE(grid.CellHasData(4, 1));
    grid.SetCellDataText({4, 1}, "批注");
    grid.ClearCellOwn({4, 1}, ui::CellProperty::Data);
    EXPECT_FALSE(grid.CellHasData(4, 1));
    EXPECT_EQ(grid.CellData(4, 1), "");
}

TEST_F(OwnSettingsTest, ClearingOneOwnSettingLeavesTheOthers) {
    grid.SetBackColor(ui::colour::White);
    const ui::CellRange cell(3, 2);
    grid.SetCellBackColor(cell, ui::Rgb(255, 0, 0));
    grid.SetCellForeColor(cell, ui::Rgb(0, 0, 255));
    grid.SetCellFontBold(cell, true);
    grid.SetCellDataText(cell, "注");
    grid.SetCellBackColor({3, 3}, ui::Rgb(0, 255, 0));

    grid.ClearCellOwn(cell, ui::CellProperty::BackColor);
    EXPECT_FALSE(grid.CellHasOwn(ui::CellProperty::BackColor, 3, 2));
    EXPECT_EQ(grid.CellBackColor(3, 2), ui::colour::White);
    EXPECT_EQ(grid.CellForeColor(3, 2), ui::Rgb(0, 0, 255));
    EXPECT_TRUE(grid.CellFontBold(3, 2));
    EXPECT_EQ(grid.CellData(3, 2), "注");
    EXPECT_EQ(grid.CellBackColor(3, 3), ui::Rgb(0, 255, 0));

    grid.ClearCellOwn(cell, ui::CellProperty::ForeColor);
    EXPECT_FALSE(grid.CellHasOwn(ui::CellProperty::ForeColor, 3, 2));
    EXPECT_THROW(grid.ClearCellOwn(cell, ui::CellProperty::Text), base::Failure);
}

// Only the estimate; the desktop binding measures with the real font.
class NoScreen final : public ui::UiServices {
public:
    ui::MsgAnswer MsgBox(std::string_view, ui::MsgIcon, ui::MsgButtons, std::string_view) override { return ui::MsgAnswer::OK; }
    std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::optional<std::filesystem::path> OpenFileDialog(const ui::FileDialogOptions&) override { return {}; }
    std::optional<std::filesystem::path> ShowSaveDialog(const ui::FileDialogOptions&) override { return {}; }
    std::optional<std::filesystem::path> PickFolder(std::string_view, const std::filesystem::path&) override { return {}; }
    std::optional<ui::Colour> PickColour(ui::Colour) override { return {}; }
    std::optional<ui::FontChoice> PickFont(const ui::FontChoice&) override { return {}; }
    std::optional<ui::PrintSettings> PrinterDialog(const ui::PrintSettings&) override { return {}; }
    std::string PrintDocument(const ui::PageDocument&, const ui::PrintSettings&) override { return {}; }
    std::string ClipboardText() override { return {}; }
    void SetClipboardText(std::string_view) override {}
    void ShowModal(ui::Form&, ui::Form*) override {}
    void Show(ui::Form&, bool, ui::Form*) override {}
    void PopupMenu(ui::MenuItem&) override {}
    void OpenDocument(const std::filesystem::path&, std::function<void()> notOpened) override {
        if (notOpened) notOpened();
    }
    void OpenUrl(std::string_view) override {}
    void OpenMailForm(std::string_view) override {}
    void SendKeys(std::string_view) override {}
    void Beep() override {}
    ui::Twips ScreenWidth() override { return 0; }
    ui::Twips ScreenHeight() override { return 0; }
    ui::DateTime Now() override { return {}; }
    void DoEvents() override {}
    void SetWaitCursor(bool) override {}
    std::string DefaultPrinterName() override { return {}; }
    std::vector<std::string> PrinterNames() override { return {}; }
};

TEST(MeasureText, EstimatesFullWidthCharactersAsOneEmAndOthersAsHalf) {
    NoScreen screen;
    ui::Font font;  // 9 points: an em of 180 twips
    for (auto [text, want] : {std::pair{"", ui::TextExtent{0, 225}}, {"ab", {180, 225}}, {"批注", {360, 225}},
                              {"m3，㎡", {540, 225}}, {"甲\nab", {180, 450}}}) {
        SCOPED_TRACE(text);
        const ui::TextExtent got = screen.MeasureText(font, text);
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
    }
}

// A row's walk of its own settings gives exactly the cells that set something besides their text,
// in column order, with what each sets itself, neighbours that set the same as one entry: a mark alone is no setting, a style switched off is
// set but not on, and the data values stay with their own cells across runs of equal looks.
TEST_F(OwnSettingsTest, ARowsWalkGivesEachCellsOwnSettingsInColumnOrder) {
    grid.SetCols(6);
    const ui::Colour yellow = ui::Rgb(255, 255, 0);
    grid.SetTextMatrix(2, 0, "只有文字");
    grid.SetCellMark({2, 0}, ui::Rgb(255, 192, 128));
    grid.SetCellBackColor({2, 1, 2, 3}, yellow);  // one run over three cells
    grid.SetCellFontBold({2, 1}, true);
    grid.SetCellData({2, 3}, "乙");
    grid.SetCellData({2, 1}, "甲");
    grid.SetCellChecked({2, 3}, ui::CellCheck::Checked);
    grid.SetCellFontItalic({2, 4}, false);
    grid.SetCellDataText({2, 5}, "");
    std::vector<ui::CellOwnSettings> cells{ui::CellOwnSettings{}};
    grid.CellsWithSettings(2, cells);
    ASSERT_EQ(cells.size(), 5u);
    const int cols[] = {1, 2, 3, 4, 5};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].col, cols[i]);
        EXPECT_EQ(cells[i].lastCol, cols[i]);
    }
    EXPECT_TRUE(cells[0].bold && cells[0].hasBack && cells[0].back == yellow && cells[0].hasLooks)
        << "bold " << cells[0].bold << ", hasBack " << cells[0].hasBack << ", back " << cells[0].back << " not " << yellow
        << ", hasLooks " << cells[0].hasLooks;
    ASSERT_NE(cells[0].data, nullptr);
    EXPECT_EQ(*cells[0].data, "甲");
    EXPECT_FALSE(cells[1].bold);
    EXPECT_EQ(cells[1].data, nullptr);
    EXPECT_EQ(cells[2].check, ui::CellCheck::Checked);
    ASSERT_NE(cells[2].data, nullptr);
    EXPECT_EQ(*cells[2].data, "乙");
    EXPECT_TRUE(cells[3].hasLooks && !cells[3].italic && !cells[3].hasBack);
    EXPECT_FALSE(cells[4].hasLooks);
    ASSERT_NE(cells[4].data, nullptr);
    EXPECT_EQ(*cells[4].data, "");
    // A row coloured as a whole comes as one entry; a row without settings gives none.
    grid.SetCellBackColor({4, 0, 4, 5}, yellow);
    grid.CellsWithSettings(4, cells);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].col, 0);
    EXPECT_EQ(cells[0].lastCol, 5);
    grid.CellsWithSettings(3, cells);
    EXPECT_TRUE(cells.empty());
}

}  // namespace
