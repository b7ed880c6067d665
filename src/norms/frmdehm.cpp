/*
 * Fills two lists from the norm catalogue of the current sheet row and passes the chosen norm to
 * the dialog that asked for it. Loading and a section click both store the grid's row in
 * identity.CurrentRow and then ask RowCatalogue for the file, so that shared value has to be
 * current first. Confirm parses the chosen line through the shared split buffers and looks up the
 * opener registered for NormNumberTarget, whose first empty slot takes the number.
 */
#include "norms/frmdehm.h"

#include <cmath>
#include <memory>

#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "norms/norm_number_slots.h"
#include "norms/norm_picker_books.h"
#include "ui/resize_step.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
using namespace core;

// Smallest leading number Confirm accepts. The 补充 and 各省 books also put lines without a norm
// number into List2, and this limit keeps such a line from being written: a line starting with
// 1001 is refused, one starting with 1001001 passes.
constexpr double kFirstNumberWritten = 10000;

using ui::IfPositive;

}  // namespace

frmdehm::frmdehm(QfroadApp& app, const NormNumberSlots& numberSlots) : ui::Form("frmdehm"), app_(app), numberSlots_(numberSlots) {
    SetCaption("定额号码");
    SetBorder(ui::BorderStyle::Sizable);
    SetMinButton(false);
    SetShowInTaskbar(false);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    SetKeyPreview(true);
    Move(0, 0, 7980, 4920);

    Frame1.Move(60, 40, 3090, 3930);
    Frame1.SetCaption("节名称");
    List1.Move(80, 240, 2930, 3615);
    Frame2.Move(3190, 40, 4570, 3930);
    Frame2.SetCaption("细目名称");
    List2.Move(80, 240, 4410, 3615);
    Label1.Move(120, 4135, 5460, 255);
    Command1.Move(5760, 4075, 975, 375);
    Command1.SetCaption("确定");
    Command2.Move(6835, 4075, 975, 375);
    Command2.SetCaption("取消");

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    List1.Click = [this] { List1_Click(); };
    List2.Click = [this] { List2_Click(); };
    List2.DblClick = [this] { List2_DblClick(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

frmdehm::~frmdehm() = default;

// Takes the row from identity.CurrentRow, not from the grid, so a caller must store the row first
// or it gets the catalogue of an earlier one. Callers test for the empty path before opening
// anything.
std::filesystem::path frmdehm::RowCatalogue() const {
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    const std::string tag = text::Trim(sheet.Text(app_.State().identity.CurrentRow, NormLibrary));
    const normdb::NormBook* book = PickerBookTagged(tag);
    if (book == nullptr) return {};
    return app_.ProgramFolder().NormDatabase() / book->folder / book->catalogue;
}

void frmdehm::Form_Load() {
    ui::trap(app_.Ui(), kNumberPickerLoadFailed, ui::MsgIcon::Information, ui::kTitleError, [&] {
        // 1. The row of the focus and its book.
        List1.Clear();
        List2.Clear();
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        // Has to precede RowCatalogue, which reads the row back from here.
        app_.State().identity.CurrentRow = sheet.Row();
        const int row = app_.State().identity.CurrentRow;
        const std::string tag = text::Trim(sheet.Text(row, NormLibrary));
        const std::filesystem::path catalogue = RowCatalogue();
        // 2-3. Every section; the other lines of the two books without chapters, else section 1001.
        if (!catalogue.empty()) {
            // With the error_code overload a file system error counts as "does not exist", so it
            // ends in the warning below and does not throw into the trap.
            std::error_code error;
            if (!std::filesystem::exists(catalogue, error)) {
                app_.Ui().Warn(core::normdb::MissingDataFileMessage(catalogue), ui::kTitleProblem);
            } else {
                const bool everyLine = tag == "补充" || tag == "各省";
                ForEachLine(catalogue, [&](const std::string& line) {
                    // Headings are tested first, so they go to List1 even in the two books whose
                    // other lines are all listed.
                    const double v = LineNumber(line);
                    if (IsSectionHeadingNumber(v)) List1.AddItem(line);
                    else if (everyLine) List2.AddItem(line);
                    else if (IsNormNumber(v) && SectionKeyValue(line) == 1001) List2.AddItem(line);
                    return true;
                });
            }
        }
        // 4. The caption: the row's number and name.
        const std::string normNo = sheet.Text(row, NormNo);
        SetCaption(base::ShortNumber(base::LenientNumber(normNo)) + " " + sheet.Text(row, RowName));
        // 5. The row's section, listed as a click lists it.
        const std::string sectionKey = text::Left(normNo, 4);
        for (int i = 0; i < List1.ListCount(); ++i) {
            if (text::Left(List1.List(i), 4) != sectionKey) continue;
            List1.SetListIndex(i);
            break;
        }
        // 6. The norm after the row's own.
        const std::string code = text::Left(normNo, 7);
        // Runs after step 5 because a section click clears and refills List2. For a row holding
        // 1001005 the line below it is selected, for instance 1001006. If the row's norm is the
        // last line or is not listed, nothing is selected here.
        for (int i = 0; i < List2.ListCount(); ++i) {
            if (text::Left(List2.List(i), 7) != code) continue;
            if (i + 1 < List2.ListCount()) List2.SetListIndex(i + 1);
            break;
        }
        // 7.
        Label1.SetCaption(List2.Text());
    });
}

// Reads the catalogue again on each click. List2 is cleared first, so a row without a catalogue
// leaves it empty.
void frmdehm::List1_Click() {
    ui::trap(app_.Ui(), kNumberPickerSectionFailed, [&] {
        List2.Clear();
        app_.State().identity.CurrentRow = app_.Main().VSFlexGrid1.Row();
        const std::filesystem::path catalogue = RowCatalogue();
        if (catalogue.empty()) return;
        const std::string section = text::Left(List1.Text(), 4);
        ForEachLine(catalogue, [&](const std::string& line) {
            // The heading starts with the same four characters as its norms, so the number test is
            // what keeps it out of List2. It applies to 补充 and 各省 too, whose remaining lines are
            // listed at load but not after a click.
            if (IsNormNumber(LineNumber(line)) && text::Left(line, 4) == section) List2.AddItem(line);
            return true;
        });
    });
}

void frmdehm::List2_Click() {
    ui::trap(app_.Ui(), kNumberPickerNormFailed, ui::MsgIcon::Information, ui::kTitleInformation,
             [&] { Label1.SetCaption(List2.Text()); });
}

void frmdehm::List2_DblClick() { Confirm(); }

void frmdehm::Command1_Click() { Confirm(); }

void frmdehm::Command2_Click() { UnloadForm(); }

// Setting keyCode to 0 marks the key as used, so the focused control does not act on it as well.
void frmdehm::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode == ui::key::Return) {
        keyCode = 0;
        Confirm();
    } else if (keyCode == ui::key::Escape) {
        keyCode = 0;
        Command2_Click();
    }
}

// Closing depends on the trap's result, not on whether a number was written. A line below the
// limit, an unregistered target and a set of full slots all leave the body normally, just as a
// written number does.
void frmdehm::Confirm() {
    const bool done = ui::trapSilently(app_.Ui(), [&] {
        const std::string line = List2.Text();
        if (base::LenientNumber(line) < kFirstNumberWritten) return;
        SplitBuffers& split = app_.State().split;
        // SplitResourceLine takes its input from element 1 and leaves the parts in SplitFields.
        // The buffers belong to the application state, so the parts are copied into local strings
        // at once. Fields 2 to 4 holding "abc", "1000" and "m3" give "[1000m3]  abc".
        split.SplitText[1] = line;
        SplitResourceLine(split, app_.Ui());
        const std::string number = base::ShortNumber(base::LenientNumber(split.SplitFields[1]));
        const std::string description = "[" + split.SplitFields[3] + split.SplitFields[4] + "]  " + split.SplitFields[2];
        const NormNumberOpener* opener = numberSlots_.Find(app_.State().handOver.NormNumberTarget);
        if (opener == nullptr) return;
        for (const NormNumberSlot& slot : opener->boxes) {
            // Filled boxes are never overwritten; to replace a number the user has to empty its
            // box before picking again.
            if (slot.number == nullptr || !slot.number->Text().empty()) continue;
            slot.number->SetText(number);
            if (slot.label != nullptr) slot.label->SetCaption(description);
            return;
        }
    });
    if (done) UnloadForm();
}

void frmdehm::Form_Resize() {
    ui::trapSilently([&] {
        const double W = ScaleWidth();
        const double H = ScaleHeight();
        // Frame1's width comes first because the rest of the row is derived from it. With W = 7860
        // it becomes 3042, Frame2 starts at 3142 and is 7860 - 3042 - 220 = 4598 wide.
        Frame1.SetWidth(static_cast<int>(std::lround(0.387 * W)));
        Frame2.SetLeft(Frame1.Width() + 100);
        IfPositive(W - Frame1.Width() - 220, [&](int v) { Frame2.SetWidth(v); });
        if (Frame1.Width() - 160 > 0) {
            List1.SetWidth(Frame1.Width() - 160);
            IfPositive(Frame2.Width() - 160, [&](int v) { List2.SetWidth(v); });
        }
        // A window too small for a positive size skips the step, and the controls keep their last
        // size. With H = 4515 the frames get 3525 and the buttons move to 3670, just below them.
        IfPositive(H - 990, [&](int v) {
            Frame1.SetHeight(v);
            Frame2.SetHeight(v);
        });
        if (Frame1.Height() - 315 > 0) {
            List1.SetHeight(Frame1.Height() - 315);
            IfPositive(Frame2.Height() - 315, [&](int v) { List2.SetHeight(v); });
        }
        IfPositive(H - 845, [&](int v) {
            Command1.SetTop(v);
            Command2.SetTop(v);
            Label1.SetTop(v + 60);
        });
        IfPositive(W - 2220, [&](int v) {
            Command1.SetLeft(v);
            Command2.SetLeft(Command1.Left() + Command1.Width() + 100);
        });
        IfPositive(Command1.Left() - 300, [&](int v) { Label1.SetWidth(v); });
    });
}

void ShowNormNumberPicker(QfroadApp& app, const NormNumberSlots& numberSlots) {
    auto form = std::make_unique<frmdehm>(app, numberSlots);
    // The opener's form owns the picker so that it opens over that dialog; without a registered
    // form the main window is the owner.
    const NormNumberOpener* opener = numberSlots.Find(app.State().handOver.NormNumberTarget);
    app.Ui().ShowModal(*form, opener != nullptr && opener->form != nullptr ? opener->form : &app.Main());
}

}  // namespace norms
