/*
 * Builds a table of machine fees from several sources laid over one another, lets the user change
 * it, and on confirmation copies it to the project's records and the unit-price grid. Cell text is
 * the working data: handlers parse it afresh through Cell, and edits to the first table stay there
 * until Command1_Click. Command3_Click and Command4_Click write to the project state at once, so
 * Command5_Click does not take their effect back. Form_Load and Combo1_Click share slots_, which
 * FillSlots must load before SlotOf searches it. The second table serves the loading and saving of
 * standard files.
 */
#include "prices/frmylccsy.h"

#include <cmath>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/project_file_format.h"
#include "core/qfroad_app.h"
#include "core/split_buffers.h"
#include "prices/frmysdj.h"
#include "prices/price_cells.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr char kOpenFailed[] = "在显示设置养路费和车船使用税时出错，请再试试。";
constexpr char kComputeFailed[] = "在进行表格数据计算时出错，请再试试。";
constexpr char kMergeFailed[] = "在选择养路费标准时出错，请再试试。";
constexpr char kSaveFailed[] = "在保存养路费标准时出错，请再试试。";
constexpr char kNotAStandardFile[] = "只能采用车船养路费文件夹中的养路费标准。";
constexpr char kDropQuestion[] = "清除本造价文件的养护费标准,确定吗?";
constexpr char kAdoptQuestion[] = "采用本养路费标准后将是不可恢复的,确定吗?";
constexpr char kClearQuestion[] = "清除本造价养路费标准及相应数据,确定吗?";
constexpr char kNoStandard[] = "不计税费";
constexpr char kSaveFilter[] = "青枫养路费文件(*.qfvt)|*.qfvt|all files(*.*)|*.*";

// Slots are numbered from 1 like the lines of a file, so slot 0 is unused; with 199 lines read,
// slot 200 stays empty.
constexpr int kSlotCount = 200;
constexpr int kSlotLinesRead = 199;
constexpr double kFirstFeeMachine = 400;  // codes above it take part
constexpr int kLastRecordedMachine = 998;

struct FeeColumnLayout {
    const char* head;
    ui::Twips width;
    ui::Alignment alignment;
};
// LayOutTable indexes this array by column number, so its order must follow VehicleFeeColumn. A
// column added to the enum without a row here would get a null heading.
constexpr FeeColumnLayout kFeeColumns[FeeColumnCount] = {
    {"代号", 500, ui::AlignCenterCenter},
    {"规格名称", 2400, ui::AlignLeftCenter},
    {"养路费和车船使用税合计", 1000, ui::AlignRightCenter},
    {"养路费(元/吨.月)", 800, ui::AlignRightCenter},
    {"车船使用税(元/吨.年)", 800, ui::AlignRightCenter},
    {"养路费计量吨", 800, ui::AlignRightCenter},
    {"车船使用税计量吨", 800, ui::AlignRightCenter},
    {"年工作月", 700, ui::AlignRightCenter},
    {"年工作台班", 700, ui::AlignRightCenter},
};

double Cell(const ui::Grid& grid, int row, int col) { return LenientNumber(grid.Text(row, col)); }

// The record and file form of a table row: columns 0 and 2 to 8.
std::string FeeLineOf(const ui::Grid& grid, int row) {
    // The name column is left out, so after splitting the code is field 1 and columns 2 to 8 are
    // fields 2 to 8. Code 401, fee 26.5, rates 100 and 60, tons 5 and 5, 10 months and 200 shifts
    // give "401,26.5,100,60,5,5,10,200".
    std::string line = base::ShortNumber(Cell(grid, row, FeeCode));
    for (int col = FeePerShift; col < FeeColumnCount; ++col) line += "," + base::ShortNumber(Cell(grid, row, col));
    return line;
}

// A row is kept (in a record or a file) when it has a fee, or months and shifts both.
bool IsKeptRow(const ui::Grid& grid, int row) {
    // Months 10 with shifts 200 keep a row that has no fee; months 10 alone do not, nor do rates
    // or tonnages alone.
    return Cell(grid, row, FeeCode) >= kFirstFeeMachine &&
           (Cell(grid, row, FeePerShift) != 0 || (Cell(grid, row, FeeMonths) != 0 && Cell(grid, row, FeeShifts) != 0));
}

