// The converter on the desktop, as a user works it: 旧版转新版 clicked, the old file picked with
// "…" and its password typed into the masked prompt, the 项目数据 tab looked at, the target chosen
// with the "…" of 保存位置, and 保存. Every message box is answered as it comes and its text noted.
// No caption of the window is cut. With QF_SCREENSHOT_DIR set, pictures of the window on the
// 项目数据 and 费率数据 tabs (convert_sheet.png, convert_rates.png) and of the prompt
// (convert_password.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/conversion_common.h"
#include "apps/qfconvert/converted_project_writer.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "apps/qfconvert/old_project_file.h"
#include "apps/qfconvert/price_rate_sources.h"
#include "apps/qfconvert/old_project_layout.h"
#include "apps/qfconvert/wcost_project.h"
#include "apps/qfconvert/xjtu_project.h"
#include "password/password_prompt.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/crypto/password_crypto.h"
#include "platform/jet/mdb_jet_engine.h"
#include "platform/qt/application.h"
#include "platform/qt/binding.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "platform/qt/ui_services.h"
#include "support/qt/desktop_session.h"
#include "support/qt/window_manager_messages.h"
#include "support/temp_folder.h"

namespace converter_screen_test {

using qftest::SaveScreenshot;
using qftest::WaitUntil;

QWidget* WidgetOf(qtui::FormWindow* window, const ui::Control& control) {
    qtui::ControlBinding* binding = window->BindingOf(control);
    return binding != nullptr ? binding->Widget() : nullptr;
}

// Every label, frame, option and button of the window shows its whole caption.
void ExpectNoCutCaptions(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()) continue;
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->text().toStdString();
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisible()) continue;
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 8) << button->text().toStdString();
    }
    for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
        if (!option->isVisible()) continue;
        EXPECT_GE(option->width(), option->fontMetrics().horizontalAdvance(option->text()) + 16) << option->text().toStdString();
    }
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (!frame->isVisible()) continue;
        EXPECT_GE(frame->width(), frame->fontMetrics().horizontalAdvance(frame->title()) + 16) << frame->title().toStdString();
    }
}

class ConverterOnScreen : public ::testing::Test {
protected:
    qtui::QtUiServices& qt = qftest::Desktop().Ui();
    qftest::TempFolder folder;
    crypto::OpenSslPasswordCrypto crypto;
    jet::MdbJetEngine jet;
    qfconvert::ConvertApp app{base::ProgramFolder(folder.Path()), qt, crypto, jet};
    qfconvert::frmsjzhq& main = app.Main();
    bool ended = false;
    std::vector<std::string> messages;
    QTimer answering;

    void SetUp() override {
        app.EndProgram = [this] { ended = true; };
        qt.SetMainForm(&main);
        qt.Show(main);
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == qt.FindWindow(main); }))
            << "active " << QApplication::activeWindow() << ", main " << qt.FindWindow(main);
        // The message boxes of the commands: noted and confirmed, as the user reads and closes them.
        answering.setInterval(100);
        QObject::connect(&answering, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages.push_back(box->text().toStdString());
                box->accept();
            }
        });
        answering.start();
    }
    void TearDown() override {
        answering.stop();
        main.Hide();
        qt.SetMainForm(nullptr);
    }
    qtui::FormWindow* Window() const { return qt.FindWindow(main); }
    void Click(const ui::Control& control) {
        QWidget* widget = WidgetOf(Window(), control);
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

TEST_F(ConverterOnScreen, AnOldProjectReadShownAndSaved) {
    std::vector<std::string> lines = {
        "设置密码|9899",
        "一|||路基工程||km|10|||60|||||||||",
        "|||人工挖运土方|1001001|1000m3|5000|1  人工土方||61| 0|预算|||||||1000",
        "属性文件|1",
        "测试项目|K0~K10|A1|10|1|4|3.41|编制甲|复核乙|2003-01-01|说明",
        "工料机单价",
        "1|49.2",
        "费率文件",
    };
    for (int i = 0; i < 12; ++i) lines.push_back("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18");
    const std::filesystem::path old = folder / "t.gqd";
    base::WriteTextLines(old, lines);

    qftest::Settle(300);
    ExpectNoCutCaptions(Window());
    Click(main.Option3);
    ASSERT_TRUE(main.Option3.Value());
    EXPECT_FALSE(WidgetOf(Window(), main.Command2)->isEnabled());

    bool prompted = false;
    qftest::WhenShown("frmPassword", [&](qtui::FormWindow* window) {
        auto& prompt = static_cast<password::PasswordPrompt&>(*window->Form());
        auto* box = qobject_cast<QLineEdit*>(WidgetOf(window, prompt.Text1));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("ab"));
        qftest::Settle(200);
        SaveScreenshot("convert_password.png", window);
        prompted = true;
        QTest::mouseClick(qftest::ButtonNamed(window, QStringLiteral("确定")), Qt::LeftButton);
    });
    qftest::AnswerFileDialog(old);
    Click(main.Command1);
    ASSERT_TRUE(WaitUntil([&] { return main.Command7.Enabled() && messages.size() >= 2; }))
        << "Command7 enabled " << main.Command7.Enabled() << ", messages " << messages.size();
    EXPECT_TRUE(prompted);
    EXPECT_EQ(messages[0], qfconvert::kOldProjectRead);
    EXPECT_EQ(messages[1], qfconvert::kPasswordNotCarried);
    EXPECT_FALSE(WidgetOf(Window(), main.Command5)->isEnabled());

    auto* tabs = Window()->findChild<qtui::TabHeader*>("tabHeader");
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(1).center());
    qftest::Settle(300);
    EXPECT_EQ(main.SSTab1.Tab(), 1);
    EXPECT_EQ(main.VSFlexGrid1.TextMatrix(2, 6), "m3");
    SaveScreenshot("convert_sheet.png", Window());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(3).center());
    qftest::Settle(300);
    SaveScreenshot("convert_rates.png", Window());

    const std::filesystem::path target = folder / "t.ggy";
    qftest::AnswerFileDialog(target);
    Click(main.Command4);
    ASSERT_TRUE(WaitUntil([&] { return !main.Text4.Text().empty(); }));
    EXPECT_EQ(main.Text4.Text(), base::NativePath(target));
    Click(main.Command7);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() >= 3; })) << "messages " << messages.size();
    EXPECT_EQ(messages[2], qfconvert::kSaved);
    const std::vector<std::string> written = base::ReadTextLines(target);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written[0], "一|||路基工程||km|10||  |50|  |  |  |  |  |  |  |  |");

    Click(main.Command6);
    EXPECT_TRUE(ended);
}

