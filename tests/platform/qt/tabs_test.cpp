// The tabbed panel's tab rows: every tab a TabsPerRow-th of the width, as many rows as the tabs
// need, the current tab's row next to the panel, and a press on a tab reaching the model.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <string>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "platform/qt/ui_services.h"
#include "qt_test_app.h"
#include "ui/ui.h"

namespace {

using qftest::FindWidget;

// The side panel of the main window: four tabs, four to a row, in 3135 twips.
class frmPanel final : public ui::Form {
public:
    explicit frmPanel(int tabs = 4, int perRow = 4) : ui::Form("frmPanel") {
        SetStartPosition(ui::StartUpPosition::Manual);
        Move(0, 0, 11670, 8280);
        SSTab1.Move(8520, 760, 3135, 6495);
        SSTab1.SetTabsPerRow(perRow);
        SSTab1.SetTabs(tabs);
        const char* captions[] = {"文件夹", "收藏窗", "功能窗", "数据窗", "其他", "更多"};
        for (int tab = 0; tab < tabs && tab < 6; ++tab) SSTab1.SetTabCaption(tab, captions[tab]);
        SSTab1.SetTab(0);
        SSTab1.Click = [this](int previous) { clicks.push_back(previous); };
    }
    ui::SSTab SSTab1{*this, "SSTab1"};
    ui::Label Label1{SSTab1.Page(1), "Label1"};
    std::vector<int> clicks;
};

class Shown {
public:
    explicit Shown(ui::Form& form) : form_(form) {
        qftest::QtTestApp();
        qftest::QtUi().Show(form, false, nullptr);
        qftest::ProcessEvents();
        window = qftest::WindowOf(form);
        header = window != nullptr ? FindWidget<qtui::TabHeader>(window) : nullptr;
    }
    ~Shown() { form_.UnloadForm(); }
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;

    qtui::FormWindow* window = nullptr;
    qtui::TabHeader* header = nullptr;

private:
    ui::Form& form_;
};

TEST(TabRows, TheMainWindowsPanelShowsAllFourTabsInOneRow) {
    frmPanel form;
    Shown shown(form);
    ASSERT_NE(shown.header, nullptr);
    qtui::TabHeader& header = *shown.header;
    ASSERT_EQ(header.Count(), 4);
    EXPECT_EQ(header.RowCount(), 1);
    EXPECT_EQ(header.width(), 3135 / 15);
    const char* captions[] = {"文件夹", "收藏窗", "功能窗", "数据窗"};
    int right = 0;
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(captions[tab]);
        const QRect rect = header.TabRect(tab);
        EXPECT_EQ(rect.left(), right) << "the tabs follow each other without a gap";
        EXPECT_NEAR(rect.width(), header.width() / 4.0, 1.0) << "a quarter of the width each";
        EXPECT_EQ(rect.top(), 0);
        EXPECT_EQ(header.ShownText(tab), QString::fromUtf8(captions[tab])) << "three characters fit in a quarter";
        right = rect.right() + 1;
    }
    EXPECT_EQ(right, header.width()) << "the row fills the panel's width, no scroll arrows";
    EXPECT_GT(header.height(), header.fontMetrics().height());

    // A press on a tab is the user's choice: the model's Click, the page's controls shown.
    QTest::mouseClick(&header, Qt::LeftButton, {}, header.TabRect(2).center());
    EXPECT_EQ(form.SSTab1.Tab(), 2);
    EXPECT_EQ(form.clicks, std::vector<int>{0});
    EXPECT_EQ(header.Current(), 2);
    form.SSTab1.SetTab(1);
    EXPECT_EQ(header.Current(), 1);
    auto* label = FindWidget<QLabel>(shown.window);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible()) << "the controls of the current tab's page show";
}

TEST(TabRows, MoreTabsThanARowHoldTakeMoreRows) {
    struct Case {
        int tabs, perRow, rows;
    };
    for (const Case c : {Case{4, 4, 1}, Case{4, 2, 2}, Case{5, 2, 3}, Case{3, 4, 1}, Case{6, 3, 2}}) {
        SCOPED_TRACE(std::to_string(c.tabs) + " tabs, " + std::to_string(c.perRow) + " to a row");
        frmPanel form(c.tabs, c.perRow);
        Shown shown(form);
        ASSERT_NE(shown.header, nullptr);
        qtui::TabHeader& header = *shown.header;
        EXPECT_EQ(header.RowCount(), c.rows);
        const int rowHeight = header.height() / c.rows;
        EXPECT_EQ(header.height(), rowHeight * c.rows);
        for (int tab = 0; tab < c.tabs; ++tab) {
            SCOPED_TRACE(tab);
            EXPECT_NEAR(header.TabRect(tab).width(), header.width() / static_cast<double>(c.perRow), 1.0)
                << "a tab is a TabsPerRow-th of the width, in a full row or not";
            EXPECT_EQ(header.TabRect(tab).height(), rowHeight);
        }
        // The current tab's row lies next to the panel (the lowest row); choosing a tab of
        // another row brings that row there.
        EXPECT_EQ(header.TabRect(0).bottom(), header.height() - 1);
        const int last = c.tabs - 1;
        QTest::mouseClick(&header, Qt::LeftButton, {}, header.TabRect(last).center());
        EXPECT_EQ(form.SSTab1.Tab(), last);
        EXPECT_EQ(header.TabRect(last).bottom(), header.height() - 1);
        if (c.rows > 1) {
            EXPECT_LT(header.TabRect(0).bottom(), header.height() - 1) << "the first row went behind";
        }
    }
}

