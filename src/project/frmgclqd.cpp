/*
 * Lets the user pick bill-of-quantities items from a template text file and inserts them as
 * heading rows into the open sheet. Loading reads the template into TemplateLines, derives a
 * chapter from the sheet's current row and offers that chapter's lines in List1; the chapter box
 * and the keyword search refill the same list. Ticked lines are collected in List2, and only that
 * list is inserted. The row remembered in the shared state at load time is used again while
 * collecting, so loading has to come first. The form closes itself only after a successful
 * insertion.
 */
#include "project/frmgclqd.h"

#include <array>
#include <filesystem>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "calc/keywords/fjwjkg.h"
#include "core/command_windows.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "project/heading_rows.h"
#include "project/pick_lists/boq_template_search.h"
#include "ui/grid.h"
#include "ui/resize_step.h"
#include "ui/trap.h"
#include "ui/tree_view.h"

namespace project {

namespace {

namespace text = base::text;
using namespace core;

constexpr std::string_view kTemplateFile = "dhsjz/gnbfb3.dpp";

using ui::IfPositive;

// Loading, the search and the missing-file message all take the path from here, so they name the
// same file.
std::filesystem::path TemplateFile(const QfroadApp& app) {
    return app.ProgramFolder().NormDatabase() / base::PathFromUtf8(std::string(kTemplateFile));
}

}  // namespace

// The deepest filled column decides, because each later test overwrites the digit. Level 1 is read
// at position 2, the other two at position 1, so a level 2 number of 305 gives 3. A digit of 0 or
// above 7 falls back to 1, which keeps the result between 1 and 7.
int ChapterDigitOfRow(std::string_view level1, std::string_view level2, std::string_view level3) {
    double digit = 0;
    if (!level1.empty()) digit = base::LenientNumber(text::Mid(level1, 2, 1));
    if (!level2.empty()) digit = base::LenientNumber(text::Mid(level2, 1, 1));
    if (!level3.empty()) digit = base::LenientNumber(text::Mid(level3, 1, 1));
    return digit == 0 || digit > 7 ? 1 : static_cast<int>(digit);
}

frmgclqd::frmgclqd(QfroadApp& app)
    : ui::Form("frmgclqd"), app_(app), lists_(*this, List1, List2, Text1, Command1, Command2, true) {
    DesignBoqPicker(*this, {.start = ui::StartUpPosition::CenterOwner,
                            .checkBoxes = true,
                            .offeredHeight = 4005,
                            .collectedHeight = 4745,
                            .buttonsTop = 4880,
                            .searchWidth = 4320});
    Command4.Move(5400, 4880, 855, 375);
    Command4.SetGraphical(true);
    Command4.SetPicture(":right");
    Command4.SetToolTipText("添加选择的项目");
    Command5.Move(6245, 4880, 855, 375);
    Command5.SetGraphical(true);
    Command5.SetPicture(":left");
    Command5.SetToolTipText("清除选定的项目");

    // The handlers capture this, so the form must stay at the same address for as long as they are
    // set.
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    lists_.Connect([this] { Command3_Click(); });
}

std::string frmgclqd::TemplatePath() const { return base::NativePath(TemplateFile(app_)); }

void frmgclqd::WarnMissingTemplate() const {
    app_.Ui().Warn(core::normdb::MissingDataFileMessage(TemplateFile(app_)), ui::kTitleProblem);
}

// The order matters: the template is read before the chapter is searched in it. With a missing
// file the warning appears first, then the search below finds nothing in the empty TemplateLines
// and throws, which the trap reports.
void frmgclqd::Form_Load() {
    ui::trap(app_.Ui(), kBillPickerLoadFailed, [&] {
        List3.SetVisible(false);
        Combo1.Clear();
        for (const std::string& chapter : BillChapterTexts()) Combo1.AddItem(chapter);
        Combo1.SetText(BillChapterTexts().front());
        TemplateLines.clear();
        const std::filesystem::path path = base::PathFromUtf8(TemplatePath());
        if (std::filesystem::exists(path)) {
            TemplateLines = ReadBillTemplateLines(path);
        } else {
            WarnMissingTemplate();
        }
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int row = sheet.Row();
        // Command4_Click later reads this stored row instead of asking the sheet for its
        // selection.
        app_.State().identity.CurrentRow = row;
        SetCaption(std::string(kBoqPickerCaption) + "  " + text::Trim(sheet.Text(row, Level1No)) +
                   text::Trim(sheet.Text(row, Level2No)) + text::Trim(sheet.Text(row, Level3No)) + " " +
                   sheet.Text(row, RowName));
        ChapterDigit = ChapterDigitOfRow(sheet.Text(row, Level1No), sheet.Text(row, Level2No), sheet.Text(row, Level3No));
        // The digit is at least 1, so the index cannot go below 0; BillChapterTexts needs at least
        // seven entries for the upper end.
        Combo1.SetText(BillChapterTexts()[ChapterDigit - 1]);
        // The starting point is the first line whose leading character equals the chapter digit,
        // for example a line beginning with 305 for chapter 3. The list then runs up to the next
        // chapter heading and leaves out blank lines.
        std::size_t first = 0;
        while (first < TemplateLines.size() &&
               base::LenientNumber(text::Left(TemplateLines[first], 1)) != ChapterDigit)
            ++first;
        if (first == TemplateLines.size()) throw base::Failure("no template line of chapter " + std::to_string(ChapterDigit));
        List1.Clear();
        for (std::size_t k = first; k < TemplateLines.size() && !StartsWithChapter(TemplateLines[k]); ++k)
            if (!text::Trim(TemplateLines[k]).empty()) List1.AddItem(TemplateLines[k]);
        // Nothing is collected yet, so inserting stays disabled until List2 gets an entry.
        Command1.SetEnabled(false);
        Text1.SetText("");
    });
}

// Command1 is placed first because the other buttons copy its top. With an inner height of 5745
// the buttons land at 4880 and the search box at 4925.
void frmgclqd::Form_Resize() {
    ui::trapSilently([&] {
        const double W = ScaleWidth();
        const double H = ScaleHeight();
        FitBoqPickerLists(*this);
        IfPositive(H - 865, [&](int v) { Command1.SetTop(v); });
        for (ui::CommandButton* button : {&Command2, &Command3, &Command4, &Command5}) button->SetTop(Command1.Top());
        IfPositive(H - 820, [&](int v) { Text1.SetTop(v); });
        IfPositive(W - 5250, [&](int v) { Text1.SetWidth(v); });
        IfPositive(Command1.Left() - 1920, [&](int v) { Command4.SetLeft(v); });
        // The overlap of 10 repeats the design position: 5400 + 855 - 10 = 6245.
        Command5.SetLeft(Command4.Left() + Command4.Width() - 10);
    });
}

// The chapter heading is found by its first five characters, trimmed on both sides, and the
// increment before the second loop skips the heading itself. If no line matches, k is already past
// the end and the list stays empty.
void frmgclqd::Combo1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        List1.Clear();
        const std::string head = text::Left(text::Trim(Combo1.Text()), 5);
        std::size_t k = 0;
        while (k < TemplateLines.size() && text::Left(text::Trim(TemplateLines[k]), 5) != head) ++k;
        for (++k; k < TemplateLines.size(); ++k) {
            const std::string trimmed = text::Trim(TemplateLines[k]);
            if (StartsWithChapter(trimmed)) break;
            if (!trimmed.empty()) List1.AddItem(TemplateLines[k]);
        }
    });
}

