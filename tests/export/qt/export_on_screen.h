// tests/export/qt/export_on_screen.h — what the screen tests of the report window's "到Excel" share:
// the report window's desktop with the exporters and the workbook writer; a desktop with no program
// for workbooks (its data and configuration folders empty, temp files in a folder of the test's
// own); the report window reached by "工程报表" and closed however its script ends; its tabs and
// lists clicked as the user clicks them; the boxes of a press answered as the user answers them;
// and the workbook the closing message names.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "export/table_exporters.h"
#include "platform/qt/form_window.h"
#include "reports/frmdywj.h"
#include "reports/qt/report_window_on_screen.h"
#include "support/program_services.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace exportqt {

using qftest::Settle;
using qftest::WaitUntil;

// The message that names the written workbook when no program opens it: written, where, and no
// program found; no word of a failure.
inline const std::string kSavedIn = "工作簿已写好，保存在：";
inline const std::string kNoProgram = "\n\n没有找到能打开它的程序，请用电子表格程序打开这个文件。";

// An environment variable set for the test and put back after it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// While it lives the desktop knows no program for workbooks (its data and configuration folders
// are the empty folder), and temp files go to temp.
class NoWorkbookProgram {
public:
    NoWorkbookProgram(const std::filesystem::path& empty, const std::filesystem::path& temp)
        : data_("XDG_DATA_HOME", empty.string()), dataDirs_("XDG_DATA_DIRS", empty.string()),
          config_("XDG_CONFIG_HOME", empty.string()), configDirs_("XDG_CONFIG_DIRS", empty.string()),
          desktop_("XDG_CURRENT_DESKTOP", ""), temp_("TMPDIR", temp.string()) {}

private:
    ScopedEnv data_, dataDirs_, config_, configDirs_, desktop_, temp_;
};

// While it lives the desktop's spreadsheet program for .xlsx files is a program of the test's own,
// known only to the desktop's data and configuration folders in `folder` (a .desktop file and the
// mimeapps.list default that names it): a script that writes the files it is started with into
// OpenedList(), one a line, as a spreadsheet program is started with the workbook to show, then
// runs thenRun (a shell command: a program that stays a while before it ends). The
// system's data folders stay behind the test's own: their shared MIME database is where a desktop
// whose opener asks `mimetype` (File::MimeInfo) learns that the file is a workbook.
class RecordingSpreadsheetProgram {
public:
    RecordingSpreadsheetProgram(const std::filesystem::path& folder, const std::filesystem::path& temp,
                                const std::string& thenRun = {})
        : folder_(folder), data_("XDG_DATA_HOME", (folder / "data").string()),
          dataDirs_("XDG_DATA_DIRS", (folder / "data").string() + ":/usr/local/share:/usr/share"), config_("XDG_CONFIG_HOME", (folder / "config").string()),
          configDirs_("XDG_CONFIG_DIRS", (folder / "config").string()), desktop_("XDG_CURRENT_DESKTOP", ""),
          temp_("TMPDIR", temp.string()) {
        namespace fs = std::filesystem;
        fs::create_directories(folder / "data" / "applications");
        fs::create_directories(folder / "config");
        const fs::path script = folder / "record-opened.sh";
        Write(script, "#!/bin/sh\nfor f in \"$@\"; do printf '%s\\n' \"$f\" >> '" + OpenedList().string() + "'; done\n" + thenRun + "\n");
        fs::permissions(script, fs::perms::owner_all, fs::perm_options::replace);
        Write(folder / "data" / "applications" / "qf-test-spreadsheet.desktop",
              "[Desktop Entry]\nType=Application\nName=Test spreadsheet\nExec=" + script.string() +
                  " %f\nMimeType=" + kXlsxType + ";\nTerminal=false\n");
        Write(folder / "config" / "mimeapps.list", std::string("[Default Applications]\n") + kXlsxType + "=qf-test-spreadsheet.desktop\n");
    }

    std::filesystem::path OpenedList() const { return folder_ / "opened.txt"; }
    // The files the program was started with, in order.
    std::vector<std::string> Opened() const {
        std::vector<std::string> files;
        std::ifstream in(OpenedList());
        for (std::string line; std::getline(in, line);) files.push_back(line);
        return files;
    }

private:
    static constexpr const char* kXlsxType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
    static void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

    std::filesystem::path folder_;
    ScopedEnv data_, dataDirs_, config_, configDirs_, desktop_, temp_;
};

// Runs done when it goes out of scope, however the block it guards ends.
class AtExit {
public:
    explicit AtExit(std::function<void()> done) : done_(std::move(done)) {}
    ~AtExit() { done_(); }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    std::function<void()> done_;
};

