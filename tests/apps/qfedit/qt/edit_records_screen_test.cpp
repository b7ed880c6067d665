// The editing tool's step-two windows on the desktop binding, as the data maintainer reaches them:
// 概预算定额 > 预算名称数据, a double click on 1001001, a quantity typed on tab 0 and 确定; the
// toolbar's 查找 with a code typed; 文件 > 页面设置 with page numbers ticked, then the toolbar's
// 预览, the pages written to a PDF and read back with pdftotext. With QF_SCREENSHOT_DIR set,
// pictures of the norm editor (qfedit_norm_editor.png) and of the preview (qfedit_preview.png).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QMenu>

#include "apps/qfedit/frmdexg.h"
#include "apps/qfedit/frmgljsj.h"
#include "apps/qfedit/frmhntsj.h"
#include "platform/qt/page_painter.h"
#include "support/qt/desktop_session.h"
#include "support/qt/qfedit_desktop_fixture.h"
#include "support/temp_folder.h"
#include "ui/grid.h"
#include "ui/page_document.h"

namespace edit_records_screen_test {

using qftest::ButtonNamed;
using qftest::SaveScreenshot;
using qftest::WaitUntil;
using qftest::WhenShown;

// Shared steps of these tests: find a visible toolbar key, open the budget book, get text out of a
// PDF. Each test hands its dialog script to WhenShown before the click or menu action that opens
// the window, and the script sets a flag captured by reference. The test then waits until the flag
// is set and the window is gone, so a dialog that never came up cannot pass for one already
// closed.
class EditRecordsOnScreen : public qftest::QfeditDesktopFixture {
protected:
    // Matches the button's own tip or its default action's. Hidden keys are passed over, so a null
    // result also means "not on show now", which lets a test poll for a key that appears later.
    QToolButton* ToolKey(const QString& tip) const {
        for (QToolButton* key : Window()->findChildren<QToolButton*>())
            if (key->isVisible() && (key->toolTip() == tip || (key->defaultAction() && key->defaultAction()->toolTip() == tip)))
                return key;
        return nullptr;
    }
    // An ASSERT in here returns from this helper alone, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void OpenBudgetBook() {
        ASSERT_NO_FATAL_FAILURE(ShowMain());
        MenuAction(QStringLiteral("预算名称数据"))->trigger();
        ASSERT_TRUE(WaitUntil([&] { return app.State().OpenDataSet == 5; }))
            << "OpenDataSet " << app.State().OpenDataSet;
    }
    // Returns an empty string both when the pipe cannot be opened and when the tool prints
    // nothing. Its error text is dropped, so the caller can judge by emptiness alone.
    static std::string PdfText(const std::filesystem::path& pdf) {
        std::string out;
        const std::string command = "pdftotext -layout '" + pdf.string() + "' - 2>/dev/null";
        // pclose as the deleter closes the pipe on each return; a null pipe is not passed to it.
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        if (!pipe) return out;
        // Only the n bytes just read are appended, so a short last block brings nothing left over
        // from the block before; a read of 0 ends the loop.
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
        return out;
    }
};

