/*
 * Multiplies the unit prices of the bill shown in the owner's grid by one factor per chapter.
 * Form_Load lists the chapter rows with factor 1, and a wanted total typed into Text1 puts one
 * common factor on all of them, which can still be edited in the list. Command1_Click works out
 * the new prices from the bill, writes them into the owner's grid and then calls B1ydbh on the
 * owner. The hidden last column of the list ties a chapter to its place in the bill.
 */
#include "reports/frmdjchxsh.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "core/qfroad_app.h"
#include "reports/bill_edits.h"
#include "reports/frmdywj.h"
#include "reports/price_table_frame.h"
#include "ui/dialog_keys.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace reports {

namespace {

using base::LenientNumber;

constexpr const char* kLoadFailed = "在启动单价乘系数窗体时出错，请再试试。";
constexpr const char* kApplyFailed = "在进行单价×系数时出错，请再试试。";
constexpr const char* kNote = "如需恢复，只要重新选择一次工程量清单报表即可。";
constexpr int kListCols = 4;
constexpr const char* kHeads[kListCols] = {"章号", "章名称", "系数", "章判断"};
// Width 0 hides the key column, which Command1_Click needs but the user does not.
constexpr ui::Twips kWidths[kListCols] = {800, 2600, 900, 0};
constexpr int kFactorCol = 2;
constexpr int kKeyCol = 3;
constexpr int kBillSheetCol = 6;
constexpr int kBillPriceCol = 4;
// Bill rows whose sheet column reads 1000 or more are taken as chapter rows; Form_Load skips the
// others.
constexpr double kChapterMarker = 1000;

double Number(const ui::Grid& grid, int row, int col) { return LenientNumber(grid.TextMatrix(row, col)); }

}  // namespace

