// project/frmcdjsxx.h — the data-information window "数据信息": a topmost tool window at the right
// of the project sheet. Tab 信息 shows the calculation log (or a row check's report), tab 统计 the
// proportion and concentrated-mixing lists, tab 定额 the project's norms (one of which can be saved
// into the supplementary book), tab 数据 the resources of one norm, which the sheet keeps in step
// with its current norm row while the window is loaded (DialogPickFlags(0) = 8). No Qt.
//
//   +- 数据信息 ------------------------------+
//   | [设置]   统计集中拌和前，请先计算。      |
//   | | 信息 | 统计 | 定额 | 数据 |             |
//   | +-------------------------------------+ |
//   | | Text1 / VSFlexGrid1 / 2 / 3         | |
//   | +-------------------------------------+ |
//   +-----------------------------------------+
#pragma once

#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/tab_control.h"

namespace core {
class QfroadApp;
}

namespace project {

inline constexpr std::string_view kDataInfoCaption = "数据信息";
inline constexpr std::string_view kAddedToBook = "  已添加到补充定额库";
// The item adder's width as designed, for the placement while its window has not been made.
inline constexpr ui::Twips kItemAdderDesignWidth = 5340;

enum DataInfoTab : int { InfoTab = 0, StatisticsTab = 1, NormsTab = 2, ResourcesTab = 3 };

class frmcdjsxx : public ui::Form {
public:
    explicit frmcdjsxx(core::QfroadApp& app);

    ui::CommandButton Command1{*this, "Command1"};
    ui::Label Label1{*this, "Label1"};
    ui::SSTab SSTab1{*this, "SSTab1"};
    ui::TextBox Text1{SSTab1.Page(InfoTab), "Text1"};
    ui::Grid VSFlexGrid1{SSTab1.Page(StatisticsTab), "VSFlexGrid1"};
    ui::Grid VSFlexGrid2{SSTab1.Page(NormsTab), "VSFlexGrid2"};
    ui::Grid VSFlexGrid3{SSTab1.Page(ResourcesTab), "VSFlexGrid3"};

    ui::MenuItem menudjcd{*this, "menudjcd"};
    ui::MenuItem menujsxx{menudjcd, "menujsxx"};
    ui::MenuItem menul1{menudjcd, "menul1"};
    ui::MenuItem menujzbhtsl{menudjcd, "menujzbhtsl"};
    ui::MenuItem menujzbhtje{menudjcd, "menujzbhtje"};
    ui::MenuItem menul2{menudjcd, "menul2"};
    ui::MenuItem menusyxbl{menudjcd, "menusyxbl"};
    ui::MenuItem menuzxfybl{menudjcd, "menuzxfybl"};
    ui::MenuItem menuxmfb{menudjcd, "menuxmfb"};
    ui::MenuItem menusyxsl{menudjcd, "menusyxsl"};
    ui::MenuItem menul3{menudjcd, "menul3"};
    ui::MenuItem menufxbl{menudjcd, "menufxbl"};
    ui::MenuItem menul4{menudjcd, "menul4"};
    ui::MenuItem menugb{menudjcd, "menugb"};
    ui::MenuItem menuyjde{*this, "menuyjde"};
    ui::MenuItem menuxsde{menuyjde, "menuxsde"};
    ui::MenuItem menul5{menuyjde, "menul5"};
    ui::MenuItem menudbcde{menuyjde, "menudbcde"};

    void Form_Load();
    void Form_Resize();
    void Form_KeyPress(int& keyAscii);
    void Form_Unload();
    void SSTab1_Click();
    void Command1_MouseUp(int button);
    void VSFlexGrid1_MouseDown(int button);
    void VSFlexGrid1_Click();
    void menujsxx_Click();  // 计算信息
    void menugb_Click();    // 关闭窗体
    // The proportions.
    void menusyxbl_Click();
    void menuzxfybl_Click();
    void menuxmfb_Click();
    void menusyxsl_Click();
    void menufxbl_Click();
    // The concentrated-mixing statistics.
    void menujzbhtje_Click();
    void menujzbhtsl_Click();
    // The norm list.
    void menuxsde_Click();
    void VSFlexGrid2_Click();
    void VSFlexGrid2_MouseDown(int button);
    void menudbcde_Click();

private:
    core::QfroadApp& app_;

    void Place();
    void SetUpGrids();
    void MoveSheetToRowId(int rowId);
};

// The commands cdjsxx_Click / frmcdjsxx: the one window, loaded when not loaded, shown modeless and
// topmost, its Text1 then set to CalcLog; the tab stays as it was.
void BindDataInformation(core::QfroadApp& app);

}  // namespace project
