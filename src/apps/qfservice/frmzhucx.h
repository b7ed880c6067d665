// apps/qfservice/frmzhucx.h — the main window "代理、设计及监理费": one free text document in a
// multi-line box, saved as and opened from *.dsf files, the clipboard commands, the five fee
// calculators of the menu "工程(&P)" (each appends its result block to the document) and the about
// box. No Qt.
//
//   文件(&F) 编辑(&E) 工程(&P) 帮助(&H)
//   +--------------------------------------------+
//   | Text1: the document, wrapped at the width  |
//   +--------------------------------------------+
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/file_stamp.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace qfservice {

class ServiceApp;

inline constexpr std::string_view kMainCaption = "代理、设计及监理费";
inline constexpr std::string_view kSaveQuestion = "本文件已经过修改,是否保存?";
// Asked by 保存 before it replaces the document's file when another window or program has changed
// that file since this window opened or last saved it (exclamation icon, 是 and 否).
inline constexpr std::string_view kChangedOnDiskQuestion = "该文件已被其他窗口或程序修改过,是否覆盖?";
inline constexpr std::string_view kDsfFilter = "代理设计费(*.dsf)|*.dsf|all files(*.*)|*.*";
// The program's title and the version of its version record (1.00.0022).
inline constexpr std::string_view kProgramTitle = "代理设计费";
struct ProgramVersion {
    int major, minor, revision;
};
inline constexpr ProgramVersion kProgramVersion{1, 0, 22};

class frmzhucx : public ui::Form {
public:
    explicit frmzhucx(ServiceApp& app);

    ui::TextBox Text1{*this, "Text1"};

    ui::MenuItem menuwenj{*this, "menuwenj", "文件(&F)"};
    ui::MenuItem menudak{menuwenj, "menudak", "打开(&O)"};
    ui::MenuItem sy1{menuwenj, "sy1", "-"};
    ui::MenuItem menubaoc{menuwenj, "menubaoc", "保存(&S)"};
    ui::MenuItem sy2{menuwenj, "sy2", "-"};
    ui::MenuItem menutuich{menuwenj, "menutuich", "退出(&X)"};
    ui::MenuItem menubianj{*this, "menubianj", "编辑(&E)"};
    ui::MenuItem menujianq{menubianj, "menujianq", "剪切(&X)"};
    ui::MenuItem menufuzh{menubianj, "menufuzh", "复制(&C)"};
    ui::MenuItem menuniant{menubianj, "menuniant", "粘贴(&V)"};
    ui::MenuItem menugongch{*this, "menugongch", "工程(&P)"};
    ui::MenuItem menudlfwf{menugongch, "menudlfwf", "代理服务费"};
    ui::MenuItem menusjsfbz{menugongch, "menusjsfbz", "设计收费标准"};
    ui::MenuItem menugckcsf{menugongch, "menugckcsf", "工程勘察收费"};
    ui::MenuItem menujlfwf{menugongch, "menujlfwf", "监理服务费"};
    ui::MenuItem sy3{menugongch, "sy3", "-"};
    ui::MenuItem menujsqls{menugongch, "menujsqls", "建设期利息"};
    ui::MenuItem help{*this, "help", "帮助(&H)"};
    ui::MenuItem menugy{help, "menugy", "关于本软件(&A)"};

    // ---- The document ----
    // The text of Text1; lines separated by CR LF.
    const std::string& ServiceChargeText() const { return Text1.Text(); }
    // Replaces the text as a whole (a change: it sets ServiceChargeModified); the caret goes to the
    // start.
    void ReplaceServiceChargeText(std::string text);
    // The document's file; empty until the first save or an open, and again after a save that
    // could not write it.
    std::filesystem::path ServiceChargeFileName;
    bool ServiceChargeModified = false;
    // ServiceChargeFileName as this window last read or wrote it.
    base::SeenFile SeenServiceChargeFile;

    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode);
    void Text1_Change();
    void menudak_Click();
    // Reads a document into the text window as 打开 does once it is chosen: the desktop starts the
    // program with a document from its file manager this way.
    void OpenDocument(const std::filesystem::path& file);
    // True when the document was written.
    bool menubaoc_Click();
    void menutuich_Click();
    void menujianq_Click();
    void menufuzh_Click();
    void menuniant_Click();
    void menudlfwf_Click();
    void menusjsfbz_Click();
    void menugckcsf_Click();
    void menujlfwf_Click();
    void menujsqls_Click();
    void menugy_Click();

private:
    ServiceApp& app_;
    // The save question before leaving or opening; true when the command goes on.
    bool SaveBeforeLeaving();
    template <class Calculator>
    void ShowCalculator(std::string_view failure);
};

// The about box's text: purpose, an empty line, "版本号  " and the version.
std::string AboutText();

}  // namespace qfservice
