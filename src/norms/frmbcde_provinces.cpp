// The tabs 各省工料机 and 代号查询 of the supplementary editor: a province's own resources listed
// from gsbcglj.dpp and adopted into the resource catalogue, the built-in supplementary resources
// restored from bcdecl.dpp, and the four views of the codes 1..999 whose rows are taken into the
// catalogue as they are edited. Nothing here writes a file.

#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "norms/frmbcde.h"
#include "norms/frmbcde_parts.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
using base::LenientNumber;

// Moves resources between the data files, the grids of these tabs and the resource catalogue. A
// province's block is read into VSFlexGrid8 and reaches the catalogue when Command6_Click adopts
// it; Command8_Click lists the result and Command7_Click takes it out again. The link between them
// is ResourceFlag: below 0 it marks a supplementary code that may be overwritten or removed, while
// ResourceDefined holds the code itself or 0 for a vacant one. VSFlexGrid11 is both view and
// editor, its mark column deciding whether an edited row becomes supplementary.
constexpr std::string_view kCompositionMark = "┊";
constexpr int kLastCode = 999;

// Columns of VSFlexGrid8 and VSFlexGrid9.
constexpr int kProvinceCode = 0, kProvinceName = 1, kProvinceUnit = 2, kProvincePrice = 3, kProvinceShift = 4;
// Columns of VSFlexGrid11.
constexpr int kViewNo = 0, kViewName = 1, kViewCode = 2, kViewUnit = 3, kViewPrice = 4, kViewMark = 5;

enum CodeView : int { AllCodes, StandardCodes, SupplementaryCodes, VacantCodes };

// A name is a placeholder if its first four characters are 补充材料 or 补充机械, whatever follows: 补充材料12
// counts, 新补充材料 does not. Shorter names are turned away before the cut.
bool IsPlaceholderName(const std::string& name) {
    const std::string trimmed = text::Trim(name);
    if (text::Len(trimmed) < 4) return false;
    const std::string head = text::Left(trimmed, 4);
    return head == "补充材料" || head == "补充机械";
}

}  // namespace

void frmbcde::Combo5_Click() {
    ui::trap(app_.Ui(), "在打开该省的补充工料机时出错，请再试试。", [&] {
        ui::Grid& g = VSFlexGrid8;
        ui::GridBatch batch(g);
        // 1.
        bcde::CutBack(g);
        // 2.
        const std::filesystem::path file = DatabaseFile("sjwjb\\gsbcdesj\\gsbcglj.dpp");
        if (!std::filesystem::exists(file)) {
            MissingFileWarning(file);
            return;
        }
        // 3.
        const std::string chosen = text::Trim(Combo5.Text());
        core::SplitBuffers& split = app_.State().split;
        base::TextReader reader(file);
        bool inBlock = false;
        for (std::string line; reader.ReadLine(line);) {
            if (!inBlock) {
                inBlock = text::Trim(line) == chosen;
                continue;
            }
            // The next line without a leading number ends the block, be it another province's name
            // or a blank line. A line repeating the chosen name does not.
            if (LenientNumber(line) == 0 && text::Trim(line) != chosen) break;
            // 4.
            std::string record = line;
            std::string composition;
            // find counts bytes, so the mark is stepped over by its byte length. From 400 up the
            // part after it is the shift composition; it is cut off so that the splitter sees just
            // the resource record.
            const std::size_t mark = line.find(kCompositionMark);
            if (LenientNumber(line) >= 400 && mark != std::string::npos) {
                record = line.substr(0, mark);
                composition = line.substr(mark + kCompositionMark.size());
            }
            split.SplitText[1] = record;
            core::SplitNormLine(split, app_.Ui());
            // 5.
            const std::int16_t code = bcde::Code(split.SplitFields[1]);
            // 999 is left out along with the codes below 1, so the list takes 1 to 998. A code
            // beyond 16 bits is a Failure and ends the listing.
            if (code <= 0 || code >= kLastCode) continue;
            const int row = g.Rows() - 1;
            g.SetText(row, kProvinceCode, std::to_string(code));
            g.SetText(row, kProvinceName, text::Trim(split.SplitFields[2]));
            g.SetText(row, kProvinceUnit, text::Trim(split.SplitFields[3]));
            g.SetText(row, kProvincePrice, base::ShortNumber(LenientNumber(split.SplitFields[4])));
            if (!text::Trim(composition).empty()) g.SetText(row, kProvinceShift, composition);
            g.SetRows(row + 2);
        }
    });
}

