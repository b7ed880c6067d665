// A fee class typed into the fee-class pop-up, on the desktop binding, on the sample budget as the
// user opens it: a real click on a norm row's 费率号 cell opens the pop-up, the typed digits pick
// the class of that number, Enter applies it, and the row then holds what a click on that item gives;
// Enter with nothing picked and Esc leave the row as it was. Five rows given their classes so keep
// them through 保存 and 打开. With QF_SCREENSHOT_DIR set, pictures of the pop-up with the typed class
// picked (fee_class_typed.png) and of the reopened rows (fee_class_typed_reopened.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "platform/qt/ui_services.h"
#include "sheet/bind_sheet_editing.h"
#include "support/app_fixture.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "ui/grid.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using Cells = std::vector<std::string>;

// The whole screen, pop-up included, as file in QF_SCREENSHOT_DIR (a window's own picture leaves
// its pop-up out).
void SaveScreenPicture(const char* file) {
    const char* folder = std::getenv("QF_SCREENSHOT_DIR");
    if (folder == nullptr || QGuiApplication::primaryScreen() == nullptr) return;
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QString::fromStdString((std::filesystem::path(folder) / file).string()), "PNG");
}

QMenu* OpenPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

QAction* ItemCaptioned(QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isVisible() && action->text() == caption) return action;
    return nullptr;
}

class FeeClassTyping : public qftest::DesktopAppFixture {
protected:
    void SetUp() override {
        sheet::BindSheetEditing(app);
        ASSERT_NO_FATAL_FAILURE(OpenSampleBudget());
        ASSERT_NO_FATAL_FAILURE(ShowMain(15000, 9600));
    }

    std::vector<int> NormRows(std::size_t count) const {
        std::vector<int> rows;
        for (int r = 1; r < sheet.Rows() && rows.size() < count; ++r)
            if (core::IsNormRow(sheet, r)) rows.push_back(r);
        return rows;
    }

    Cells RowCells(int row) const {
        Cells cells;
        for (int c = 0; c < sheet.Cols(); ++c) cells.push_back(sheet.Text(row, c));
        return cells;
    }
    void PutBack(int row, const Cells& cells) {
        for (int c = 0; c < sheet.Cols(); ++c) sheet.SetText(row, c, cells[static_cast<std::size_t>(c)]);
    }

    // A real click on the row's 费率号 cell; inPopup runs on the pop-up it opens (the pop-up's own
    // event loop blocks the click until it closes). A pop-up still open after the script is a
    // failure, and it is closed with Esc. False when no pop-up opened.
    bool ClickClassCell(int row, const std::function<void(QMenu*)>& inPopup, bool& leftOpen) {
        QTableView* body = qftest::VisibleGridBody(qt.FindWindow(main));
        if (body == nullptr) return false;
        sheet.ShowCell(row, core::FeeClassText);
        QCoreApplication::processEvents();
        const QRect cell = body->visualRect(body->model()->index(row, core::FeeClassText));
        bool opened = false;
        leftOpen = false;
        QTimer poll;
        poll.setInterval(25);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QMenu* menu = OpenPopup();
            if (menu == nullptr || !menu->isVisible()) return;
            poll.stop();
            opened = true;
            inPopup(menu);
            QCoreApplication::processEvents();
            if (QMenu* still = OpenPopup()) {
                leftOpen = true;
                QTest::keyClick(still, Qt::Key_Escape);
            }
        });
        poll.start();
        QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, cell.center());
        qftest::WaitUntil([&] { return opened && OpenPopup() == nullptr; }, 5000);
        poll.stop();
        QCoreApplication::processEvents();
        return opened;
    }

    // The row as a mouse click on the pop-up's item of that caption leaves it.
    Cells RowAfterClickOn(int row, const QString& caption) {
        bool leftOpen = false;
        const bool opened = ClickClassCell(
            row,
            [&](QMenu* menu) {
                QAction* item = ItemCaptioned(menu, caption);
                if (item == nullptr) {
                    ADD_FAILURE() << "no item " << caption.toStdString();
                    return;
                }
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            },
            leftOpen);
        EXPECT_TRUE(opened);
        EXPECT_FALSE(leftOpen);
        return RowCells(row);
    }

    // The digits and Enter `enters` times typed into the pop-up opened by a click on the row's
    // class cell; whether the pop-up was still open after them, and in picked whether an entry was
    // highlighted then.
    bool TypeIntoPopup(int row, const QString& digits, int enters, bool* picked = nullptr) {
        bool leftOpen = false;
        const bool opened = ClickClassCell(
            row,
            [&](QMenu* menu) {
                if (!digits.isEmpty()) QTest::keyClicks(menu, digits);
                for (int i = 0; i < enters; ++i) QTest::keyClick(menu, Qt::Key_Return);
                if (picked != nullptr) *picked = menu->activeAction() != nullptr;
            },
            leftOpen);
        EXPECT_TRUE(opened);
        return leftOpen;
    }
};

