// The book commands of the supplementary editor: 生效 (a material, a machine or a norm), 删除,
// 定额说明 and 说明保存. Each writes the book's files first and changes the catalogue and the
// window's lists only when the files were written, so a failure leaves book and state as they were.

#include <cmath>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "norms/frmbcde.h"
#include "norms/frmbcde_parts.h"
#include "norms/supplementary_book.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
using base::LenientNumber;
using base::ShortNumber;

// The two halves are joined by bcde::TwoParts when Command1_Click sets its trap, so one message
// covers a failure on each of the three storing tabs.
constexpr std::string_view kStoreFailedFirst = "在补充材料、机械或定额时出错";
constexpr std::string_view kStoreFailedSecond = "请重新试试";
constexpr std::string_view kDeleteFailed = "在删除补充材料、机械或定额时出错";
constexpr std::string_view kNoteSaveFailed = "在保存补充定额说明时出错，请再试试。";
constexpr std::string_view kBoxesEmpty = "请输入以上提到的数据!";
// Indexed directly with the tab number, so the order must stay MaterialTab, MachineTab, NormTab
// (0, 1, 2). Command4_Click returns on other tabs before it reads this array.
constexpr std::string_view kDeleteQuestions[3] = {
    "删除本补充材料，可能引起用到本材料的定额无法使用",
    "删除本补充机械，可能引起用到本机械的定额无法使用",
    "删除本补充补充，可能引起用到本补充定额的项目错误",
};

// The same column holds the code in VSFlexGrid2, VSFlexGrid4 and VSFlexGrid6, which lets
// Command4_Click read its row through one grid reference whatever the tab.
constexpr int kCodeCol = 1;
constexpr int kLastMaterialCode = 399;
constexpr int kLastNormCode = 9999999;

// A box holding nothing but blanks counts as empty.
bool Empty(const std::string& box) { return text::Trim(box).empty(); }
// 12.5 floors to 12 and fails the comparison, while 12 passes. It says nothing about the range,
// which the store methods test themselves.
bool Whole(double code) { return std::floor(code) == code; }

// The resource line of bcdecl.dpp: code, name, unit, base price, the kind -1.
std::string ResourceLine(int code, const std::string& name, const std::string& unit, double basePrice) {
    // Materials and machines share this form: code 12 at price 3.5 gives "12,name,unit,3.5,-1".
    // Fields are separated by commas, so name and unit go through BookNameText before they are
    // joined.
    return std::to_string(code) + "," + BookNameText(name) + "," + BookNameText(unit) + "," + ShortNumber(basePrice) +
           ",-1";
}

// The data line with the pairs the composition grid does not show (those after the base price)
// taken over from the norm's line in the book, so that rewriting a norm never drops its mixes.
std::string KeepingHiddenPairs(const SupplementaryBook& book, double code, const std::string& dataLine) {
    // The book is read before it is rewritten, because the old line is the only source of these
    // pairs here. The first line that belongs to the code decides, and later ones are not looked
    // at.
    for (const std::string& line : base::ReadTextLines(book.File(kBookData))) {
        if (!LineBelongsTo(line, code)) continue;
        const std::string hidden = PairsAfterBasePrice(line);
        constexpr std::string_view kEnd = ",-1";
        if (hidden.empty() || !dataLine.ends_with(kEnd)) return dataLine;
        // The closing ",-1" is cut off, the hidden pairs are put in after the base price and the
        // ending is added again. No separator is inserted, so the hidden text has to bring its own
        // leading comma.
        return dataLine.substr(0, dataLine.size() - kEnd.size()) + hidden + std::string(kEnd);
    }
    // With no line for this code in the book there is nothing to keep, and the new line goes back
    // unchanged.
    return dataLine;
}

}  // namespace

// The tab picks the store method, and on the last three tabs the button does nothing. A failure
// thrown while storing ends in this one trap, so the steps after it in the store method are
// skipped.
void frmbcde::Command1_Click() {
    ui::trap(app_.Ui(), bcde::TwoParts(kStoreFailedFirst, kStoreFailedSecond), [&] {
        switch (SSTab1.Tab()) {
            case MaterialTab: StoreMaterial(); break;
            case MachineTab: StoreMachine(); break;
            case NormTab: StoreNorm(); break;
            default: break;
        }
    });
}