// Fields 2 to 8 of the line last split into the columns of the same number, those whose number
// passes keep.
template <class Keep>
void PutFields(ui::Grid& grid, int row, const core::SplitBuffers& split, Keep keep) {
    // A value that fails keep leaves its cell as it was instead of blanking it, which is what lets
    // one source be laid over another. With "not zero" as the test, "401,26.5,0,0,0,0,0,0" changes
    // the fee alone and spares months and shifts already in the row. The caller must have split
    // the line beforehand.
    for (int field = FeePerShift; field < FeeColumnCount; ++field) {
        const double value = LenientNumber(split.SplitFields[field]);
        if (keep(value)) grid.SetText(row, field, GridNumber(value));
    }
}

}  // namespace

std::optional<double> FeePerShiftOf(double roadRate, double taxRate, double roadTons, double taxTons, double months,
                                    double shifts) {
    // Without shifts there is nothing to divide by; the empty result lets AfterEdit tell "cannot
    // be computed" from a fee of 0.
    if (shifts == 0) return std::nullopt;
    // The road rate is per month and so is multiplied by the months; the tax rate is already per
    // year. Rates 100 and 60, 5 tons each, 10 months and 200 shifts: (100 × 5 × 10 + 60 × 5) / 200
    // = 26.5.
    return base::RoundHalfUp((roadRate * roadTons * months + taxRate * taxTons) / shifts, 2, 0.50001);
}