// The target dialog of "保存" as a user meets it: a name with a dot typed into the real dialog and
// Enter gives the target the converted kind's extension; the project is written there and read
// back; 保存 again asks before replacing it, and Enter keeps the file.
TEST_F(ConverterOnScreen, ATargetNamedWithADotGetsTheKindsExtension) {
    std::vector<std::string> lines = {
        "设置密码|9899",
        "一|||路基工程||km|10|||60|||||||||",
        "|||人工挖运土方|1001001|1000m3|5000|1  人工土方||61| 0|预算|||||||1000",
        "属性文件|1",
        "测试项目|K0~K10|A1|10|1|4|3.41|编制甲|复核乙|2003-01-01|说明",
        "工料机单价",
        "1|49.2",
        "费率文件",
    };
    for (int i = 0; i < 12; ++i) lines.push_back("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18");
    const std::filesystem::path old = folder / "t.gqd";
    base::WriteTextLines(old, lines);
    Click(main.Option3);
    qftest::WhenShown("frmPassword", [&](qtui::FormWindow* window) {
        auto& prompt = static_cast<password::PasswordPrompt&>(*window->Form());
        auto* box = qobject_cast<QLineEdit*>(WidgetOf(window, prompt.Text1));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("ab"));
        QTest::mouseClick(qftest::ButtonNamed(window, QStringLiteral("确定")), Qt::LeftButton);
    });
    qftest::AnswerFileDialog(old);
    Click(main.Command1);
    ASSERT_TRUE(WaitUntil([&] { return main.Command7.Enabled() && messages.size() >= 2; }));

    const std::filesystem::path target = folder / base::PathFromUtf8("二期1.5标.ggy");
    auto typed = qftest::TypeIntoFileDialog(QString::fromStdString(base::NativePath(folder / base::PathFromUtf8("二期1.5标"))));
    Click(main.Command4);
    ASSERT_TRUE(WaitUntil([&] { return typed->done && !main.Text4.Text().empty(); }));
    EXPECT_EQ(main.Text4.Text(), base::NativePath(target));
    const std::size_t before = messages.size();
    Click(main.Command7);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() > before; })) << "messages " << messages.size();
    EXPECT_EQ(messages.back(), qfconvert::kSaved);
    ASSERT_TRUE(std::filesystem::exists(target));
    const std::vector<std::string> written = base::ReadTextLines(target);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written[0], "一|||路基工程||km|10||  |50|  |  |  |  |  |  |  |  |");

    // 保存 again into the same target: Enter on the question keeps the file.
    answering.stop();
    base::WriteTextLines(target, {"用户的文件"});
    auto question = qftest::PressEnterOnMessageBox();
    Click(main.Command7);
    ASSERT_TRUE(WaitUntil([&] { return question->done && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(question->text, std::string(qfconvert::kOverwriteQuestion));
    EXPECT_EQ(question->defaultButton, "否");
    EXPECT_EQ(base::ReadTextLines(target), std::vector<std::string>{"用户的文件"});
    answering.start();
}

// What the window shows while it reads: every paint of the converter's window with the time it came,
// whether the wait cursor was up and the hint label's text; and when the open dialog went and the
// read's message box came, the span of the read. On an X display, the window's close box is clicked
// (the window manager's close request sent) as the first line's text is painted.
class ReadWatcher : public QObject {
public:
    ReadWatcher(QWidget* window, const ui::Label& hint) : window_(window), hint_(hint) { clock_.start(); }
    // The work starts at a click, not as a file dialog goes.
    void StartNow() { dialogGone = clock_.elapsed(); }
    qint64 closeClicked = -1;
    const qftest::CloseRequestsHeard* closeHeard = nullptr;
    int closesHeardInRead = 0;
    struct Paint {
        qint64 at;
        bool waitCursor;
        bool greyed;
        std::string hint;
    };
    std::vector<Paint> paints;
    qint64 dialogGone = -1, boxShown = -1;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr) return false;
        if (event->type() == QEvent::Hide && qobject_cast<QFileDialog*>(widget) != nullptr && dialogGone < 0)
            dialogGone = clock_.elapsed();
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(widget) != nullptr && boxShown < 0) {
            boxShown = clock_.elapsed();
            if (closeHeard != nullptr) closesHeardInRead = closeHeard->Count();
        }
        if (event->type() == QEvent::Paint && widget->window() == window_ && dialogGone >= 0 && boxShown < 0) {
            const QCursor* cursor = QApplication::overrideCursor();
            paints.push_back({clock_.elapsed(), cursor != nullptr && cursor->shape() == Qt::WaitCursor, !window_->isEnabled(),
                              hint_.Caption()});
            if (qftest::OnX() && closeClicked < 0 && hint_.Caption().rfind("正在读入 第 ", 0) == 0) {
                qftest::SendCloseRequest(window_);
                closeClicked = clock_.elapsed();
            }
        }
        return false;
    }

