// The supplementary norm editor on the desktop binding, over the sample budget: opened from the
// menu command, a material, a machine and a norm stored with the real 生效 button, then the budget
// norms' names swapped to English with 英文预算 (its message answered). With QF_SCREENSHOT_DIR set it
// leaves supplementary_material.png, supplementary_machine.png, supplementary_norm.png and
// supplementary_names.png.
#include <gtest/gtest.h>

#include <string>

#include "base/text_file.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/sheet_columns.h"
#include "norms/frmbcde.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "sample_budget_on_screen.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using qftest::SaveScreenshot;

void ClickButton(QWidget* window, const QString& text) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == text && button->isVisible()) return QTest::mouseClick(button, Qt::LeftButton);
    ADD_FAILURE() << "no button " << text.toStdString();
}

void AnswerNextMessage(QString& text) {
    QTimer::singleShot(100, [&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return AnswerNextMessage(text);
        text = box->text();
        box->accept();
    });
}

// The user clicks the tab in the tab rows.
void ShowTab(qtui::FormWindow* window, int tab) {
    auto* header = window->findChild<qtui::TabHeader*>("tabHeader");
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(tab).center());
    QCoreApplication::processEvents();
}

bool Type(ui::Grid& grid, int row, int col, const std::string& typed) {
    grid.UserClickCell(row, col);
    if (!grid.UserStartEdit(typed)) return false;
    grid.UserCommitEdit();
    return true;
}

class SupplementaryOnScreen : public normsqt::SampleBudgetOnScreen {
protected:
    void SetUp() override {
        SampleBudgetOnScreen::SetUp();
        norms::BindSupplementaryEditor(app);
    }
};

TEST_F(SupplementaryOnScreen, AMaterialAMachineAndANormAreStoredAndTheNamesSwapped) {
    bool done = false;
    QString swapped;
    const std::filesystem::path book = app.ProgramFolder().NormDatabase() / "bchde";
    qftest::WhenShown("frmbcde", [&](qtui::FormWindow* window) {
        auto& e = static_cast<norms::frmbcde&>(*window->Form());
        // A material.
        e.Text1.UserTyped("钢筋，HRB335");
        e.Text2.UserTyped("377");
        e.Combo1.UserSelected(e.Combo1.FindItem("kg"));
        e.Text3.UserTyped("4.5");
        QCoreApplication::processEvents();
        SaveScreenshot("supplementary_material.png", window);
        ClickButton(window, QStringLiteral("生效"));
        // A machine: its fixed cost and labour typed into the composition.
        ShowTab(window, norms::MachineTab);
        EXPECT_EQ(e.SSTab1.Tab(), norms::MachineTab);
        e.Text4.UserTyped("小型夯实机");
        e.Text5.UserTyped("982");
        e.Combo2.UserSelected(0);
        Type(e.VSFlexGrid5, 1, 3, "100");
        Type(e.VSFlexGrid5, 2, 3, "2");
        QCoreApplication::processEvents();
        SaveScreenshot("supplementary_machine.png", window);
        ClickButton(window, QStringLiteral("生效"));
        // A norm of two resources.
        ShowTab(window, norms::NormTab);
        EXPECT_EQ(e.SSTab1.Tab(), norms::NormTab);
        e.Text7.UserTyped("新补充定额");
        e.Text8.UserTyped("9020003");
        e.Combo3.UserSelected(e.Combo3.FindItem("10,m3"));
        Type(e.VSFlexGrid7, 1, 1, "1");
        Type(e.VSFlexGrid7, 1, 3, "2.5");
        Type(e.VSFlexGrid7, 2, 1, "242");
        Type(e.VSFlexGrid7, 2, 3, "0.3");
        ClickButton(window, QStringLiteral("计算基价"));
        QCoreApplication::processEvents();
        SaveScreenshot("supplementary_norm.png", window);
        ClickButton(window, QStringLiteral("生效"));
        // The budget norms in English.
        ShowTab(window, norms::NameTab);
        EXPECT_EQ(e.SSTab1.Tab(), norms::NameTab);
        AnswerNextMessage(swapped);
        ClickButton(window, QStringLiteral("英文预算"));
        QCoreApplication::processEvents();
        SaveScreenshot("supplementary_names.png", window);
        done = true;
        ClickButton(window, QStringLiteral("关闭"));
    });
    app.Commands().Run(core::Command::pcde_Click);
    ASSERT_TRUE(done);
    EXPECT_EQ(swapped.toStdString(), "预算定额的名称转换已完成，请关闭窗体。");
    EXPECT_EQ(base::ReadTextLines(book / "bcdecl.dpp").back(), "982,小型夯实机,台班,198.4,-1");
    EXPECT_EQ(base::ReadTextLines(book / "bcdejx.dpp").back(), "982,100,3,2");
    EXPECT_EQ(base::ReadTextLines(book / "bcdesj.dpp").back(), "9020003,1,2.5,242,0.3,999,219,-1");
    EXPECT_EQ(state.catalogue.ResourceName(377), "钢筋，HRB335");
    int norm = 0;
    for (int r = 1; r < sheet.Rows() && norm == 0; ++r)
        if (sheet.Text(r, core::NormNo) == "1002001" && sheet.Text(r, core::NormLibrary) == "预算") norm = r;
    ASSERT_GT(norm, 0);
    EXPECT_EQ(sheet.Text(norm, core::RowName), "  Excavator loading of ordinary soil");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    main.Hide();
}

}  // namespace
