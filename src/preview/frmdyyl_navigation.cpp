// preview/frmdyyl_navigation.cpp — the sheet steps (next, previous, and for 08 first and last) and
// the page steps inside a multi-page sheet. A sheet step moves the report window's item picker
// where the table prints item by item, so that the report grid holds the next item, then draws;
// a page step puts the grid rows of the page into the page range and draws the page.
#include <cmath>
#include <cstdint>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_renderers.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace preview {

namespace {

std::string WholeText(double value) { return base::text::Trim(std::to_string(static_cast<long long>(value))); }

// The group of 细目 one sheet of 08, 附18 and 附32 shows.
int GroupSize(std::int16_t code) { return code == 62 ? 3 : 4; }

bool DrawsNothing(std::int16_t code) {
    return code == 4 || code == 22 || code == 30 || code == 44 || code == 45 || code == 46 || code == 59;
}

}  // namespace

void frmdyyl::DrawSheetRenderer() {
    const RendererEntry* entry = renderers_.Find(app_.State().report.CurrentReportTable, TableVariant());
    if (entry != nullptr && entry->sheet) entry->sheet(*this);
}

void frmdyyl::DrawPageRenderer() {
    const RendererEntry* entry = renderers_.Find(app_.State().report.CurrentReportTable, TableVariant());
    if (entry != nullptr && entry->itemPage) entry->itemPage(*this);
}

void frmdyyl::ResetAnnex28Page() {
    const int rows = report_.ReportGrid().Rows();
    Range.PageCount = base::ToInt16(std::floor((rows - 8) / 30.0) + 1);
    Label1.SetCaption("1");
    if (Range.PageCount == 1) {
        Command1.SetEnabled(false);
        Command2.SetEnabled(false);
    } else if (Range.PageCount > 1) {
        Command2.SetEnabled(false);
        Command1.SetEnabled(true);
    }
    Range.CurrentPage = 1;
    Range.PageFirstRow = 6;
    Range.PageLastRow = 35;
}

void frmdyyl::SheetAction(bool next) {
    core::ReportState& report = app_.State().report;
    const std::int16_t code = report.CurrentReportTable;
    const std::int16_t n = base::ToInt16(std::trunc(BoxNumber(Text1)));
    if (DrawsNothing(code)) return;
    // A table without items (附22 of a project without main resources) keeps its one sheet as the
    // builder left it: its empty picker has no entry to move to.
    const auto pickItem = [&](const char* picker, int entry) {
        if (report_.PickerCount(picker) > 0) report_.PickEntry(picker, entry);
    };
    if (code == 23) {
        report.CurrentSheet = n;
        pickItem("Combo3", 2 * n - 2);
    } else if (code == 27) {
        report.CurrentSheet = n;
        pickItem("Combo8", n - 1);
    } else if (code == 28 || code == 41 || code == 42 || code == 43 || code == 47 || code == 52) {
        report.CurrentSheet = n;
        pickItem("Combo9", n - 1);
    } else if (code == 8 || code == 48 || code == 62) {
        MoveGroup(next);
        report.CurrentSheet = n;
    } else if (code == 58) {
        MoveAnnex28Block(next, n);
        return;
    } else {
        report.CurrentSheet = n;
    }
    DrawSheetRenderer();
}

// Next: the group after the one on show, else the first group of the next 项; previous: the group
// before, else the last group of the previous 项. Past the first or the last group of the table the
// pickers stay and the group is drawn again.
void frmdyyl::MoveGroup(bool next) {
    const int g = GroupSize(app_.State().report.CurrentReportTable);
    const int i = report_.PickerPosition("Combo1");
    const int j = report_.PickerPosition("Combo2");
    if (next) {
        if (report_.PickerCount("Combo1") <= i + g) {
            if (j + 1 < report_.PickerCount("Combo2")) report_.PickEntry("Combo2", j + 1);
        } else {
            report_.PickEntry("Combo1", i + g);
        }
        return;
    }
    const int p = g * (static_cast<int>(std::floor(i / static_cast<double>(g))) - 1);
    if (p >= 0) {
        report_.PickEntry("Combo1", p);
        return;
    }
    if (j - 1 < 0) return;
    report_.PickEntry("Combo2", j - 1);
    const int count = report_.PickerCount("Combo1");
    if (count == 0) return;
    report_.PickEntry("Combo1", count >= g ? count - 1 : 0);
}

void frmdyyl::MoveAnnex28Block(bool next, std::int16_t n) {
    core::ReportState& report = app_.State().report;
    const int cols = report_.ReportGrid().Cols();
    const int i = report_.PickerPosition("Combo13");
    if (next) {
        if (cols == Range.PageLastColumn + 1) {
            if (i + 1 < report_.PickerCount("Combo13")) report_.PickEntry("Combo13", i + 1);
            ResetAnnex28Page();
            report.CurrentSheet = n;
            DrawSheetRenderer();
            return;
        }
        Range.PageFirstColumn = base::ToInt16(Range.PageLastColumn + 1);
        Range.PageLastColumn = base::ToInt16(Range.PageLastColumn + 12);
    } else if (Range.PageFirstColumn > 4) {
        Range.PageFirstColumn = base::ToInt16(Range.PageFirstColumn - 12);
        Range.PageLastColumn = base::ToInt16(Range.PageLastColumn - 12);
    } else {
        if (i - 1 >= 0) report_.PickEntry("Combo13", i - 1);
        const int last = report_.ReportGrid().Cols() - 1;
        Range.PageLastColumn = base::ToInt16(last);
        Range.PageFirstColumn = base::ToInt16(last - 11);
    }
    ResetAnnex28Page();
    report.CurrentSheet = n;
    DrawPageRenderer();
}