TEST_F(EditRecordsOnScreen, DoubleClickEditsTheQuantityOfANorm) {
    ASSERT_NO_FATAL_FAILURE(OpenBudgetBook());
    const int row = grid.FindRow("1001001", 1, 0);
    // Row 0 holds the headings, so a usable row is 1 or more.
    ASSERT_GT(row, 0);
    bool used = false;
    WhenShown("frmdexg", [&](qtui::FormWindow* window) {
        // The cast is unchecked and rests on the window name given to WhenShown: name and class
        // must be changed together.
        auto& editor = static_cast<qfedit::frmdexg&>(*window->Form());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("定额数据    1001001人工挖运普通土 第一个20m"));
        qftest::TypeIntoCell(window, editor.VSFlexGrid1, 1, 4, QStringLiteral("180"));
        EXPECT_EQ(editor.VSFlexGrid1.Text(2, 4), "8856");
        qftest::Settle(300);
        SaveScreenshot("qfedit_norm_editor.png", window);
        // Set before 确定 is looked for: if the key is missing, the ASSERT leaves only this script,
        // the window stays open and the wait below reports it.
        used = true;
        QPushButton* ok = ButtonNamed(window, QStringLiteral("确定"));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    // The cell is scrolled into view and the events processed before its place is asked for;
    // otherwise the rectangle could lie outside the viewport and the double click would miss.
    grid.ShowCell(row, 1);
    QCoreApplication::processEvents();
    QTableView* body = GridBody();
    ASSERT_NE(body, nullptr);
    // The view's model counts rows as the grid does, headings included, so the row goes in
    // unchanged.
    const QPoint cell = body->visualRect(body->model()->index(row, 1)).center();
    // Item views take mouse events on their viewport, and visualRect answers in the viewport's
    // coordinates.
    QTest::mouseDClick(body->viewport(), Qt::LeftButton, {}, cell);
    ASSERT_TRUE(WaitUntil([&] { return used && qftest::WindowNamed("frmdexg") == nullptr; }))
        << "used " << used << ", frmdexg " << qftest::WindowNamed("frmdexg");
    // The record is code and quantity in pairs, closed by -1: 180 stands after code 1, and 999
    // keeps its 8856.
    EXPECT_EQ(grid.Text(row, 5), "1,180,999,8856,-1");
}

TEST_F(EditRecordsOnScreen, FindThenPageSetUpWithPageNumbersAndPreview) {
    ASSERT_NO_FATAL_FAILURE(OpenBudgetBook());
    const int row = grid.FindRow("1002001", 1, 0);
    ASSERT_GT(row, 0);
    bool found = false;
    WhenShown("frmsjchz", [&](qtui::FormWindow* window) {
        QLineEdit* text = window->findChild<QLineEdit*>();
        ASSERT_NE(text, nullptr);
        text->setFocus();
        // The leading blank is deliberate input: the search must still land on the row of 1002001.
        QTest::keyClicks(text, QStringLiteral(" 1002001"));
        found = true;
        QTest::mouseClick(ButtonNamed(window, QStringLiteral("开始")), Qt::LeftButton);
    });
    QToolButton* findKey = ToolKey(QStringLiteral("查找"));
    ASSERT_NE(findKey, nullptr);
    QTest::mouseClick(findKey, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return found && qftest::WindowNamed("frmsjchz") == nullptr; }))
        << "found " << found << ", frmsjchz " << qftest::WindowNamed("frmsjchz");
    EXPECT_EQ(grid.Row(), row);
    EXPECT_EQ(grid.Col(), 0);

    bool set = false;
    WhenShown("frmyemsz", [&](qtui::FormWindow* window) {
        QCheckBox* numbers = nullptr;
        for (QCheckBox* box : window->findChildren<QCheckBox*>())
            if (box->text() == QStringLiteral("页脚显示页码")) numbers = box;
        ASSERT_NE(numbers, nullptr);
        // A click toggles the box, so ShowPageNumbers ends at 1 only if the box starts unticked.
        QTest::mouseClick(numbers, Qt::LeftButton);
        qftest::Settle(200);
        SaveScreenshot("qfedit_page_setup.png", window);
        set = true;
        QTest::mouseClick(ButtonNamed(window, QStringLiteral("关闭")), Qt::LeftButton);
    });
    MenuAction(QStringLiteral("页面设置(&U)"))->trigger();
    ASSERT_TRUE(WaitUntil([&] { return set && qftest::WindowNamed("frmyemsz") == nullptr; }))
        << "set " << set << ", frmyemsz " << qftest::WindowNamed("frmyemsz");
    EXPECT_EQ(app.State().ShowPageNumbers, 1);

    QToolButton* previewKey = ToolKey(QStringLiteral("预览、关闭"));
    ASSERT_NE(previewKey, nullptr);
    QTest::mouseClick(previewKey, Qt::LeftButton);
    // Two pages are needed because the footers -1- and -2- are both looked for below.
    ASSERT_TRUE(WaitUntil([&] { return main.VSPrinter1.Visible() && main.VSPrinter1.Document().PageCount() >= 2; }))
        << "visible " << main.VSPrinter1.Visible() << ", pages " << main.VSPrinter1.Document().PageCount();
    EXPECT_TRUE(WaitUntil([&] { return ToolKey(QStringLiteral("关闭预览")) != nullptr; })) << "no key 关闭预览";
    qftest::Settle(500);
    SaveScreenshot("qfedit_preview.png", Window());

    // The pages as the printer gets them: title, rows and the numbered footer, nothing cut.
    qftest::TempFolder out;
    const std::filesystem::path pdf = out / "preview.pdf";
    qtui::WritePagesToPdf(main.VSPrinter1.Document(), pdf);
    const std::string text = PdfText(pdf);
    // GTEST_SKIP returns from the test, so without the tool neither the text checks nor the
    // closing of the preview is run.
    if (text.empty()) GTEST_SKIP() << "pdftotext is not installed";
    if (std::getenv("QF_PDF_TEXT")) std::fprintf(stderr, "%s\n", text.c_str());
    EXPECT_NE(text.find("1001001"), std::string::npos);
    // The whole record has to come back as one unbroken run; a column that clipped or wrapped it
    // would break the match.
    EXPECT_NE(text.find("1,4.5,402,.35,410,2.41,999,2756,-1"), std::string::npos);
    EXPECT_NE(text.find("-1-"), std::string::npos);
    EXPECT_NE(text.find("-2-"), std::string::npos);

    // 关闭预览 brings the grid back.
    QToolButton* close = ToolKey(QStringLiteral("关闭预览"));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return main.VSFlexGrid1.Visible(); }));
}