private:
    QWidget* window_;
    const ui::Label& hint_;
    QElapsedTimer clock_;
};

// The window painted at least every 250 ms from the work's start to its message box (or the work
// over within 250 ms), under the wait cursor, greyed while a step's text shows, the step text
// (stepPrefix) seen at least once. With QF_PAINT_GAPS set, each gap over 60 ms is printed with the
// hint texts around it, which tells where a long one falls.
void ExpectPaintedThroughout(const ReadWatcher& watcher, const std::string& stepPrefix) {
    ASSERT_GE(watcher.dialogGone, 0);
    ASSERT_GT(watcher.boxShown, watcher.dialogGone);
    const qint64 span = watcher.boxShown - watcher.dialogGone;
    if (std::getenv("QF_PAINT_GAPS") != nullptr) {
        qint64 prev = watcher.dialogGone;
        std::string prevHint = "(start)";
        for (const ReadWatcher::Paint& paint : watcher.paints) {
            if (paint.at - prev > 60)
                std::fprintf(stderr, "gap %lld ms at %lld ms: after [%s] before [%s]\n", static_cast<long long>(paint.at - prev),
                             static_cast<long long>(paint.at - watcher.dialogGone), prevHint.c_str(), paint.hint.c_str());
            prev = paint.at;
            prevHint = paint.hint;
        }
        std::fprintf(stderr, "gap %lld ms at the end after [%s]; the work took %lld ms\n",
                     static_cast<long long>(watcher.boxShown - prev), prevHint.c_str(), static_cast<long long>(span));
    }
    if (span <= 250) return;  // over before a window looks stuck
    qint64 last = watcher.dialogGone;
    bool textShown = false;
    // A clicked button's own paints come before its command starts the work.
    bool started = false;
    for (const ReadWatcher::Paint& paint : watcher.paints) {
        EXPECT_LE(paint.at - last, 250) << "no paint for " << paint.at - last << " ms of work of " << span << " ms";
        last = paint.at;
        started = started || paint.waitCursor;
        if (!started && paint.at - watcher.dialogGone < 50) continue;
        EXPECT_TRUE(paint.waitCursor) << "a paint at " << paint.at << " ms without the wait cursor: " << paint.hint;
        if (paint.hint.rfind("正在", 0) == 0) {
            EXPECT_TRUE(paint.greyed) << "the window not greyed at " << paint.at << " ms: " << paint.hint;
        }
        textShown = textShown || paint.hint.rfind(stepPrefix, 0) == 0;
    }
    EXPECT_LE(watcher.boxShown - last, 250) << "no paint for the last " << watcher.boxShown - last << " ms of " << span;
    EXPECT_TRUE(textShown) << watcher.paints.size() << " paints in " << span << " ms, none with the text " << stepPrefix;
}

