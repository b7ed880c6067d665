/*
 * Fills the main sheet with headings read from a standard list file, through a modal dialog.
 * Command1_Click finds the file from the project kind and Option5, then hands its lines one by one
 * to bzxgys or, for a bill, to bzxqd. Both split the line in the application's shared split
 * buffers, decide by level whether it is wanted, and take a row from InsertRow. FinishRow comes
 * last: it reads the level back from the written cells and makes the new row current, which keeps
 * the rows in file order. The bill path needs the ChapterDigit that Form_Load reads.
 */
#include "project/frmzjbzx.h"

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "project/heading_rows.h"
#include "project/standard_item_lists.h"
#include "sheet/row_insert_delete.h"
#include "ui/dialog_keys.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace project {

namespace {

namespace text = base::text;
using namespace core;

bool IsBudgetKind(std::int16_t kind) {
    return kind == Budget || kind == Estimate || kind == FeasibilityEstimate || kind == ProjectProposal;
}

}  // namespace

// The budget kinds map to an odd list number for road works, and bridge adds one: Estimate gives 1
// or 2, FeasibilityEstimate 3 or 4, ProjectProposal 5 or 6. A bill has a single template, so
// bridge makes no difference to it.
std::filesystem::path StandardItemsFile(const QfroadApp& app, std::int16_t kind, bool bridge) {
    int list = 0;
    if (kind == Budget || kind == Estimate) list = 1;
    else if (kind == FeasibilityEstimate) list = 3;
    else if (kind == ProjectProposal) list = 5;
    // Has to stand before the test of list, because a bill leaves list at 0 and would otherwise
    // get the empty path.
    if (kind == BillOfQuantities) return app.ProgramFolder().NormDatabase() / "dhsjz" / "gnbfb3.dpp";
    if (list == 0) return {};
    return StandardItemListPath(app.ProgramFolder(), *StandardItemListNumbered(list + (bridge ? 1 : 0)));
}

