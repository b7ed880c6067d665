// The preview of the fixture on the desktop binding, driven as a user would: 下一张 and 上一张
// clicked, "打印设置" through Qt's print dialog (two copies to a PDF file) and "导出到RTF" through the
// save dialog with its proposed name. QF_SCREENSHOT_DIR names a folder for pictures of the window
// and of both dialogs (preview-sheet2.png, preview-print-dialog.png, preview-rtf-dialog.png).
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/qfroad_app.h"
#include "preview/frmdyyl.h"
#include "support/absent_services.h"
#include "support/app_fixture.h"
#include "support/reports/report_fixture.h"
#include "support/rtf_reading.h"
#include "ui/page_document.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QPixmap>
#include <QLineEdit>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "support/qt/message_catcher.h"
#include "qt_test_app.h"

#include <csignal>
#include <sys/resource.h>

namespace {

std::optional<std::string> Shell(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>/dev/null").c_str(), "r"), pclose);
    if (!pipe) return std::nullopt;
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
    if (pclose(pipe.release()) != 0) return std::nullopt;
    return out;
}

// A picture of the widget in the folder QF_SCREENSHOT_DIR names; nothing without it.
void Screenshot(const char* name, QWidget* widget) {
    if (const char* dir = std::getenv("QF_SCREENSHOT_DIR"))
        widget->grab().save(QString::fromStdString(std::string(dir) + "/" + name));
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PreviewDialogsOnScreen : public qftest::AppFixture {
protected:
    PreviewDialogsOnScreen() {
        qftest::QtTestApp();
        qftest::RegisterFixtureRenderers(renderers);
        qftest::BuildSlicedTable(desk, window);
    }
    ~PreviewDialogsOnScreen() override {
        if (preview && preview->Loaded()) preview->UnloadForm();
        qftest::ProcessEvents();
    }

    void Show() {
        preview = std::make_unique<preview::frmdyyl>(desk, window, renderers);
        preview->LoadForm();
        preview->SetState(ui::WindowState::Normal);
        preview->Move(0, 0, 16000, 12000);
        qftest::QtUi().Show(*preview, false, nullptr);
        qftest::ProcessEvents(50);
        ASSERT_NE(qftest::WindowOf(*preview), nullptr);
    }
    QAbstractButton* Button(const char* tip) {
        return qftest::FindWidget<QAbstractButton>(qftest::WindowOf(*preview),
                                                  [tip](QAbstractButton* b) { return b->toolTip() == QString::fromUtf8(tip); });
    }
    // Runs the dialog script on the modal dialog once it is up.
    template <class Dialog>
    void WhenShown(std::function<void(Dialog*)> script) {
        QTimer::singleShot(100, [script] {
            Dialog* dialog = nullptr;
            qftest::WaitUntil([&] {
                dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
                return dialog != nullptr;
            });
            if (dialog == nullptr) {
                ADD_FAILURE() << "the dialog did not show";
                if (QWidget* other = QApplication::activeModalWidget()) other->close();
                return;
            }
            qftest::ProcessEvents(50);
            script(dialog);
        });
    }

    // A second app on the desktop's services, for the dialogs the preview asks for.
    qftest::NoPasswordCrypto noCrypto;
    qftest::NoWorkbookSaver noWorkbooks;
    core::QfroadApp desk{base::ProgramFolder(folder.Path()), settings, association, qftest::QtUi(),
                         noCrypto, noWorkbooks};
    qftest::FakeReportWindow window;
    preview::SheetRendererTable renderers;
    std::unique_ptr<preview::frmdyyl> preview;
    qftest::TempFolder out;
};

// Qt's print dialog when it comes up: print to the file, one copy, 打印.
void PrintToFileInTheDialog(const std::filesystem::path& pdf, QPrintDialog* dialog) {
    if (auto* printers = qftest::FindWidget<QComboBox>(dialog, [](QComboBox* c) { return c->objectName() == "printers"; })) {
        for (int i = 0; i < printers->count(); ++i)
            if (printers->itemText(i).contains(QStringLiteral("PDF"))) printers->setCurrentIndex(i);
    }
    if (auto* file = qftest::FindWidget<QLineEdit>(dialog, [](QLineEdit* e) { return e->objectName() == "filename"; }))
        file->setText(QString::fromStdString(pdf.string()));
    dialog->accept();
}

// The largest file the process may write, for a scope: a disk that fills up under the write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signalBefore_)(int) = SIG_DFL;
};

TEST_F(PreviewDialogsOnScreen, SheetStepsByTheButtons) {
    Show();
    EXPECT_EQ(preview->Text1.Text(), "1");
    QAbstractButton* next = Button("下一张");
    QAbstractButton* previous = Button("上一张");
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous, nullptr);
    EXPECT_FALSE(previous->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    qftest::ProcessEvents(30);
    EXPECT_EQ(preview->Text1.Text(), "2");
    EXPECT_EQ(desk.State().report.CurrentSheet, 2);
    EXPECT_TRUE(previous->isEnabled());
    const auto* sheetBox = qftest::FindWidget<QLineEdit>(qftest::WindowOf(*preview),
                                                        [](QLineEdit* e) { return e->toolTip() == QStringLiteral("第一张"); });
    ASSERT_NE(sheetBox, nullptr);
    EXPECT_EQ(sheetBox->text(), QStringLiteral("2"));
    Screenshot("preview-sheet2.png", qftest::WindowOf(*preview));
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(previous, Qt::LeftButton);
    QTest::mouseClick(previous, Qt::LeftButton);
    qftest::ProcessEvents(30);
    EXPECT_EQ(preview->Text1.Text(), "1");
    EXPECT_FALSE(previous->isEnabled());
}

TEST_F(PreviewDialogsOnScreen, PrintSettingsPrintsTheCopiesChosenInQtsPrintDialog) {
    if (!Shell("which pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    Show();
    preview->Command10.Click.Fire();
    const std::filesystem::path pdf = out.Path() / "打印设置.pdf";
    bool shown = false;
    WhenShown<QPrintDialog>([&](QPrintDialog* dialog) {
        shown = true;
        Screenshot("preview-print-dialog.png", dialog);
        // Print to a file: the entry of the printer list that writes a PDF, the file name, 2 copies.
        if (auto* printers = qftest::FindWidget<QComboBox>(dialog, [](QComboBox* c) { return c->objectName() == "printers"; })) {
            for (int i = 0; i < printers->count(); ++i)
                if (printers->itemText(i).contains(QStringLiteral("PDF"))) printers->setCurrentIndex(i);
        }
        if (auto* file = qftest::FindWidget<QLineEdit>(dialog, [](QLineEdit* e) { return e->objectName() == "filename"; }))
            file->setText(QString::fromStdString(pdf.string()));
        if (auto* copies = qftest::FindWidget<QSpinBox>(dialog, [](QSpinBox* s) { return s->objectName() == "copies"; }))
            copies->setValue(2);
        dialog->accept();
    });
    preview->cdbgdysz.Click.Fire();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "the dialog's print to file";
    const std::string text = Shell("pdftotext -layout '" + pdf.string() + "' -").value_or("");
    EXPECT_NE(text.find(qftest::SlicedCell(31, 4)), std::string::npos) << "sheet 2 on show: " << text;
    EXPECT_EQ(text.find(qftest::SlicedCell(30, 4)), std::string::npos);
    EXPECT_NE(text.find("编制：张三"), std::string::npos) << text;

    // Cancelled: nothing printed.
    std::filesystem::remove(pdf);
    WhenShown<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    preview->cdbgdysz.Click.Fire();
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// 打印设置 to a file the user printed before: the new pages replace it only when they are written
// whole, the text layer with them; a write that fails on the way (the disk full) shows the print's
// message, the file not written its second line, and leaves the earlier file as it was, with
// nothing beside it.
TEST_F(PreviewDialogsOnScreen, APrintToFileReplacesTheEarlierFileOnlyWhenWrittenWhole) {
    if (!Shell("which pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    Show();
    const std::filesystem::path pdf = out.Path() / "报表.pdf";
    const auto printToFile = [&] {
        WhenShown<QPrintDialog>([&](QPrintDialog* dialog) { PrintToFileInTheDialog(pdf, dialog); });
        preview->cdbgdysz.Click.Fire();
    };
    printToFile();  // sheet 1
    const std::string earlier = FileText(pdf);
    const std::string sheet1 = Shell("pdftotext -layout '" + pdf.string() + "' -").value_or("");
    ASSERT_NE(sheet1.find(qftest::SlicedCell(30, 4)), std::string::npos) << sheet1;
    ASSERT_GT(earlier.size(), 4096u);

    preview->Command10.Click.Fire();  // sheet 2
    qftest::MessageCatcher messages;
    {
        const FileSizeLimit diskFull(4096);
        printToFile();
    }
    qftest::ProcessEvents(100);
    // The cause, the file that could not be written, is the message's second line.
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"分页打印时出现错误，可能是您操作系统有问题。\n无法写入文件 " + pdf.string() + "。"});
    EXPECT_TRUE(FileText(pdf) == earlier) << "the earlier file is " << FileText(pdf).size() << " bytes now, was " << earlier.size();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out.Path())) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1) << "nothing beside the file";

    messages.Clear();
    printToFile();
    EXPECT_TRUE(messages.Texts().empty());
    const std::string sheet2 = Shell("pdftotext -layout '" + pdf.string() + "' -").value_or("");
    EXPECT_NE(sheet2.find(qftest::SlicedCell(31, 4)), std::string::npos) << sheet2;
    EXPECT_EQ(sheet2.find(qftest::SlicedCell(30, 4)), std::string::npos);
    EXPECT_NE(sheet2.find("编制：张三"), std::string::npos) << "the text layer reads the ideographs drawn: " << sheet2;
}

TEST_F(PreviewDialogsOnScreen, ExportToRtfThroughTheSaveDialog) {
    Show();
    preview->Command10.Click.Fire();
    const std::filesystem::path file = out.Path() / "3表 2";
    QString proposed;
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        if (auto* name = qftest::FindWidget<QLineEdit>(dialog)) proposed = name->text();
        Screenshot("preview-rtf-dialog.png", dialog);
        dialog->setDirectory(QString::fromStdString(out.Path().string()));
        dialog->selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog*>(dialog)->accept();  // the 保存 button
    });
    preview->munrtf.Click.Fire();
    EXPECT_EQ(proposed.toStdString(), "3表 2");
    // The name chosen does not end in the document's extension: the file written takes it.
    const std::filesystem::path written = out.Path() / "3表 2.rtf";
    ASSERT_TRUE(std::filesystem::exists(written));
    EXPECT_FALSE(std::filesystem::exists(file));
    const qftest::RtfRead rtf = qftest::ReadRtf(FileText(written));
    EXPECT_TRUE(rtf.wellFormed);
    EXPECT_NE(rtf.text.find("建筑安装工程费计算表"), std::string::npos);
    EXPECT_NE(rtf.text.find(qftest::SlicedCell(31, 1)), std::string::npos);
    EXPECT_EQ(preview->Document().ExportFile(), "");
}

}  // namespace