// An old budget of 60,000 rows read under 旧版转新版: the window answers all the while, painted at
// least every 250 ms under the wait cursor with "正在读入 第 N 行" in its hint (or the read over within
// 250 ms), the window greyed; at the end every row in the sheet, the hint and the commands back. On an
// X display its close box clicked during the read does nothing: the read goes on to its end and the
// window stays; there the budget has 200,000 rows, since 60,000 are read within 150 ms, too soon
// after the first line's text for the close request to come in before the read's end.
TEST_F(ConverterOnScreen, ALongOldFileIsReadWithTheWindowShowingItWorks) {
    const int kRows = qftest::OnX() ? 200000 : 60000;
    std::vector<std::string> lines;
    for (int r = 1; r <= kRows; ++r)
        lines.push_back(r % 40 == 1 ? "一|||路基工程||km|10|||" + std::to_string(60 + r) + "|||||||||"
                                    : "|||人工挖运土方|1001001|1000m3|5000|1  人工土方||" + std::to_string(60 + r) +
                                          "| 0|预算|||||||1000");
    for (const char* line : {"属性文件|1", "测试项目|K0~K10|A1|10|1|4|3.41|编制甲|复核乙|2003-01-01|说明", "工料机单价",
                             "1|49.2", "费率文件"})
        lines.emplace_back(line);
    for (int i = 0; i < 12; ++i) lines.push_back("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18");
    const std::filesystem::path old = folder / base::PathFromUtf8("大旧版.gqd");
    base::WriteTextLines(old, lines);

    qftest::Settle(200);
    Click(main.Option3);
    ASSERT_TRUE(main.Option3.Value());
    const std::string hint = main.Label5.Caption();
    ReadWatcher watcher(Window(), main.Label5);
    std::optional<qftest::CloseRequestsHeard> closeHeard;
    if (qftest::OnX()) watcher.closeHeard = &closeHeard.emplace();
    qApp->installEventFilter(&watcher);
    qftest::AnswerFileDialog(old);
    Click(main.Command1);
    ASSERT_TRUE(WaitUntil([&] { return main.Command7.Enabled() && !messages.empty(); }, 60000));
    qApp->removeEventFilter(&watcher);
    qftest::Settle(300);

    EXPECT_EQ(messages[0], qfconvert::kOldProjectRead);
    EXPECT_EQ(main.VSFlexGrid1.Rows(), kRows + 1);
    EXPECT_EQ(main.VSFlexGrid1.TextMatrix(kRows, 4), "人工挖运土方");
    EXPECT_EQ(main.Label5.Caption(), hint);
    EXPECT_TRUE(WidgetOf(Window(), main.Command1)->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    if (qftest::OnX()) {
        ASSERT_GE(watcher.closeClicked, 0) << "the reading's text never painted";
        EXPECT_EQ(watcher.closesHeardInRead, 1) << "the close request did not reach the program during the read";
        EXPECT_TRUE(Window()->isVisible());
        EXPECT_FALSE(ended);
    }

    ExpectPaintedThroughout(watcher, "正在读入 第 ");
}

// The sample old file cut in half on its way to the user, picked under 旧版转新版: the conversion's
// message shows, nothing of the file reaches the grids and "保存" stays off, so no file is written.
// With QF_SCREENSHOT_DIR set, a picture of the screen with the message (convert_half_file.png).
TEST_F(ConverterOnScreen, AnOldFileCutInHalfIsRefusedAndNothingIsWritten) {
    const std::filesystem::path sample =
        std::filesystem::absolute(qftest::BuiltProgramFolder()) / base::PathFromUtf8("示例文件夹/示例旧版.gqd");
    std::string bytes;
    {
        std::ifstream in(sample, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(bytes.size(), 100u);
    const std::filesystem::path half = folder / base::PathFromUtf8("半个旧版.gqd");
    {
        std::ofstream out(half, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
    }
    // The message is looked at before it is closed: this test's own answer, in place of the
    // fixture's, which closes every box at once.
    answering.stop();
    std::string text, title;
    QTimer look;
    look.setInterval(100);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !text.empty()) return;
        text = box->text().toStdString();
        title = box->windowTitle().toStdString();
        qftest::Settle(300);
        if (const char* shots = std::getenv("QF_SCREENSHOT_DIR"))
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QString::fromStdString((std::filesystem::path(shots) / "convert_half_file.png").string()), "PNG");
        if (!box->buttons().isEmpty()) QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    });
    look.start();

    qftest::Settle(300);
    Click(main.Option3);
    ASSERT_TRUE(main.Option3.Value());
    qftest::AnswerFileDialog(half);
    Click(main.Command1);
    ASSERT_TRUE(WaitUntil([&] { return !text.empty() && QApplication::activeModalWidget() == nullptr; }))
        << "text " << text << ", modal " << QApplication::activeModalWidget();
    look.stop();
    answering.start();
    EXPECT_EQ(text, std::string(qfconvert::kProjectConvertFailed) + "\n" + std::string(qfconvert::kOldFileCut));
    EXPECT_EQ(title, "问题提示");

    EXPECT_EQ(main.Text1.Text(), base::NativePath(half));
    EXPECT_FALSE(WidgetOf(Window(), main.Command7)->isEnabled());
    EXPECT_EQ(main.VSFlexGrid1.TextMatrix(1, 4), "");
    // A target chosen and "保存" clicked: the button is off, nothing is written.
    const std::filesystem::path target = folder / "half.ggy";
    qftest::AnswerFileDialog(target);
    Click(main.Command4);
    ASSERT_TRUE(WaitUntil([&] { return !main.Text4.Text().empty(); }));
    Click(main.Command7);
    qftest::Settle(300);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(messages.empty());
}

// The XJTU samples of the program folder through the real widgets: the option, the three "…"
// buttons with their dialogs, "转换", the three tabs, the target and "保存".
TEST_F(ConverterOnScreen, TheXjtuSamplesConvertedShownAndSaved) {
    const std::filesystem::path built = std::filesystem::absolute(qftest::BuiltProgramFolder());
    const std::filesystem::path samples = built / base::PathFromUtf8("示例文件夹");
    std::filesystem::create_directories(folder / "sjwjb/dhsjz");
    std::filesystem::copy_file(built / "sjwjb/dhsjz/debhmc.dpp", folder / "sjwjb/dhsjz/debhmc.dpp");

    qftest::Settle(300);
    Click(main.Option1);
    ASSERT_TRUE(main.Option1.Value());
    EXPECT_EQ(main.Label5.Caption(), qfconvert::kXjtuHint);
    qftest::AnswerFileDialog(samples / base::PathFromUtf8("示例XJTU.txt"));
    Click(main.Command1);
    ASSERT_TRUE(WaitUntil([&] { return main.Command5.Enabled(); }));
    EXPECT_GT(main.List1.ListCount(), 5);
    SaveScreenshot("convert_xjtu_lines.png", Window());
    qftest::AnswerFileDialog(samples / base::PathFromUtf8("示例XJTU单价.txt"));
    Click(main.Command2);
    ASSERT_TRUE(WaitUntil([&] { return main.VSFlexGrid2.TextMatrix(1, 1) == "1"; }))
        << main.VSFlexGrid2.TextMatrix(1, 1);
    qftest::AnswerFileDialog(samples / base::PathFromUtf8("示例XJTU费率.txt"));
    Click(main.Command3);
    ASSERT_TRUE(WaitUntil([&] { return main.VSFlexGrid3.TextMatrix(1, 7) == "1.9"; }))
        << main.VSFlexGrid3.TextMatrix(1, 7);
    Click(main.Command5);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() >= 1; })) << "messages " << messages.size();
    EXPECT_EQ(messages[0], qfconvert::kProjectConverted);
    EXPECT_TRUE(WidgetOf(Window(), main.Command7)->isEnabled());

    auto* tabs = Window()->findChild<qtui::TabHeader*>("tabHeader");
    ASSERT_NE(tabs, nullptr);
    const char* shots[] = {"", "convert_xjtu_sheet.png", "convert_xjtu_prices.png", "convert_xjtu_rates.png"};
    for (int tab = 1; tab <= 3; ++tab) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(tab).center());
        qftest::Settle(300);
        EXPECT_EQ(main.SSTab1.Tab(), tab);
        SaveScreenshot(shots[tab], Window());
    }
    EXPECT_EQ(base::text::Trim(main.VSFlexGrid1.TextMatrix(4, 4)), "挖掘机挖装普通土");

    const std::filesystem::path target = folder / "xjtu.ggy";
    qftest::AnswerFileDialog(target);
    Click(main.Command4);
    ASSERT_TRUE(WaitUntil([&] { return !main.Text4.Text().empty(); }));
    Click(main.Command7);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() >= 2; })) << "messages " << messages.size();
    EXPECT_EQ(messages[1], qfconvert::kSaved);
    EXPECT_TRUE(std::filesystem::exists(target));
    if (const char* shots = std::getenv("QF_SCREENSHOT_DIR")) std::filesystem::copy_file(target, std::filesystem::path(shots) / "xjtu.ggy", std::filesystem::copy_options::overwrite_existing);
}

