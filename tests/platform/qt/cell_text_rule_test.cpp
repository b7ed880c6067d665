// One rule for a cell's text wider than its room, as the user receives it from each output: the
// grid on screen (its painted pixels), the printed page (the layout the PDF and printer draw) and
// the RTF export. A number shrinks, whole on one line, and stands right under the general
// alignment; any other text keeps to the text sizes (it wraps or is cut) and stands left. The
// cases are the forms a number takes in the tables (a plain amount, thousands commas, a percent,
// an exponent), Latin and Chinese texts, and a number and a text beside a check box or a picture.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTableView>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/page_painter.h"
#include "platform/qt/ui_services.h"
#include "qt_test_app.h"
#include "support/temp_folder.h"
#include "ui/page_document.h"
#include "ui/rtf_writer.h"
#include "ui/ui.h"

namespace cell_text_rule_test {

enum class Beside { Nothing, Box, Picture };

struct Case {
    const char* text;
    bool number;
    Beside beside = Beside::Nothing;
};

// Each number needs less than 4 pt on one line in the narrow column; no text fits there on one
// line even at 4 pt.
const Case kCases[] = {
    {"1234567.50", true},
    {"-1,234,567.8", true},
    {"1234567.75%", true},
    {"-1.2345678E+12", true},
    {"ABCDEFGHIK", false},
    {"路基土石方", false},
    {"1234567.50", true, Beside::Box},
    {"路基土石方", false, Beside::Box},
    {"1234567.50", true, Beside::Picture},
};
constexpr int kCaseCount = static_cast<int>(std::size(kCases));

constexpr ui::Twips kNarrow = 450;   // 30 pixels
constexpr ui::Twips kWide = 4500;    // 300 pixels
constexpr ui::Twips kBeside = 1050;  // 70 pixels, a box or picture and the text
constexpr double kOwnSize = 9;

class frmCells final : public ui::Form {
public:
    explicit frmCells(const std::string& picture) : ui::Form("frmCells") {
        SetStartPosition(ui::StartUpPosition::Manual);
        Move(0, 0, 9000, 4500);
        Grid1.Move(0, 0, 8400, 3600);
        Grid1.SetCols(3);
        Grid1.SetRows(kCaseCount + 1);
        Grid1.SetFixedRows(1);
        Grid1.SetFixedCols(0);
        Grid1.SetFocusRect(ui::FocusRectStyle::None);
        Grid1.SetHighLight(ui::HighLightMode::Never);
        Grid1.SetColWidth(0, kNarrow);
        Grid1.SetColWidth(1, kWide);
        Grid1.SetColWidth(2, kBeside);
        for (int c = 0; c < 3; ++c) Grid1.SetColAlignment(c, ui::AlignGeneral);
        Grid1.SetCellFontName({1, 0, kCaseCount, 2}, "宋体");
        Grid1.SetCellFontSize({1, 0, kCaseCount, 2}, kOwnSize);
        for (int i = 0; i < kCaseCount; ++i) {
            const int row = i + 1;
            for (int c = 0; c < 3; ++c) Grid1.SetTextMatrix(row, c, kCases[i].text);
            if (kCases[i].beside == Beside::Box) Grid1.SetCellChecked({row, 2}, ui::CellCheck::Unchecked);
            if (kCases[i].beside == Beside::Picture) {
                Grid1.SetCellPicture({row, 2}, picture);
                Grid1.SetCellPictureAlignment({row, 2}, ui::PictureAlign::LeftCenter);
            }
        }
    }
    ui::Grid Grid1{*this, "Grid1"};
};

// The box round the dark pixels of a cell, right of `skip` pixels (a box or picture) and inside
// its lines; empty when there are none.
QRect InkOf(const QImage& shown, const QRect& cell, int skip) {
    QRect ink;
    for (int y = cell.top() + 1; y <= cell.bottom() - 2; ++y)
        for (int x = cell.left() + skip; x <= cell.right() - 2; ++x)
            if (qGray(shown.pixel(x, y)) < 100) ink |= QRect(x, y, 1, 1);
    return ink;
}

// Whether the printed cell draws its text on one line, whole, below its own size.
bool ShrunkWhole(const ui::PlacedText& placed, const ui::TextWidthMeasure& measure) {
    return placed.lines == std::vector<std::string>{placed.text} && placed.font.size < kOwnSize &&
           measure(placed.font, placed.text) <= placed.box.width;
}

class CellTextRule : public ::testing::Test {
protected:
    void SetUp() override {
        qftest::QtTestApp();
        QImage tile(16, 16, QImage::Format_RGB32);
        tile.fill(QColor(180, 220, 255));
        picture = folder.Path() / "tile.png";
        ASSERT_TRUE(tile.save(QString::fromStdString(picture.string()), "PNG"));
    }

