// preview/report_window_adapter.h — the preview's reading of the report window frmdywj: the
// ReportWindowLink over its controls, and the opener through which the window's "预览" shows the
// preview. The program's binding puts the opener into the report table registry. No Qt.
#pragma once

#include "preview/report_window_link.h"
#include "reports/preview_opener.h"

namespace reports {
class frmdywj;
}

namespace preview {

class SheetRendererTable;

class ReportWindowAdapter : public ReportWindowLink {
public:
    explicit ReportWindowAdapter(reports::frmdywj& window) : window_(window) {}

    ui::Form& Window() override;
    ReportPageSetup PageSetup() const override;
    HeaderCornerTexts CornerTexts() const override;
    FooterSignOff SignOff() const override;
    bool EnglishReport() const override;
    bool HeaderShade() const override;
    bool HeaderBold() const override;
    bool CutLongNames() const override;
    bool FinalAccountsWording() const override;
    std::string VariantText() const override;
    std::string SheetCountCaption() const override;
    std::string ChooserText() const override;
    std::string ReportTitle() const override;
    std::string ReportPreTitle() const override;
    std::string PickerText(std::string_view picker) const override;
    int PickerCount(std::string_view picker) const override;
    int PickerPosition(std::string_view picker) const override;
    std::string PickerEntry(std::string_view picker, int index) const override;
    void PickEntry(std::string_view picker, int index) override;
    void PickFirstEntry(std::string_view picker) override;
    bool ExportOnePage() const override;
    std::string BoqTotalCaption() const override;
    bool LumpSumWithoutPrice() const override;
    bool OmitItemColumn() const override;
    bool CoverForm2() const override;
    bool DirectIndirectRates() const override;
    ui::Grid& ReportGrid() override;

private:
    reports::frmdywj& window_;
};

// The preview of a report window, drawn by the renderers of the table (which must outlive it).
class ReportPreviewOpener : public reports::PreviewOpener {
public:
    explicit ReportPreviewOpener(const SheetRendererTable& renderers) : renderers_(renderers) {}
    void ShowPreview(reports::frmdywj& window) const override;
    bool PrintAll(reports::frmdywj& window) const override;
    void PrintCurrentSheet(reports::frmdywj& window) const override;
    bool CanPrint(const reports::frmdywj& window) const override;

private:
    const SheetRendererTable& renderers_;
};

}  // namespace preview