// A Jet database that is no WCOST export, chosen as one: the real reader opens it, finds no
// table List, and the conversion says so and leaves nothing to save.
TEST_F(ConverterOnScreen, AJetDatabaseThatIsNoWcostExportFails) {
    const std::filesystem::path file = folder / "nwind.lx";
    std::filesystem::copy_file(qftest::SourceFolder() / "tests/platform/jet/data/nwind.mdb", file);
    qftest::Settle(300);
    Click(main.Option2);
    qftest::AnswerFileDialog(file);
    Click(main.Command1);
    ASSERT_TRUE(WaitUntil([&] { return main.Command5.Enabled(); }));
    Click(main.Command5);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() >= 1; })) << "messages " << messages.size();
    EXPECT_EQ(messages[0], std::string(qfconvert::kProjectConvertFailed) + "\n" + std::string(qfconvert::kWcostDataDamaged));
    EXPECT_FALSE(WidgetOf(Window(), main.Command7)->isEnabled());
    // Its prices: no table List_DJ either; the grid stays as it was.
    qftest::AnswerFileDialog(file);
    Click(main.Command2);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() >= 2; })) << "messages " << messages.size();
    EXPECT_EQ(messages[1], qfconvert::kPriceReadFailed);
    EXPECT_EQ(main.VSFlexGrid2.TextMatrix(1, 1), "");
}

// The WCOST samples through the real widgets and the real Jet reader: the option, the export, its
// prices and rates, "转换", the three tabs, the target and "保存".
TEST_F(ConverterOnScreen, TheWcostSamplesConvertedShownAndSaved) {
    const std::filesystem::path samples = std::filesystem::absolute(qftest::BuiltProgramFolder()) / base::PathFromUtf8("示例文件夹");
    qftest::Settle(300);
    Click(main.Option1);
    Click(main.Option2);
    ASSERT_TRUE(main.Option2.Value());
    EXPECT_EQ(main.Label5.Caption(), qfconvert::kWcostHint);
    qftest::AnswerFileDialog(samples / base::PathFromUtf8("示例WCOST.lx"));
    Click(main.Command1);
    ASSERT_TRUE(WaitUntil([&] { return main.Command5.Enabled(); }));
    EXPECT_EQ(app.State().ConvertedKind, 1);
    qftest::AnswerFileDialog(samples / base::PathFromUtf8("示例单价.dj"));
    Click(main.Command2);
    ASSERT_TRUE(WaitUntil([&] { return main.VSFlexGrid2.TextMatrix(3, 1) == "264"; }))
        << main.VSFlexGrid2.TextMatrix(3, 1);
    qftest::AnswerFileDialog(samples / base::PathFromUtf8("示例费率.fl"));
    Click(main.Command3);
    ASSERT_TRUE(WaitUntil([&] { return main.VSFlexGrid3.TextMatrix(2, 7) == "2"; }))
        << main.VSFlexGrid3.TextMatrix(2, 7);
    Click(main.Command5);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() >= 1; })) << "messages " << messages.size();
    EXPECT_EQ(messages[0], qfconvert::kProjectConverted);

    auto* tabs = Window()->findChild<qtui::TabHeader*>("tabHeader");
    ASSERT_NE(tabs, nullptr);
    const char* shots[] = {"", "convert_wcost_sheet.png", "convert_wcost_prices.png", "convert_wcost_rates.png"};
    for (int tab = 1; tab <= 3; ++tab) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(tab).center());
        qftest::Settle(300);
        SaveScreenshot(shots[tab], Window());
    }
    EXPECT_EQ(main.VSFlexGrid1.TextMatrix(4, 4), "挖掘机挖装普通土");
    EXPECT_EQ(main.VSFlexGrid1.TextMatrix(4, 8), "2  机械土方");

    const std::filesystem::path target = folder / "wcost.ggy";
    qftest::AnswerFileDialog(target);
    Click(main.Command4);
    ASSERT_TRUE(WaitUntil([&] { return !main.Text4.Text().empty(); }));
    Click(main.Command7);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() >= 2; })) << "messages " << messages.size();
    EXPECT_EQ(messages[1], qfconvert::kSaved);
    EXPECT_TRUE(std::filesystem::exists(target));
    if (const char* shots = std::getenv("QF_SCREENSHOT_DIR")) std::filesystem::copy_file(target, std::filesystem::path(shots) / "wcost.ggy", std::filesystem::copy_options::overwrite_existing);
}

