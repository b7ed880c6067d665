// The text window as the user works it: start-up, layout, saving and opening *.dsf files with the
// save question, leaving through 退出 and the close box, the clipboard and the about box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "apps/qfservice/dsf_file.h"
#include "apps/qfservice/frmzhucx.h"
#include "base/text_file.h"
#include "service_fixture.h"
#include "support/temp_folder.h"

namespace main_window_test {

namespace fs = std::filesystem;
using qfservice::frmzhucx;

// Works the main window through its menu items and compares its text, file name and modified mark
// with the bytes on disk. File dialogs and message answers are queued before the click that needs
// them, because the click runs the whole command before it returns. The modified mark decides
// whether opening or leaving asks to save first, and the file name decides whether saving shows a
// dialog. Tests that want no question therefore clear the mark by hand. Bytes and WriteBytes go
// round the program's own reading and writing, so both can be checked against exact bytes.
std::string Bytes(const fs::path& file) {
    // Binary mode keeps CR LF as two bytes; text mode on Windows would hide the line ends the
    // tests are about.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // Opening the stream empties an existing file, so a name can be used again with shorter
    // content. The stream closes at the end of the function, which puts the bytes in the file
    // before the caller goes on.
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// Opening, leaving by the menu and the close box all put this one question, so the wording is kept
// in one place.
constexpr const char* kSaveQuestion = "本文件已经过修改,是否保存?";

class MainWindow : public qfservice_test::ServiceFixture {
protected:
    qftest::TempFolder folder;

    void ExpectOneMessage(const std::string& text, ui::MsgIcon icon = ui::MsgIcon::Information) {
        // VerifyAndClear deals with the expected messages and leaves the list of those shown,
        // which is counted next. A caller that goes on to further messages has to empty that list
        // with ClearMessages, or the next count is too high.
        ui.VerifyAndClear();
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, text);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        EXPECT_EQ(ui.Messages()[0].icon, icon);
    }
};

TEST_F(MainWindow, StartsEmptyUnnamedAndUnchanged) {
    EXPECT_EQ(main.Caption(), "代理、设计及监理费");
    EXPECT_EQ(main.State(), ui::WindowState::Maximized);
    EXPECT_EQ(main.ServiceChargeText(), "");
    EXPECT_TRUE(main.ServiceChargeFileName.empty());
    EXPECT_FALSE(main.ServiceChargeModified);
    main.Text1.UserTyped("改");
    EXPECT_TRUE(main.ServiceChargeModified);
    // The box follows the window, less 200 by 700 twips.
    main.Move(0, 0, 9000, 6000);
    EXPECT_EQ(main.Text1.Width(), 8800);
    EXPECT_EQ(main.Text1.Height(), 5300);
    // 150 - 200 and 600 - 700 are both below 0, so the box keeps the width of the move before.
    main.Move(0, 0, 150, 600);
    EXPECT_EQ(main.Text1.Width(), 8800) << "a size that would not be above 0 stays";
    // Ctrl+E leaves (Ctrl+X is the cut command).
    EXPECT_EQ(ui::FindShortcut(main, {'E', ui::CtrlMask}), &main.menutuich);
    EXPECT_EQ(ui::FindShortcut(main, {'X', ui::CtrlMask}), &main.menujianq);
    EXPECT_EQ(ui::FindShortcut(main, {'O', ui::CtrlMask}), &main.menudak);
    EXPECT_EQ(ui::FindShortcut(main, {'S', ui::CtrlMask}), &main.menubaoc);
}

TEST_F(MainWindow, SavedLinesEndInCrLfAndReadBackAsTyped) {
    const fs::path file = folder / "两行.dsf";
    main.Text1.UserTyped("A\r\nB");
    ui.QueueSaveFile(file);
    main.menubaoc.UserClicked();
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    const ui::FileDialogOptions& dialog = ui.FileDialogs()[0];
    EXPECT_EQ(dialog.title, "保存文件");
    EXPECT_EQ(dialog.filter, "代理设计费(*.dsf)|*.dsf|all files(*.*)|*.*");
    EXPECT_EQ(dialog.filterIndex, 1);
    EXPECT_EQ(dialog.defaultExtension, "dsf");
    EXPECT_TRUE(dialog.overwritePrompt);
    // The file gets a line end after the last line too, although the text has none there.
    EXPECT_EQ(Bytes(file), "A\r\nB\r\n");
    EXPECT_EQ(main.ServiceChargeFileName, file);
    EXPECT_FALSE(main.ServiceChargeModified);
    // Saving again writes to the same file without a dialog, also unchanged.
    main.Text1.UserTyped("A\r\nB\r\n");
    main.menubaoc.UserClicked();
    EXPECT_EQ(ui.FileDialogs().size(), 1u);
    EXPECT_EQ(Bytes(file), "A\r\nB\r\n\r\n");
    // Brings the file back to the two lines the second program is to read.
    main.Text1.UserTyped("A\r\nB");
    main.menubaoc.UserClicked();

    // A second program with an empty window does the reading, so the text can come from nowhere
    // but the file. The line end added on saving is taken off again, which makes the round trip
    // exact.
    qftest::ScriptedUi otherUi;
    qfservice::ServiceApp other(otherUi);
    other.Main().LoadForm();
    otherUi.QueueOpenFile(file);
    other.Main().menudak.UserClicked();
    EXPECT_EQ(otherUi.FileDialogs().at(0).title, "打开文件");
    // The dialog lets a missing name through, and the program itself reports the failure when it
    // tries to read.
    EXPECT_FALSE(otherUi.FileDialogs().at(0).fileMustExist);
    EXPECT_EQ(other.Main().ServiceChargeText(), "A\r\nB");
    EXPECT_EQ(other.Main().ServiceChargeFileName, file);
    EXPECT_FALSE(other.Main().ServiceChargeModified);
}

TEST_F(MainWindow, ReadingSplitsAtCrLfAndLoneCrAndDropsLeadingEmptyLines) {
    // The reader cuts the bytes into lines, skips blank ones until a line has text, and joins the
    // rest with CR LF. The last line end closes its line and opens no new one:
    // "A\r\n\r\nB\r\n\r\n" is A, empty, B, empty, and joined that is "A\r\n\r\nB\r\n".
    const std::pair<std::string, std::string> cases[] = {
        {"\r\n  \r\nX\r\nY\r\n", "X\r\nY"},  // leading empty and blank lines dropped
        {"A\nB\r\nC", "A\nB\r\nC"},          // a lone LF stays inside its line
        {"A\rB\r", "A\r\nB"},                // a lone CR ends a line
        {"A\r\n\r\nB\r\n\r\n", "A\r\n\r\nB\r\n"},
        {" \r\n  A \r\n \r\nB", "  A \r\n \r\nB"},  // once a line has text, blank lines stay
        {"", ""},
        {"\xB9\xA4\xB3\xCC\r\n", "工程"},     // code page 936
    };
    for (const auto& [bytes, text] : cases) {
        SCOPED_TRACE(bytes);
        const fs::path file = folder / "读.dsf";
        WriteBytes(file, bytes);
        EXPECT_EQ(qfservice::ReadServiceChargeFile(file), text);
    }
    // An empty file gives an empty, named, unchanged document.
    const fs::path empty = folder / "空.dsf";
    WriteBytes(empty, "");
    main.Text1.UserTyped("旧");
    // Typing has set the mark. Left on, it would bring up the save question, for which no answer
    // is queued.
    main.ServiceChargeModified = false;
    ui.QueueOpenFile(empty);
    main.menudak.UserClicked();
    EXPECT_EQ(main.ServiceChargeText(), "");
    EXPECT_EQ(main.ServiceChargeFileName, empty);
    EXPECT_FALSE(main.ServiceChargeModified);
}

TEST_F(MainWindow, AFileThatCannotBeReadLeavesTheDocumentAsItWas) {
    main.Text1.UserTyped("保留");
    main.ServiceChargeModified = false;
    // The name points to a file that was not written, so the dialog succeeds and the reading
    // fails.
    ui.QueueOpenFile(folder / "没有.dsf");
    ui.ExpectExactMessage("在打开数据文件时出错，请再试试。");
    main.menudak.UserClicked();
    ExpectOneMessage("在打开数据文件时出错，请再试试。");
    // The file has to be read before text, name or mark is replaced; a failure then leaves all
    // three as they were.
    EXPECT_EQ(main.ServiceChargeText(), "保留");
    EXPECT_TRUE(main.ServiceChargeFileName.empty());
    EXPECT_FALSE(main.ServiceChargeModified);
}

TEST_F(MainWindow, TextCodePage936CannotHoldIsNotSaved) {
    const fs::path file = folder / "旧.dsf";
    WriteBytes(file, "old\r\n");
    // The four bytes after 笑 are one character in UTF-8 that code page 936 has no code for.
    main.Text1.UserTyped("笑\xF0\x9F\x98\x80");
    ui.QueueSaveFile(file);
    // The file exists: the question first, answered 是.
    ui.ExpectExactMessage(std::string(ui::kOverwriteQuestion), ui::MsgAnswer::Yes);
    ui.ExpectExactMessage("在保存数据文件时出错，请再试试。");
    main.menubaoc.UserClicked();
    ui.VerifyAndClear();
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[1].text, "在保存数据文件时出错，请再试试。");
    EXPECT_EQ(ui.Messages()[1].title, "信息提示");
    // The old content survives although the user agreed to overwrite it, so the text has to be
    // encoded before the file is opened for writing. The mark stays on, and the text still counts
    // as unsaved.
    EXPECT_EQ(Bytes(file), "old\r\n");
    EXPECT_TRUE(main.ServiceChargeModified);
}