frmdjchxsh::frmdjchxsh(core::QfroadApp& app, frmdywj& owner) : ui::Form("frmdjchxsh"), app_(app), owner_(owner) {
    SetCaption("单价乘系数  （不保存）");
    MakeDialog();
    Move(0, 0, 5010, 4650);
    VSFlexGrid1.Move(120, 120, 4650, 2880);
    Text1.Move(120, 3120, 1455, 300);
    Text2.Move(120, 3540, 1455, 300);
    for (ui::TextBox* box : {&Text1, &Text2}) box->SetAlignment(ui::TextAlign::Center);
    // Text2 holds the current total, the divisor in Text1_Change, so it is locked against typing.
    Text2.SetLocked(true);
    Label1.Move(1680, 3120, 1935, 900);
    Label1.SetWordWrap(true);
    Label1.SetCaption(kNote);
    Command1.Move(3780, 3120, 975, 375);
    Command1.SetCaption("确定");
    Command2.Move(3780, 3540, 975, 375);
    Command2.SetCaption("取消");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Text1.Change = [this] { Text1_Change(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void frmdjchxsh::Form_Load() {
    ui::trap(app_.Ui(), kLoadFailed, [&] {
        ui::Grid& list = VSFlexGrid1;
        const ui::Grid& bill = owner_.VSFlexGrid1;
        list.Clear();
        list.SetRows(1);
        list.SetCols(kListCols);
        list.SetFixedRows(1);
        list.SetFixedCols(1);
        for (int col = 0; col < kListCols; ++col) {
            list.SetTextMatrix(0, col, kHeads[col]);
            list.SetColWidth(col, kWidths[col]);
            if (col < kKeyCol) list.SetColAlignment(col, ui::AlignCenterCenter);
        }
        list.SetEditable(ui::GridEditable::KeyboardMouse);
        for (int row = 1; row < bill.Rows(); ++row) {
            if (Number(bill, row, kBillSheetCol) < kChapterMarker) continue;
            const int at = list.Rows();
            list.SetRows(at + 1);
            list.SetTextMatrix(at, 0, bill.TextMatrix(row, 0));
            list.SetTextMatrix(at, 1, bill.TextMatrix(row, 1));
            list.SetTextMatrix(at, kFactorCol, "1");
            list.SetTextMatrix(at, kKeyCol, bill.TextMatrix(row, kBillSheetCol));
        }
        // The current total is taken from the owner's Label16 caption, so that caption must be up
        // to date before the dialog opens.
        Text2.SetText(base::text::Trim(base::ZeroPointNumber(LenientNumber(owner_.Label16.Caption()))));
        Text1.SetText("");
    });
}

void frmdjchxsh::Form_KeyPress(int& keyAscii) {
    ui::OkCancelKeys(keyAscii, [this] { Command1_Click(); }, [this] { Command2_Click(); });
}

void frmdjchxsh::Text1_Change() {
    ui::trapSilently(app_.Ui(), [&] {
        const double wanted = LenientNumber(Text1.Text());
        const double current = LenientNumber(Text2.Text());
        // A wanted or current total of 0 gives factor 1, which also avoids a division by zero.
        // Wanted 1000 against current 3000 gives 0.33333 after rounding to five decimals, so the
        // new total can differ slightly from the wanted one.
        const double k = wanted != 0 && current != 0 ? wanted / current : 1;
        const std::string factor = base::ZeroPointNumber(std::floor(k * 100000 + 0.5) / 100000);
        // This overwrites factors edited by hand, so single chapters are to be adjusted after the
        // total is typed.
        for (int row = 1; row < VSFlexGrid1.Rows(); ++row) VSFlexGrid1.SetTextMatrix(row, kFactorCol, factor);
    });
}

// Every new price is worked out before the first is written, so a failure leaves the bill as it
// was, never some chapters multiplied under amounts of the old prices.
void frmdjchxsh::Command1_Click() {
    // The row is an index into the bill grid, which must not gain, lose or reorder rows before the
    // texts are written.
    struct NewPrice {
        int row;
        std::string text;
    };
    std::vector<NewPrice> prices;
    const bool worked = ui::trap(app_.Ui(), kApplyFailed, [&] {
        const ui::Grid& list = VSFlexGrid1;
        const ui::Grid& bill = owner_.VSFlexGrid1;
        for (int item = 1; item < list.Rows(); ++item) {
            const double a = Number(list, item, kFactorCol);
            // The key is the chapter row's page marker, 1000 × its sheet: 32-bit, so a chapter on
            // sheet 33 or later is found like any other.
            const std::int32_t m = base::ToInt32(Number(list, item, kKeyCol));
            // The chapter begins at the first bill row that carries its marker; -1 means none was
            // found and the list item is skipped.
            int start = -1;
            for (int row = 1; row < bill.Rows() && start < 0; ++row)
                if (Number(bill, row, kBillSheetCol) == m) start = row;
            if (start < 0) continue;
            for (int row = start; row < bill.Rows(); ++row) {
                const double marker = Number(bill, row, kBillSheetCol);
                // The markers must rise down the bill, as the first larger one ends the chapter.
                // For m = 1000 the rows below 1000 are priced until 2000 turns up, and rows that
                // repeat 1000 are passed over.
                if (marker > m) break;
                if (marker == m) continue;
                // Rounded half up to the cent: 12.34 with factor 1.05 is 12.957 and becomes 12.96.
                const double price = std::floor(Number(bill, row, kBillPriceCol) * a * 100 + 0.5) / 100;
                // A zero result is written as an empty cell, so rows without a price stay blank
                // and factor 0 empties the chapter's prices.
                prices.push_back({row, a == 0 || price == 0 ? std::string() : base::ZeroPointNumber(price)});
            }
        }
        ui::Grid& target = owner_.VSFlexGrid1;
        for (const NewPrice& price : prices) target.SetTextMatrix(price.row, kBillPriceCol, price.text);
    });
    // After a failure the dialog stays open with its factors, and B1ydbh is not called.
    if (!worked) return;
    B1ydbh(owner_);
    Hide();
}

void frmdjchxsh::Command2_Click() { Hide(); }

void ShowUnitPriceFactors(frmdywj& window) {
    // The dialog lives for one call, so factors from an earlier opening are not carried over.
    frmdjchxsh dialog(window.App(), window);
    window.App().Ui().ShowModal(dialog, &window);
    dialog.UnloadForm();
}

}  // namespace reports
