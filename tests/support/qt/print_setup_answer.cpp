#include "support/qt/print_setup_answer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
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
    const QModelIndex entry = view->model()->index(index, 0);
    view->scrollTo(entry);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
    ASSERT_TRUE(WaitUntil([&] { return !view->isVisible(); }));
    EXPECT_EQ(combo->currentIndex(), index);
}

}  // namespace

void AnswerSetup(SetupSeen& seen, const QString& queue, const std::filesystem::path& file, const char* screenshot) {
    QTimer::singleShot(50, [&seen, queue, file, screenshot] {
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
        seen.printer = printers->currentText();
        if (screenshot != nullptr) SaveScreenshot(screenshot, dialog);
        int index = -1;
        for (int i = 0; i < printers->count(); ++i)
            if (file.empty() ? printers->itemText(i) == queue : printers->itemText(i).contains(QStringLiteral("PDF"))) index = i;
        ASSERT_GE(index, 0) << queue.toStdString();
        ASSERT_NO_FATAL_FAILURE(ClickEntry(printers, index));
        if (!file.empty()) {
            auto* name = dialog->findChild<QLineEdit*>("filename");
            ASSERT_NE(name, nullptr);
            name->selectAll();
            QTest::keyClicks(name, QString::fromStdString(file.string()));
        }
        QAbstractButton* ok = box->button(QDialogButtonBox::Ok);
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
}

bool PrintDialogUp() { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()) != nullptr; }

void ExpectASetUp(const SetupSeen& seen) {
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.title.toStdString(), "打印设置");
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("确定"))) << seen.buttons.join('|').toStdString();
    for (const QString& caption : seen.buttons) EXPECT_FALSE(caption.contains(QStringLiteral("打印"))) << caption.toStdString();
}

}  // namespace qftest
