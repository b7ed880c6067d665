// The preview of the fixture on screen through the Qt binding of its page view: whole page, 150%,
// two pages, the double-click zooming in and a right press reaching the model. QF_SCREENSHOT_DIR
// names a folder for pictures of each view (run under xvfb-run to see the desktop's fonts).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "preview/frmdyyl.h"
#include "support/app_fixture.h"
#include "support/reports/report_fixture.h"
#include "ui/page_document.h"

#include <QImage>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTest>

#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "qt_test_app.h"

namespace {

class PageViewOnScreen : public qftest::AppFixture {
protected:
    PageViewOnScreen() {
        qftest::QtTestApp();
        qftest::RegisterFixtureRenderers(renderers);
        ui.SetNow({2025, 3, 7, 9, 5, 0});
    }
    ~PageViewOnScreen() override {
        if (preview) preview->UnloadForm();
        qftest::ProcessEvents();
    }

    void Show() {
        preview = std::make_unique<preview::frmdyyl>(app, window, renderers);
        preview->LoadForm();
        preview->SetState(ui::WindowState::Normal);
        preview->Move(0, 0, 16000, 12000);
        qftest::QtUi().Show(*preview, false, nullptr);
        qftest::ProcessEvents(50);
        area = qftest::FindWidget<QScrollArea>(qftest::WindowOf(*preview));
        ASSERT_NE(area, nullptr);
    }
    QWidget* Canvas() const { return area->widget(); }
    void Shot(const std::string& name) {
        qftest::ProcessEvents(30);
        if (const char* dir = std::getenv("QF_SCREENSHOT_DIR"))
            qftest::WindowOf(*preview)->grab().save(QString::fromStdString(std::string(dir) + "/preview-" + name + ".png"));
    }
    // Share of the canvas' pixels, in its visible part, that are darker than the paper and the desk.
    double InkShare() const {
        const QImage image = area->viewport()->grab().toImage();
        int ink = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) ink += qGray(image.pixel(x, y)) < 100;
        return 4.0 * ink / (image.width() * image.height());
    }

    qftest::FakeReportWindow window;
    preview::SheetRendererTable renderers;
    std::unique_ptr<preview::frmdyyl> preview;
    QScrollArea* area = nullptr;
};

TEST_F(PageViewOnScreen, WholePage150PercentAndTwoPages) {
    qftest::BuildSlicedTable(app, window);
    state.report.CurrentSheet = 1;
    Show();
    ui::PageDocument& doc = preview->Document();
    const double pageWidth = doc.PageWidth() / 15.0;  // pixels at 100%
    // Whole page: the page fits the view, and the view reports its zoom back.
    EXPECT_EQ(doc.Mode(), ui::ZoomMode::WholePage);
    EXPECT_LE(Canvas()->height(), area->viewport()->height() + 1);
    EXPECT_LT(doc.Zoom(), 100);
    const double wholePage = doc.Zoom();
    EXPECT_GT(InkShare(), 0.002);
    Shot("whole-page");

    preview->cdbgbl150.UserClicked();
    qftest::ProcessEvents(30);
    EXPECT_GE(Canvas()->width(), static_cast<int>(pageWidth * 1.5));
    EXPECT_GT(InkShare(), 0.002);
    Shot("150");

    // A double-click on the pages zooms in by the step.
    QTest::mouseDClick(Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    qftest::ProcessEvents(30);
    EXPECT_EQ(doc.Zoom(), 160);
    EXPECT_GE(Canvas()->width(), static_cast<int>(pageWidth * 1.6));

    // Two pages side by side: a sheet of the per-item fixture drawn as one long table.
    doc.Discard();
    doc.StartDoc();
    doc.SetFontSize(9);
    doc.Paragraph("两页显示\r\n");
    ui::PageTable& t = doc.StartTable();
    t.SetRows(80);
    t.SetCols(4);
    t.SetHeadRows(1);
    t.SetColWidth(1, 4, 2500);
    for (int r = 1; r <= 80; ++r) t.SetText(r, 2, "第" + std::to_string(r) + "行");
    doc.EndTable();
    doc.EndDoc();
    ASSERT_EQ(doc.PageCount(), 2);
    preview->cdbgsyxs.UserClicked();
    qftest::ProcessEvents(30);
    // Both pages fit the width of the view, each smaller than a whole page.
    EXPECT_LE(Canvas()->width(), area->viewport()->width() + 1);
    EXPECT_LE(Canvas()->height(), area->viewport()->height() + 1);
    EXPECT_LT(doc.Zoom(), wholePage);
    EXPECT_GT(doc.Zoom(), wholePage / 3);
    Shot("two-pages");

    preview->cdbgzxxs.UserClicked();
    qftest::ProcessEvents(30);
    EXPECT_LT(Canvas()->width(), static_cast<int>(pageWidth) + 200);
    Shot("thumbnails");
}

TEST_F(PageViewOnScreen, APressOnThePagesReachesTheModel) {
    Show();
    int presses = 0;
    int button = 0;
    preview->vp.MouseDown = [&](int b, int, double, double) {
        ++presses;
        button = b;
    };
    QTest::mousePress(Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseRelease(Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button, ui::LeftButton);
}

}  // namespace
