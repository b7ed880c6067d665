// The sheet's pop-up menus with every handler bound as the program binds them: the right-click
// menu runs the real clipboard, note and row commands, and the fee-class menu, whose handlers
// belong to the row tools, offers nothing it cannot do.
#include <string>
#include <vector>

#include "cell_looks_fixture.h"

namespace lookstest {
namespace {

using core::Quantity;
using core::RowName;

class PopupApp : public LooksApp {
protected:
    int second = 0;  // a norm row below norm

    void SetUp() override {
        LooksApp::SetUp();
        second = AddRowBelow(norm);
        sheet.SetText(second, RowName, "  8t以内自卸汽车运土 第一个1km");
        sheet.SetText(second, core::NormNo, "1011008");
        sheet.SetText(second, Quantity, "40");
        ui.ClearMessages();
        state.identity.ProjectModified = 0;
    }
    // A right click on the cell whose pop-up clicks the item named item.
    void RightClickAndChoose(int row, int col, const std::string& item) {
        ui.OnPopup("yyjcd", [item](ui::MenuItem& menu) {
            ui::MenuItem* chosen = menu.FindChild(item);
            ASSERT_NE(chosen, nullptr);
            ASSERT_TRUE(chosen->Enabled());
            chosen->UserClicked();
        });
        sheet.UserMouseDown(ui::RightButton, 0, 0, 0, row, col);
        sheet.UserMouseUp(ui::RightButton, 0, 0, 0, row, col);
    }
};

TEST_F(PopupApp, RightClickMenuRunsTheProgramsOwnCommands) {
    // 定额上移 / 定额下移: enabled by the rows around, and bound to the row commands.
    sheet.UserMouseDown(ui::RightButton, 0, 0, 0, norm, Quantity);
    sheet.UserMouseUp(ui::RightButton, 0, 0, 0, norm, Quantity);
    EXPECT_FALSE(main.Menu("cddesy").Enabled());  // a heading above
    EXPECT_TRUE(main.Menu("cddexy").Enabled());
    for (const char* item : {"yjjqie", "yjfuzh", "yjntie", "cdcrpzh", "cddygsx", "yjchrh", "yjshch"}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(main.Menu(item).Enabled());
    }

    // 剪切 puts the quantity of the right-clicked cell on the clipboard and clears the cell;
    // 粘贴 writes it back.
    RightClickAndChoose(second, Quantity, "yjjqie");
    EXPECT_EQ(ui.Clipboard(), "40");
    EXPECT_EQ(sheet.Text(second, Quantity), "");
    RightClickAndChoose(second, Quantity, "yjntie");
    EXPECT_EQ(sheet.Text(second, Quantity), "40");

    // 定额上移 swaps the two norm rows.
    RightClickAndChoose(second, Quantity, "cddesy");
    EXPECT_EQ(sheet.Text(norm, core::NormNo), "1011008");
    EXPECT_EQ(sheet.Text(second, core::NormNo), "1011001");

    // 插入批注 gives the right-clicked cell an empty, marked note.
    RightClickAndChoose(norm, RowName, "cdcrpzh");
    EXPECT_TRUE(sheet.CellHasData(norm, RowName));
    EXPECT_EQ(sheet.CellPicture(norm, RowName), main.imgNote.GetPicture());
    EXPECT_EQ(ui.PopupMenus(), (std::vector<std::string>(5, "yyjcd")));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PopupApp, FeeClassPopupSetsTheClassOfTheClickedNormRow) {
    ui::MenuItem& menu = main.Menu("zjcd");
    for (int index = 0; index <= 12; ++index) {
        ui::MenuItem* item = menu.FindChild("fl", index);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->Enabled()) << index;
    }
    sheet.UserClickCell(norm, core::FeeClassText);
    EXPECT_EQ(ui.PopupMenus(), std::vector<std::string>{"zjcd"});
    menu.FindChild("fl", 8)->UserClicked();
    EXPECT_EQ(sheet.Text(norm, core::FeeClassText), "8  构造物Ⅰ");
    EXPECT_EQ(sheet.Text(second, core::FeeClassText), "");
}

}  // namespace
}  // namespace lookstest