// When the splitter yields no first word, the whole trimmed input serves as one. Empty input
// returns before the search, so List1 keeps its present content. The search gets the file path,
// not TemplateLines.
void frmgclqd::Command3_Click() {
    ui::trap(app_.Ui(), kBillSearchFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const std::string keywords = text::Trim(Text1.Text());
        std::array<std::string, 3> words = calc::fjwjkg(keywords);
        for (std::string& word : words) word = text::Trim(word);
        if (words[0].empty()) words[0] = keywords;
        if (words[0].empty()) return;
        SearchBillTemplate(base::PathFromUtf8(TemplatePath()), words, List1, List3, [&] { WarnMissingTemplate(); });
        if (List1.ListCount() == 0)
            app_.Ui().MsgBox(kBillNothingFound, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
    });
}

void frmgclqd::Command4_Click() {
    ui::trap(app_.Ui(), kBillAppendFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const ModPubVar& state = app_.State();
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int row = state.identity.CurrentRow;
        // On a chapter row with nothing under it yet, a ticked 小节 brings its 节.
        const bool emptyChapter = state.identity.ProjectKind == BillOfQuantities &&
                                  state.identity.SheetStyle != FreeTableStyle && row >= 1 && row < sheet.Rows() - 2 &&
                                  !text::Trim(sheet.Text(row, Level1No)).empty() &&
                                  (base::LenientNumber(sheet.Text(row + 1, RowId)) <= 40 ||
                                   !text::Trim(sheet.Text(row + 1, Level1No)).empty());
        // The bound on row keeps row + 1 inside the sheet. The chapter counts as empty when that
        // next row has a RowId of 40 or less or carries a level 1 number of its own.
        if (emptyChapter) {
            // For each ticked entry numbered below 10, the nearest entry above it numbered 100 or
            // more is ticked too. With 301, 1, 2 and only 2 ticked, the walk passes over 1 and
            // ticks 301.
            for (int i = List1.ListCount() - 1; i >= 0; --i) {
                if (!List1.Selected(i) || base::LenientNumber(List1.List(i)) >= 10) continue;
                for (int k = i - 1; k >= 0; --k) {
                    if (base::LenientNumber(List1.List(k)) < 100) continue;
                    List1.SetSelected(k, true);
                    break;
                }
            }
        }
        // Copying from the top down puts an item ahead of its sections in List2. Entries are
        // appended without a duplicate check, so a line that is still ticked is added again on the
        // next click.
        for (int i = 0; i < List1.ListCount(); ++i)
            if (List1.Selected(i) && !text::Trim(List1.List(i)).empty()) List2.AddItem(List1.List(i));
        if (List2.ListCount() > 0) Command1.SetEnabled(true);
    });
}