// A name typed as "测试路/一段" is a file 一段 of a folder 测试路 that is not there: the save fails.
// Before, every later save wrote to that name again and failed at once, without a dialog.
TEST_F(MainWindow, SaveThatFailedOnceSucceedsOnTheNextTry) {
    struct Case {
        const char* name;
        bool opened;  // the document has a file of its own when the failing save starts
    };
    const Case cases[] = {{"a new document", false}, {"a document whose folder has gone", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main.Text1.UserTyped("费用");
        const fs::path gone = folder / "gone";
        fs::path failing = folder / "测试路" / "一段.dsf";
        if (c.opened) {
            fs::create_directory(gone);
            failing = gone / "a.dsf";
            ui.QueueSaveFile(failing);
            // Called directly for its result, which is true when the text was saved. The document
            // now has a name, and removing the folder makes the next save to that name fail.
            ASSERT_TRUE(main.menubaoc_Click());
            fs::remove_all(gone);
            main.Text1.UserTyped("费用改");
        } else {
            ui.QueueSaveFile(failing);
        }
        // Counted before the failing save. A new document shows a dialog for the failure and one
        // for the retry, so 2 more. A named one fails without a dialog and shows one for the
        // retry, so 1 more.
        const std::size_t dialogs = ui.FileDialogs().size();
        ui.ExpectExactMessage("在保存数据文件时出错，请再试试。");
        main.menubaoc.UserClicked();
        ExpectOneMessage("在保存数据文件时出错，请再试试。");
        ui.ClearMessages();
        // The failed save has to drop the name. With a name kept, the next save would go to the
        // same place without asking for another.
        EXPECT_TRUE(main.ServiceChargeFileName.empty());
        EXPECT_TRUE(main.ServiceChargeModified);

        const fs::path chosen = folder / "测试路－一段.dsf";
        ui.QueueSaveFile(chosen);
        main.menubaoc.UserClicked();

        EXPECT_EQ(ui.FileDialogs().size(), dialogs + (c.opened ? 1u : 2u));
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(main.ServiceChargeFileName, chosen);
        EXPECT_FALSE(main.ServiceChargeModified);
        EXPECT_EQ(qfservice::ReadServiceChargeFile(chosen), main.ServiceChargeText());
        // The failed save has not created the missing folder on its way.
        EXPECT_FALSE(fs::exists(failing));
        // The next round needs a document without a name and a free file name. Otherwise its first
        // save would show no dialog, or the retry would ask about overwriting.
        fs::remove(chosen);
        main.ServiceChargeFileName.clear();
    }
}

TEST_F(MainWindow, CancelledSaveDialogChangesNothing) {
    main.Text1.UserTyped("新");
    // An empty optional stands for a dialog the user cancelled, which is no error and brings no
    // message.
    ui.QueueSaveFile(std::nullopt);
    main.menubaoc.UserClicked();
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_TRUE(main.ServiceChargeFileName.empty());
    EXPECT_TRUE(main.ServiceChargeModified);
}

TEST_F(MainWindow, OpeningAfterYesGoesOnOnlyWhenTheTextWasSaved) {
    main.Text1.UserTyped("未存");
    ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::Yes);
    ui.QueueSaveFile(std::nullopt);
    main.menudak.UserClicked();
    // The one dialog counted is the save dialog. Yes followed by a cancelled save stops the
    // opening, otherwise the unsaved text would be lost.
    EXPECT_EQ(ui.FileDialogs().size(), 1u) << "no open dialog after the cancelled save";
    EXPECT_EQ(ui.Messages().at(0).icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(ui.Messages().at(0).buttons, ui::MsgButtons::YesNoCancel);
    EXPECT_EQ(ui.Messages().at(0).title, "信息提示");
    EXPECT_EQ(main.ServiceChargeText(), "未存");

    const fs::path saved = folder / "存.dsf";
    const fs::path other = folder / "另.dsf";
    WriteBytes(other, base::EncodeCp936("另一个\r\n"));
    // Queued in the order in which the click uses them up: the question, the save dialog, the open
    // dialog. The save dialog is needed because the document has no name yet.
    ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::Yes);
    ui.QueueSaveFile(saved);
    ui.QueueOpenFile(other);
    main.menudak.UserClicked();
    EXPECT_EQ(Bytes(saved), "\xCE\xB4\xB4\xE6\r\n");
    EXPECT_EQ(main.ServiceChargeText(), "另一个");
    EXPECT_EQ(main.ServiceChargeFileName, other);

    main.Text1.UserTyped("再改");
    // Cancel ends the command before a file dialog comes up, so none is queued.
    ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::Cancel);
    main.menudak.UserClicked();
    ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::No);
    ui.QueueOpenFile(saved);
    main.menudak.UserClicked();
    EXPECT_EQ(main.ServiceChargeText(), "未存");
    EXPECT_EQ(Bytes(other), base::EncodeCp936("另一个\r\n")) << "No leaves the file alone";
}

