/*
 * Looks an indicator up in a text table by region and work type, and hands it to the window that
 * asked. Form_Load reads the table chosen by IndicatorTarget and fills the region and work-type
 * lists; Combo2_Click reads the same table again and leaves the result in Text1; Command1_Click
 * writes that text into the destination. Text1 is thus the only carrier between lookup and result.
 * The handlers share the application's split buffers, which each split overwrites, so fields must
 * be used before the next line is split. ShowIndicatorPicker has to set the target before the
 * picker loads.
 */
#include "fees/frmqtgcfl.h"

#include <string>

#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "calc/row_costing.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "ui/dialog_keys.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace fees {

namespace {

// Marks in the tables: in the rates table a first field of 88 makes a line the header with the
// region names. In the cost-item table a leading 1000 marks that header, and a leading number
// above 1000 starts a work type, whose values stand on the lines below it, one line per region.
constexpr double kRegionHeader = 88;
constexpr double kColumnHeader = 1000;
// Grid rows that take cost items; row r takes field r - 3, so row 4 gets field 1 and row 11 gets
// field 8.
constexpr int kFirstCostItemRow = 4;
constexpr int kLastCostItemRow = 11;

// The names of a header line split into SplitFields, from field 2 to the first empty one; a field
// that is a lone "," is passed over.
void AddHeaderNames(const core::SplitBuffers& split, ui::ComboBox& list) {
    // Field 1 holds the line's mark, so names start at 2. The list position counts names and not
    // fields, since lone commas add no entry; the lookup relies on that position.
    for (int k = 2; k <= core::SplitBuffers::kSplitFieldsLast; ++k) {
        const std::string& field = split.SplitFields[static_cast<std::size_t>(k)];
        if (field.empty()) return;
        if (field == ",") continue;
        list.AddItem(base::text::Trim(field));
    }
}

// The splitter takes its input from SplitText[1] and leaves the parts in SplitFields, counted from
// 1.
void Split200(core::SplitBuffers& split, const std::string& line) {
    split.SplitText[1] = line;
    core::SplitFields200(split);
}

void SplitNorm(core::SplitBuffers& split, const std::string& line) {
    split.SplitText[1] = line;
    core::SplitNormLine(split);
}

}  // namespace

// The destination is copied, but its text box and grid are only pointed to, so both must outlive
// the picker.
frmqtgcfl::frmqtgcfl(core::QfroadApp& app, IndicatorDestination destination)
    : ui::Form("frmqtgcfl"), app_(app), destination_(destination) {
    MakeDialog();
    Move(0, 0, 4800, 2040);
    Label1.Move(240, 300, 960, 255);
    Label1.SetCaption("省/市/区");
    Combo1.Move(1200, 240, 3255, 300);
    Combo1.SetStyle(ui::ComboStyle::DropdownCombo);
    Label2.Move(240, 780, 960, 255);
    Label2.SetCaption("工程类型");
    Combo2.Move(1200, 720, 3255, 300);
    Combo2.SetStyle(ui::ComboStyle::DropdownCombo);
    Label3.Move(240, 1260, 960, 255);
    Label3.SetCaption("检索指标");
    Text1.Move(1200, 1200, 1935, 300);
    Text1.SetLocked(true);
    Command1.Move(3360, 1170, 1095, 375);
    Command1.SetCaption("确定");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
}

std::filesystem::path frmqtgcfl::RatesTablePath(const core::QfroadApp& app) {
    return app.ProgramFolder().NormDatabase() / "fzdesj" / "gsgcfsj.dpp";
}

std::filesystem::path frmqtgcfl::CostItemsTablePath(const core::QfroadApp& app) {
    return app.ProgramFolder().NormDatabase() / "zzdesj" / "zzmjfl.dpp";
}

// Read from the shared state at each use and not kept, so the value must stay unchanged while the
// picker is open.
int frmqtgcfl::Target() const { return app_.State().handOver.IndicatorTarget; }

// With a target other than the two known ones both lists stay empty. A failure, such as a table
// that can't be read, ends the filling without a message.
void frmqtgcfl::Form_Load() {
    ui::trapSilently(app_.Ui(), [&] {
        Combo1.Clear();
        Combo2.Clear();
        Text1.SetText({});
        core::SplitBuffers& split = app_.State().split;
        std::string line;
        if (Target() == kRatesIndicators) {
            SetCaption("其他工程指标（费率）");
            base::TextReader reader(RatesTablePath(app_));
            while (reader.ReadLine(line)) {
                Split200(split, line);
                if (base::LenientNumber(split.SplitFields[1]) == kRegionHeader) {
                    AddHeaderNames(split, Combo1);
                } else {
                    Combo2.AddItem(base::text::Trim(split.SplitFields[2]));
                }
            }
        } else if (Target() == kCostItemIndicators) {
            SetCaption("项目建议书投资估算各项费用取值");
            base::TextReader reader(CostItemsTablePath(app_));
            while (reader.ReadLine(line)) {
                // The unsplit line is tested first because headers and work-type lines go through
                // different splitters. A line leading with less than 1000 adds to neither list.
                const double lead = base::LenientNumber(line);
                if (lead == kColumnHeader) {
                    Split200(split, line);
                    AddHeaderNames(split, Combo1);
                } else if (lead > kColumnHeader) {
                    SplitNorm(split, line);
                    Combo2.AddItem(base::text::Trim(split.SplitFields[2]));
                }
            }
        }
    });
}