void frmbcde::Command6_Click() {
    ui::UiServices& ui = app_.Ui();
    // Codes refused below are reported one by one and passed over; they do not count as a failure,
    // so the closing message still follows them.
    bool completed = ui::trap(ui, "在赋值时出错，请再试试。", [&] {
        core::ModPubVar& state = app_.State();
        core::ResourceCatalogue& catalogue = state.catalogue;
        const ui::Grid& g = VSFlexGrid8;
        for (int r = 1; r < g.Rows(); ++r) {
            const std::string& codeText = g.Text(r, kProvinceCode);
            // The empty last row reads as 0 and is passed over, together with 999, before the
            // range check can report it.
            const std::int16_t code = bcde::Code(codeText);
            // 1.
            if (code == 0 || code == kLastCode) continue;
            // 2.
            if (code < 0 || code > kLastCode) {
                ui.Problem(bcde::TwoParts("代号为[" + codeText + "]的工料机，不符合本软件的要求；", "代号必须在1～999之间。"));
                continue;
            }
            // 3.
            const bool free = IsPlaceholderName(catalogue.ResourceName(code)) ||
                              (catalogue.ResourceFlag(code) == 0 && text::Trim(catalogue.ResourceName(code)).empty()) ||
                              catalogue.ResourceFlag(code) < 0;
            // Free are placeholders, codes with flag 0 and no name, and codes already
            // supplementary, so a second run overwrites the first. A code with flag 0 and a real
            // name is refused with a message; one with a flag above 0 and a real name is passed
            // over in silence.
            if (free) {
                // 4.
                catalogue.ResourceDefined(code) = code;
                catalogue.ResourceName(code) = g.Text(r, kProvinceName);
                catalogue.ResourceUnit(code) = g.Text(r, kProvinceUnit);
                catalogue.BasePrice(code) = LenientNumber(g.Text(r, kProvincePrice));
                catalogue.ResourceFlag(code) = -1;
                // The composition text must start with a number above 0. It is stored with the
                // code in front: code 450 and the text 12.5,1,2 give 450,12.5,1,2.
                if (code > 400 && LenientNumber(g.Text(r, kProvinceShift)) > 0) {
                    // The project file carries the composition: the project must be saved.
                    state.prices.MachineCompositionOf(code) = std::to_string(code) + "," + text::Trim(g.Text(r, kProvinceShift));
                    state.identity.ProjectModified = 1;
                }
            } else if (catalogue.ResourceFlag(code) == 0 && !text::Trim(catalogue.ResourceName(code)).empty()) {
                // 5.
                ui.Problem(bcde::TwoParts("代号为 [" + codeText + "] 的工料机，为部颁概预算定额所有；", "不能采用本名称、单位和基价。"));
            }
        }
    });
    if (completed) ui.Problem("完成赋值，可以在本文件中采用该工料机。");
}