TEST(TabRows, HiddenAndDisabledTabs) {
    frmPanel form;
    form.SSTab1.SetTabVisible(1, false);
    form.SSTab1.SetTabEnabled(2, false);
    form.SSTab1.SetTabToolTip(3, "行数据");
    Shown shown(form);
    ASSERT_NE(shown.header, nullptr);
    qtui::TabHeader& header = *shown.header;
    EXPECT_TRUE(header.TabRect(1).isEmpty()) << "a hidden tab takes no place";
    EXPECT_EQ(header.TabRect(2).left(), header.TabRect(0).right() + 1) << "the next tab takes its place";
    QTest::mouseClick(&header, Qt::LeftButton, {}, header.TabRect(2).center());
    EXPECT_EQ(form.SSTab1.Tab(), 0) << "a disabled tab is not chosen";
    EXPECT_TRUE(form.clicks.empty());
    EXPECT_EQ(header.TabAt(3).toolTip, QStringLiteral("行数据"));
    form.SSTab1.SetTabToolTip(3, "搜索");
    EXPECT_EQ(header.TabAt(3).toolTip, QStringLiteral("搜索")) << "a tab's tool tip set after showing";
    form.SSTab1.SetTabCaption(0, "文件");
    EXPECT_EQ(header.ShownText(0), QStringLiteral("文件"));
    form.SSTab1.SetTabVisible(1, true);
    EXPECT_FALSE(header.TabRect(1).isEmpty());
}

TEST(TabRows, ANarrowTabCutsItsCaptionShort) {
    frmPanel form;
    form.SSTab1.Move(8520, 760, 1200, 6495);  // 80 pixels for four tabs
    Shown shown(form);
    ASSERT_NE(shown.header, nullptr);
    const QString shownText = shown.header->ShownText(0);
    EXPECT_FALSE(shownText.isEmpty());
    EXPECT_NE(shownText, QStringLiteral("文件夹"));
    EXPECT_TRUE(shownText.endsWith(QChar(0x2026))) << shownText.toStdString();
}

// A row of tabs too narrow for a long caption at the least size that reads (设置费率数值's eighteen
// tabs, six to a row, in 3255 twips) shares its width by what the captions need: each caption
// whole and at 7 pt or more, the row still filled without a gap.
TEST(TabRows, ALongCaptionWidensItsTabRatherThanShrinkingPastReading) {
    const char* captions[] = {"冬季", "雨季", "夜间", "高原", "沿海", "行车", "辅助", "其他直接费", "临设",
                              "现场", "主副食", "探亲", "取暖", "转移", "现场综合", "企管", "财务", "间接费"};
    frmPanel form(18, 6);
    for (int tab = 0; tab < 18; ++tab) form.SSTab1.SetTabCaption(tab, captions[tab]);
    form.SSTab1.Move(2580, 0, 3255, 3015);
    Shown shown(form);
    ASSERT_NE(shown.header, nullptr);
    qtui::TabHeader& header = *shown.header;
    ASSERT_EQ(header.RowCount(), 3);
    for (int tab = 0; tab < 18; ++tab) {
        SCOPED_TRACE(captions[tab]);
        EXPECT_EQ(header.ShownText(tab), QString::fromUtf8(captions[tab]));
        EXPECT_GE(header.ShownFont(tab).pointSizeF(), 7.0);
        if (tab % 6 == 0) EXPECT_EQ(header.TabRect(tab).left(), 0);
        else EXPECT_EQ(header.TabRect(tab).left(), header.TabRect(tab - 1).right() + 1) << "no gap";
        if (tab % 6 == 5) EXPECT_EQ(header.TabRect(tab).right() + 1, header.width()) << "the row filled";
    }
    EXPECT_GT(header.TabRect(7).width(), header.TabRect(6).width()) << "其他直接费 wider than 辅助";
}

}  // namespace