void frmqtgcfl::Form_KeyPress(int& keyAscii) {
    ui::OkCancelKeys(keyAscii, [this] { Command1_Click(); }, [this] { ui::trapSilently(app_.Ui(), [&] { UnloadForm(); }); });
}

// A new region empties the work type as well as the indicator, so a value found for the former
// region can't be confirmed for the new one. The work type has to be picked again to start a
// lookup.
void frmqtgcfl::Combo1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        Combo2.SetText({});
        Text1.SetText({});
    });
}

void frmqtgcfl::Combo2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // The region is found by comparing its text with the list, because the box also accepts
        // typed text. The first equal entry counts, and text that matches none leaves region at
        // -1.
        int region = -1;
        for (int n = 0; n < Combo1.ListCount() && region < 0; ++n)
            if (Combo1.List(n) == Combo1.Text()) region = n;
        // No region chosen: nothing to show.
        if (region < 0) {
            Text1.SetText({});
            return;
        }
        const std::string workType = Combo2.Text();
        core::SplitBuffers& split = app_.State().split;
        std::string line;
        if (Target() == kRatesIndicators) {
            base::TextReader reader(RatesTablePath(app_));
            while (reader.ReadLine(line)) {
                Split200(split, line);
                if (base::LenientNumber(split.SplitFields[1]) == kRegionHeader) continue;
                if (base::text::Trim(split.SplitFields[2]) != workType) continue;
                // A data line holds its mark in field 1 and the work type in field 2, so the rates
                // begin at field 3. The third region has region = 2 and is read from field 5.
                // Reading goes on afterwards, so if a work type occurs twice the last line's rate
                // stays.
                const double rate = base::LenientNumber(split.SplitField(region + 3));
                Text1.SetText(base::text::Trim(base::ShortNumber(rate)));
            }
        } else if (Target() == kCostItemIndicators) {
            base::TextReader reader(CostItemsTablePath(app_));
            while (reader.ReadLine(line)) {
                if (!(base::LenientNumber(line) > kColumnHeader)) continue;
                SplitNorm(split, line);
                if (base::text::Trim(split.SplitFields[2]) != workType) continue;
                // Reads region + 1 lines and keeps the last: for region 2 these are three lines,
                // and the third is the region's own. If the file ends earlier the whole lookup
                // stops and Text1 is left as it was.
                for (int k = 0; k <= region; ++k)
                    if (!reader.ReadLine(line)) return;
                // The whole line is shown unsplit, because Command1_Click later takes its fields
                // apart.
                Text1.SetText(base::text::Trim(line));
            }
        }
    });
}

// If the destination for the target is null nothing is written, but the window still closes.
void frmqtgcfl::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const std::string found = base::text::Trim(Text1.Text());
        if (Target() == kRatesIndicators && destination_.otherWorksRate != nullptr) {
            destination_.otherWorksRate->SetText(found);
        } else if (Target() == kCostItemIndicators && destination_.costItems != nullptr) {
            core::SplitBuffers& split = app_.State().split;
            split.SplitText[1] = found;
            core::SplitFields20(split);
            ui::Grid& grid = *destination_.costItems;
            for (int r = kFirstCostItemRow; r <= kLastCostItemRow; ++r) {
                double v = base::LenientNumber(split.SplitField(r - 3));
                // Fields 3 and 4 are values per unit of length, so rows 6 and 7 take them times
                // the length: 40 with a length of 12.5 gives 500. With the default length of 0
                // both rows become 0.
                if (r == 6 || r == 7) v *= destination_.length;
                grid.SetText(r, 1, base::ZeroPointNumber(v));
            }
        }
        UnloadForm();
    });
}

void ShowIndicatorPicker(core::QfroadApp& app, int target, const IndicatorDestination& destination, ui::Form& owner) {
    // Must come before the showing, as Form_Load and the later handlers choose their table by it.
    app.State().handOver.IndicatorTarget = static_cast<std::int16_t>(target);
    frmqtgcfl picker(app, destination);
    app.Ui().ShowModal(picker, &owner);
}

}  // namespace fees