void frmbcde::Command7_Click() {
    ui::trap(app_.Ui(), "在恢复软件内置的补充工料机时出错，请再试试。", [&] {
        // 1.
        if (app_.Ui().MsgBox(bcde::TwoParts("恢复后已采用的某省补充工料机，将不能识别。", "确定吗？"), ui::MsgIcon::Information,
                             ui::MsgButtons::YesNo, ui::kTitleProblem) != ui::MsgAnswer::Yes)
            return;
        core::ModPubVar& state = app_.State();
        core::ResourceCatalogue& catalogue = state.catalogue;
        // 2.
        for (int i = 1; i <= kLastCode; ++i) {
            // For a vacant code c is 0, and the flag of entry 0 is then the one tested.
            const std::int16_t c = catalogue.ResourceDefined(i);
            // The test is on the flag alone, so codes made supplementary through VSFlexGrid11 are
            // taken out as well as adopted ones.
            if (catalogue.ResourceFlag(c) >= 0) continue;
            catalogue.ResourceDefined(c) = 0;
            catalogue.ResourceName(c) = "";
            catalogue.ResourceUnit(c) = "";
            catalogue.BasePrice(c) = 0;
            catalogue.ResourceFlag(c) = 0;
            if (c > 400 && !state.prices.MachineCompositionOf(c).empty()) {
                // A composition the project file carried is gone: the project must be saved.
                state.prices.MachineCompositionOf(c).clear();
                state.identity.ProjectModified = 1;
            }
        }
        // 3.
        const std::filesystem::path file = DatabaseFile("sjwjb\\bchde\\bcdecl.dpp");
        if (!std::filesystem::exists(file)) {
            MissingFileWarning(file);
            return;
        }
        // 4.
        core::SplitBuffers& split = state.split;
        base::TextReader reader(file);
        for (std::string line; reader.ReadLine(line);) {
            split.SplitText[1] = line;
            core::SplitNormLine(split, app_.Ui());
            const std::int16_t k = bcde::Code(split.SplitFields[1]);
            if (k == 0) continue;
            // The range is checked before the code is used as an index. The throw stops the
            // reading there; lines taken before it stay in the catalogue.
            if (k < 0 || k > core::kLastResourceCode) throw base::Failure("a supplementary resource " + std::to_string(k));
            catalogue.ResourceDefined(k) = k;
            catalogue.ResourceName(k) = split.SplitFields[2];
            catalogue.ResourceUnit(k) = split.SplitFields[3];
            catalogue.BasePrice(k) = LenientNumber(split.SplitFields[4]);
            // The flag comes from the file, so its sign decides whether the code counts as
            // supplementary from here on.
            catalogue.ResourceFlag(k) = bcde::Code(split.SplitFields[5]);
        }
    });
}

void frmbcde::Command8_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        ui::Grid& g = VSFlexGrid9;
        ui::GridBatch batch(g);
        bcde::CutBack(g);
        for (int i = 1; i <= kLastCode; ++i) {
            const std::int16_t c = catalogue.ResourceDefined(i);
            if (c == 0 || catalogue.ResourceFlag(c) >= 0) continue;
            const int row = g.Rows() - 1;
            g.SetText(row, kProvinceCode, std::to_string(c));
            g.SetText(row, kProvinceName, catalogue.ResourceName(c));
            g.SetText(row, kProvinceUnit, catalogue.ResourceUnit(c));
            g.SetText(row, kProvincePrice, base::ShortNumber(catalogue.BasePrice(c)));
            g.SetRows(row + 2);
        }
    });
}