TEST_F(FeeClassTyping, TypedDigitsPickTheClassAndEnterAppliesIt) {
    const std::vector<int> rows = NormRows(1);
    ASSERT_EQ(rows.size(), 1u);
    const int row = rows[0];
    const Cells before = RowCells(row);
    struct Case {
        const char* digits;
        const char* item;  // the item the digits pick
    };
    const Case cases[] = {
        {"5", "5  机械石方"},      {"8", "8  构造物Ⅰ"},  {"1", "1  人工土方"},
        {"10", "10 技术复杂大桥"}, {"11", "11 隧道"},     {"12", "12 钢桥上部"},
        {"0", "0  不计综合费率"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed ") + c.digits);
        PutBack(row, before);
        const Cells clicked = RowAfterClickOn(row, QString::fromUtf8(c.item));
        PutBack(row, before);
        state.identity.ProjectModified = 0;

        const bool leftOpen = TypeIntoPopup(row, QString::fromLatin1(c.digits), 1);

        EXPECT_FALSE(leftOpen) << "Enter did not apply the typed class";
        EXPECT_EQ(RowCells(row), clicked);
        EXPECT_EQ(state.identity.ProjectModified, 1);
    }
    EXPECT_EQ(sheet.Text(row, core::FeeClassText), "");  // class 0, the last case

    // The picture: the pop-up with the typed class picked, before Enter.
    PutBack(row, before);
    bool leftOpen = false;
    ClickClassCell(
        row,
        [&](QMenu* menu) {
            QTest::keyClicks(menu, QStringLiteral("5"));
            qftest::Settle(300);
            ASSERT_NE(menu->activeAction(), nullptr);
            EXPECT_EQ(menu->activeAction()->text(), QString::fromUtf8("5  机械石方"));
            SaveScreenPicture("fee_class_typed.png");
        },
        leftOpen);
    EXPECT_TRUE(leftOpen);
    EXPECT_EQ(RowCells(row), before);
}

TEST_F(FeeClassTyping, NothingTheUserDidNotPickIsApplied) {
    const std::vector<int> rows = NormRows(1);
    ASSERT_EQ(rows.size(), 1u);
    const int row = rows[0];
    // The row holds a class of its own first, so that a class 0 applied in its place would show.
    PutBack(row, RowAfterClickOn(row, QString::fromUtf8("9  构造物Ⅱ")));
    const Cells before = RowCells(row);
    ASSERT_EQ(before[core::FeeClassText], "9  构造物Ⅱ");
    struct Case {
        const char* name;
        const char* digits;
        int enters;
    };
    // Each leaves the pop-up open, waiting for a choice; Esc closes it.
    const Case cases[] = {
        {"Enter alone", "", 1},
        {"Enter twice", "", 2},
        {"a number of no class", "99", 2},
        {"a class beyond the list", "15", 1},
        {"an unnamed user class", "13", 1},
        {"a letter", "a", 1},
        {"Esc after a typed class", "5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.identity.ProjectModified = 0;
        bool picked = true;
        const bool leftOpen = TypeIntoPopup(row, QString::fromLatin1(c.digits), c.enters, &picked);
        EXPECT_TRUE(leftOpen);
        if (c.enters > 0) {
            EXPECT_FALSE(picked) << "an item was highlighted for " << c.digits;
        }
        EXPECT_EQ(RowCells(row), before);
        EXPECT_EQ(state.identity.ProjectModified, 0);
    }
}

TEST_F(FeeClassTyping, FiveTypedClassesKeepThroughSaveAndOpen) {
    const std::vector<int> rows = NormRows(5);
    ASSERT_EQ(rows.size(), 5u);
    const char* typed[] = {"5", "10", "8", "12", "3"};
    const char* classes[] = {"5  机械石方", "10 技术复杂大桥", "8  构造物Ⅰ", "12 钢桥上部", "3  汽车运土"};
    std::vector<Cells> shown;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(typed[i]);
        EXPECT_FALSE(TypeIntoPopup(rows[i], QString::fromLatin1(typed[i]), 1));
        EXPECT_EQ(sheet.Text(rows[i], core::FeeClassText), classes[i]);
        shown.push_back(RowCells(rows[i]));
    }
    const std::filesystem::path file = base::PathFromUtf8(state.identity.ProjectFilePath);
    ChooseMenuItem(QStringLiteral("保存"));
    ASSERT_EQ(state.identity.ProjectModified, 0);

    qftest::AnswerFileDialog(file);
    ChooseMenuItem(QStringLiteral("打开"));
    ASSERT_EQ(state.identity.ProjectFilePath, base::NativePath(file));

    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(typed[i]);
        const Cells reopened = RowCells(rows[i]);
        EXPECT_EQ(reopened[core::FeeClassText], classes[i]);
        for (int col : {core::NormNo, core::FeeClassText, core::OtherDirectRate, core::SiteRate, core::IndirectRate})
            EXPECT_EQ(reopened[static_cast<std::size_t>(col)], shown[i][static_cast<std::size_t>(col)]) << "column " << col;
    }
    sheet.ShowCell(rows[0], core::FeeClassText);
    qftest::Settle(300);
    qftest::SaveScreenshot("fee_class_typed_reopened.png", qt.FindWindow(main));
}

}  // namespace
