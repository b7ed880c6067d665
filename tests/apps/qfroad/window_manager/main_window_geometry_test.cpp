// The window's place and size under a real window manager (openbox, run_under_openbox.sh): what
// the exit stores comes back unchanged at the next start. The model's rectangle is the window's
// frame; the window manager frames the window only after it maps, so the binding first places the
// client with an estimated frame and then again with the real one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/controls.h"
#include "ui/form.h"

#include <QApplication>
#include <QRect>
#include <QWindow>

namespace main_window_geometry_test {

namespace fs = std::filesystem;

// 1000 × 700 pixels at 50, 40, as the four stored values give them in twips.
const QRect kLeftByTheUser(50, 40, 1000, 700);
const ui::Rect kStored{750, 600, 15000, 10500};

bool UnderAWindowManager() { return std::getenv("QF_WINDOW_MANAGER") != nullptr; }

class frmPlaced : public ui::Form {
public:
    frmPlaced() : ui::Form("frmPlaced") {
        SetCaption("窗口位置");
        Command1.Move(120, 120, 975, 375);
        Command1.SetCaption("确定");
    }
    ui::CommandButton Command1{*this, "Command1"};
};

// A window the user dragged and sized comes back there, frame and all, at each of three starts.
TEST(WindowUnderAWindowManager, ComesBackWhereTheUserLeftIt) {
    if (!UnderAWindowManager()) GTEST_SKIP() << "needs a window manager: run through run_under_openbox.sh";
    qtui::QtUiServices& qt = qftest::Desktop().Ui();
    ui::Rect stored{3000, 2400, 9000, 6000};  // where the run before left it
    for (int start = 0; start <= 3; ++start) {
        SCOPED_TRACE(start);
        frmPlaced form;
        form.SetStartPosition(ui::StartUpPosition::Manual);
        form.SetState(ui::WindowState::Normal);
        form.MoveFrame(stored.left, stored.top, stored.width, stored.height);  // as a start restores it
        qt.Show(form);
        qtui::FormWindow* window = qt.FindWindow(form);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(qftest::WaitUntil([&] { return window->windowHandle()->frameMargins().top() > 0; }))
            << "no window manager framed the window";
        if (start == 0) {
            // The user drags the frame to 50, 40 and its corner to 1000 × 700, once the window
            // stands where the start put it (on a loaded machine the binding's second placement,
            // with the real frame, can otherwise arrive after the drag and undo it).
            const QRect restored(stored.left / 15, stored.top / 15, stored.width / 15, stored.height / 15);
            EXPECT_TRUE(qftest::WaitUntil([&] { return window->frameGeometry() == restored; }))
                << "the start did not restore the frame: " << window->frameGeometry().x() << ","
                << window->frameGeometry().y() << " " << window->frameGeometry().width() << "×"
                << window->frameGeometry().height();
            qftest::Settle(300);
            window->setGeometry(kLeftByTheUser.marginsRemoved(window->windowHandle()->frameMargins()));
        }
        qftest::WaitUntil([&] { return window->frameGeometry() == kLeftByTheUser; });
        qftest::Settle(500);  // whatever the window manager still had to answer
        EXPECT_EQ(window->frameGeometry(), kLeftByTheUser);
        stored = form.Geometry();  // what the exit stores
        EXPECT_EQ(stored, kStored);
        form.UnloadForm();
        qftest::Settle(100);
    }
}

// The four values of the section Settings in the program's settings file.
std::map<std::string, std::string> StoredPlace(const fs::path& file) {
    if (!fs::exists(file)) return {};
    std::map<std::string, std::string> values;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto equals = line.find('=');
        if (equals == std::string::npos || line.rfind("Main", 0) != 0) continue;
        values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

// The program itself, started and ended three times from what it stored at its last exit: a window
// left at 50, 40, 1000 × 700 by the user stores the same four values each time.
TEST(MainWindowUnderAWindowManager, ThreeStartsAndExitsStoreTheSameFourValues) {
    if (!UnderAWindowManager()) GTEST_SKIP() << "needs a window manager: run through run_under_openbox.sh";
    qftest::ProgramFolderCopy folder;
    const fs::path program = folder.Path() / "qfroad";
    fs::copy_file(qftest::BuiltProgramFolder() / "qfroad", program);
    qftest::TempFolder home;
    const fs::path settings = home / "config" / "qingfeng" / "qfroad.ini";
    fs::create_directories(settings.parent_path());
    std::ofstream(settings) << "[Settings]\nMainTop=600\nMainHeight=10500\nMainLeft=750\nMainWidth=15000\n";
    const std::map<std::string, std::string> left = {
        {"MainTop", "600"}, {"MainHeight", "10500"}, {"MainLeft", "750"}, {"MainWidth", "15000"}};
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        // Shown, pictured and ended through the main window's own unload after two seconds.
        const std::string command = "HOME='" + home.Path().string() + "' XDG_CONFIG_HOME='" + (home / "config").string() +
                                    "' XDG_DATA_HOME='" + (home / "data").string() + "' QF_SCREENSHOT='" +
                                    (home / "main.png").string() + "' QF_SCREENSHOT_QUIT=1 timeout 120 '" +
                                    program.string() + "' > '" + (home / "run.log").string() + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_EQ(StoredPlace(settings), left);
    }
}

// Each of the five programs started and ended three times: what its exit stored (for qfroad and
// qffee their main window's place; the others store none) is the same after each run. qffee opens
// maximised over its stored place, and stores the maximised window's.
TEST(MainWindowUnderAWindowManager, EveryProgramStoresTheSameGeometryAtEachExit) {
    if (!UnderAWindowManager()) GTEST_SKIP() << "needs a window manager: run through run_under_openbox.sh";
    const char* programs[] = {"qfroad", "qffee", "qfedit", "qfservice", "qfconvert"};
    for (const char* name : programs) {
        SCOPED_TRACE(name);
        qftest::ProgramFolderCopy folder;
        const fs::path program = folder.Path() / name;
        fs::copy_file(qftest::BuiltProgramFolder() / name, program, fs::copy_options::overwrite_existing);
        qftest::TempFolder home;
        const fs::path settings = home / "config" / "qingfeng" / (std::string(name) + ".ini");
        fs::create_directories(settings.parent_path());
        std::ofstream(settings) << "[Settings]\nMainTop=600\nMainHeight=10500\nMainLeft=750\nMainWidth=15000\n";
        std::map<std::string, std::string> first;
        for (int run = 1; run <= 3; ++run) {
            SCOPED_TRACE(run);
            const std::string command = "HOME='" + home.Path().string() + "' XDG_CONFIG_HOME='" +
                                        (home / "config").string() + "' XDG_DATA_HOME='" + (home / "data").string() +
                                        "' QF_SCREENSHOT='" + (home / "main.png").string() +
                                        "' QF_SCREENSHOT_QUIT=1 timeout 120 '" + program.string() + "' > '" +
                                        (home / "run.log").string() + "' 2>&1";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            const std::map<std::string, std::string> stored = StoredPlace(settings);
            if (run == 1) first = stored;
            EXPECT_EQ(stored, first);
            EXPECT_EQ(stored.size(), 4u);
        }
    }
}

}  // namespace main_window_geometry_test