// The words pdftotext -bbox finds on the first page, with the page's width, in points.
struct PdfWord {
    double xMin = 0, xMax = 0;
    std::string text;
};
// An empty word list stands for "no output read"; the caller skips on it.
struct PdfFirstPage {
    double width = 0;
    std::vector<PdfWord> words;
};

// The blank before the name keeps it from matching the tail of a longer attribute name. For xMin
// the value starts 4 + 3 characters on, past the blank, the equals sign and the quote, and stod
// stops at the closing quote. A missing attribute gives -1.
double Attribute(const std::string& tag, const std::string& name) {
    const std::size_t at = tag.find(" " + name + "=\"");
    return at == std::string::npos ? -1 : std::stod(tag.substr(at + name.size() + 3));
}

PdfFirstPage ReadFirstPageBoxes(const std::filesystem::path& pdf) {
    std::string out;
    const std::string command = "pdftotext -bbox -f 1 -l 1 '" + pdf.string() + "' - 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
    PdfFirstPage page;
    const std::size_t pageTag = out.find("<page ");
    if (pageTag == std::string::npos) return page;
    // The text is cut at the tag's end so that the width can come only from the page tag itself.
    page.width = Attribute(out.substr(pageTag, out.find('>', pageTag) - pageTag), "width");
    // Searching again from at + 1 steps past the current tag. A word's text lies between its tag's
    // end and the closing tag, hence the length end - close - 1. Escaped characters stay as
    // written, since the text serves only in failure messages.
    for (std::size_t at = out.find("<word ", pageTag); at != std::string::npos; at = out.find("<word ", at + 1)) {
        const std::size_t close = out.find('>', at);
        const std::size_t end = out.find("</word>", close);
        const std::string tag = out.substr(at, close - at);
        page.words.push_back({Attribute(tag, "xMin"), Attribute(tag, "xMax"), out.substr(close + 1, end - close - 1)});
    }
    return page;
}