// The file dialog the next command opens: the name its name box shows and the folder it lists
// noted (and, with QF_SCREENSHOT_DIR set, the screen pictured as shot), then path taken as the
// user types it.
void AnswerFileDialogNoting(const std::filesystem::path& path, std::string& nameShown, std::string& folderShown,
                            const char* shot = nullptr) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, path, &nameShown, &folderShown, shot] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        qftest::Settle(300);
        if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nameShown = box->text().toStdString();
        folderShown = dialog->directory().absolutePath().toStdString();
        if (shot != nullptr) SaveScreenshot(shot, dialog);
        const QString name = QString::fromStdString(path.string());
        dialog->selectFile(name);
        if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) box->setText(name);
        static_cast<QDialog*>(dialog)->accept();
    });
    poll->start(10);
}

// The lines of a written project from its "属性文件" line on.
std::vector<std::string> LinesFromProperties(const std::filesystem::path& file) {
    std::vector<std::string> lines = base::ReadTextLines(file);
    const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("属性文件|", 0) == 0; });
    return {at, lines.end()};
}

// Twelve rate lines of empty rates, the prices section without a price: what a project converted
// without price and rate sources carries.
void ExpectNoPricesAndEmptyRates(const std::vector<std::string>& tail) {
    ASSERT_GE(tail.size(), 16u);
    EXPECT_EQ(tail[2], "工料机单价| 1");
    EXPECT_EQ(tail[3], "费率文件");
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(tail[3 + static_cast<std::size_t>(k)], std::string(17, ',')) << "fee class " << k;
}

// Two conversions in one window: the sample old file read under 旧版转新版 and saved, then the WCOST
// sample under 同望WCOST, "转换" and saved as another file. The second file carries nothing of the
// first: no name, scope or other property (the WCOST export has neither name nor scope), no price,
// no rate; the grids on screen show none of them either. The WCOST dialog opened after the save
// offers no name of its filter's foreign kinds: the saved .ggy is not chosen in it, its folder is
// listed. With QF_SCREENSHOT_DIR set, pictures of that dialog (convert_wcost_dialog.png) and of the
// second conversion's 单价数据 and 费率数据 tabs (convert_second_prices.png, convert_second_rates.png).
TEST_F(ConverterOnScreen, AConversionAfterAnOldFileCarriesNothingOfIt) {
    const std::filesystem::path samples = std::filesystem::absolute(qftest::BuiltProgramFolder()) / base::PathFromUtf8("示例文件夹");
    qftest::Settle(300);
    Click(main.Option3);
    ASSERT_TRUE(main.Option3.Value());
    qftest::AnswerFileDialog(samples / base::PathFromUtf8("示例旧版.gqd"));
    Click(main.Command1);
    ASSERT_TRUE(WaitUntil([&] { return main.Command7.Enabled() && messages.size() >= 1; })) << "messages " << messages.size();
    EXPECT_EQ(messages[0], qfconvert::kOldProjectRead);
    const std::filesystem::path first = folder / base::PathFromUtf8("旧版转换.ggy");
    qftest::AnswerFileDialog(first);
    Click(main.Command4);
    ASSERT_TRUE(WaitUntil([&] { return !main.Text4.Text().empty(); }));
    Click(main.Command7);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() >= 2; })) << "messages " << messages.size();
    EXPECT_EQ(messages[1], qfconvert::kSaved);
    const std::vector<std::string> firstTail = LinesFromProperties(first);
    ASSERT_GE(firstTail.size(), 2u);
    EXPECT_EQ(firstTail[1].rfind("示例旧版项目|K0+000~K3+200|", 0), 0u) << firstTail[1];

    Click(main.Option2);
    ASSERT_TRUE(main.Option2.Value());
    std::string nameShown, folderShown;
    AnswerFileDialogNoting(samples / base::PathFromUtf8("示例WCOST.lx"), nameShown, folderShown, "convert_wcost_dialog.png");
    Click(main.Command1);
    ASSERT_TRUE(WaitUntil([&] { return main.Command5.Enabled(); }));
    EXPECT_EQ(nameShown, "");
    EXPECT_EQ(std::filesystem::path(folderShown), std::filesystem::absolute(folder.Path()));
    Click(main.Command5);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() >= 3; })) << "messages " << messages.size();
    EXPECT_EQ(messages[2], qfconvert::kProjectConverted);

    auto* tabs = Window()->findChild<qtui::TabHeader*>("tabHeader");
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(2).center());
    qftest::Settle(300);
    SaveScreenshot("convert_second_prices.png", Window());
    EXPECT_EQ(main.VSFlexGrid2.TextMatrix(1, 1), "");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(3).center());
    qftest::Settle(300);
    SaveScreenshot("convert_second_rates.png", Window());
    EXPECT_EQ(main.VSFlexGrid3.TextMatrix(1, 0), "");

    const std::filesystem::path second = folder / base::PathFromUtf8("WCOST转换.ggy");
    qftest::AnswerFileDialog(second);
    Click(main.Command4);
    ASSERT_TRUE(WaitUntil([&] { return main.Text4.Text() == base::NativePath(second); }));
    Click(main.Command7);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() >= 4; })) << "messages " << messages.size();
    EXPECT_EQ(messages[3], qfconvert::kSaved);
    const std::vector<std::string> tail = LinesFromProperties(second);
    ASSERT_GE(tail.size(), 2u);
    EXPECT_EQ(tail[0], "属性文件|1");
    // No name, no scope, the contract section's blank of a conversion.
    EXPECT_EQ(tail[1].rfind("|| |", 0), 0u) << tail[1];
    ExpectNoPricesAndEmptyRates(tail);
}

