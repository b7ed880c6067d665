// qffee's 另存为 as a user meets it: a name with a dot in it typed into the real save dialog's name
// box and Enter; the fee file is written with ".qfe" and opened again by that name through 打开's
// dialog.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/qt/desktop_session.h"
#include "support/qt/qffee_desktop_fixture.h"

#include <QAction>

namespace fee_save_dialog_screen_test {

namespace fs = std::filesystem;

class FeeSaveDialog : public qftest::QffeeDesktopFixture {};

TEST_F(FeeSaveDialog, ANameWithADotGetsTheFeeFilesExtension) {
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(3, 6, QStringLiteral("12.5")));
    QAction* saveAs = MenuAction(QStringLiteral("另存为(&A)..."));
    ASSERT_NE(saveAs, nullptr);
    auto typed = qftest::TypeIntoFileDialog(QStringLiteral("二期1.5标"));
    saveAs->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return typed->done && state.FeeSheetModified == 0; }, 10000));
    const fs::path file = typed->folder / base::PathFromUtf8("二期1.5标.qfe");
    EXPECT_TRUE(fs::exists(file)) << base::NativePath(file);
    EXPECT_FALSE(fs::exists(typed->folder / base::PathFromUtf8("二期1.5标")));
    EXPECT_EQ(state.FeeFilePath, base::NativePath(file));

    // Opened by its name: the sheet comes back with the typed price.
    sheet.SetText(3, 6, "");
    state.FeeSheetModified = 0;
    QAction* open = MenuAction(QStringLiteral("打开(&O)..."));
    ASSERT_NE(open, nullptr);
    auto opened = qftest::TypeIntoFileDialog(QString::fromStdString(base::NativePath(file)));
    open->trigger();
    ASSERT_TRUE(qftest::WaitUntil([&] { return opened->done && sheet.Text(3, 6) == "12.5"; }, 10000))
        << "price " << sheet.Text(3, 6);
}

}  // namespace fee_save_dialog_screen_test
