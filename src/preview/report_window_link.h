// preview/report_window_link.h — what the preview reads of the report window frmdywj, live at the
// moment it draws or steps, and the one thing it does there (putting a table's picker back on its
// first entry). The report window implements it over its own controls; the names say which control
// each value comes from.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ui {
class Form;
class Grid;
}  // namespace ui

namespace preview {

// The report window's page set-up, read as the controls stand.
struct ReportPageSetup {
    bool a4 = true;              // Option14 "A4（210mm×297mm）"
    bool a3 = false;             // Option15 "A3（297mm×420mm）"
    std::string topMargin;       // Text3
    std::string bottomMargin;    // Text4 (not used by the preview)
    std::string leftMargin;      // Text5
    std::string rightMargin;     // Text6
    std::string titleFont;       // Combo4
    bool titleBold = false;      // Check1 "加粗"
    bool titleItalic = false;    // Check2 "斜体"
    int gridLineStyle = -1;      // Combo5 list index (GridLineStyle), -1 without a selection
    std::string bodySize;        // Combo6 text
    std::string bodyFont;        // Combo7 text
    std::string dateLineOption;  // Combo10 text (DateLineOption)
    bool footer = true;          // Check15 "有页脚"
    bool pageNumbers = true;     // Check16 "有页号"
};

// The six header corner texts Text12(0) to Text12(5): upper-left label and value, lower-left label
// and value, lower-right label and value.
using HeaderCornerTexts = std::array<std::string, 6>;

// The two sign-off texts of the footer: Text9 (left) and Text10 (centre).
struct FooterSignOff {
    std::string left;
    std::string centre;
};

class ReportWindowLink {
public:
    virtual ~ReportWindowLink() = default;

    // The window itself: the preview's owner.
    virtual ui::Form& Window() = 0;
    virtual ReportPageSetup PageSetup() const = 0;
    virtual HeaderCornerTexts CornerTexts() const = 0;
    virtual FooterSignOff SignOff() const = 0;
    // Check18 "英文报表".
    virtual bool EnglishReport() const = 0;
    // Check3 "表头阴影" and Check21 "表头加粗": the head rows of a table shaded in HeaderShadeColor,
    // and bold.
    virtual bool HeaderShade() const = 0;
    virtual bool HeaderBold() const = 0;
    // Check4 "截除03表过长的项目名称": the long item names of 03, 08 and 附11 cut, not printed smaller.
    virtual bool CutLongNames() const = 0;
    // Check9 "预算表格名称改决算": 决算 in place of 预算 in the price and amount heads that follow it.
    virtual bool FinalAccountsWording() const = 0;
    // Combo15, the variant picker; TableVariant is its leading number.
    virtual std::string VariantText() const = 0;
    // Label3, "共", the sheet count with its leading blank, " 页".
    virtual std::string SheetCountCaption() const = 0;
    // Combo11, the table chooser.
    virtual std::string ChooserText() const = 0;
    // Text7 and Text11.
    virtual std::string ReportTitle() const = 0;
    virtual std::string ReportPreTitle() const = 0;
    // The text of a picker by its name: "Combo1", "Combo2", "Combo3", "Combo8", "Combo9" or "Combo13".
    virtual std::string PickerText(std::string_view picker) const = 0;
    // The picker's entry count, and the position of its text in its list (from 0; -1 when absent).
    virtual int PickerCount(std::string_view picker) const = 0;
    virtual int PickerPosition(std::string_view picker) const = 0;
    // The text of the picker's entry at index (from 0); "" outside its list, as the list reads there.
    virtual std::string PickerEntry(std::string_view picker, int index) const = 0;
    // Sets the picker's text to its entry index, which runs its change handler when the text changes;
    // an index outside the list is a failure.
    virtual void PickEntry(std::string_view picker, int index) = 0;
    // Sets the picker's text to its first list entry, which runs its change handler (the report grid
    // is built again for that item); nothing when the picker already shows it or has no entries.
    virtual void PickFirstEntry(std::string_view picker) = 0;
    // Check23 "导出一页": the bill of quantities goes into one worksheet.
    virtual bool ExportOnePage() const = 0;
    // Label16 beside "第100至700章合计": the total of chapters 100 to 700 of the bill of quantities,
    // as its builder wrote it.
    virtual std::string BoqTotalCaption() const = 0;
    // Check20 "总额无单价数量": a lump-sum item of the bill prints without quantity and unit price.
    virtual bool LumpSumWithoutPrice() const = 0;
    // Check5 "不列出工程细目": the bill in the layout of table 01 leaves out the item-number column.
    virtual bool OmitItemColumn() const = 0;
    // Check26 "封面格式2": the cover in its second (portrait) form.
    virtual bool CoverForm2() const = 0;
    // Check11 "计算直接间接费费率": the unit-price analyses of 附08, 附14, 附15 and 附16 in their form with
    // the direct and indirect cost rates.
    virtual bool DirectIndirectRates() const = 0;
    // The report grid as the table's builder left it.
    virtual ui::Grid& ReportGrid() = 0;
};

}  // namespace preview
