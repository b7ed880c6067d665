// preview/frmdyyl_printing.cpp — printing from the preview: "打印本页" prints what the page document
// holds, "全部打印" walks the sheets of the range through qbdy or subfbdy (every page of a multi-page
// sheet), "打印设置" prints the page on show once per copy on the printer chosen, and the checks of
// the range boxes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_renderers.h"
#include "core/frmzhuct.h"
#include "preview/report_window_link.h"
#include "ui/grid.h"
#include "ui/long_work.h"
#include "ui/page_document.h"
#include "ui/toolbar.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace preview {

namespace {

constexpr const char* kWalkFailure = "在打印全部文件时出错，请您检查后再试";

std::string WholeText(double value) { return base::text::Trim(std::to_string(static_cast<long long>(value))); }

// The picker qbdy puts back on its first entry before the first sheet, by table.
const char* FirstPickerOf(std::int16_t code) {
    switch (code) {
        case 23: return "Combo3";
        case 27: return "Combo8";
        case 28: case 41: case 42: case 43: case 47: case 52: return "Combo9";
        case 58: return "Combo13";
        default: return nullptr;
    }
}

// The walk of 全部打印 as the user meets it: the report grid rebuilt for each sheet under one batch,
// so that the report window's view is told and measured once, when the walk ends (a view that
// measured each wrapped row as every sheet grew printed 08表 of the 20,000-row budget at 49 ms a
// page); the wait cursor, the preview and the report window greyed and "正在打印 第 N 页，共 M 页" in
// the preview's status bar (in the main window's when the preview prints unseen), the screen
// repainted as it goes.
class PrintWalk {
public:
    PrintWalk(frmdyyl& preview, core::QfroadApp& app, ReportWindowLink& report)
        : work_(app.Ui(), PanelFor(preview, app), {&preview, &report.Window()}), batch_(report.ReportGrid()) {}
    void Page(int n, int pages) { work_.Step(ui::PrintingStep(n, pages)); }

private:
    static ui::StatusPanel* PanelFor(frmdyyl& preview, core::QfroadApp& app) {
        if (preview.Visible() && preview.StatusBar1.PanelCount() >= 5) return &preview.StatusBar1.Panel(5);
        ui::StatusBar& main = app.Main().StatusBar1;
        return main.PanelCount() >= 2 ? &main.Panel(2) : nullptr;
    }

    ui::LongWork work_;
    ui::GridBatch batch_;
};

// The project sheet's rows kept by their item texts for as long as a walk runs.
class SheetRowsKept {
public:
    explicit SheetRowsKept(std::optional<reports::SheetRowIndex>& rows) : rows_(rows) { rows_.emplace(); }
    ~SheetRowsKept() { rows_.reset(); }
    SheetRowsKept(const SheetRowsKept&) = delete;
    SheetRowsKept& operator=(const SheetRowsKept&) = delete;

private:
    std::optional<reports::SheetRowIndex>& rows_;
};

}  // namespace

std::string frmdyyl::JobTitle() const {
    std::string table;
    for (const char c : base::text::Trim(report_.ChooserText())) {
        if (c == ' ' && !table.empty() && table.back() == ' ') continue;
        table += c;
    }
    std::string title = table + " 第" + base::text::Trim(Text1.Text()) + "页";
    if (IsMultiPageTable(app_.State().report.CurrentReportTable) && Range.PageCount > 1)
        title += " (" + std::to_string(Range.CurrentPage) + "/" + std::to_string(Range.PageCount) + ")";
    return title;
}

void frmdyyl::PrintDocumentOnce() {
    if (pagePrinting_) pagePrinting_();
    // The printer name stays empty: the print goes to the program's current printer, the one the
    // last printer dialog chose.
    ui::PrintSettings settings;
    settings.outputFile = printFile_;
    settings.title = JobTitle();
    printNote_->NotePrint([&] { return app_.Ui().PrintDocument(Document(), settings); });
}

void frmdyyl::Command13_Click() {
    ui::trap(app_.Ui(), "分页打印时出现错误，可能是您操作系统有问题。", [&] { PrintDocumentOnce(); });
}

void frmdyyl::Command15_Click() {
    ui::trap(app_.Ui(), kWalkFailure, ui::MsgIcon::Information, ui::kTitleError, [&] {
        if (BoxNumber(Text1) == 1 && BoxNumber(Text3) == 1 && BoxNumber(Text4) == BoxNumber(Text2))
            qbdy();
        else
            subfbdy();
    });
}

void frmdyyl::cdbgdysz_Click() {
    std::optional<ui::PrintSettings> chosen;
    if (!ui::trapSilently(app_.Ui(), [&] { chosen = app_.Ui().PrinterDialog(ui::PrintSettings{}); })) return;
    if (!chosen) return;
    // The dialog has just set the program's current printer; a print to file goes to the dialog's
    // file, now and for the rest of this opening.
    printFile_ = chosen->outputFile;
    Document().SetDevice("");
    for (int copy = 0; copy < chosen->copies; ++copy)
        ui::trap(app_.Ui(), "分页打印时出现错误，可能是您操作系统有问题。", [&] { PrintDocumentOnce(); });
}