// The sets are opened one after another in the same window, so each round has to close its preview
// and see the grid back before the next menu action.
TEST_F(EditRecordsOnScreen, EveryDataSetsPreviewHoldsEveryColumnOnThePaper) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    const QString sets[] = {QStringLiteral("定额工料机"), QStringLiteral("定额机械"),   QStringLiteral("混凝土砂浆"),
                            QStringLiteral("材料数据"),   QStringLiteral("机械数据"),   QStringLiteral("定额名称数据"),
                            QStringLiteral("预算名称数据"), QStringLiteral("概算名称数据"), QStringLiteral("补充工料机")};
    qftest::TempFolder out;
    for (const QString& set : sets) {
        SCOPED_TRACE(set.toStdString());
        QAction* open = MenuAction(set);
        ASSERT_NE(open, nullptr);
        open->trigger();
        ASSERT_TRUE(WaitUntil([&] { return grid.Rows() > 1 && grid.Text(0, 0) != ""; }))
            << "rows " << grid.Rows() << ", first cell " << (grid.Rows() > 0 ? grid.Text(0, 0) : "");
        QToolButton* previewKey = ToolKey(QStringLiteral("预览、关闭"));
        ASSERT_NE(previewKey, nullptr);
        QTest::mouseClick(previewKey, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] { return main.VSPrinter1.Visible() && main.VSPrinter1.Document().PageCount() >= 1; }))
            << "visible " << main.VSPrinter1.Visible() << ", pages " << main.VSPrinter1.Document().PageCount();
        qftest::Settle(300);
        if (set == QStringLiteral("预算名称数据")) SaveScreenshot("qfedit_budget_preview.png", Window());

        const ui::PageDocument& doc = main.VSPrinter1.Document();
        const std::filesystem::path pdf = out / "preview.pdf";
        qtui::WritePagesToPdf(doc, pdf);
        const PdfFirstPage page = ReadFirstPageBoxes(pdf);
        // Leaves the whole test, not just this round.
        if (page.words.empty()) GTEST_SKIP() << "pdftotext is not installed";
        // Points: twentieths of the twips; a point of slack for the PDF's rounding.
        EXPECT_NEAR(page.width, doc.PageWidth() / 20.0, 1);
        // For example, a margin of 1440 twips is 72 points, and words may start from 71.
        const double left = doc.MarginLeft() / 20.0 - 1;
        const double right = page.width - doc.MarginRight() / 20.0 + 1;
        for (const PdfWord& word : page.words) {
            EXPECT_GE(word.xMin, left) << word.text;
            EXPECT_LE(word.xMax, right) << word.text;
        }
        // Every column of the table holds words of its own on the page, its head at least: the
        // columns' edges from the page document, in points.
        const ui::PageTable& table = *doc.Blocks()[1].table;
        // The running left edge of the column. From 72, a column 1200 twips wide covers 72 to 132,
        // and the next starts at 132.
        double x = doc.MarginLeft() / 20.0;
        // The page table counts its columns from 1 and the grid from 0, hence c - 1 in the
        // message.
        for (int c = 1; c <= table.Cols(); ++c) {
            const double right = x + table.ColWidth(c) / 20.0;
            bool inside = false;
            // A word must lie wholly between the column's edges, give or take a point; one that
            // runs over into the next column counts for neither.
            for (const PdfWord& word : page.words) inside = inside || (word.xMin >= x - 1 && word.xMax <= right + 1);
            EXPECT_TRUE(inside) << "column " << c << " " << grid.Text(0, c - 1);
            x = right;
        }
        // After the loop x is the table's right edge, so a table too wide for the paper fails even
        // where its last column holds short words.
        EXPECT_LE(x, page.width - doc.MarginRight() / 20.0 + 1);
        QToolButton* close = ToolKey(QStringLiteral("关闭预览"));
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] { return main.VSFlexGrid1.Visible(); }));
    }
}