// While it lives, every box that shows is answered as the user answers it: a number asked for is
// kept as offered; the page question ("本表格共有：…") is pictured as questionShot and answered with
// a click on answer, whose caption is checked; any other message is read, pictured as messageShot
// and closed with its OK.
class BoxAnswers {
public:
    explicit BoxAnswers(QMessageBox::StandardButton answer, const char* questionShot = nullptr,
                        const char* messageShot = nullptr) {
        poll_.setInterval(50);
        QObject::connect(&poll_, &QTimer::timeout, [this, answer, questionShot, messageShot] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                inputAsked = true;
                input->accept();
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) return;
            const std::string text = box->text().toStdString();
            if (question.empty() && text.rfind("本表格共有：", 0) == 0) {
                question = text;
                questionTitle = box->windowTitle().toStdString();
                if (questionShot != nullptr) qftest::SaveScreenshot(questionShot, box);
                QAbstractButton* button = box->button(answer);
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->text().toStdString(), answer == QMessageBox::Yes ? "是" : "否");
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
            messages.push_back(text);
            messageTitles.push_back(box->windowTitle().toStdString());
            if (messageShot != nullptr) qftest::SaveScreenshot(messageShot, box);
            box->accept();
        });
        poll_.start();
    }
    ~BoxAnswers() { poll_.stop(); }
    BoxAnswers(const BoxAnswers&) = delete;
    BoxAnswers& operator=(const BoxAnswers&) = delete;

    // The first message other than the question, "" while none came.
    std::string Message() const { return messages.empty() ? std::string() : messages.front(); }

    std::string question, questionTitle;
    std::vector<std::string> messages, messageTitles;
    bool inputAsked = false;

private:
    QTimer poll_;
};

using reportsqt::ClickEntry;
using reportsqt::ClickTab;
using reportsqt::PickEntry;

// The table picked in the chooser on the tab "报表", then the tab "数据" clicked.
inline void ShowTable(QWidget* window, const QString& title) {
    ASSERT_NO_FATAL_FAILURE(ClickTab(window, reports::TabReport));
    ASSERT_NO_FATAL_FAILURE(PickEntry(window, title));
    ASSERT_NO_FATAL_FAILURE(ClickTab(window, reports::TabData));
}

// A click on the window's visible "到Excel", then the wait for the message that closes the press.
inline void PressToExcel(QWidget* window, const BoxAnswers& answers) {
    QPushButton* button = qftest::ButtonNamed(window, QStringLiteral("到Excel"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !answers.messages.empty(); }, 60000)) << "no message closed the press";
    Settle(300);
}

// The workbook the message names after head.
inline void WrittenFile(const std::string& message, std::filesystem::path& file, const std::string& head = kSavedIn) {
    ASSERT_EQ(message.substr(0, std::min(message.size(), head.size())), head) << message;
    ASSERT_GT(message.size(), head.size() + kNoProgram.size()) << message;
    ASSERT_EQ(message.substr(message.size() - kNoProgram.size()), kNoProgram) << message;
    EXPECT_EQ(message.find("出错"), std::string::npos) << message;
    // The path stands on lines of its own, broken after a "/".
    std::string lines = message.substr(head.size(), message.size() - head.size() - kNoProgram.size());
    std::erase(lines, '\n');
    file = lines;
}

// The report window's desktop with the exporters and the workbook writer.
class ExportOnScreen : protected qftest::WithWorkbookWriter, public reportsqt::ReportWindowScreen {
protected:
    ExportOnScreen() : ReportWindowScreen(nullptr, &workbookWriter) {}

    qftest::TempFolder empty, tmp;  // the desktop's empty folders; the folder of the written files

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ReportWindowScreen::SetUp());
        exports::RegisterTableExporters(registry);
    }


    // "工程报表" chosen from the menu on a desktop without a program for workbooks; script runs on
    // the report window once it shows, and the window closes after it however the script ends.
    void InReportWindow(const std::function<void(QWidget* shown, reports::frmdywj& w)>& script) {
        const NoWorkbookProgram desktop(empty.Path(), tmp.Path());
        InReportWindowAsItIs(script);
    }
    // The same on the desktop as the test has set it.
    void InReportWindowAsItIs(const std::function<void(QWidget* shown, reports::frmdywj& w)>& script) {
        bool ran = false;
        qftest::WhenShown("frmdywj", [&](qtui::FormWindow* shown) {
            auto* w = static_cast<reports::frmdywj*>(shown->Form());
            AtExit close([&] {
                ran = true;
                w->UnloadForm();
            });
            script(shown, *w);
        });
        ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(QStringLiteral("工程报表")));
        ASSERT_TRUE(ran);
    }
};

// The same on the computed sample bill of quantities, the main window shown.
class SampleBillExportOnScreen : public ExportOnScreen {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ExportOnScreen::SetUp());
        ASSERT_NO_FATAL_FAILURE(OpenAndShow(core::BillOfQuantities, Sample("示例清单.gqf")));
    }
};

}  // namespace exportqt