// An XJTU conversion with its price and rate texts, saved; then under 同望WCOST the rate source
// 示例费率.fl chosen before the export itself, "转换" and saved: the second file has no name of the
// XJTU text, no XJTU price, and the rates of the rate source chosen for it, fee class 1's as the
// sample writes them (0.3 + 0.1, 0.2, 0, 0, 0, 0.8, 0.5, 1.8 + 0.1, ...).
TEST_F(ConverterOnScreen, AWcostConversionAfterAnXjtuOneKeepsOnlyTheRatesChosenForIt) {
    const std::filesystem::path built = std::filesystem::absolute(qftest::BuiltProgramFolder());
    const std::filesystem::path samples = built / base::PathFromUtf8("示例文件夹");
    std::filesystem::create_directories(folder / "sjwjb/dhsjz");
    std::filesystem::copy_file(built / "sjwjb/dhsjz/debhmc.dpp", folder / "sjwjb/dhsjz/debhmc.dpp");
    qftest::Settle(300);
    Click(main.Option1);
    qftest::AnswerFileDialog(samples / base::PathFromUtf8("示例XJTU.txt"));
    Click(main.Command1);
    ASSERT_TRUE(WaitUntil([&] { return main.Command5.Enabled(); }));
    qftest::AnswerFileDialog(samples / base::PathFromUtf8("示例XJTU单价.txt"));
    Click(main.Command2);
    ASSERT_TRUE(WaitUntil([&] { return main.VSFlexGrid2.TextMatrix(1, 1) == "1"; }));
    qftest::AnswerFileDialog(samples / base::PathFromUtf8("示例XJTU费率.txt"));
    Click(main.Command3);
    ASSERT_TRUE(WaitUntil([&] { return main.VSFlexGrid3.TextMatrix(1, 7) == "1.9"; }));
    Click(main.Command5);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() >= 1; })) << "messages " << messages.size();
    const std::filesystem::path first = folder / "xjtu.ggy";
    qftest::AnswerFileDialog(first);
    Click(main.Command4);
    ASSERT_TRUE(WaitUntil([&] { return !main.Text4.Text().empty(); }));
    Click(main.Command7);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() >= 2; })) << "messages " << messages.size();
    EXPECT_EQ(messages[1], qfconvert::kSaved);
    ASSERT_GE(LinesFromProperties(first).size(), 2u);
    EXPECT_EQ(LinesFromProperties(first)[1].rfind("示例XJTU公路|", 0), 0u) << LinesFromProperties(first)[1];

    Click(main.Option2);
    qftest::AnswerFileDialog(samples / base::PathFromUtf8("示例费率.fl"));
    Click(main.Command3);
    ASSERT_TRUE(WaitUntil([&] { return main.VSFlexGrid3.TextMatrix(2, 7) == "2"; })) << main.VSFlexGrid3.TextMatrix(2, 7);
    qftest::AnswerFileDialog(samples / base::PathFromUtf8("示例WCOST.lx"));
    Click(main.Command1);
    ASSERT_TRUE(WaitUntil([&] { return main.Command5.Enabled(); }));
    Click(main.Command5);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() >= 3; })) << "messages " << messages.size();
    EXPECT_EQ(messages[2], qfconvert::kProjectConverted);
    EXPECT_EQ(main.Text2.Text(), "");
    EXPECT_EQ(main.Text3.Text(), base::NativePath(samples / base::PathFromUtf8("示例费率.fl")));
    const std::filesystem::path second = folder / base::PathFromUtf8("WCOST转换.ggy");
    qftest::AnswerFileDialog(second);
    Click(main.Command4);
    ASSERT_TRUE(WaitUntil([&] { return main.Text4.Text() == base::NativePath(second); }));
    Click(main.Command7);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() >= 4; })) << "messages " << messages.size();
    EXPECT_EQ(messages[3], qfconvert::kSaved);
    const std::vector<std::string> tail = LinesFromProperties(second);
    ASSERT_GE(tail.size(), 5u);
    EXPECT_EQ(tail[1].rfind("|| |", 0), 0u) << tail[1];
    EXPECT_EQ(tail[2], "工料机单价| 1");
    EXPECT_EQ(tail[3], "费率文件");
    EXPECT_EQ(tail[4], "0.4,0.2,0,0,0,0.8,0.5,1.9,1.6,2.5,0.3,0.2,0.1,0.2,4.9,3.1,0.4,3.6");
}