// Checks run from missing input through range to duplicates, and each refusal returns before
// anything is written. Only then come the book, the grid, the catalogue and the emptied boxes, in
// that order.
void frmbcde::StoreMaterial() {
    ui::UiServices& ui = app_.Ui();
    core::ResourceCatalogue& catalogue = app_.State().catalogue;
    // 1-2.
    const double typed = LenientNumber(Text2.Text());
    // A code of zero is treated as missing input. The price is tested as text, so a typed "0" is
    // accepted as a price.
    if (typed == 0 || Empty(Text1.Text()) || Empty(Combo1.Text()) || Empty(Text3.Text())) {
        ui.Problem(bcde::TwoParts("该材料未输入名称、代号、单位或基价", kBoxesEmpty));
        return;
    }
    // 3-4. A code with a fraction is refused: the catalogue is indexed by whole codes.
    if (typed < 1 || typed > kLastMaterialCode || !Whole(typed)) {
        ui.Problem(bcde::TwoParts("该材料的代号不符合要求,请输入1～399的代号", "请重新输入材料代号"));
        Text2.SetText("");
        Text2.SetFocus();
        return;
    }
    const int code = static_cast<int>(typed);
    // The test asks the catalogue and not VSFlexGrid2, so a code is refused whenever the catalogue
    // defines it, even if this list does not show it.
    if (catalogue.ResourceDefined(code) != 0) {
        ui.Problem(bcde::TwoParts("该材料的代号已经存在,请输入1～399的代号", "请重新输入材料代号"));
        Text2.SetText("");
        Text2.SetFocus();
        return;
    }
    // 5.
    const double basePrice = LenientNumber(Text3.Text());
    SupplementaryBook(app_.ProgramFolder()).AppendResource(ResourceLine(code, Text1.Text(), Combo1.Text(), basePrice));
    // 6.
    const int row = VSFlexGrid2.Rows() - 1;
    // The last row of the list is kept blank for the next entry. With 5 rows, row 4 is filled here
    // and the SetRows call below grows the grid to 6, leaving row 5 blank.
    VSFlexGrid2.SetText(row, 0, Text1.Text());
    VSFlexGrid2.SetText(row, 1, std::to_string(code));
    VSFlexGrid2.SetText(row, 2, Combo1.Text());
    VSFlexGrid2.SetText(row, 3, base::ShortNumber(basePrice));
    // 7.
    catalogue.ResourceDefined(code) = static_cast<std::int16_t>(code);
    catalogue.ResourceName(code) = Text1.Text();
    catalogue.ResourceUnit(code) = Combo1.Text();
    catalogue.BasePrice(code) = basePrice;
    catalogue.ResourceFlag(code) = -1;
    // 8.
    Text1.SetText("");
    Text2.SetText("");
    Combo1.SetText("");
    Text3.SetText("");
    VSFlexGrid2.SetRows(VSFlexGrid2.Rows() + 1);
    subgljpx();
}

// Follows the same order as StoreMaterial, but also stores the shift composition typed in
// VSFlexGrid5.
void frmbcde::StoreMachine() {
    ui::UiServices& ui = app_.Ui();
    core::ResourceCatalogue& catalogue = app_.State().catalogue;
    // 1-2.
    const double typed = LenientNumber(Text5.Text());
    if (typed == 0 || Empty(Text4.Text()) || Empty(Combo2.Text()) || Empty(Text6.Text())) {
        ui.Problem(bcde::TwoParts("该机械未输入名称、代号、单位或基价", kBoxesEmpty));
        return;
    }
    // 3-4.
    if (typed <= 400 || typed >= 999 || !Whole(typed)) {
        // Accepted codes lie strictly between 400 and 999. StoreNorm writes 999 in front of a
        // norm's base price, so that number cannot also be a machine.
        ui.Problem(bcde::TwoParts("该机械的代号不符合要求,请输入401～998的代号", "请重新输入机械代号"));
        Text5.SetText("");
        Text5.SetFocus();
        return;
    }
    const int code = static_cast<int>(typed);
    if (catalogue.ResourceDefined(code) != 0) {
        ui.Problem(bcde::TwoParts("该机械的代号已经存在,请输入401～998的代号", "请重新输入机械代号"));
        Text5.SetText("");
        Text5.SetFocus();
        return;
    }
    // 8 (the line is built first, so that both lines go to the book together).
    std::string composition = std::to_string(code) + "," + ShortNumber(LenientNumber(VSFlexGrid5.Text(1, 3)));
    // Row 1, the fixed cost, is already in the line without a resource code, so the pairs start at
    // row 2. Machine 500 with fixed cost 120 and a quantity of 2 for resource 264 gives
    // "500,120,264,2"; rows with no quantity are left out.
    for (int r = 2; r < VSFlexGrid5.Rows(); ++r) {
        const double resource = LenientNumber(VSFlexGrid5.Text(r, 0));
        const double quantity = LenientNumber(VSFlexGrid5.Text(r, 3));
        if (resource > 0 && quantity != 0) composition += "," + ShortNumber(resource) + "," + ShortNumber(quantity);
    }
    // 5.
    const double basePrice = LenientNumber(Text6.Text());
    SupplementaryBook(app_.ProgramFolder())
        .AppendMachine(ResourceLine(code, Text4.Text(), Combo2.Text(), basePrice), composition);
    // 6.
    const int row = VSFlexGrid4.Rows() - 1;
    VSFlexGrid4.SetText(row, 0, Text4.Text());
    VSFlexGrid4.SetText(row, 1, std::to_string(code));
    VSFlexGrid4.SetText(row, 2, base::ShortNumber(basePrice));
    // 7.
    catalogue.ResourceDefined(code) = static_cast<std::int16_t>(code);
    catalogue.ResourceName(code) = Text4.Text();
    catalogue.ResourceUnit(code) = Combo2.Text();
    catalogue.BasePrice(code) = basePrice;
    catalogue.ResourceFlag(code) = -1;
    // 9.
    Text4.SetText("");
    Text5.SetText("");
    Combo2.SetText("");
    Text6.SetText("");
    VSFlexGrid4.SetRows(VSFlexGrid4.Rows() + 1);
    // Only the quantity column is emptied: row 1 for the fixed cost and rows 2 to 9 for the eight
    // resources of kShiftCompositionCodes, whose codes must stay for the next machine.
    for (int r = 1; r <= 9; ++r) VSFlexGrid5.SetText(r, 3, "");
    subgljpx();
}

