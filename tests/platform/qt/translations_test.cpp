// Qt's own texts in Chinese once the program's start-up has loaded Qt's translation: the buttons of
// a message box and the words of the file and print dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTranslator>

#include <filesystem>

#include "platform/qt/translations.h"
#include "qt_test_app.h"
#include "support/temp_folder.h"

namespace translations_test {

TEST(QtTranslations, QtsOwnDialogsSpeakChinese) {
    qftest::QtTestApp();
    ASSERT_TRUE(qtui::LoadQtTranslations()) << "Qt's translations are not installed (qt6-translations-l10n)";
    EXPECT_TRUE(qtui::LoadQtTranslations());
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1) << "a second call adds none";

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    // The file, print and page set-up dialogs' words, as Qt's own dialogs look them up.
    for (const auto& [context, text] : {std::pair{"QFileDialog", "Look in:"}, {"QFileDialog", "File &name:"},
                                        {"QPrintDialog", "Print"}, {"QPageSetupWidget", "Margins"},
                                        {"QColorDialog", "Select Color"}, {"QFontDialog", "Select Font"}}) {
        SCOPED_TRACE(text);
        EXPECT_NE(QCoreApplication::translate(context, text), QString::fromLatin1(text));
    }
}

// The file dialog's 修改日期 and 大小 in the Chinese form, whatever language the environment names:
// a file of one byte last written on 5 March 2026 at 09:05 local time reads "2026/3/5 09:05" and
// "1 字节".
TEST(QtTranslations, FileDialogsWriteDatesAndSizesInChinese) {
    qftest::QtTestApp();
    qftest::TempFolder folder;
    const std::filesystem::path file = folder / "示例预算.ggy";
    QFile written(QString::fromStdString(file.string()));
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("x");
    written.flush();
    ASSERT_TRUE(written.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(9, 5)), QFileDevice::FileModificationTime));
    written.close();

    QFileDialog dialog(nullptr, QString(), QString::fromStdString(folder.Path().string()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* files = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    QModelIndex entry;
    ASSERT_TRUE(qftest::WaitUntil([&] {
        entry = files->index(QString::fromStdString(file.string()));
        return entry.isValid() && !files->data(entry.siblingAtColumn(3)).toString().isEmpty();
    }));
    EXPECT_EQ(files->data(entry.siblingAtColumn(3)).toString().toStdString(), "2026/3/5 09:05");
    EXPECT_EQ(files->data(entry.siblingAtColumn(1)).toString().toStdString(), "1 字节");
}

}  // namespace translations_test