    qftest::TempFolder folder;
    std::filesystem::path picture;
};

TEST_F(CellTextRule, TheScreenThePageAndTheRtfGiveEachTextTheSameAnswer) {
    // The screen.
    frmCells form(picture.string());
    qftest::QtUi().Show(form, false, nullptr);
    qftest::ProcessEvents();
    qtui::FormWindow* window = qftest::WindowOf(form);
    ASSERT_NE(window, nullptr);
    QTableView* body = qftest::FindWidget<QTableView>(window, [](QTableView* v) { return v->objectName() == "body"; });
    ASSERT_NE(body, nullptr);
    const QImage shown = body->viewport()->grab().toImage();
    if (const char* keep = std::getenv("QF_PDF_OUT"))
        shown.save(QString::fromStdString(std::string(keep) + "/cell-text-rule-screen.png"));

    // The page and the RTF: one table of the same columns and texts, rows one line high.
    ui::PageDocument doc;
    doc.SetFontName("宋体");
    doc.SetFontSize(kOwnSize);
    doc.StartDoc();
    ui::PageTable& table = doc.StartTable();
    table.SetRows(kCaseCount);
    table.SetCols(2);
    table.SetColWidth(1, 1, kNarrow);
    table.SetColWidth(2, 2, kWide);
    table.SetColAlign(1, 2, ui::AlignGeneral);
    table.SetRowHeight(1, kCaseCount, 240);
    for (int i = 0; i < kCaseCount; ++i) table.SetText(i + 1, 1, i + 1, 2, kCases[i].text);
    doc.EndTable();
    doc.EndDoc();
    const ui::TextWidthMeasure measure = qtui::QtTextWidth();
    const std::vector<ui::LaidOutPage> pages = ui::LayOutPages(doc, measure);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].texts.size(), 2u * kCaseCount);
    const std::string rtf = ui::RtfText(doc);
    if (const char* keep = std::getenv("QF_PDF_OUT")) {
        qftest::QtUi().WritePdf(doc, std::filesystem::path(keep) / "cell-text-rule-page.pdf");
        ui::WriteRtfFile(doc, std::filesystem::path(keep) / "cell-text-rule.rtf");
    }
    // Each cell of the RTF: its paragraph's alignment and its text's size in half points.
    struct RtfCell {
        std::string align;
        int halfPoints;
    };
    std::vector<RtfCell> rtfCells;
    const std::regex cell(R"(\\intbl\\(q[lcr])[^{]*\{\\f\d+\\fs(\d+))");
    for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), cell); it != std::sregex_iterator(); ++it)
        rtfCells.push_back({(*it)[1].str(), std::stoi((*it)[2].str())});
    ASSERT_EQ(rtfCells.size(), 2u * kCaseCount) << rtf;

    for (int i = 0; i < kCaseCount; ++i) {
        const Case& c = kCases[i];
        SCOPED_TRACE(std::string(c.text) + (c.beside == Beside::Box ? " beside a box" : c.beside == Beside::Picture ? " beside a picture" : ""));
        // Screen: the text in its narrow cell (or its cell with a box or picture) drawn smaller
        // than in the wide one, and at the right of the wide one.
        const int col = c.beside == Beside::Nothing ? 0 : 2;
        const QRect narrowCell = body->visualRect(body->model()->index(i + 1, col));
        const QRect wideCell = body->visualRect(body->model()->index(i + 1, 1));
        const QRect narrowInk = InkOf(shown, narrowCell, c.beside == Beside::Nothing ? 1 : 22);
        const QRect wideInk = InkOf(shown, wideCell, 1);
        ASSERT_FALSE(narrowInk.isEmpty());
        ASSERT_FALSE(wideInk.isEmpty());
        const bool shrunkOnScreen = narrowInk.height() * 100 < wideInk.height() * 85;
        EXPECT_EQ(shrunkOnScreen, c.number) << "screen: ink " << narrowInk.height() << " px high against " << wideInk.height();
        const bool rightOnScreen = wideInk.right() >= wideCell.right() - 8 && wideInk.left() > wideCell.left() + 50;
        const bool leftOnScreen = wideInk.left() <= wideCell.left() + 8;
        EXPECT_EQ(rightOnScreen, c.number) << "screen: ink from " << wideInk.left() - wideCell.left() << " px";
        EXPECT_EQ(leftOnScreen, !c.number);
        if (c.beside != Beside::Nothing) continue;  // a printed cell holds text only

        // Page: whole on one line below its own size in the narrow column, right in the wide one.
        const ui::PlacedText& narrowPlaced = pages[0].texts[2 * i];
        const ui::PlacedText& widePlaced = pages[0].texts[2 * i + 1];
        ASSERT_LT(narrowPlaced.box.left, widePlaced.box.left);
        EXPECT_EQ(ShrunkWhole(narrowPlaced, measure), c.number) << "page: at " << narrowPlaced.font.size << " pt";
        EXPECT_EQ(widePlaced.align, c.number ? ui::AlignRightCenter : ui::AlignLeftCenter) << "page";

        // RTF: below the least text size in the narrow cell only for a number, right in the wide.
        EXPECT_EQ(rtfCells[2 * i].halfPoints < 2 * ui::kSmallestCellTextSize, c.number)
            << "RTF: " << rtfCells[2 * i].halfPoints << " half points";
        EXPECT_EQ(rtfCells[2 * i + 1].align, c.number ? "qr" : "ql") << "RTF";
    }
    form.UnloadForm();
}

}  // namespace cell_text_rule_test