frmzjbzx::frmzjbzx(QfroadApp& app) : ui::Form("frmzjbzx"), app_(app) {
    SetCaption(std::string(kStandardItemsCaption));
    MakeDialog();
    Move(0, 0, 5130, 2070);

    Frame1.Move(120, 60, 2895, 1335);
    Frame1.SetCaption("选择项目节");
    Option1.Move(240, 300, 1335, 255);
    Option1.SetCaption("增加项");
    Option2.Move(240, 620, 1335, 255);
    Option2.SetCaption("增加目");
    Option3.Move(240, 940, 1335, 255);
    Option3.SetCaption("增加小节");
    // The line methods test only Option2 and Option3, so this choice means that neither deeper
    // level is wanted.
    Option1.SetValue(true);
    Frame2.Move(3120, 60, 1815, 1335);
    Frame2.SetCaption("工程类别");
    Option4.Move(240, 380, 1335, 255);
    Option4.SetCaption("路线工程");
    Option5.Move(240, 780, 1335, 255);
    Option5.SetCaption("独立大桥");
    Command1.Move(2640, 1500, 975, 375);
    Command1.SetCaption("确定");
    Command2.Move(3720, 1500, 975, 375);
    Command2.SetCaption("取消");

    // The handlers capture this, so the form has to stay at its address for as long as they are
    // connected.
    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void frmzjbzx::Form_Load() {
    ui::trap(app_.Ui(), kStandardItemsLoadFailed, [&] {
        const ModPubVar& state = app_.State();
        const std::int16_t kind = state.identity.ProjectKind;
        if (IsBudgetKind(kind)) {
            Option1.SetCaption("增加项");
            Option2.SetCaption("增加目");
            Option3.SetCaption("增加节");
            Option4.SetEnabled(true);
            Option4.SetValue(true);
            Option5.SetEnabled(true);
            Option5.SetValue(false);
        } else if (kind == BillOfQuantities) {
            Option1.SetCaption("增加节");
            Option2.SetCaption("增加小节");
            // A bill has only two levels to choose from here. Option5 is cleared as well, though
            // StandardItemsFile ignores it for a bill.
            Option3.SetEnabled(false);
            Option4.SetEnabled(false);
            Option4.SetValue(false);
            Option5.SetEnabled(false);
            Option5.SetValue(false);
        }
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int row = state.identity.CurrentRow;
        // A row reading 第200章 gives "2" and so ChapterDigit 2. The digit is taken once, before any
        // insertion, because FinishRow later moves the current row.
        ChapterDigit = base::ToInt16(base::LenientNumber(text::Mid(sheet.Text(row, Level1No), 2, 1)));
    });
}

void frmzjbzx::Form_KeyPress(int& keyAscii) {
    ui::OkCancelKeys(keyAscii, [this] { Command1_Click(); }, [this] { Command2_Click(); });
}

void frmzjbzx::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

void frmzjbzx::Command1_Click() {
    // Lives outside the trapped block so that its value survives a failure in there and can still
    // be tested afterwards.
    bool inserted = false;
    const bool done = ui::trap(app_.Ui(), kStandardItemsFailed, [&] {
        const std::int16_t kind = app_.State().identity.ProjectKind;
        const std::filesystem::path file = StandardItemsFile(app_, kind, Option5.Value());
        // A kind without a list inserts nothing, and the dialog simply closes.
        if (!file.empty()) {
            base::TextReader reader(file);
            const bool bill = kind == BillOfQuantities;
            const bool withSubSections = Option2.Value();
            bool inBlock = false;
            std::string line;
            while (reader.ReadLine(line)) {
                // Sub-items such as "-a" carry no chapter number, so their chapter is known only
                // from the lines before them. Without sub-items no block is needed, because bzxqd
                // checks the leading digit of each numbered line itself.
                if (bill && withSubSections) {
                    // The chapter's block runs from its first line to the next chapter or the next
                    // chapter's items; sub-items and blank lines keep the state.
                    const double first = base::LenientNumber(text::Left(line, 1));
                    // With ChapterDigit 2, a line starting with 202 opens the block, "-a" reads 0
                    // and leaves it as it is, and a line starting with 301 closes it. The test for
                    // 第 is needed because a chapter title also reads 0 and would not close the
                    // block by its number.
                    if (text::Left(line, 1) == "第" || (first != ChapterDigit && base::LenientNumber(line) != 0))
                        inBlock = false;
                    if (first == ChapterDigit) inBlock = true;
                    if (!inBlock) continue;
                }
                LineResult result = LineResult::Skipped;
                // A failure inside one line leaves what it did; the next line follows.
                ui::trapSilently(app_.Ui(), [&] { result = bill ? bzxqd(line) : bzxgys(line); });
                if (result == LineResult::Refused) break;
                if (result == LineResult::Inserted) inserted = true;
            }
        }
        if (inserted) app_.State().identity.ProjectModified = 1;
        UnloadForm();
    });
    // Reached when reading or closing failed part-way: rows already inserted stay in the sheet, so
    // the project must still count as changed.
    if (!done && inserted) app_.State().identity.ProjectModified = 1;
}

// Overwrites slot 1 of the shared buffers, so the caller has to copy the fields it needs before
// the next line is split.
void frmzjbzx::Fjwjx(std::string_view line) {
    SplitBuffers& split = app_.State().split;
    split.SplitText[1] = std::string(line);
    fjwj(split);
}

// The new row is the one after the current row, and the current row is not moved here. The caller
// writes to the returned index, and FinishRow then moves the current row on.
int frmzjbzx::InsertRow() {
    ui::Grid& sheet = app_.Main().VSFlexGrid1;
    if (!sheet::Chrh(app_)) return -1;
    return sheet.Row() + 1;
}

// Call it after the number cells are written, since ApplyHeadingLook finds the level from them.
// The left alignment must follow that call, which sets the level's own alignment on the same cell.
void frmzjbzx::FinishRow(int row, bool bill) {
    ui::Grid& sheet = app_.Main().VSFlexGrid1;
    // The default level colours, not the display settings.
    const DisplayOptions fixed{};
    ApplyHeadingLook(sheet, row, fixed, bill ? SectionTest::ByText : SectionTest::ByNumber);
    sheet.SetCellAlignment(ui::CellRange(row, RowName), ui::AlignLeftCenter);
    sheet.SetRow(row);
}

// The deepest level that is not 0 decides what the line is. With Option2 chosen, item 1 with
// sub-item 2 goes in with "2" in Level2No, while a line that also has section 3 is skipped. Items
// go in under every option.
frmzjbzx::LineResult frmzjbzx::bzxgys(std::string_view line) {
    // A blank line would become an empty 项 row.
    if (text::Trim(line).empty()) return LineResult::Skipped;
    Fjwjx(line);
    const SplitBuffers& split = app_.State().split;
    const std::string code = text::Trim(split.SplitField(1));
    const std::string name = split.SplitField(2);
    const std::string unit = split.SplitField(3);
    const SectionLevels levels = LevelsOfCode(code);
    const bool section = levels.section != 0;
    const bool subItem = !section && levels.subItem != 0;
    if (section && !Option3.Value()) return LineResult::Skipped;
    if (subItem && !Option2.Value() && !Option3.Value()) return LineResult::Skipped;
    // Inserted only after the level tests, so a skipped line leaves no empty row behind.
    const int row = InsertRow();
    if (row < 0) return LineResult::Refused;
    ui::Grid& sheet = app_.Main().VSFlexGrid1;
    const double length = app_.State().properties.RouteLength;
    const bool perKilometre = text::Trim(unit) == "公路公里";
    if (section) sheet.SetText(row, Level3No, base::ShortNumber(levels.section));
    else if (subItem) sheet.SetText(row, Level2No, base::ShortNumber(levels.subItem));
    else sheet.SetText(row, Level1No, std::string(ItemNumeral(levels.item)));
    sheet.SetText(row, RowName, name);
    sheet.SetText(row, RowUnit, unit);
    // With a RouteLength of 12.5, an item gets 12.5 whatever its unit, and a deeper row gets it
    // only when its unit is 公路公里. A length of 0 leaves the quantity unwritten.
    if (length != 0 && (perKilometre || (!section && !subItem))) sheet.SetText(row, Quantity, base::ShortNumber(length));
    FinishRow(row, false);
    return LineResult::Inserted;
}

// A number whose first digit is ChapterDigit makes a section: with ChapterDigit 2, 202 is taken
// and 301 is skipped. A number field that reads 0 is a sub-item and is taken only with Option2.
frmzjbzx::LineResult frmzjbzx::bzxqd(std::string_view line) {
    if (text::Trim(line).empty()) return LineResult::Skipped;
    SplitBuffers& split = app_.State().split;
    split.SplitText[1] = std::string(line);
    // Bill lines have a splitter of their own, so Fjwjx, which applies fjwj, does not serve here.
    SplitBoqItemText(split, app_.Ui());
    const std::string number = text::Trim(split.SplitField(1));
    const std::string name = split.SplitField(2);
    const std::string unit = split.SplitField(3);
    const double v = base::LenientNumber(number);
    // Nothing in this test tells the chapter, as "-a" reads 0 in each of them. Keeping out the
    // sub-items of other chapters is left to the block test in Command1_Click.
    const bool subSection = Option2.Value() && v == 0;
    const bool section = v != 0 && base::LenientNumber(text::Left(base::ShortNumber(v), 1)) == ChapterDigit;
    if (!subSection && !section) return LineResult::Skipped;
    const int row = InsertRow();
    if (row < 0) return LineResult::Refused;
    ui::Grid& sheet = app_.Main().VSFlexGrid1;
    sheet.SetText(row, section ? Level2No : Level3No, number);
    sheet.SetText(row, RowName, name);
    if (subSection) {
        const std::string mark = InsuranceMark(name);
        if (!mark.empty()) sheet.SetText(row, AdjustState, mark);
    }
    sheet.SetText(row, RowUnit, unit);
    FinishRow(row, true);
    return LineResult::Inserted;
}

void ShowStandardItems(QfroadApp& app) {
    // The dialog is a local object, so this relies on ShowModal returning only once the window is
    // closed.
    frmzjbzx dialog(app);
    app.Ui().ShowModal(dialog, &app.Main());
}

}  // namespace project