// Command3_Click runs first because the base price in Text9 is calculated, not typed, and the
// checks and the data line below both read that box.
void frmbcde::StoreNorm() {
    ui::UiServices& ui = app_.Ui();
    // 1.
    Command3_Click();
    // 2-3.
    const double code = LenientNumber(Text8.Text());
    if (code == 0 || Empty(Text7.Text()) || Empty(Combo3.Text()) || Empty(Text9.Text())) {
        ui.Problem(bcde::TwoParts("该补充定额未输入名称、代号、单位或基价", kBoxesEmpty));
        return;
    }
    // 4. A code with a fraction is refused as well: no reader could find it by its seven characters.
    if (code > kLastNormCode || !Whole(code)) {
        ui.Problem(bcde::TwoParts("该补充定额的代号不符合要求", "请重新输入补充定额代号"));
        Text8.SetText("");
        Text8.SetFocus();
        return;
    }
    // 5.
    if (!(LenientNumber(Combo3.Text()) > 0)) {
        // The unit must start with a positive quantity, as in "10,米"; a bare "米" is refused. The
        // boxes keep their content, so only the unit has to be corrected.
        ui.Problem(bcde::TwoParts("该补充定额单位不符合要求，应为定额数量+单位（如“10,米”）", "请重新输入以上单位"));
        return;
    }
    // The two lines of the norm.
    const std::string codeText = ShortNumber(code);
    const std::string catalogueLine = codeText + "," + BookNameText(Text7.Text()) + "," + BookNormUnitText(Combo3.Text());
    std::string dataLine = codeText;
    // The first row without a code ends the composition, so the rows must follow each other
    // without a gap. Norm 9000001 with 2.5 of resource 1 and base price 120 becomes
    // "9000001,1,2.5,999,120,-1".
    for (int r = 1; r < VSFlexGrid7.Rows(); ++r) {
        const double resource = LenientNumber(VSFlexGrid7.Text(r, 1));
        if (resource == 0) break;
        if (resource > 0) dataLine += "," + VSFlexGrid7.Text(r, 1) + "," + VSFlexGrid7.Text(r, 3);
    }
    dataLine += ",999," + ShortNumber(LenientNumber(Text9.Text())) + ",-1";
    const SupplementaryBook book(app_.ProgramFolder());
    // 6.
    for (int r = 1; r < VSFlexGrid6.Rows() - 1; ++r) {
        if (LenientNumber(VSFlexGrid6.Text(r, kCodeCol)) != code) continue;
        if (ui.MsgBox(bcde::TwoParts("该补充定额的代号已经存在，需覆盖该补充定额。", "确定吗？"), ui::MsgIcon::Information,
                      ui::MsgButtons::YesNo, ui::kTitleProblem) == ui::MsgAnswer::Yes) {
            // KeepingHiddenPairs must read the old line before OverwriteNorm replaces it.
            // Afterwards only the name cell is refreshed, since the code is the same, and the
            // boxes and the composition stay as typed.
            book.OverwriteNorm(code, catalogueLine, KeepingHiddenPairs(book, code, dataLine));
            VSFlexGrid6.SetText(r, 0, Text7.Text());
        } else {
            // Declining leaves the book untouched and asks for another code, with the rest of the
            // input kept.
            Text8.SetText("");
            Text8.SetFocus();
        }
        return;
    }
    // 7.
    book.AppendNorm(catalogueLine, dataLine);
    VSFlexGrid7.ClearRange({1, 0, VSFlexGrid7.Rows() - 1, 3}, ui::ClearWhat::Text);
    const int row = VSFlexGrid6.Rows() - 1;
    VSFlexGrid6.SetText(row, 0, Text7.Text());
    VSFlexGrid6.SetText(row, 1, codeText);
    // Equals one row more than before, since row is the old last index: it keeps a blank row below
    // the new norm.
    VSFlexGrid6.SetRows(row + 2);
    Text7.SetText("");
    Text8.SetText("");
    Text9.SetText("");
    Combo3.SetText("");
    subgljpx();
}