void frmdyyl::Command10_Click() {
    ui::trap(app_.Ui(), "显示下一页时发生错误,请稍后试试", [&] {
        const double count = BoxNumber(Text2);
        double sheet = BoxNumber(Text1);
        if (count > 1 && count > sheet) {
            sheet += 1;
            Text1.SetText(WholeText(sheet));
            Command9.SetEnabled(true);
        }
        if (sheet == count) Command10.SetEnabled(false);
        if (app_.State().report.CurrentReportTable == 8) {
            if (count > 1) Command12.SetEnabled(true);
            if (sheet == count) Command11.SetEnabled(false);
        }
        SheetAction(true);
    });
}

void frmdyyl::Command9_Click() {
    ui::trap(app_.Ui(), "显示上一页时发生错误，请稍后试试。", [&] {
        const double count = BoxNumber(Text2);
        double sheet = BoxNumber(Text1);
        if (count > 1 && sheet > 1) {
            sheet -= 1;
            Text1.SetText(WholeText(sheet));
            Command10.SetEnabled(true);
        }
        if (sheet == 1) {
            Command9.SetEnabled(false);
            Command12.SetEnabled(false);
        }
        if (app_.State().report.CurrentReportTable == 8) Command11.SetEnabled(true);
        SheetAction(false);
    });
}

void frmdyyl::Command12_Click() {
    ui::trap(app_.Ui(), "显示第一页时发生错误,请稍后试试", [&] {
        report_.PickEntry("Combo2", 0);
        report_.PickEntry("Combo1", 0);
        app_.State().report.CurrentSheet = 1;
        Text1.SetText("1");
        Command9.SetEnabled(false);
        Command10.SetEnabled(true);
        Command11.SetEnabled(true);
        Command12.SetEnabled(false);
        DrawSheetRenderer();
    });
}

void frmdyyl::Command11_Click() {
    ui::trap(app_.Ui(), "显示下一页时发生错误,请稍后试试", [&] {
        report_.PickEntry("Combo2", report_.PickerCount("Combo2") - 1);
        report_.PickEntry("Combo1", report_.PickerCount("Combo1") - 1);
        core::ReportState& report = app_.State().report;
        report.CurrentSheet = report.ItemSheetNo;
        Text1.SetText(WholeText(report.ItemSheetNo));
        Command9.SetEnabled(true);
        Command10.SetEnabled(false);
        Command11.SetEnabled(false);
        Command12.SetEnabled(true);
        DrawSheetRenderer();
    });
}

void frmdyyl::ShowPageRows(int page) {
    const core::ReportState& report = app_.State().report;
    const std::int16_t code = report.CurrentReportTable;
    const ItemPaging* paging = ItemPagingOf(code, TableVariant());
    if (paging == nullptr) return;
    Range.CurrentPage = base::ToInt16(page);
    const int rows = report_.ReportGrid().Rows();
    const int first = paging->firstRow + paging->n * (page - 1);
    int last = first + paging->n - 1;
    // 08 and 附28 close every page with the grid's last row, the total.
    const int cap = (code == 8 || code == 58) ? rows - 2 : rows - 1;
    if (last > cap) last = cap;
    if (paging->secondPair) {
        Range.PageFirstRow2 = base::ToInt16(first);
        Range.PageLastRow2 = base::ToInt16(last);
    } else {
        Range.PageFirstRow = base::ToInt16(first);
        Range.PageLastRow = base::ToInt16(last);
    }
    DrawPageRenderer();
}

void frmdyyl::Command1_Click() {
    ui::trap(app_.Ui(), "显示向上（后一页）时发生错误,请稍后试试", [&] {
        double page = base::LenientNumber(Label1.Caption());
        if (page < Range.PageCount) {
            page += 1;
            Label1.SetCaption(WholeText(page));
        }
        Command2.SetEnabled(page != 1);
        Command1.SetEnabled(page != Range.PageCount);
        ShowPageRows(static_cast<int>(page));
    });
}

void frmdyyl::Command2_Click() {
    ui::trap(app_.Ui(), "显示向下（前一页）时发生错误,请稍后试试", [&] {
        const double page = base::LenientNumber(Label1.Caption()) - 1;
        Label1.SetCaption(WholeText(page));
        Command1.SetEnabled(true);
        Command2.SetEnabled(page != 1);
        ShowPageRows(static_cast<int>(page));
    });
}

}  // namespace preview
