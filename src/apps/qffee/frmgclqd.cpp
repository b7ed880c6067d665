/*
 * Lets the user pick items from a bill template and writes them into the fee sheet from its
 * current row on. Form_Load reads the template into TemplateLines and lists the chapter that fits
 * the current row; after that, List1 is filled either by chapter through ListChapter or by key
 * words through Command3_Click. The picked lines gather in List2, and Command1_Click cuts each
 * into number, name and unit with fjwjqd before writing it. The sheet's current row is both the
 * starting point and the running position of the insertion, so it moves down with each item.
 */
#include "apps/qffee/frmgclqd.h"

#include <array>
#include <filesystem>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_rows.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "calc/keywords/fjwjkg.h"
#include "project/pick_lists/boq_template_search.h"
#include "ui/grid.h"
#include "ui/resize_step.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qffee {

namespace {

namespace text = base::text;
using ui::IfPositive;

}  // namespace

// Cuts a line at its blanks: the first one after some text ends the number, the last one divides
// name from unit. Name and unit are worked out again at each blank, so the last result stands and
// a name may hold blanks itself. In "12 ab cd m3" the blank at 6 gives "ab" and "cd", then the one
// at 9 gives "ab cd" and "m3". A line without a blank leaves all three parts empty.
ItemLineParts fjwjqd(std::string_view line) {
    ItemLineParts parts;
    int first = 0;
    const int length = text::Len(line);
    for (int i = 1; i <= length; ++i) {
        if (text::Mid(line, i, 1) != " ") continue;
        if (parts.number.empty()) {
            parts.number = text::Trim(text::Left(line, i));
            first = i;
        }
        if (!parts.number.empty()) {
            parts.name = text::Trim(text::Mid(line, first, i - first));
            parts.unit = text::Trim(text::Mid(line, i, i - first));
        }
    }
    return parts;
}

frmgclqd::frmgclqd(FeeApp& app)
    : ui::Form("frmgclqd"), app_(app), lists_(*this, List1, List2, Text1, Command1, Command2, false) {
    project::DesignBoqPicker(*this, {.start = ui::StartUpPosition::CenterScreen,
                                     .checkBoxes = false,
                                     .offeredHeight = 3960,
                                     .collectedHeight = 4680,
                                     .buttonsTop = 4805,
                                     .searchWidth = 5380});

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    lists_.Connect([this] { Command3_Click(); });
}

std::string frmgclqd::TemplatePath() const {
    return base::NativePath(app_.ProgramFolder().NormDatabase() / "dhsjz" / "gnbfb3.dpp");
}

void frmgclqd::WarnMissingTemplate() {
    app_.Ui().Warn("文件：" + TemplatePath() + "  不存在，请重新安装本软件。", ui::kTitleProblem);
}

// Lists from the first line that begins with the digit up to the next chapter heading, whatever
// the lines between begin with. If no line begins with it, List1 stays empty and the result is
// false; Form_Load treats that as a failure, while Combo1_Click simply shows the empty list.
bool frmgclqd::ListChapter(char digit) {
    List1.Clear();
    std::size_t k = 0;
    while (k < TemplateLines.size() && (TemplateLines[k].empty() || TemplateLines[k][0] != digit)) ++k;
    if (k == TemplateLines.size()) return false;
    for (; k < TemplateLines.size() && !project::StartsWithChapter(TemplateLines[k]); ++k) List1.AddItem(TemplateLines[k]);
    return true;
}

void frmgclqd::Form_Load() {
    ui::trap(app_.Ui(), kPickerLoadFailed, [&] {
        // The chapter list, the first chapter shown.
        List3.SetVisible(false);
        Combo1.SetText(project::BillChapterTexts().front());
        Combo1.Clear();
        for (const std::string& entry : project::BillChapterTexts()) Combo1.AddItem(entry);
        // 2. The template, at most kMaxTemplateLines lines: a longer one fails the opening.
        TemplateLines.clear();
        const std::filesystem::path path = base::PathFromUtf8(TemplatePath());
        // Without the file TemplateLines stays empty, so after this warning ListChapter finds
        // nothing and the load ends in its failure message as well.
        if (std::filesystem::exists(path)) TemplateLines = project::ReadBillTemplateLines(path);
        else WarnMissingTemplate();
        // 3. The caption by the row's last number.
        const ui::Grid& sheet = app_.Sheet();
        const int row = sheet.Row();
        std::string number;
        // The columns are read from left to right and a later number replaces an earlier one, so
        // the caption shows the most detailed number of the row.
        for (int c = ChapterNoColumn; c <= SubSectionNoColumn; ++c)
            if (!sheet.Text(row, c).empty()) number = sheet.Text(row, c);
        if (!number.empty()) SetCaption(std::string(project::kBoqPickerCaption) + "  " + number + " " + sheet.Text(row, ItemNameColumn));
        // 4. The row's chapter, the second character of 章号 or the first of 节号 or 小节号.
        std::string digit;
        if (!sheet.Text(row, ChapterNoColumn).empty()) digit = text::Mid(sheet.Text(row, ChapterNoColumn), 2, 1);
        if (!sheet.Text(row, SectionNoColumn).empty()) digit = text::Left(sheet.Text(row, SectionNoColumn), 1);
        if (!sheet.Text(row, SubSectionNoColumn).empty()) digit = text::Left(sheet.Text(row, SubSectionNoColumn), 1);
        const double chapter = base::LenientNumber(digit);
        // A section number of "203" gives the digit "2" and so chapter 2. An empty cell, a digit
        // outside 1 to 7 or a character of more than one byte falls back to chapter 1. The index
        // is used on BillChapterTexts below, which is why it must stay in range.
        const int index = chapter >= 1 && chapter <= 7 && digit.size() == 1 ? static_cast<int>(chapter) : 1;
        Combo1.SetText(project::BillChapterTexts()[static_cast<std::size_t>(index - 1)]);
        // The items of that chapter listed; nothing is picked yet.
        if (!ListChapter(static_cast<char>('0' + index)))
            throw base::Failure("no line of the bill template begins with " + std::to_string(index));
        Command1.SetEnabled(false);
        Text1.SetText("");
    });
}

