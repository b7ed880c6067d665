// qfroad's save dialogs as a user meets them in the main window: 另存为 from the menu bar, a name
// with a dot in it typed into the real dialog's name box and Enter; the project written with its
// kind's extension and opened again by that name through 打开's dialog; the same name typed again
// and Enter on the question that follows keeps the file. The dialog's columns are as wide as their
// texts when it opens, a folder's type in Chinese. With QF_SCREENSHOT_DIR set, a picture of the
// dialog (save_dialog_columns.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/qt/qfroad_routes.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

namespace save_dialog_screen_test {

using qftest::WaitUntil;

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveDialog : public qfroadqt::MainWindowScreen {
protected:
    void MenuEntry(const char* path) {
        std::string problem;
        ASSERT_TRUE(ClickMenuPath(QString::fromUtf8(path), problem)) << problem;
    }
};

TEST_F(SaveDialog, ANameWithADotGetsTheExtensionAndEnterOnTheQuestionKeepsTheFile) {
    ASSERT_NO_FATAL_FAILURE(Start("示例预算.ggy"));
    const std::string name = sheet.Text(RowNamed("挖掘机挖装普通土"), core::RowName);

    auto typed = qftest::TypeIntoFileDialog(QStringLiteral("二期1.5标"));
    // A question would be a fault here: answered at once, and told below.
    auto unexpected = qftest::PressEnterOnMessageBox();
    MenuEntry("文件(&F)/另存为");
    EXPECT_EQ(typed->text, "二期1.5标");
    EXPECT_FALSE(unexpected->done) << unexpected->text;
    unexpected->stop = true;
    ASSERT_TRUE(WaitUntil([&] { return typed->done && QApplication::activeModalWidget() == nullptr; }, 10000));
    const std::filesystem::path file = typed->folder / base::PathFromUtf8("二期1.5标.ggy");
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(file); }, 5000)) << base::NativePath(file);
    EXPECT_FALSE(std::filesystem::exists(typed->folder / base::PathFromUtf8("二期1.5标")));
    EXPECT_EQ(state.identity.ProjectFilePath, base::NativePath(file));

    // Opened by its name through 打开 (which starts in the folder of project files): listed by the
    // dialog's filter, read as a project.
    auto opened = qftest::TypeIntoFileDialog(QString::fromStdString(base::NativePath(file)));
    MenuEntry("文件(&F)/打开");
    ASSERT_TRUE(WaitUntil([&] { return opened->done && state.identity.ProjectFilePath == base::NativePath(file); }, 10000))
        << "path " << state.identity.ProjectFilePath;
    EXPECT_EQ(main.Caption(), "青枫公路造价    " + base::NativePath(file));
    EXPECT_GT(RowNamed("挖掘机挖装普通土"), 0) << name;

    // The same name again: the question, whose default button is 否; Enter keeps the file.
    const std::string before = Bytes(file);
    sheet.SetText(RowNamed("挖掘机挖装普通土"), core::RowName, "改过的名称");
    auto again = qftest::TypeIntoFileDialog(QStringLiteral("二期1.5标"));
    auto question = qftest::PressEnterOnMessageBox();
    MenuEntry("文件(&F)/另存为");
    ASSERT_TRUE(WaitUntil([&] { return question->done && QApplication::activeModalWidget() == nullptr; }, 10000));
    EXPECT_EQ(question->text, "该文件已经存在，覆盖它？");
    EXPECT_EQ(question->defaultButton, "否");
    qftest::Settle(100);
    EXPECT_EQ(Bytes(file), before);
}

// The dialog opened on the program's folder of samples: each of the size, type and date columns is
// as wide as the widest of its texts (and its header's) when the listing has been read, and the
// folders are "文件夹".
TEST_F(SaveDialog, TheColumnsFitTheirTextsAndAFolderIsAFolderInChinese) {
    ASSERT_NO_FATAL_FAILURE(Start("示例预算.ggy"));
    std::filesystem::create_directory(folder.Path() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8("二期"));
    std::vector<std::string> cut;
    std::string folderType;
    bool looked = false;
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* model = dialog->findChild<QFileSystemModel*>();
        if (view == nullptr || model == nullptr) return;
        // A folder of files of several kinds, a Jet database among them, every file listed.
        const QString root = QString::fromStdString((folder.Path() / base::PathFromUtf8("示例文件夹")).string());
        if (dialog->directory().absolutePath() != root || dialog->selectedNameFilter() != dialog->nameFilters().constLast()) {
            dialog->selectNameFilter(dialog->nameFilters().constLast());
            dialog->setDirectory(root);
            return;
        }
        const QModelIndex parent = view->rootIndex();
        if (model->rowCount(parent) < 5) return;
        qftest::Settle(300);  // the listing's sizes and dates, and the fitting after them
        poll->stop();
        const QHeaderView* header = view->header();
        for (int column = 1; column < model->columnCount(parent); ++column) {
            if (header->isSectionHidden(column)) continue;
            const int width = header->sectionSize(column);
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            if (header->sectionSizeHint(column) > width) cut.push_back("the header " + title.toStdString());
            for (int row = 0; row < model->rowCount(parent); ++row) {
                // What the cell needs to draw its text whole: the text in the view's font, the
                // cell's margins.
                const QModelIndex index = model->index(row, column, parent);
                if (view->sizeHintForIndex(index).width() > width)
                    cut.push_back(title.toStdString() + " \"" + index.data().toString().toStdString() + "\" in " +
                                  std::to_string(width) + " px");
            }
        }
        for (int row = 0; row < model->rowCount(parent); ++row)
            if (model->isDir(model->index(row, 0, parent))) folderType = model->index(row, 2, parent).data().toString().toStdString();
        qftest::SaveScreenshot("save_dialog_columns.png", dialog);
        looked = true;
        dialog->reject();
    });
    poll->start(50);
    MenuEntry("文件(&F)/另存为");
    ASSERT_TRUE(WaitUntil([&] { return looked && QApplication::activeModalWidget() == nullptr; }, 15000));
    delete poll;
    std::string list;
    for (const std::string& one : cut) list += "\n  " + one;
    EXPECT_TRUE(cut.empty()) << cut.size() << " texts cut:" << list;
    EXPECT_EQ(folderType, "文件夹");
}

}  // namespace save_dialog_screen_test