frmylccsy::frmylccsy(core::QfroadApp& app, frmysdj& unitPrices)
    : ui::Form("frmylccsy"), app_(app), unitPrices_(unitPrices) {
    SetCaption("养路费及车船使用税");
    Move(0, 0, 7950, 6045);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    SetMinButton(false);
    // Lets the form see Return and Escape before the focused control does; Form_KeyDown depends on
    // it.
    SetKeyPreview(true);
    SSTab1.Move(0, 0, 7815, 5610);
    SSTab1.SetTabs(2);
    SSTab1.SetTabsPerRow(2);
    SSTab1.SetTabCaption(0, "养护费及车船使用税");
    SSTab1.SetTabCaption(1, "养路费税文件标准");

    Label1.Move(120, 540, 855, 255);
    Label1.SetCaption("税费标准");
    Combo1.Move(1020, 480, 3855, 300);
    Command3.Move(4935, 450, 375, 375);
    Command3.SetToolTipText("采用本税费标准");
    Command3.SetPicture(":right");
    Command3.SetGraphical(true);
    Command4.Move(5295, 450, 375, 375);
    Command4.SetToolTipText("清除全部数据");
    Command4.SetPicture(":delete-row");
    Command4.SetGraphical(true);
    Command1.Move(5775, 450, 975, 375);
    Command1.SetCaption("确定");
    Command5.Move(6855, 450, 855, 375);
    Command5.SetCaption("取消");
    VSFlexGrid1.Move(120, 960, 7695, 4935);
    File1.Move(120, 960, 1215, 450);
    // Never shown: ListStandardFiles uses this control just to read the folder's file names.
    File1.SetVisible(false);

    Label2.Move(120, 540, 855, 255);
    Label2.SetCaption("税费标准");
    Combo2.Move(1020, 480, 6375, 300);
    Command2.Move(7455, 450, 375, 375);
    Command2.SetToolTipText("保存为养路费标准");
    Command2.SetPicture(":note");
    Command2.SetGraphical(true);
    VSFlexGrid2.Move(120, 960, 7695, 4935);

    Load = [this] { Form_Load(); };
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    Resize = [this] { Form_Resize(); };
    for (ui::Grid* grid : {&VSFlexGrid1, &VSFlexGrid2}) {
        // Both tables recompute in the same way. The grid pointer is captured by value because the
        // loop variable no longer exists when the event fires.
        grid->AfterEdit = [this, grid](int row, int col) { AfterEdit(*grid, row, col); };
        // Codes and names stay; the seven numbers are typed.
        const auto editable = [grid] {
            grid->SetEditable(grid->Col() >= FeePerShift ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
        };
        // Editability is set for the grid as a whole, so it has to be decided again on a click and
        // whenever the current cell moves to another column.
        grid->Click = editable;
        grid->AfterRowColChange = [editable](int, int, int, int) { editable(); };
    }
    Command1.Click = [this] { Command1_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
}

// Listing, merging, loading and the starting folder of the save dialog all take their path from
// here, so a change moves them together.
std::filesystem::path frmylccsy::StandardFolder() const {
    return app_.ProgramFolder().NormDatabase() / base::PathFromUtf8("车船养路费");
}

void frmylccsy::LayOutTable(ui::Grid& grid) {
    grid.Clear();
    // A second row exists while the heading row is made fixed; SetRows(1) below then leaves the
    // heading alone, so that the first row appended by Form_Load is row 1.
    grid.SetRows(2);
    grid.SetCols(FeeColumnCount);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetRows(1);
    grid.SetWordWrap(true);
    grid.SetRowHeightMin(250);
    grid.SetRowHeight(0, 600);
    for (int col = 0; col < FeeColumnCount; ++col) {
        grid.SetColWidth(col, kFeeColumns[col].width);
        grid.SetColAlignment(col, kFeeColumns[col].alignment);
        grid.SetText(0, col, kFeeColumns[col].head);
    }
    grid.SetCellAlignment({0, 0, 0, FeeColumnCount - 1}, ui::AlignCenterCenter);
}

void frmylccsy::FillSlots(const std::filesystem::path& file) {
    // The slots still hold the previous file. A shorter file would otherwise leave old lines
    // behind its own, and SlotOf could find them.
    for (std::string& slot : slots_) slot.clear();
    base::TextReader reader(file);
    std::string line;
    // The slot number is the line number, counted over skipped lines too, so a heading or a low
    // code leaves a gap instead of moving later lines up.
    for (int number = 1; number <= kSlotLinesRead && reader.ReadLine(line); ++number)
        if (LenientNumber(line) > kFirstFeeMachine) slots_[number] = line;
}

const std::string* frmylccsy::SlotOf(double code) const {
    // Stops at the first greater code, so the file's lines must ascend. With 401 and 405 in the
    // slots, a search for 403 passes 401 and gives up at 405; a 403 standing after 405 would not
    // be found. The pointer goes into slots_ and holds good only until the next FillSlots.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const double lead = LenientNumber(slots_[slot]);
        if (lead == code) return &slots_[slot];
        if (lead > code) return nullptr;
    }
    return nullptr;
}

void frmylccsy::ListStandardFiles() {
    File1.SetPattern("*.qfvt");
    File1.SetPath(StandardFolder());
    Combo1.Clear();
    Combo2.Clear();
    // The "no standard" entry goes into Combo1 alone, since Combo2 offers files to load.
    Combo1.AddItem(kNoStandard);
    for (int i = 0; i < File1.ListCount(); ++i) {
        Combo1.AddItem(File1.List(i));
        Combo2.AddItem(File1.List(i));
    }
}

void frmylccsy::Form_Load() {
    ui::trap(app_.Ui(), kOpenFailed, [&] {
        const core::ProjectPrices& prices = app_.State().prices;
        ui::Grid& table = VSFlexGrid1;
        // 1
        Label1.SetVisible(true);
        Combo1.SetVisible(true);
        LayOutTable(VSFlexGrid1);
        LayOutTable(VSFlexGrid2);
        // Leaves one blank row under the heading until Combo2_Click loads a file.
        VSFlexGrid2.SetRows(2);
        // 2
        FillSlots(app_.ProgramFolder().NormDatabase() / "dhsjz" / "ysylccf.dpp");
        // 3
        const ui::Grid& machines = unitPrices_.VSFlexGrid2;
        for (int k = kFirstMachineRow; k < machines.Rows(); ++k) {
            const double code = Cell(machines, k, MachineCode);
            // Codes 998 and 999 get no row although they lie above the limit.
            if (!(code > kFirstFeeMachine) || code == 998 || code == 999) continue;
            const int row = table.Rows();
            table.SetRows(row + 1);
            table.SetText(row, FeeCode, GridNumber(code));
            table.SetText(row, FeeName, machines.Text(k, MachineName));
            const double fee = Cell(machines, k, MachineTax);
            if (fee != 0) table.SetText(row, FeePerShift, GridNumber(fee));
        }
        // 4
        core::SplitBuffers split;
        for (int row = 1; row < table.Rows(); ++row) {
            const double code = Cell(table, row, FeeCode);
            if (!(code > kFirstFeeMachine)) continue;
            const std::string* line = SlotOf(code);
            if (line == nullptr) continue;
            split.SplitText[1] = *line;
            core::SplitResourceLine(split);
            // In the defaults file fields 2 and 3 are months and shifts, unlike a fee line, where
            // they are the fee and the road rate. PutFields therefore cannot be used here.
            table.SetText(row, FeeMonths, GridNumber(LenientNumber(split.SplitFields[2])));
            table.SetText(row, FeeShifts, GridNumber(LenientNumber(split.SplitFields[3])));
        }
        // 5
        for (int code = core::kMachineCodeBase; code <= kLastRecordedMachine; ++code) {
            const std::string& record = prices.VehicleTaxRecord(code - core::kMachineCodeBase);
            if (record.empty()) continue;
            for (int row = 1; row < table.Rows(); ++row) {
                if (Cell(table, row, FeeCode) != code) continue;
                split.SplitText[1] = record;
                core::SplitFields20(split);
                PutFields(table, row, split, [](double v) { return v != 0; });
                break;
            }
        }
        // 6
        ListStandardFiles();
        // Has to follow ListStandardFiles, which empties Combo1 first.
        if (const std::string adopted = Trim(prices.VehicleFeeFile); !adopted.empty()) Combo1.SetText(adopted);
        // 7
        SSTab1.SetTab(0);
    });
}

void frmylccsy::AfterEdit(ui::Grid& grid, int row, int col) {
    ui::trap(app_.Ui(), kComputeFailed, [&] {
        if (col == FeePerShift) {
            // A typed fee stands for itself: the rates and tonnages behind a computed one go.
            for (int c = FeeRoadRate; c <= FeeTaxTons; ++c) grid.SetText(row, c, "");
            return;
        }
        const std::optional<double> fee =
            FeePerShiftOf(Cell(grid, row, FeeRoadRate), Cell(grid, row, FeeTaxRate), Cell(grid, row, FeeRoadTons),
                          Cell(grid, row, FeeTaxTons), Cell(grid, row, FeeMonths), Cell(grid, row, FeeShifts));
        // With shifts at 0 there is no result and the fee already in the row stands.
        if (fee) grid.SetText(row, FeePerShift, GridNumber(*fee));
        // A zero fee is shown as an empty cell, as in Form_Load and in the machine grid.
        if (Cell(grid, row, FeePerShift) == 0) grid.SetText(row, FeePerShift, "");
    });
}

void frmylccsy::BackToPrices() {
    unitPrices_.SSTab1.SetTab(0);
    UnloadForm();
}

void frmylccsy::Command1_Click() {
    ui::trapSilently([&] {
        core::ModPubVar& state = app_.State();
        const ui::Grid& table = VSFlexGrid1;
        ui::Grid& machines = unitPrices_.VSFlexGrid2;
        state.identity.ProjectModified = 1;
        // 1
        for (int row = 1; row < table.Rows(); ++row) {
            const double code = Cell(table, row, FeeCode);
            if (IsKeptRow(table, row)) {
                // Records are indexed from kMachineCodeBase, not by the code itself; Form_Load
                // reads them back with the same offset.
                state.prices.VehicleTaxRecord(base::ToInt32(code) - core::kMachineCodeBase) = FeeLineOf(table, row);
            }
            for (int k = kFirstMachineRow; k < machines.Rows() - 1; ++k) {
                if (Cell(machines, k, MachineCode) != code) continue;
                // The cell's text is copied unchanged, so the machine grid shows the same figure
                // as this table.
                machines.SetText(k, MachineTax, Cell(table, row, FeePerShift) == 0 ? "" : table.Text(row, FeePerShift));
                break;
            }
        }
        // 2
        unitPrices_.bg2js();
        BackToPrices();
    });
}

void frmylccsy::Command5_Click() {
    ui::trapSilently([&] { BackToPrices(); });
}

void frmylccsy::Form_KeyDown(int& keyCode, int) {
    if (keyCode == ui::key::Return) {
        // The key is cleared before the handler runs, because the handler goes on to unload the
        // form.
        keyCode = 0;
        Command1_Click();
    } else if (keyCode == ui::key::Escape) {
        keyCode = 0;
        Command5_Click();
    }
}

void frmylccsy::Command3_Click() {
    ui::trapSilently([&] {
        core::ModPubVar& state = app_.State();
        const std::string chosen = Trim(Combo1.Text());
        if (chosen == kNoStandard) {
            if (!app_.Ui().AskYesNo(kDropQuestion, ui::MsgIcon::Exclamation, ui::kTitleProblem)) return;
            // Drops the name alone; the fees in the table and the records stay as they are.
            state.prices.VehicleFeeFile.clear();
            state.identity.ProjectModified = 1;
            return;
        }
        if (!app_.Ui().AskYesNo(kAdoptQuestion, ui::MsgIcon::Exclamation, ui::kTitleProblem)) return;
        if (chosen.empty()) return;
        // The calculation looks for the name in the standards' folder alone.
        if (!core::project_file::IsAcceptedVehicleFeeFile(chosen)) {
            app_.Ui().Problem(kNotAStandardFile);
            return;
        }
        // Stores the name only. The file's figures reach the table through Combo1_Click and the
        // records through Command1_Click.
        state.prices.VehicleFeeFile = chosen;
        state.identity.ProjectModified = 1;
    });
}

void frmylccsy::Command4_Click() {
    ui::trapSilently([&] {
        if (!app_.Ui().AskYesNo(kClearQuestion, ui::MsgIcon::Information, ui::kTitleInformation)) return;
        core::ModPubVar& state = app_.State();
        state.identity.ProjectModified = 1;
        state.prices.VehicleFeeFile.clear();
        Combo1.SetText(kNoStandard);
        // Goes through the whole recorded range, so machines without a row in the table are
        // cleared as well.
        for (int code = core::kMachineCodeBase; code <= kLastRecordedMachine; ++code) {
            state.prices.VehicleTax(code - core::kMachineCodeBase) = 0;
            state.prices.VehicleTaxRecord(code - core::kMachineCodeBase).clear();
        }
        // Only the fee and the two rates are blanked; tonnages, months and shifts remain in the
        // table.
        for (int row = 1; row < VSFlexGrid1.Rows(); ++row)
            for (int col : {FeePerShift, FeeRoadRate, FeeTaxRate}) VSFlexGrid1.SetText(row, col, "");
    });
}

void frmylccsy::Combo1_Click() {
    ui::trap(app_.Ui(), kMergeFailed, [&] {
        const std::string chosen = Trim(Combo1.Text());
        if (chosen.empty() || chosen == kNoStandard) return;
        // Checked before the name is joined to the folder; the exception ends the merge inside the
        // trap, with the table untouched.
        if (!core::project_file::IsAcceptedVehicleFeeFile(chosen)) throw base::Failure("not a standard file name");
        FillSlots(StandardFolder() / base::PathFromUtf8(chosen));
        ui::Grid& table = VSFlexGrid1;
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        core::SplitBuffers split;
        // Walks the table, not the file: codes in the file that have no row are ignored, and rows
        // the file does not name keep their figures.
        for (int row = 1; row < table.Rows(); ++row) {
            const double code = Cell(table, row, FeeCode);
            const std::string* line = SlotOf(code);
            if (line == nullptr) continue;
            split.SplitText[1] = *line;
            core::SplitFields20(split);
            table.SetText(row, FeeCode, GridNumber(LenientNumber(split.SplitFields[1])));
            table.SetText(row, FeeName, catalogue.ResourceName(base::ToInt32(code)));
            PutFields(table, row, split, [](double v) { return v > 0; });
        }
    });
}

void frmylccsy::Combo2_Click() {
    ui::trapSilently([&] {
        const std::string chosen = Trim(Combo2.Text());
        if (chosen.empty() || !core::project_file::IsAcceptedVehicleFeeFile(chosen)) return;
        ui::Grid& table = VSFlexGrid2;
        // Shrinking to the heading discards the old rows with their contents; the second call adds
        // one blank row to write into.
        table.SetRows(1);
        table.SetRows(2);
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        base::TextReader reader(StandardFolder() / base::PathFromUtf8(chosen));
        core::SplitBuffers split;
        std::string line;
        int row = 1;
        // Reads the file directly instead of through slots_, so neither the 199-line limit nor the
        // ascending order matters here.
        while (reader.ReadLine(line)) {
            split.SplitText[1] = line;
            core::SplitFields20(split);
            const double code = LenientNumber(split.SplitFields[1]);
            if (code >= kFirstFeeMachine) {
                table.SetText(row, FeeCode, GridNumber(code));
                table.SetText(row, FeeName, catalogue.ResourceName(base::ToInt32(code)));
                PutFields(table, row, split, [](double v) { return v > 0; });
                ++row;
            }
            // Keeps one blank row at index row after every line. Two fee lines with a heading
            // between them fill rows 1 and 2 and leave row 3 blank; the heading does not advance
            // row, so it adds nothing.
            table.SetRows(row + 1);
        }
    });
}

void frmylccsy::Command2_Click() {
    ui::FileDialogOptions options;
    options.filter = kSaveFilter;
    options.defaultExtension = "qfvt";
    options.initialFolder = StandardFolder();
    options.overwritePrompt = false;
    const std::optional<std::filesystem::path> target = app_.Ui().SaveFileDialog(options);
    if (!target) return;
    const bool written = ui::trap(app_.Ui(), kSaveFailed, [&] {
        std::vector<std::string> lines;
        // Lines are written in table order. Codes cannot be typed, so the order is that of the
        // loaded file, and SlotOf relies on it when the saved file is merged later.
        for (int row = 1; row < VSFlexGrid2.Rows(); ++row)
            if (IsKeptRow(VSFlexGrid2, row)) lines.push_back(FeeLineOf(VSFlexGrid2, row));
        base::WriteTextLinesAtomically(*target, lines);
    });
    if (!written) return;
    const std::string name = Trim(base::NativePath(target->filename()));
    if (name.empty()) return;
    Combo1.AddItem(name);
    Combo2.AddItem(name);
}

void frmylccsy::Form_Resize() {
    ui::trapSilently([&] {
        // Each size is set only when it comes out positive, so a very small window keeps the last
        // usable size.
        if (ScaleWidth() - 135 > 0) SSTab1.SetWidth(ScaleWidth() - 135);
        if (ScaleHeight() - 435 > 0) SSTab1.SetHeight(ScaleHeight() - 435);
        for (ui::Grid* grid : {&VSFlexGrid1, &VSFlexGrid2}) {
            if (SSTab1.Width() - 240 > 0) grid->SetWidth(SSTab1.Width() - 240);
            if (SSTab1.Height() - 1080 > 0) grid->SetHeight(SSTab1.Height() - 1080);
        }
        if (SSTab1.Width() - 3960 > 0) Combo1.SetWidth(SSTab1.Width() - 3960);
        // Each button is placed from its left neighbour, so Combo1's width must be set first. At
        // ScaleWidth 7950 the tab is 7815 and Combo1 3855 wide, which puts the buttons at 4935,
        // 5295, 5775 and 6855, as in the constructor.
        Command3.SetLeft(Combo1.Left() + Combo1.Width() + 60);
        Command4.SetLeft(Command3.Left() + 360);
        Command1.SetLeft(Command4.Left() + 480);
        Command5.SetLeft(Command1.Left() + 1080);
        if (SSTab1.Width() - 1440 > 0) Combo2.SetWidth(SSTab1.Width() - 1440);
        Command2.SetLeft(Combo2.Left() + Combo2.Width() + 60);
    });
}

}  // namespace prices