TEST_F(MainWindow, LeavingAsksAndEndsOnlyWhenTheTextIsSafe) {
    // The ends of the program are counted in endings and the window lives on, which lets one test
    // leave several times.
    main.menutuich.UserClicked();
    EXPECT_EQ(endings, 1) << "unchanged: no question";
    main.Text1.UserTyped("文字");
    ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::Cancel);
    main.menutuich.UserClicked();
    ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::Yes);
    ui.QueueSaveFile(std::nullopt);
    main.menutuich.UserClicked();
    EXPECT_EQ(endings, 1) << "a cancelled save keeps the program and the text";
    EXPECT_EQ(main.ServiceChargeText(), "文字");
    ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::Yes);
    ui.QueueSaveFile(folder / "离开.dsf");
    main.menutuich.UserClicked();
    EXPECT_EQ(endings, 2);
    EXPECT_TRUE(fs::exists(folder / "离开.dsf"));
    // The document has a name by now, but No skips the save altogether, so neither a dialog nor a
    // write is expected.
    main.Text1.UserTyped("又改");
    ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::No);
    main.menutuich.UserClicked();
    EXPECT_EQ(endings, 3);
}

TEST_F(MainWindow, TheCloseBoxAsksTheSameQuestion) {
    main.Show();
    main.Text1.UserTyped("文字");
    ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::Cancel);
    // False means that the window stayed open; Cancel has to keep the form loaded with its text.
    EXPECT_FALSE(main.UserClose());
    EXPECT_TRUE(main.Loaded());
    ui.ExpectExactMessage(kSaveQuestion, ui::MsgAnswer::No);
    EXPECT_TRUE(main.UserClose());
}

