// norms/frmgcxm.h — the norm picker "定额编号名称": the estimator browses a norm book by book,
// chapter and section, reads the notes and the content of a norm, collects norms in the chosen list
// and adds them below the sheet's current row, or puts another norm in place of the current norm
// row's. The same window browses the books read-only. No Qt.
//
//   +- 选择项目 -----------------------------+ +- 章节说明 / 定额内容 ----------+
//   | 选择定额 [Combo1 book              v]  | | Text1: chapter or section note |
//   | 选择章号 [Combo2 chapter/province  v]  | |   or VSFlexGrid1: the content  |
//   +----------------------------------------+ |   代号 项目 单位 数量          |
//   +- 选择节 -------------------------------+ |                                |
//   | List1 sections           [Text2 note]  | +--------------------------------+
//   +----------------------------------------+ +- 选定的定额表号 ---------------+
//   +- 选择定额表号 -------------------------+ | List3 chosen norms, each with  |
//   | List2 norm lines (List4 hidden)        | | ",tag" of its book             |
//   +----------------------------------------+ +--------------------------------+
//   [查找] [Text3 keywords          ]               [确定] [选定] [取消]
//
// The lists hold the data files' lines exactly as read; every handler takes code, name and units
// from the selected text. Files are read afresh at every choice, nothing is cached, and each reader
// stops early by the catalogue's code order where the format allows.
//
// The modes (NormPickerMode): 0 add (确定 adds the chosen norms), 1 browse, 2 replace (选定 puts the
// List2 norm in place of the norm of CurrentRow). The buttons hide the window; it reopens as left.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace core {
class QfroadApp;
}

namespace norms {

// The messages of the picker (information icon unless noted).
inline constexpr std::string_view kPickerLoadFailed = "在加载工程细目窗体时出错";
inline constexpr std::string_view kBookChoiceFailed = "在选择定额时出错";
inline constexpr std::string_view kChapterChoiceFailed = "在选择定额章号时出错";
inline constexpr std::string_view kSectionChoiceFailed = "在点击节列表框时出错";
inline constexpr std::string_view kContentFailed = "显示定额数据或选择定额时出错";
inline constexpr std::string_view kInsertFailed = "在将选定的定额号添加到表格时出错";
inline constexpr std::string_view kInsertFailedFreeTable = "请在表格中插入足够的行";
inline constexpr std::string_view kUnitPriceRowWarning =
    "本项目设置为单价乘数量，\r\n \r\n添加的工程细目将不参加计算。";
inline constexpr std::string_view kSearchFailed = "在查找定额数据时出错，请再试试。";  // 信息提示
inline constexpr std::string_view kNothingFound = "没有查到关于本信息的任何数据，请换数据试试。";  // 信息提示
inline constexpr std::string_view kSupplementaryHint =
    "    补充定额细目可以按章号查找，如果没有的话，请选择章号为《第9章  材料运输》。";
inline constexpr std::string_view kProvincialHint =
    "    在采用各省补充定额前，先点击工具栏中“补充”按钮，在“各省工料机”页中添加您需要的省份的补充工料机；"
    "然后再添加该省的补充定额。";
inline constexpr std::string_view kKeywordTip = "最多为3个关键词，空格分隔";

// The outer size that belongs to the design client area; the layout rule scales from it.
inline constexpr int kDesignOuterWidth = 10080;
inline constexpr int kDesignOuterHeight = 7095;

class frmgcxm : public ui::Form {
public:
    explicit frmgcxm(core::QfroadApp& app);
    ~frmgcxm() override;

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::ComboBox Combo1{Frame1, "Combo1"};
    ui::Label Label2{Frame1, "Label2"};
    ui::ComboBox Combo2{Frame1, "Combo2"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::ListBox List1{Frame2, "List1"};
    ui::TextBox Text2{Frame2, "Text2"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::ListBox List2{Frame3, "List2"};
    ui::ListBox List4{Frame3, "List4"};
    ui::Frame Frame4{*this, "Frame4"};
    ui::TextBox Text1{Frame4, "Text1"};
    ui::Frame Frame7{*this, "Frame7"};
    ui::Grid VSFlexGrid1{Frame7, "VSFlexGrid1"};
    ui::Frame Frame6{*this, "Frame6"};
    ui::ListBox List3{Frame6, "List3"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::TextBox Text3{*this, "Text3"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command3{*this, "Command3"};

    // The number of the chosen chapter (road class in 综合指标): the 1-based place of Combo2's text
    // in its list, set by the catalogue readers; kept when the text matches no item; 0 at first.
    std::int16_t CurrentChapter = 0;

    // ---- The window (frmgcxm.cpp) ----
    void Form_Load();
    void Form_Resize();
    void Form_KeyDown(int& keyCode, int shift);

    // ---- Books and chapters (frmgcxm_books.cpp) ----
    void Combo1_Click();
    void Combo2_Click();
    // The catalogue readers of the four books with chapters, and the supplementary one. They set
    // CurrentChapter and append to List1 and List2; a failure (a missing file too) ends them silently.
    void ysqde();
    void gsqde();
    void fzqde();
    void zzqde();
    void bcqde();
    // The chapter-note readers: Text1 becomes the note of CurrentChapter; silent on failure.
    void subyszsm();
    void subgszsm();
    void subfzzsm();
    void subzzzsm();

    // ---- Sections (frmgcxm_sections.cpp) ----
    void List1_Click();

    // ---- Norm content (frmgcxm_content.cpp) ----
    void List2_Click();
    void List3_Click();

    // ---- Choosing and inserting (frmgcxm_choose.cpp) ----
    void List2_DblClick();
    void List2_KeyDown(int& keyCode, int shift);
    void List2_MouseUp(int button, int shift, double x, double y);
    void List3_DblClick();
    void List3_KeyDown(int& keyCode, int shift);
    void List3_MouseUp(int button, int shift, double x, double y);
    void Command1_Click();  // 确定
    void Command2_Click();  // 选定
    void Command3_Click();  // 取消

    // ---- Keyword search (frmgcxm_search.cpp) ----
    void Command4_Click();
    void Text3_KeyDown(int& keyCode, int shift);

private:
    core::QfroadApp& app_;

    void ReadChapterCatalogue(std::string_view folder, std::string_view catalogue);
    void ReadChapterNote(std::string_view folder, std::string_view file, bool headingTrimmed);
    void SetCurrentChapter();
    void ShowNoteFrame();
    // For one of the four books with chapters: its catalogue reader and its note reader on the
    // chosen chapter; false, doing nothing, for any other book.
    bool ReadStandardChapter(const std::string& book);
    void ChooseNorm();
    void RemoveChosenNorm();
};

// The LibraryTag of a book box text, compared whole ("预算定额" gives "预算"); "" for any other text.
std::string_view TagOfBook(std::string_view bookBoxText);

// Opens the picker as every opener expects (bound to Command::frmgcxm): loads it on first access,
// or afresh after it was unloaded, takes the caption handed over, sets 确定 and 选定 by
// NormPickerMode and shows it modally with the main window as owner. picker holds the one instance.
void ShowNormPicker(core::QfroadApp& app, std::unique_ptr<frmgcxm>& picker);

}  // namespace norms