void frmbcde::ShowCodeView(int view) {
    const core::ResourceCatalogue& catalogue = app_.State().catalogue;
    ui::Grid& g = VSFlexGrid11;
    ui::GridBatch batch(g);
    bcde::CutBack(g);
    int running = 0;
    for (int code = 1; code <= kLastCode; ++code) {
        // Each code is exactly one of vacant, supplementary or standard, as the flag is looked at
        // only for a code that is defined.
        const bool vacant = catalogue.ResourceDefined(code) == 0;
        const bool supplementary = !vacant && catalogue.ResourceFlag(code) < 0;
        const bool standard = !vacant && !supplementary;
        if ((view == StandardCodes && !standard) || (view == SupplementaryCodes && !supplementary) ||
            (view == VacantCodes && !vacant))
            continue;
        const int row = g.Rows() - 1;
        // The view of all codes shows the code itself; the others count their rows, so vacant
        // codes 7 and 12 get 1 and 2 if they are the first.
        g.SetText(row, kViewNo, std::to_string(view == AllCodes ? code : ++running));
        if (!vacant) {
            g.SetText(row, kViewName, catalogue.ResourceName(code));
            g.SetText(row, kViewUnit, catalogue.ResourceUnit(code));
            g.SetText(row, kViewPrice, base::ShortNumber(catalogue.BasePrice(code)));
        }
        // Written for vacant codes too, because an edit finds its catalogue entry through this
        // cell.
        g.SetText(row, kViewCode, std::to_string(code));
        // The sign of the mark is what counts: below 0 an edit turns the code into a supplementary
        // one. A standard code gets an empty mark or its own flag of 0 or more, so editing its
        // name, unit or price leaves the flag alone.
        std::string mark;
        switch (view) {
            case AllCodes: mark = standard ? "" : "-2"; break;
            case StandardCodes: mark = std::to_string(catalogue.ResourceFlag(code)); break;
            case SupplementaryCodes: mark = "-1"; break;
            default: mark = "-2"; break;
        }
        g.SetText(row, kViewMark, mark);
        g.SetRows(row + 2);
    }
}

void frmbcde::Command11_Click() {
    ui::trap(app_.Ui(), "在显示所有工料机代号时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation,
             [&] { ShowCodeView(AllCodes); });
}

void frmbcde::Command15_Click() {
    ui::trap(app_.Ui(), "在显示所有工料机代号时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation,
             [&] { ShowCodeView(StandardCodes); });
}

void frmbcde::Command12_Click() {
    ui::trap(app_.Ui(), "在显示补充工料机代号时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation,
             [&] { ShowCodeView(SupplementaryCodes); });
}

void frmbcde::Command13_Click() {
    ui::trap(app_.Ui(), "在显示空缺工料机代号时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation,
             [&] { ShowCodeView(VacantCodes); });
}

void frmbcde::subbg11yd() {
    ui::trapSilently(app_.Ui(), [&] {
        // The code column is locked, since VSFlexGrid11_AfterEdit writes to the entry named there;
        // a changed code would send the row to another entry.
        VSFlexGrid11.SetEditable(VSFlexGrid11.Col() == kViewCode ? ui::GridEditable::None
                                                                 : ui::GridEditable::KeyboardMouse);
    });
}

void frmbcde::VSFlexGrid11_StartEdit() {
    ui::trapSilently(app_.Ui(), [&] {
        if (app_.Main().InputMethodOn()) VSFlexGrid11.ToggleEditInputMethod();
    });
}

void frmbcde::VSFlexGrid11_AfterEdit() {
    ui::trapSilently(app_.Ui(), [&] {
        core::ModPubVar& state = app_.State();
        core::ResourceCatalogue& catalogue = state.catalogue;
        const ui::Grid& g = VSFlexGrid11;
        const int r = g.Row();
        // 1.
        const std::int16_t c = bcde::Code(g.Text(r, kViewCode));
        // The empty last row reads as 0 and ends here.
        if (c < 1 || c > kLastCode) return;
        // 2.
        catalogue.ResourceDefined(c) = c;
        // The whole row is taken, not just the edited cell. Step 2 also makes a vacant code
        // defined, even before its name is filled in.
        catalogue.ResourceName(c) = g.Text(r, kViewName);
        catalogue.ResourceUnit(c) = g.Text(r, kViewUnit);
        catalogue.BasePrice(c) = LenientNumber(g.Text(r, kViewPrice));
        // 3. A code marked in use goes into the project file's 补充数据: the project must be saved.
        if (LenientNumber(g.Text(r, kViewMark)) < 0) {
            // A mark of -2 becomes flag -1, while the cell keeps -2 until the view is shown again.
            // With a mark of 0 or more, or none, the change stays in the catalogue and the project
            // is not marked.
            catalogue.ResourceUsed(c) = c;
            catalogue.ResourceFlag(c) = -1;
            state.identity.ProjectModified = 1;
        }
    });
}

}  // namespace norms
