// Every window the main window opens, reached the way an estimator reaches it: the row clicked in
// the sheet, then the menu opened on the menu bar and its item clicked, the sheet's right-click
// menu, a toolbar key or the drop-down of one, a shortcut typed into the sheet, or a task-pane
// entry, on the program bound as main() binds it. Each case expects the window and its caption,
// then closes it by its close box. With QF_SCREENSHOT_DIR set each window leaves
// route_<n>_<window>.png and a picture of the whole screen, route_<n>_<window>_screen.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/qt/qfroad_routes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QPointer>

namespace user_routes_screen_test {

using qfroadqt::Route;
using qftest::WaitUntil;

struct Case {
    Route route;
    const char* entry;
    const char* row;      // the name of the sheet row clicked first; "" for none
    const char* form;     // the window expected
    const char* caption;  // the head of its caption, which may go on with the row or table shown
};

class UserRoutes : public qfroadqt::MainWindowScreen {
protected:
    std::vector<std::string> failures;
    int shots = 0;

    // A visible window of the program other than the main window, or nullptr.
    qtui::FormWindow* OtherWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = dynamic_cast<qtui::FormWindow*>(widget);
            if (window != nullptr && window->isVisible() && window->Form() != nullptr && window->Form() != &main)
                return window;
        }
        return nullptr;
    }

    // Runs a case: the row clicked, the route taken; the window expected is pictured and closed by
    // its close box, a message box on the way is recorded and closed.
    void Run(const Case& c) {
        const std::string name = std::string(c.entry) + " (" + c.form + ")";
        SCOPED_TRACE(name);
        if (*c.row != 0) {
            const int row = RowNamed(c.row);
            if (row == 0) {
                failures.push_back(name + ": no row " + c.row);
                return;
            }
            ClickRow(row);
        }
        std::string problem, caption, shown;
        std::vector<std::string> messages;
        QPointer<QTimer> poll = new QTimer;
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        // Whatever window shows is taken, so that a wrong one is named and closed too.
        QObject::connect(poll, &QTimer::timeout, [&, clock, shot = ++shots] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages.push_back(box->text().toStdString());
                QAbstractButton* no = box->button(QMessageBox::No);
                if (no != nullptr) no->click();
                else box->done(0);
                return;
            }
            if (!shown.empty()) {
                if (clock->elapsed() > 300) poll->stop();
                return;
            }
            qtui::FormWindow* window = OtherWindow();
            if (window != nullptr) {
                if (!window->isActiveWindow() && clock->elapsed() < 1500) return;
                shown = window->Form()->Name();
                caption = window->windowTitle().toStdString();
                const std::string file = "route_" + std::to_string(shot) + "_" + shown;
                qftest::SaveScreenshot((file + ".png").c_str(), window);
                // The whole screen too, where there is one: the window over the main window.
                if (const char* folder = std::getenv("QF_SCREENSHOT_DIR"); folder != nullptr && QGuiApplication::primaryScreen())
                    QGuiApplication::primaryScreen()->grabWindow(0).save(
                        QString::fromStdString((std::filesystem::path(folder) / (file + "_screen.png")).string()), "PNG");
                window->close();
                if (window->isVisible() && window->Form() != nullptr) window->Form()->Hide();
                clock->restart();
                return;
            }
            if (clock->elapsed() > 5000) poll->stop();
        });
        poll->start(25);
        TakeRoute(c.route, c.entry, c.row, problem);
        WaitUntil([&] { return poll == nullptr || !poll->isActive(); }, 8000);
        if (poll) poll->deleteLater();
        while (QMenu* open = qfroadqt::OpenPopup()) open->close();
        std::string failure;
        if (shown.empty()) failure = "no window";
        else if (shown != c.form) failure = "window " + shown + " " + caption;
        else if (caption.rfind(c.caption, 0) != 0) failure = "caption " + caption;
        if (!failure.empty()) {
            if (!problem.empty()) failure += "; " + problem;
            for (const std::string& text : messages) failure += "; message " + text;
            failures.push_back(name + ": " + failure);
        }
        ASSERT_TRUE(WaitUntil([&] { return OtherWindow() == nullptr; }, 3000)) << "still open";
    }

    void RunAll(const std::vector<Case>& cases) {
        for (const Case& c : cases) ASSERT_NO_FATAL_FAILURE(Run(c));
        std::string list;
        for (const std::string& failure : failures) list += "\n  " + failure;
        EXPECT_TRUE(failures.empty()) << failures.size() << " of " << cases.size() << " routes failed:" << list;
    }
};