TEST_F(MainWindow, ClipboardCommandsWorkOnTheSelection) {
    main.Text1.UserTyped("甲乙丙丁");
    // Start and length count characters and not bytes: 1 and 2 select 乙丙, although a character
    // takes three bytes in UTF-8.
    main.Text1.UserSelected(1, 2);
    main.menufuzh.UserClicked();
    EXPECT_EQ(ui.Clipboard(), "乙丙");
    // Copying leaves the selection in place, so the cut takes the same two characters.
    main.menujianq.UserClicked();
    EXPECT_EQ(ui.Clipboard(), "乙丙");
    EXPECT_EQ(main.ServiceChargeText(), "甲丁");
    // With length 0 the selection is a mere insertion point, and the paste goes in behind 甲
    // without replacing anything.
    main.Text1.UserSelected(1, 0);
    ui.SetClipboard("戊");
    main.menuniant.UserClicked();
    EXPECT_EQ(main.ServiceChargeText(), "甲戊丁");
    main.Text1.UserSelected(0, 1);
    ui.SetClipboard("");
    main.menuniant.UserClicked();
    EXPECT_EQ(main.ServiceChargeText(), "戊丁") << "no text on the clipboard deletes the selection";
    main.Text1.UserSelected(0, 0);
    main.menufuzh.UserClicked();
    EXPECT_EQ(ui.Clipboard(), "");
}

TEST_F(MainWindow, AboutBoxShowsTheVersion) {
    ui.QueueAnswer(ui::MsgAnswer::OK);
    main.menugy.UserClicked();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "本程序用来代理、勘察设计和监理费\r\n\r\n版本号  1.0.22");
    EXPECT_EQ(ui.Messages()[0].title, "关于 代理设计费");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::OK);
}

TEST_F(MainWindow, MenusInTheirOrder) {
    std::vector<std::string> captions;
    // Items are indented by two blanks under their menu, so a single comparison covers the order,
    // the nesting and the separators, which have the caption "-".
    for (ui::MenuItem* menu : main.Menus()) {
        captions.push_back(menu->Caption());
        for (ui::MenuItem* item : menu->Children()) captions.push_back("  " + item->Caption());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"文件(&F)", "  打开(&O)", "  -", "  保存(&S)", "  -", "  退出(&X)",
                                                  "编辑(&E)", "  剪切(&X)", "  复制(&C)", "  粘贴(&V)", "工程(&P)",
                                                  "  代理服务费", "  设计收费标准", "  工程勘察收费", "  监理服务费",
                                                  "  -", "  建设期利息", "帮助(&H)", "  关于本软件(&A)"}));
}

}  // namespace main_window_test