// Prints the sheet on show, every page of a multi-page sheet, then steps to the next sheet. The
// last sheet is the end of the walk: a step from it would only draw it again, and the step of a
// table whose item picker is empty has no entry to move to.
void frmdyyl::PrintSheetAndStep() {
    if (IsMultiPageTable(app_.State().report.CurrentReportTable)) {
        const int pages = Range.PageCount;
        for (int page = 1; page <= pages; ++page) {
            PrintDocumentOnce();
            Command1.Click.Fire();
        }
    } else {
        PrintDocumentOnce();
    }
    if (BoxNumber(Text1) >= BoxNumber(Text2)) return;
    Command10.Click.Fire();
}

bool frmdyyl::qbdy() {
    return ui::trap(app_.Ui(), kWalkFailure, ui::MsgIcon::Information, ui::kTitleError, [&] {
        PrintWalk walk(*this, app_, report_);
        const SheetRowsKept rows(sheetRowsOfItems_);
        core::ReportState& report = app_.State().report;
        const std::int16_t code = report.CurrentReportTable;
        report.CurrentSheet = 1;
        if (code == 8) {
            Command12.Click.Fire();
        } else {
            if (code == 48 || code == 62) {
                report_.PickFirstEntry("Combo2");
                report_.PickFirstEntry("Combo1");
            } else if (const char* picker = FirstPickerOf(code)) {
                report_.PickFirstEntry(picker);
            }
            if (code != 59) DrawCurrentSheet();
        }
        const int first = static_cast<int>(BoxNumber(Text1));
        const int last = static_cast<int>(BoxNumber(Text2));
        PrintSheets(last - first + 1, [&](int page, int pages) { walk.Page(page, pages); });
    });
}

void frmdyyl::subfbdy() {
    ui::trap(app_.Ui(), kWalkFailure, ui::MsgIcon::Information, ui::kTitleError, [&] {
        PrintWalk walk(*this, app_, report_);
        const SheetRowsKept rows(sheetRowsOfItems_);
        app_.State().report.CurrentSheet = 1;
        const int start = static_cast<int>(BoxNumber(Text3));
        const int back = static_cast<int>(BoxNumber(Text1)) - start;
        if (back > 0) {
            if (app_.State().report.CurrentReportTable == 8) {
                Command12.Click.Fire();
            } else {
                for (int i = 0; i < back; ++i) Command9.Click.Fire();
            }
        }
        const int forward = start - static_cast<int>(BoxNumber(Text1));
        for (int i = 0; i < forward; ++i) Command10.Click.Fire();
        const int end = static_cast<int>(BoxNumber(Text4));
        PrintSheets(end - start + 1, [&](int page, int pages) { walk.Page(page, pages); });
    });
}

void frmdyyl::PrintSheets(int sheets, const std::function<void(int page, int pages)>& beforePage) {
    // The pages are counted over the walk: those printed, the rest of the sheet on show and, of a
    // sheet to come, the one page it has at least (exact when every sheet is one page, as 08表's
    // are, or on a walk of one sheet, as 03表's is).
    const bool paged = IsMultiPageTable(app_.State().report.CurrentReportTable);
    struct Told {
        std::function<void()>& hook;
        ~Told() { hook = nullptr; }
    } told{pagePrinting_};
    int printed = 0;
    ui::PrintRun run(app_.Ui());
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        const int known = paged ? printed + std::max<int>(Range.PageCount, 1) + sheets - sheet : sheets;
        pagePrinting_ = [&, known] { beforePage(++printed, known); };
        PrintSheetAndStep();
    }
    run.End();
}

void frmdyyl::Text3_Change() {
    ui::trapSilently(app_.Ui(), [&] {
        Text3.SetText(WholeText(std::trunc(BoxNumber(Text3))));
        if (BoxNumber(Text3) < 1) Text3.SetText("1");
        if (BoxNumber(Text3) > BoxNumber(Text2)) Text3.SetText(base::text::Trim(Text2.Text()));
    });
}

void frmdyyl::Text4_Change() {
    ui::trapSilently(app_.Ui(), [&] {
        Text4.SetText(WholeText(std::trunc(BoxNumber(Text4))));
        if (BoxNumber(Text4) < 1) Text4.SetText("1");
        if (BoxNumber(Text4) < BoxNumber(Text3)) Text4.SetText(base::text::Trim(Text3.Text()));
        if (BoxNumber(Text4) > BoxNumber(Text2)) Text4.SetText(base::text::Trim(Text2.Text()));
    });
}

}  // namespace preview