// The search box sits 45 twips lower than the buttons beside it. IfPositive skips a value that a
// very small window would make zero or negative, leaving the control where it was.
void frmgclqd::Form_Resize() {
    ui::trapSilently([&] {
        const double H = ScaleHeight();
        project::FitBoqPickerLists(*this);
        IfPositive(H - 865, [&](int v) {
            Command1.SetTop(v);
            Command2.SetTop(v);
            Command3.SetTop(v);
        });
        IfPositive(H - 820, [&](int v) { Text1.SetTop(v); });
        IfPositive(Frame3.Width() - 1000, [&](int v) { Text1.SetWidth(v); });
    });
}

void frmgclqd::Combo1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const std::string& chosen = Combo1.Text();
        // The second character of a chapter text is its digit, which ListChapter looks for. A text
        // that matches no chapter empties the list.
        for (const std::string& entry : project::BillChapterTexts()) {
            if (entry != chosen) continue;
            ListChapter(text::Mid(entry, 2, 1)[0]);
            return;
        }
        List1.Clear();
    });
}

// The search is given the template's path, not TemplateLines, so it is not limited to the chapter
// on show. Without a first word it returns early and List1 keeps its content. List3 is the hidden
// list handed to the search beside List1.
void frmgclqd::Command3_Click() {
    ui::trap(app_.Ui(), kPickerSearchFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // The key words as the fee program takes them: the box trimmed and cut at each blank, the
        // words as cut.
        const std::array<std::string, 3> words = calc::fjwjkg(text::Trim(Text1.Text()));
        if (words[0].empty()) return;
        project::SearchBillTemplate(base::PathFromUtf8(TemplatePath()), words, List1, List3, [&] { WarnMissingTemplate(); });
        if (List1.ListCount() == 0) app_.Ui().Inform(kPickerNothingFound);
    });
}

void frmgclqd::Command1_Click() {
    FeeModuleState& state = app_.State();
    ui::Grid& sheet = app_.Sheet();
    const bool done = ui::trap(app_.Ui(), kPickerInsertFailed, [&] {
        for (int i = 0; i < List2.ListCount(); ++i) {
            const int j = sheet.Row();
            // Each round looks at the row below and ends by moving to it, so the current row may
            // not be the sheet's last.
            if (j + 1 >= sheet.Rows()) throw base::Failure("no row below the current row of the fee sheet");
            if (!sheet.Text(j + 1, ItemNameColumn).empty()) subchrh(app_);
            // An unnamed current row is filled itself, otherwise the item goes below it. With row
            // 5 unnamed and the rows after it empty, two items land in rows 5 and 6; with row 5
            // named, they land in 6 and 7.
            const int target = sheet.Text(j, ItemNameColumn).empty() ? j : j + 1;
            const ItemLineParts parts = fjwjqd(List2.List(i));
            const std::string number = text::Trim(parts.number);
            // A number below 100 counts as a sub-section and the rest as sections: "12" goes to
            // the sub-section column, "203" to the section column. The looks are then chosen from
            // what the row holds, and a row with both numbers gets the sub-section look last.
            sheet.SetText(target, base::LenientNumber(number) < 100 ? SubSectionNoColumn : SectionNoColumn, number);
            if (base::LenientNumber(sheet.Text(target, SectionNoColumn)) != 0) ApplyLevelLooks(sheet, state, target, SectionLevel);
            if (!sheet.Text(target, SubSectionNoColumn).empty()) ApplyLevelLooks(sheet, state, target, SubSectionLevel);
            sheet.SetText(target, ItemNameColumn, parts.name);
            sheet.SetText(target, ItemUnitColumn, parts.unit);
            sheet.SetRow(j + 1);
        }
    });
    // After a failure the picker stays open with its message shown; only a complete insertion
    // closes it.
    if (!done) return;
    MarkFeeSheetChanged(app_);
    UnloadForm();
}

void ShowFeeItemPicker(FeeApp& app) {
    ui::trap(app.Ui(), kPickerOpenFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // The picker lives on the stack for the length of the modal call, which its handlers need
        // because they capture this.
        frmgclqd picker(app);
        app.Ui().ShowModal(picker, &app.Main());
    });
}

}  // namespace qffee