TEST_F(EditRecordsOnScreen, ToolsMenuEditsAMachineShift) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    MenuAction(QStringLiteral("定额机械"))->trigger();
    ASSERT_TRUE(WaitUntil([&] { return app.State().OpenDataSet == 2; })) << "OpenDataSet " << app.State().OpenDataSet;
    const int row = grid.FindRow("401", 1, 0);
    ASSERT_GT(row, 0);
    // The menu command carries no row of its own, so the machine's row is selected first.
    grid.Select(row, 1);
    bool used = false;
    WhenShown("frmgljsj", [&](qtui::FormWindow* window) {
        auto& editor = static_cast<qfedit::frmgljsj&>(*window->Form());
        EXPECT_EQ(editor.Label5.Caption(), "本数据未修改");
        // Row 7 of the editor is resource 267. The typed 0.5 becomes a new pair at the end of the
        // line, written without its leading zero as 267,.5.
        qftest::TypeIntoCell(window, editor.VSFlexGrid1, 7, 3, QStringLiteral("0.5"));
        qftest::Settle(300);
        SaveScreenshot("qfedit_machine_editor.png", window);
        used = true;
        QTest::mouseClick(ButtonNamed(window, QStringLiteral("确定")), Qt::LeftButton);
    });
    MenuAction(QStringLiteral("编辑其他"))->trigger();
    ASSERT_TRUE(WaitUntil([&] { return used && qftest::WindowNamed("frmgljsj") == nullptr; }))
        << "used " << used << ", frmgljsj " << qftest::WindowNamed("frmgljsj");
    EXPECT_EQ(grid.Text(row, 4), "401,263.15,3,2,265,60.48,267,.5");
}

TEST_F(EditRecordsOnScreen, ContextMenuEditsAMix) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    MenuAction(QStringLiteral("混凝土砂浆"))->trigger();
    ASSERT_TRUE(WaitUntil([&] { return app.State().OpenDataSet == 20; })) << "OpenDataSet " << app.State().OpenDataSet;
    QTableView* body = GridBody();
    ASSERT_NE(body, nullptr);
    bool used = false;
    WhenShown("frmhntsj", [&](qtui::FormWindow* window) {
        auto& editor = static_cast<qfedit::frmhntsj&>(*window->Form());
        EXPECT_EQ(editor.VSFlexGrid1.Text(1, 3), "kg");
        // Row 3 is material 285 and column 5 its quantity; the line below must differ there alone,
        // 1.2 before the closing -1.
        qftest::TypeIntoCell(window, editor.VSFlexGrid1, 3, 5, QStringLiteral("1.2"));
        qftest::Settle(300);
        SaveScreenshot("qfedit_mix_editor.png", window);
        used = true;
        QTest::mouseClick(ButtonNamed(window, QStringLiteral("确定")), Qt::LeftButton);
    });
    // The context menu's 编辑, chosen as soon as the menu shows.
    QTimer picker;
    // The timer polls for the menu and is started before the right click, because a menu running
    // its own event loop would hold that click until it closes.
    picker.setInterval(50);
    QObject::connect(&picker, &QTimer::timeout, [&] {
        // No popup yet, or a popup that is not a menu, gives null, and the next tick tries again.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* action : menu->actions())
            if (action->text() == QStringLiteral("编辑")) {
                // The timer stops and the menu closes before the action is triggered: the editor
                // it opens may run an event loop in which further ticks would arrive, and an open
                // popup would take its mouse input.
                picker.stop();
                menu->close();
                action->trigger();
                return;
            }
    });
    picker.start();
    const QRect cell = body->visualRect(body->model()->index(1, 1));
    QTest::mouseClick(body->viewport(), Qt::RightButton, {}, cell.center());
    ASSERT_TRUE(WaitUntil([&] { return used && qftest::WindowNamed("frmhntsj") == nullptr; }))
        << "used " << used << ", frmhntsj " << qftest::WindowNamed("frmhntsj");
    EXPECT_EQ(grid.Text(1, 4), "1,M5水泥砂浆,242,218,268,0.27,285,1.2,-1");
}

}  // namespace edit_records_screen_test