// Damaged and empty sources of every kind, chosen and converted (an old file read) through the
// window: the refusal names the cause on its second line, and "保存" is off while the box shows.
// With QF_SCREENSHOT_DIR set, pictures of the screen with the first two boxes
// (convert_refused_wcost_empty.png, convert_refused_wcost_damaged.png) and the old file's
// (convert_refused_old_empty.png).
TEST_F(ConverterOnScreen, EverySourceKindNamesWhyItsSourceIsRefused) {
    const std::filesystem::path samples = std::filesystem::absolute(qftest::BuiltProgramFolder()) / base::PathFromUtf8("示例文件夹");
    std::string wcost;
    {
        std::ifstream in(samples / base::PathFromUtf8("示例WCOST.lx"), std::ios::binary);
        wcost.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(wcost.size(), 4096u);
    struct Case {
        const char* name;
        ui::OptionButton qfconvert::frmsjzhq::*option;
        const char* file;
        std::string bytes;
        std::string_view cause;
        const char* shot;
    };
    const Case cases[] = {
        {"an empty WCOST export", &qfconvert::frmsjzhq::Option2, "空.lx", "", qfconvert::kWcostFileEmpty,
         "convert_refused_wcost_empty.png"},
        {"a WCOST export cut to its first 1000 bytes", &qfconvert::frmsjzhq::Option2, "损坏.lx", wcost.substr(0, 1000),
         qfconvert::kNotWcostDatabase, "convert_refused_wcost_damaged.png"},
        {"an empty old file", &qfconvert::frmsjzhq::Option3, "空.gqd", "", qfconvert::kOldFileEmpty,
         "convert_refused_old_empty.png"},
        {"an old file of lines without sections", &qfconvert::frmsjzhq::Option3, "行.gqd", "|||a|1001001\r\n",
         qfconvert::kOldFileWithoutSections, nullptr},
        {"an empty XJTU text", &qfconvert::frmsjzhq::Option1, "空.txt", "", qfconvert::kXjtuTextEmpty, nullptr},
    };
    answering.stop();
    std::string text;
    bool saveOnBehind = true;
    const char* shot = nullptr;
    QTimer look;
    look.setInterval(50);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !text.empty()) return;
        text = box->text().toStdString();
        saveOnBehind = WidgetOf(Window(), main.Command7)->isEnabled();
        qftest::Settle(200);
        if (const char* shots = std::getenv("QF_SCREENSHOT_DIR"); shots != nullptr && shot != nullptr)
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString((std::filesystem::path(shots) / shot).string()),
                                                                 "PNG");
        if (!box->buttons().isEmpty()) QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    });
    look.start();
    qftest::Settle(300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text.clear();
        saveOnBehind = true;
        shot = c.shot;
        const std::filesystem::path file = folder / base::PathFromUtf8(c.file);
        {
            std::ofstream out(file, std::ios::binary);
            out.write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
        }
        Click(main.*(c.option));
        qftest::AnswerFileDialog(file);
        Click(main.Command1);
        if (c.option != &qfconvert::frmsjzhq::Option3) {
            ASSERT_TRUE(WaitUntil([&] { return main.Command5.Enabled(); }));
            Click(main.Command5);
        }
        ASSERT_TRUE(WaitUntil([&] { return !text.empty() && QApplication::activeModalWidget() == nullptr; })) << text;
        EXPECT_EQ(text, std::string(qfconvert::kProjectConvertFailed) + "\n" + std::string(c.cause));
        EXPECT_FALSE(saveOnBehind);
        EXPECT_FALSE(WidgetOf(Window(), main.Command7)->isEnabled());
    }
    look.stop();
    answering.start();
}

// An old budget of 60,000 rows (200,000 on an X display) read and saved: from the click on 保存 to
// its message the window is painted at least every 250 ms under the wait cursor with "正在保存 第 N
// 行" in its hint, greyed (or the save is over within 250 ms); the file ends with its last section.
TEST_F(ConverterOnScreen, ALongProjectIsSavedWithTheWindowShowingItWorks) {
    const int kRows = qftest::OnX() ? 200000 : 60000;
    std::vector<std::string> lines;
    for (int r = 1; r <= kRows; ++r)
        lines.push_back(r % 40 == 1 ? "一|||路基工程||km|10|||" + std::to_string(60 + r) + "|||||||||"
                                    : "|||人工挖运土方|1001001|1000m3|5000|1  人工土方||" + std::to_string(60 + r) +
                                          "| 0|预算|||||||1000");
    for (const char* line : {"属性文件|1", "测试项目|K0~K10|A1|10|1|4|3.41|编制甲|复核乙|2003-01-01|说明", "工料机单价",
                             "1|49.2", "费率文件"})
        lines.emplace_back(line);
    for (int i = 0; i < 12; ++i) lines.push_back("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18");
    const std::filesystem::path old = folder / base::PathFromUtf8("大旧版.gqd");
    base::WriteTextLines(old, lines);

    qftest::Settle(200);
    Click(main.Option3);
    qftest::AnswerFileDialog(old);
    Click(main.Command1);
    ASSERT_TRUE(WaitUntil([&] { return main.Command7.Enabled() && !messages.empty(); }, 60000));
    const std::filesystem::path target = folder / base::PathFromUtf8("大项目.ggy");
    qftest::AnswerFileDialog(target);
    Click(main.Command4);
    ASSERT_TRUE(WaitUntil([&] { return !main.Text4.Text().empty(); }));
    qftest::Settle(300);
    const std::string hint = main.Label5.Caption();

    ReadWatcher watcher(Window(), main.Label5);
    qApp->installEventFilter(&watcher);
    watcher.StartNow();
    Click(main.Command7);
    ASSERT_TRUE(WaitUntil([&] { return messages.size() >= 2; }, 60000));
    qApp->removeEventFilter(&watcher);
    EXPECT_EQ(messages[1], qfconvert::kSaved);
    EXPECT_EQ(main.Label5.Caption(), hint);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    const std::vector<std::string> written = base::ReadTextLines(target);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), "自采材料| 0");
    EXPECT_GT(written.size(), static_cast<std::size_t>(kRows));
    ExpectPaintedThroughout(watcher, "正在保存 第 ");
}

}  // namespace converter_screen_test
