// preview/report_window_adapter.cpp — the report window's controls as the preview reads them.
#include "preview/report_window_adapter.h"

#include <string>

#include "base/failure.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/sheet_renderers.h"
#include "ui/page_document.h"
#include "ui/ui_services.h"
#include "preview/frmdyyl.h"
#include "reports/frmdywj.h"

namespace preview {

namespace {

// Reads the report window's controls live for the preview and runs its previews and prints. Each
// getter goes straight to a control, so nothing is cached and two reads can differ if the user
// changes the window between them. The picker methods share one lookup from name to combo box. The
// printing calls first check that the current table and variant have a renderer, then build a
// hidden preview over a stack-local adapter, load it, draw, print and close it, in that order.
// CanPrint makes the same check without a message.
ui::ComboBox& PickerOf(reports::frmdywj& window, std::string_view picker) {
    if (picker == "Combo1") return window.Combo1;
    if (picker == "Combo2") return window.Combo2;
    if (picker == "Combo3") return window.Combo3;
    if (picker == "Combo8") return window.Combo8;
    if (picker == "Combo9") return window.Combo9;
    if (picker == "Combo13") return window.Combo13;
    // Names match exactly, case included: "combo1" or "Combo4" ends here. So a mistyped name
    // throws from every picker method, the reading ones too, and is never taken for an empty list.
    throw base::Failure("the report window has no picker " + std::string(picker));
}

}  // namespace

ui::Form& ReportWindowAdapter::Window() { return window_; }

ReportPageSetup ReportWindowAdapter::PageSetup() const {
    const reports::frmdywj& w = window_;
    ReportPageSetup setup;
    setup.a4 = w.Option14.Value();
    setup.a3 = w.Option15.Value();
    // The margins and the body size are passed on as typed; blank or non-numeric text is not
    // caught here.
    setup.topMargin = w.Text3.Text();
    setup.bottomMargin = w.Text4.Text();
    setup.leftMargin = w.Text5.Text();
    setup.rightMargin = w.Text6.Text();
    setup.titleFont = w.Combo4.Text();
    // Only the value 1 counts as ticked; any other value reads as false. The one-line check box
    // getters below follow the same rule.
    setup.titleBold = w.Check1.Value() == 1;
    setup.titleItalic = w.Check2.Value() == 1;
    setup.gridLineStyle = w.Combo5.ListIndex();
    setup.bodySize = w.Combo6.Text();
    setup.bodyFont = w.Combo7.Text();
    setup.dateLineOption = w.Combo10.Text();
    setup.footer = w.Check15.Value() == 1;
    setup.pageNumbers = w.Check16.Value() == 1;
    return setup;
}

HeaderCornerTexts ReportWindowAdapter::CornerTexts() const {
    HeaderCornerTexts texts;
    // The index order is the contract of HeaderCornerTexts, and the bound 6 equals its array size;
    // change them together.
    for (int i = 0; i < 6; ++i) texts[static_cast<std::size_t>(i)] = window_.Text12(i).Text();
    return texts;
}

FooterSignOff ReportWindowAdapter::SignOff() const { return {window_.Text9.Text(), window_.Text10.Text()}; }
bool ReportWindowAdapter::EnglishReport() const { return window_.Check18.Value() == 1; }
bool ReportWindowAdapter::HeaderShade() const { return window_.Check3.Value() == 1; }
bool ReportWindowAdapter::HeaderBold() const { return window_.Check21.Value() == 1; }
bool ReportWindowAdapter::CutLongNames() const { return window_.Check4.Value() == 1; }
bool ReportWindowAdapter::FinalAccountsWording() const { return window_.Check9.Value() == 1; }
std::string ReportWindowAdapter::VariantText() const { return window_.Combo15.Text(); }
std::string ReportWindowAdapter::SheetCountCaption() const { return window_.Label3.Caption(); }
bool ReportWindowAdapter::ExportOnePage() const { return window_.Check23.Value() == 1; }
std::string ReportWindowAdapter::BoqTotalCaption() const { return window_.Label16.Caption(); }
bool ReportWindowAdapter::LumpSumWithoutPrice() const { return window_.Check20.Value() == 1; }
bool ReportWindowAdapter::OmitItemColumn() const { return window_.Check5.Value() == 1; }
bool ReportWindowAdapter::CoverForm2() const { return window_.Check26.Value() == 1; }
bool ReportWindowAdapter::DirectIndirectRates() const { return window_.Check11.Value() == 1; }
std::string ReportWindowAdapter::ChooserText() const { return window_.Combo11.Text(); }
std::string ReportWindowAdapter::ReportTitle() const { return window_.Text7.Text(); }
std::string ReportWindowAdapter::ReportPreTitle() const { return window_.Text11.Text(); }

std::string ReportWindowAdapter::PickerText(std::string_view picker) const {
    // window_ is a reference member, so even this const method can hand PickerOf the non-const
    // window it asks for.
    return PickerOf(window_, picker).Text();
}

int ReportWindowAdapter::PickerCount(std::string_view picker) const { return PickerOf(window_, picker).ListCount(); }

int ReportWindowAdapter::PickerPosition(std::string_view picker) const {
    const ui::ComboBox& box = PickerOf(window_, picker);
    // Searches by text, not by the list's selection. The first match wins: with entries A, B, B
    // and the text B the result is 1.
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == box.Text()) return i;
    return -1;
}

