/*
 * Schedules clicks for print dialogs that run modally, so the answer has to be queued before the
 * code that opens the dialog is called. AnswerSetup returns at once; its timer callback later
 * waits for the dialog, records its opening state in a SetupSeen and only then changes anything.
 * An optional second callback handles the properties dialog nested inside the first. ExpectASetUp
 * checks the record afterwards.
 */
#include "support/qt/print_setup_answer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "support/qt/desktop_session.h"

namespace qftest {

namespace {

// The entry of the printers' list clicked in its opened list, as the user picks it.
void ClickEntry(QComboBox* combo, int index) {
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(WaitUntil([&] { return view->isVisible(); }));
    // The entry's rectangle is taken after the list is visible and scrolled, in viewport
    // coordinates, which is why the click goes to the viewport and not to the view.
    const QModelIndex entry = view->model()->index(index, 0);
    view->scrollTo(entry);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
    ASSERT_TRUE(WaitUntil([&] { return !view->isVisible(); }));
    EXPECT_EQ(combo->currentIndex(), index);
}

// The printer's properties dialog when it comes up: A3 from its paper list, landscape, OK.
void TurnOntoA3() {
    QTimer::singleShot(50, [] {
        QDialog* properties = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            properties = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The print dialog is itself a QDialog and stays the active modal widget until the
            // properties open, so it has to be ruled out explicitly.
            return properties != nullptr && qobject_cast<QPrintDialog*>(properties) == nullptr;
        })) << "no properties dialog shown";
        Settle(100);
        auto* paper = properties->findChild<QComboBox*>("pageSizeCombo");
        ASSERT_NE(paper, nullptr);
        const int a3 = paper->findText(QStringLiteral("A3"));
        // findText gives -1 when no entry matches.
        ASSERT_GE(a3, 0);
        // A fatal assertion leaves only the function it stands in, so the wrapper is needed to
        // stop this callback as well.
        ASSERT_NO_FATAL_FAILURE(ClickEntry(paper, a3));
        auto* landscape = properties->findChild<QRadioButton*>("landscape");
        ASSERT_NE(landscape, nullptr);
        // On its round mark, as the user aims at it.
        QTest::mouseClick(landscape, Qt::LeftButton, {}, QPoint(landscape->height() / 2, landscape->height() / 2));
        EXPECT_TRUE(landscape->isChecked());
        auto* box = properties->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
}

}  // namespace

void AnswerSetup(SetupSeen& seen, const QString& queue, const std::filesystem::path& file, const char* screenshot,
                 bool landscapeOnA3) {
    // seen is held by reference and screenshot as a bare pointer, so both must outlive the
    // callback; queue and file are copied.
    QTimer::singleShot(50, [&seen, queue, file, screenshot, landscapeOnA3] {
        QPrintDialog* dialog = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) != nullptr; }))
            << "no print dialog shown";
        Settle(100);
        seen.shown = true;
        seen.title = dialog->windowTitle();
        auto* box = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        auto* printers = dialog->findChild<QComboBox*>("printers");
        ASSERT_NE(printers, nullptr);
        // Printer, paper and orientation are read before any click, since choosing another entry
        // could change them.
        seen.printer = printers->currentText();
        const QPageLayout page = dialog->printer()->pageLayout();
        seen.paper = page.pageSize().name();
        seen.landscape = page.orientation() == QPageLayout::Landscape;
        if (screenshot != nullptr) SaveScreenshot(screenshot, dialog);
        // With a file given, an entry containing "PDF" is sought and queue serves only the failure
        // message; otherwise the text must equal queue. The last match wins, and -1 means none.
        int index = -1;
        for (int i = 0; i < printers->count(); ++i)
            if (file.empty() ? printers->itemText(i) == queue : printers->itemText(i).contains(QStringLiteral("PDF"))) index = i;
        ASSERT_GE(index, 0) << queue.toStdString();
        ASSERT_NO_FATAL_FAILURE(ClickEntry(printers, index));
        if (!file.empty()) {
            auto* name = dialog->findChild<QLineEdit*>("filename");
            ASSERT_NE(name, nullptr);
            // Selecting everything makes the first typed key replace the suggested name.
            name->selectAll();
            QTest::keyClicks(name, QString::fromStdString(file.string()));
        }
        if (landscapeOnA3) {
            auto* properties = dialog->findChild<QPushButton*>("properties");
            ASSERT_NE(properties, nullptr);
            // Queued before the click, because a modal properties dialog can hold mouseClick until
            // it closes.
            TurnOntoA3();
            QTest::mouseClick(properties, Qt::LeftButton);
            // The OK click below would not reach the print dialog while another modal window
            // blocks it.
            ASSERT_TRUE(WaitUntil([&] { return QApplication::activeModalWidget() == dialog; }));
        }
        QAbstractButton* ok = box->button(QDialogButtonBox::Ok);
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
}

bool PrintDialogUp() { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()) != nullptr; }

void ExpectASetUp(const SetupSeen& seen) {
    // If no dialog was met, buttons is empty and the loop below checks nothing, so this
    // expectation reports that case.
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.title.toStdString(), "打印设置");
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("确定"))) << seen.buttons.join('|').toStdString();
    for (const QString& caption : seen.buttons) EXPECT_FALSE(caption.contains(QStringLiteral("打印"))) << caption.toStdString();
}

}  // namespace qftest