constexpr const char* kNorm = "挖掘机挖装普通土";
constexpr const char* kItem = "挖土方";
constexpr const char* kHeading = "路基挖方";
constexpr const char* kOtherCost = "工程监理费";

// No norm row of the sample is combined or substituted yet, so 抽换 and 组合 open the adjustment
// window on it (the old-style windows open only on rows changed by them).
TEST_F(UserRoutes, EveryWindowOfTheSampleBudget) {
    ASSERT_NO_FATAL_FAILURE(Start("示例预算.ggy"));
    using R = Route;
    RunAll({
        {R::Menu, "文件(&F)/向导管理器", "", "frmxdglq", "向导管理器"},
        {R::Menu, "文件(&F)/打印", "", "frmdywj", "打印报表      03表"},
        {R::Menu, "文件(&F)/预览", "", "frmdywj", "打印报表      03表"},
        {R::Menu, "编辑(&E)/编辑文本", kHeading, "frmbjjd", "编辑节点"},
        {R::Menu, "编辑(&E)/插入特殊符号", kNorm, "frmcrtsfh", "特殊符号"},
        {R::Menu, "工程(&P)/工程属性", "", "frmgczy", "工程属性"},
        {R::Menu, "工程(&P)/添加项目", kHeading, "frmxmjm", "路线工程项目节名称 1 路基挖方"},
        {R::Menu, "工程(&P)/添加细目", kItem, "frmgcxm", "定额编号名称  1 挖土方"},
        {R::Menu, "工程(&P)/预算单价", "", "frmysdj", "预算单价"},
        {R::Menu, "工程(&P)/工程报表", "", "frmdywj", "打印报表      03表"},
        {R::Menu, "定额(&L)/补充定额", "", "frmbcde", "补充材料"},
        {R::Menu, "定额(&L)/定额模块", kItem, "frmdkdemk", "打开定额模块"},
        {R::Menu, "定额(&L)/编辑模块", "", "frmbjdemk", "编辑模块"},
        {R::Menu, "定额(&L)/定额浏览", "", "frmgcxm", "定额编号名称  浏览"},
        {R::Menu, "定额(&L)/定额抽换", kNorm, "frmdetz", "定额调整  1002001  挖掘机挖装普通土"},
        {R::Menu, "定额(&L)/定额组合", kNorm, "frmdetz", "定额调整  1002001  挖掘机挖装普通土"},
        {R::Menu, "定额(&L)/定额调整", kNorm, "frmdetz", "定额调整  1002001  挖掘机挖装普通土"},
        {R::Menu, "定额(&L)/其它费用设置", kOtherCost, "frmdesbffy", "第二、三部分费用"},
        {R::Menu, "取费(&M)/费率计算", "", "frmfljs", "费率计算"},
        {R::Menu, "取费(&M)/分项取费", kNorm, "frmfxqf", "分项取费"},
        {R::Menu, "工具(&T)/计算器", kNorm, "frmjsq", "表达式计算器    挖掘机挖装普通土"},
        {R::Menu, "工具(&T)/表格列设置/表格列属性", "", "frmbglsx", "列属性"},
        {R::Menu, "工具(&T)/计算信息(&D)", "", "frmcdjsxx", "数据信息"},
        {R::Menu, "工具(&T)/自定义计算式", "", "frmzdyjss", "自定义计算式"},
        {R::Menu, "工具(&T)/选项(&O)...", "", "frmcolor", "表格属性"},
        {R::Popup, "添加项目", kHeading, "frmxmjm", "路线工程项目节名称 1 路基挖方"},
        {R::Popup, "添加细目", kItem, "frmgcxm", "定额编号名称  1 挖土方"},
        {R::Popup, "单元格属性", kNorm, "frmdygsz", "单元格设置    挖掘机挖装普通土  第8行"},
        {R::Popup, "编辑文本", kHeading, "frmbjjd", "编辑节点"},
        {R::Popup, "定额调整", kNorm, "frmdetz", "定额调整  1002001  挖掘机挖装普通土"},
        {R::Popup, "其他费用设置", kOtherCost, "frmdesbffy", "第二、三部分费用"},
        {R::Popup, "分析器", kNorm, "frmfenxq", "分析器"},
        {R::CtrlKey, "Q", kNorm, "frmdetz", "定额调整  1002001  挖掘机挖装普通土"},
        {R::TaskPane, "功能窗/定额调整/定额调整", kNorm, "frmdetz", "定额调整  1002001  挖掘机挖装普通土"},
        {R::Toolbar, "打印", "", "frmdywj", "打印报表      03表"},
        {R::Toolbar, "预览", "", "frmdywj", "打印报表      03表"},
        {R::Toolbar, "抽换定额", kNorm, "frmdetz", "定额调整  1002001  挖掘机挖装普通土"},
        {R::Toolbar, "组合定额", kNorm, "frmdetz", "定额调整  1002001  挖掘机挖装普通土"},
        {R::Toolbar, "计算器", kNorm, "frmjsq", "表达式计算器    挖掘机挖装普通土"},
        {R::Toolbar, "分析器", kNorm, "frmfenxq", "分析器"},
        {R::Toolbar, "属性", "", "frmgczy", "工程属性"},
        {R::Toolbar, "项目", kHeading, "frmxmjm", "路线工程项目节名称 1 路基挖方"},
        {R::Toolbar, "细目", kItem, "frmgcxm", "定额编号名称  1 挖土方"},
        {R::Toolbar, "费率", "", "frmfljs", "费率计算"},
        {R::ToolbarMenu, "费率/费率计算", "", "frmfljs", "费率计算"},
        {R::ToolbarMenu, "费率/分项取费", kNorm, "frmfxqf", "分项取费"},
        {R::Toolbar, "单价", "", "frmysdj", "预算单价"},
        {R::Toolbar, "报表", "", "frmdywj", "打印报表      03表"},
        {R::Toolbar, "补充", "", "frmbcde", "补充材料"},
    });
}

TEST_F(UserRoutes, TheWindowsOfTheSampleBill) {
    ASSERT_NO_FATAL_FAILURE(Start("示例清单.gqf"));
    using R = Route;
    RunAll({
        {R::Menu, "工具(&T)/总价调整", "", "frmzjtz", "总价调整"},
        {R::Menu, "工程(&P)/添加清单", "路基挖方", "frmgclqd", "国内招标文件分项项目范本"},
        {R::Popup, "添加清单", "路基挖方", "frmgclqd", "国内招标文件分项项目范本"},
        {R::Toolbar, "清单", "路基挖方", "frmgclqd", "国内招标文件分项项目范本"},
        {R::Menu, "定额(&L)/其它费用设置", "按合同条款规定，提供建筑工程一切险", "frmbxf", "保险费设置"},
        {R::Popup, "其他费用设置", "不可预见费（暂定金额）", "frmbxf", "保险费设置"},
        {R::Toolbar, "其他费用设置", "按合同条款规定，提供第三方责任险", "frmbxf", "保险费设置"},
    });
}

}  // namespace user_routes_screen_test