std::string ReportWindowAdapter::PickerEntry(std::string_view picker, int index) const {
    const ui::ComboBox& box = PickerOf(window_, picker);
    // A bad index gives an empty string here, whereas PickEntry throws on it.
    return index >= 0 && index < box.ListCount() ? box.List(index) : std::string();
}

void ReportWindowAdapter::PickEntry(std::string_view picker, int index) {
    ui::ComboBox& box = PickerOf(window_, picker);
    // With three entries, 0 to 2 pass while -1 and 3 throw; an empty list refuses every index.
    if (index < 0 || index >= box.ListCount())
        throw base::Failure("entry " + std::to_string(index) + " outside the list of " + std::string(picker));
    box.SetText(box.List(index));
}

void ReportWindowAdapter::PickFirstEntry(std::string_view picker) {
    ui::ComboBox& box = PickerOf(window_, picker);
    if (box.ListCount() > 0) box.SetText(box.List(0));
}

// Hands out the window's own grid, not a copy, so a change made through it shows in the report
// window.
ui::Grid& ReportWindowAdapter::ReportGrid() { return window_.VSFlexGrid1; }

void ReportPreviewOpener::ShowPreview(reports::frmdywj& window) const {
    ReportWindowAdapter link(window);
    // The qualification is needed: inside this class the plain name finds the member, which takes
    // one argument. The link lives only until this call returns.
    preview::ShowPreview(window.App(), link, renderers_);
}

namespace {

bool HasRenderer(const reports::frmdywj& window, const SheetRendererTable& renderers) {
    const RendererEntry* entry =
        renderers.Find(window.App().State().report.CurrentReportTable, window.TableVariant());
    // An entry can be found and still hold an empty sheet function, so both are tested, the
    // pointer first.
    return entry != nullptr && static_cast<bool>(entry->sheet);
}

// The refusal of a table whose renderer is not provided yet; true when it refused.
bool RefusedWithoutRenderer(reports::frmdywj& window, const SheetRendererTable& renderers) {
    if (HasRenderer(window, renderers)) return false;
    window.App().Ui().MsgBox("报表“" + base::text::Trim(window.Combo11.Text()) + "”的打印格式尚未提供。",
                             ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
    return true;
}

// The report window's prints go through a preview nobody sees: the main window's status bar, under
// the report window, notes them.
void NoteOnTheMainWindow(frmdyyl& preview) { preview.NotePrintsOn(preview.App().Main().PrintNote); }

}  // namespace

bool ReportPreviewOpener::CanPrint(const reports::frmdywj& window) const { return HasRenderer(window, renderers_); }

bool ReportPreviewOpener::PrintAll(reports::frmdywj& window) const {
    // A refusal, already shown to the user, also returns true; false comes only from qbdy.
    if (RefusedWithoutRenderer(window, renderers_)) return true;
    ReportWindowAdapter link(window);
    frmdyyl preview(window.App(), link, renderers_);
    NoteOnTheMainWindow(preview);
    preview.LoadForm();
    const bool printed = preview.qbdy();
    preview.cdbggbyl_Click();
    return printed;
}

void ReportPreviewOpener::PrintCurrentSheet(reports::frmdywj& window) const {
    if (RefusedWithoutRenderer(window, renderers_)) return;
    ReportWindowAdapter link(window);
    frmdyyl preview(window.App(), link, renderers_);
    NoteOnTheMainWindow(preview);
    preview.LoadForm();
    // Looks up the same table and variant as the refusal check, which is why the entry is used
    // without a null test. Both must stay unchanged in between.
    const RendererEntry* entry = renderers_.Find(window.App().State().report.CurrentReportTable, window.TableVariant());
    entry->sheet(preview);
    // A renderer reports its own failure; what the document holds is printed all the same.
    struct Closing {
        frmdyyl& preview;
        // Closes the preview even when printing throws. The guard is declared after the preview
        // and so destroyed before it, while the reference is still valid.
        ~Closing() { preview.cdbggbyl_Click(); }
    } closing{preview};
    preview.PrintDocumentOnce();
}

}  // namespace preview
