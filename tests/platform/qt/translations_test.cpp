// Qt's own texts in Chinese once the program's start-up has loaded Qt's translation: the buttons of
// a message box and the words of the file and print dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTranslator>

#include "platform/qt/translations.h"
#include "qt_test_app.h"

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

}  // namespace translations_test