// The book is changed before the catalogue and the list, so a failed deletion keeps the row on
// screen and the resource defined.
void frmbcde::Command4_Click() {
    ui::trap(app_.Ui(), kDeleteFailed, [&] {
        const int tab = SSTab1.Tab();
        if (tab < MaterialTab || tab > NormTab) return;
        ui::Grid& list = tab == MaterialTab ? VSFlexGrid2 : tab == MachineTab ? VSFlexGrid4 : VSFlexGrid6;
        // 1.
        const int row = list.Row();
        // The blank row at the end of each list has no code, so pressing the button there does
        // nothing and asks nothing.
        if (row < 1 || row >= list.Rows() || LenientNumber(list.Text(row, kCodeCol)) == 0) return;
        // 2.
        if (!app_.Ui().AskYesNo(std::string(kDeleteQuestions[tab]) + "\r\n确实要删除？", ui::MsgIcon::Exclamation,
                                ui::kTitleProblem))
            return;
        // 3. Resource codes are whole 16-bit numbers; a norm's is its number.
        const SupplementaryBook book(app_.ProgramFolder());
        core::ModPubVar& state = app_.State();
        if (tab == NormTab) {
            // 6.
            book.DeleteNorm(LenientNumber(list.Text(row, kCodeCol)));
        } else {
            const std::int16_t code = bcde::Code(list.Text(row, kCodeCol));
            // The catalogue arrays are indexed with this code below, so a value outside 1 to
            // kLastResourceCode stops here, before the book is touched; the trap shows
            // kDeleteFailed.
            if (code < 1 || code > core::kLastResourceCode) throw base::Failure("no resource " + std::to_string(code));
            // 6.
            if (tab == MaterialTab) book.DeleteResource(code);
            else book.DeleteMachine(code);
            // 4. A priced resource leaves the project's prices changed: the project must be saved.
            core::ResourceCatalogue& catalogue = state.catalogue;
            // The price has to be tested before it is set to zero further down, otherwise the
            // project would never be marked as modified.
            if (state.prices.BudgetPrice(code) != 0) state.identity.ProjectModified = 1;
            catalogue.ResourceName(code) = "";
            catalogue.ResourceUnit(code) = "";
            // Zero frees the code: StoreMaterial and StoreMachine accept it again from here on.
            catalogue.ResourceDefined(code) = 0;
            catalogue.ResourceFlag(code) = 0;
            catalogue.BasePrice(code) = 0;
            state.prices.BudgetPrice(code) = 0;
        }
        // 5.
        list.RemoveItem(row);
        // 7.
        if (tab == MaterialTab) {
            Text1.SetText("");
            Text2.SetText("");
            Combo1.SetText("");
            Text3.SetText("");
        } else if (tab == MachineTab) {
            Text4.SetText("");
            Text5.SetText("");
            Combo2.SetText("");
            Text6.SetText("");
            for (int r = 1; r < VSFlexGrid5.Rows(); ++r) VSFlexGrid5.SetText(r, 3, "");
        } else {
            Text7.SetText("");
            Text8.SetText("");
            Text9.SetText("");
            Combo3.SetText("");
            VSFlexGrid7.ClearRange({1, 0, VSFlexGrid7.Rows() - 1, 3}, ui::ClearWhat::Text);
        }
    });
}

// Shows or hides the note box together with its save button. The box is emptied in both
// directions, so text that was not saved is gone after hiding.
void frmbcde::Command9_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        Text10.SetText("");
        const bool show = !Text10.Visible();
        Text10.SetVisible(show);
        Command10.SetVisible(show);
    });
}

void frmbcde::Command10_Click() {
    ui::trap(app_.Ui(), kNoteSaveFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // The note goes to the norm of the current row in VSFlexGrid6, not to the code typed in
        // Text8.
        const int row = VSFlexGrid6.Row();
        if (row < 1 || row >= VSFlexGrid6.Rows()) return;
        const std::string& codeText = VSFlexGrid6.Text(row, kCodeCol);
        // A row without a code has no norm to hold the note.
        if (text::Trim(codeText).empty()) return;
        SupplementaryBook(app_.ProgramFolder()).SaveNote(codeText, Text10.Text());
    });
}

}  // namespace norms
