// Annex 附22 on the desktop binding, as a user reaches it: a copy of the sample budget whose 主要材料
// line holds 242,265, "工程报表", the chooser's "附22  主要工料机用量分析表", then the diesel sheet
// in the picker. With QF_SCREENSHOT_DIR set, the test leaves report_annex22_diesel.png there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_file.h"
#include "core/commands.h"
#include "report_window_on_screen.h"

#include <QTimer>

namespace {

using qftest::SaveScreenshot;
using reportsqt::Settle;

class ResourceAnnexesOnScreen : public reportsqt::ReportWindowScreen {
protected:
    void SetUp() override {
        ReportWindowScreen::SetUp();
        std::vector<std::string> lines = base::ReadTextLines(Sample("示例预算.ggy"));
        for (std::string& line : lines)
            if (line.rfind("主要材料|", 0) == 0) line = "主要材料|242,265";
        const std::filesystem::path copy = Sample("示例预算副本.ggy");
        base::WriteTextLines(copy, lines);
        OpenAndShow(core::Budget, copy);
    }
};

TEST_F(ResourceAnnexesOnScreen, TheDieselSheetOfAnnex22) {
    bool looked = false;
    QTimer::singleShot(500, [&] {
        reports::frmdywj* w = ShownReportWindow();
        ASSERT_NE(w, nullptr);
        QWidget* shown = qt.FindWindow(*w);
        w->Combo11.UserSelected(w->Combo11.FindItem("附22  主要工料机用量分析表"));
        w->SSTab1.SetTab(reports::TabData);
        Settle();
        ASSERT_EQ(w->Combo9.ListCount(), 2);
        EXPECT_TRUE(w->Combo9.Visible());
        w->Combo9.UserSelected(1);
        Settle();
        EXPECT_EQ(w->Combo9.Text(), "265、  柴油");
        EXPECT_EQ(w->Label1.Caption(), "第 2页  共 2页");
        EXPECT_EQ(w->VSFlexGrid1.TextMatrix(2, 4), "168.784");
        SaveScreenshot("report_annex22_diesel.png", shown);
        looked = true;
        w->UnloadForm();
    });
    app.Commands().Run(core::Command::frmdywj);
    EXPECT_TRUE(looked);
}

}  // namespace