// Only the collected list is emptied; the ticks in List1 stay. Command1 is disabled with it, since
// there is nothing left to insert.
void frmgclqd::Command5_Click() {
    ui::trap(app_.Ui(), kClearChosenFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        List2.Clear();
        Command1.SetEnabled(false);
    });
}

bool frmgclqd::InsertItems() {
    ModPubVar& state = app_.State();
    frmzhuct& w = app_.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    const bool freeTable = state.identity.SheetStyle == FreeTableStyle;
    // This message does not end the method; the insertion goes on after it.
    if (sheet.Text(sheet.Row(), AdjustState) == "DJ") app_.Ui().Problem(kBelowUnitPriceBill);
    const bool tree = w.TreeView4.Visible();
    return InsertHeadingRows(app_, List2.ListCount(), freeTable, [&](int i, int n) {
        SplitBuffers& split = state.split;
        // The split buffers belong to the shared state, so the fields are read straight after the
        // split, and number and name are kept as local copies for the calls that follow.
        split.SplitText[1] = List2.List(i);
        SplitBoqItemText(split, app_.Ui());
        const std::string number = text::Trim(split.SplitField(1));
        const std::string name = split.SplitField(2);
        // Numbers from 100 up go to the level 2 column, smaller ones to level 3: 305 becomes an
        // item, 2 a section. The same choice sets the level of the tree node.
        const bool item = base::LenientNumber(number) >= 100;
        sheet.SetText(n, item ? Level2No : Level3No, number);
        ApplyHeadingLook(sheet, n, state.display, SectionTest::ByText);
        sheet.SetText(n, RowName, name);
        const std::string mark = InsuranceMark(name);
        // Without a mark the cell is left as the new row has it.
        if (!mark.empty()) sheet.SetText(n, AdjustState, mark);
        sheet.SetText(n, RowUnit, split.SplitField(3));
        if (tree) AddHeadingNode(app_, n, item ? HeadingLevel::SubItem : HeadingLevel::Section, number + " " + name);
    });
}

// The form closes only if nothing was thrown and InsertItems returned true. Otherwise it stays
// open with List2 intact, so the user can try again.
void frmgclqd::Command1_Click() {
    const bool freeTable = app_.State().identity.SheetStyle == FreeTableStyle;
    const std::string failed = freeTable ? std::string(kBillInsertFailed) + "\r\n" + std::string(kBillInsertFailedFreeTable)
                                         : std::string(kBillInsertFailed);
    bool inserted = false;
    const bool done = ui::trap(app_.Ui(), failed, [&] { inserted = InsertItems(); });
    // This stands outside the trap so that the flag is cleared after a failed insertion as well.
    app_.State().handOver.TreeBatchActive = 0;
    if (done && inserted) UnloadForm();
}

// The dialog is a local object, so ShowCommandWindow must not return before the window is finished
// with.
void ShowBillItemPicker(QfroadApp& app) {
    frmgclqd dialog(app);
    core::ShowCommandWindow(app, dialog);
}

}  // namespace project
