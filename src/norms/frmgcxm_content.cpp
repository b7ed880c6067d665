// The norm content view of the norm picker: a norm's record read from its book's data file and shown
// in the grid of the frame "定额内容", by one of three row rules.
//
//   代号    项    目          单位   数量
//   1       人工              工日   12.5      resource rows, up to and including ...
//   999     定额基价          元     318.4     ... the base-price row
//   10007   C20水泥混凝土     m3     1.02      mix rows: 10000 + MixCode (full and numeric rules)
#include <filesystem>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "core/split_buffers.h"
#include "norms/frmgcxm.h"
#include "norms/norm_picker_books.h"
#include "ui/trap.h"

namespace norms {

namespace {

namespace fs = std::filesystem;
namespace text = base::text;
namespace normdb = core::normdb;

enum class RowRule {
    Full,       // resources with bracketed quantities as written, then the mixes after the base price
    Numeric,    // the same with every quantity as a number
    BasePrice,  // resources up to the base-price row, nothing after it
};
enum class RecordEnd {
    MinusOne,     // the field after a pair reads -1
    NotPositive,  // the field after a pair does not read above 0
};

constexpr double kBasePriceCode = 999;
constexpr double kMixRowOffset = 10000;

bool IsShownMix(double code) { return code < 230 || (code > 350 && code < 800); }

bool IsBracketed(const std::string& value) {
    const std::string trimmed = text::Trim(value);
    return text::Left(trimmed, 1) == "(" || text::Left(trimmed, 1) == "（";
}

// A code as the module tables index it; a code outside 0..32767 is a Failure, one outside the
// table's bounds fails at the table.
std::int16_t TableIndex(double code) { return base::ToInt16(code); }

// Writes the rows of the record in split (SplitFields200 done) into the grid from row 1; returns
// the next row to write.
int WriteRecordRows(ui::Grid& grid, const core::ModPubVar& state, const core::SplitBuffers& split, RowRule rule,
                    RecordEnd end) {
    const core::ResourceCatalogue& catalogue = state.catalogue;
    int r = 1;
    auto write = [&](double code, const std::string& name, const std::string& unit, const std::string& quantity) {
        grid.SetText(r, 0, base::LeadingZeroNumber(code));
        grid.SetText(r, 1, name);
        grid.SetText(r, 2, unit);
        grid.SetText(r, 3, quantity);
        ++r;
    };
    bool afterBasePrice = false;
    for (int i = 2;; i += 2) {
        const double code = base::LenientNumber(split.SplitField(i));
        const std::string& value = split.SplitField(i + 1);
        if (rule == RowRule::BasePrice) {
            write(code, catalogue.ResourceName(TableIndex(code)), catalogue.ResourceUnit(TableIndex(code)),
                  base::LeadingZeroNumber(base::LenientNumber(value)));
            grid.SetRows(r + 1);
            if (code == kBasePriceCode) return r;
            continue;
        }
        if (!afterBasePrice) {
            const std::string quantity = rule == RowRule::Full && IsBracketed(value)
                                             ? text::Trim(value)
                                             : base::LeadingZeroNumber(base::LenientNumber(value));
            write(code, catalogue.ResourceName(TableIndex(code)), catalogue.ResourceUnit(TableIndex(code)), quantity);
        }
        if (code == kBasePriceCode) {
            afterBasePrice = true;
        } else if (afterBasePrice && IsShownMix(code)) {
            write(code + kMixRowOffset, catalogue.MixName(TableIndex(code)), "m3",
                  base::LeadingZeroNumber(base::LenientNumber(value)));
        }
        grid.SetRows(r + 1);
        const double next = base::LenientNumber(split.SplitField(i + 2));
        if (end == RecordEnd::MinusOne ? next == -1 : !(next > 0)) return r;
    }
}

// Finds the record of the norm in the data file and writes its rows; the head row alone when the
// file holds none. The lines after the record are not read.
void ShowRecord(core::QfroadApp& app, ui::Grid& grid, const fs::path& dataFile, double norm, RowRule rule,
                RecordEnd end) {
    core::ModPubVar& state = app.State();
    int rows = 1;
    ForEachLine(dataFile, [&](const std::string& line) {
        if (SevenDigitNumber(line) != norm) return true;
        core::SplitBuffers& split = state.split;
        split.SplitText[1] = line;
        core::SplitFields200(split);
        rows = WriteRecordRows(grid, state, split, rule, end);
        return false;
    });
    grid.SetRows(rows);
}

// The note of a supplementary or provincial norm: the first line for the norm, from character 9.
// Provincial notes stand in the order of characters 3 and 4, so the read stops past the norm's.
bool ReadNormNote(const fs::path& noteFile, const std::string& entry, bool provincial, std::string& note) {
    std::error_code ignored;
    if (!fs::exists(noteFile, ignored)) return false;
    const double norm = SevenDigitNumber(entry);
    const double province = base::LenientNumber(text::Mid(entry, 3, 2));
    bool found = false;
    ForEachLine(noteFile, [&](const std::string& line) {
        if (provincial && base::LenientNumber(text::Mid(line, 3, 2)) > province) return false;
        if (SevenDigitNumber(line) != norm) return true;
        note = "工作内容为：\r\n  " + text::Trim(text::Mid(line, 9));
        found = true;
        return false;
    });
    return found;
}

}  // namespace

void frmgcxm::List2_Click() {
    const std::string entry = List2.Text();
    if (text::Trim(entry).empty()) return;
    ui::trap(app_.Ui(), kContentFailed, [&] {
        Frame7.SetVisible(true);
        Frame4.SetVisible(false);
        Text3.SetText(entry);
        VSFlexGrid1.SetRows(6);
        const std::string book = Combo1.Text();
        const normdb::NormBook* picked = PickerBookNamed(book);
        if (picked == nullptr) {
            VSFlexGrid1.SetRows(1);
        } else {
            RowRule rule = RowRule::BasePrice;
            if (book == kBudgetBook) rule = RowRule::Full;
            else if (book == kSupplementaryBook || book == kProvincialBook) rule = RowRule::Numeric;
            ShowRecord(app_, VSFlexGrid1, normdb::RecordsPath(app_.ProgramFolder(), *picked), SevenDigitNumber(entry),
                       rule, RecordEnd::MinusOne);
        }
        Text2.SetVisible(false);
        if (book == kSupplementaryBook || book == kProvincialBook) {
            Text2.SetText("");
            std::string note;
            if (ReadNormNote(normdb::SectionNotesPath(app_.ProgramFolder(), *picked), entry, book == kProvincialBook,
                             note)) {
                Text2.SetText(note);
                Text2.SetVisible(true);
            }
        }
    });
}

void frmgcxm::List3_Click() {
    const std::string entry = List3.Text();
    if (text::Trim(entry).empty()) return;
    ui::trapSilently([&] {
        Text3.SetText(entry);
        VSFlexGrid1.SetRows(6);
        Frame7.SetVisible(true);
        Frame4.SetVisible(false);
        std::string tag;
        if (base::LenientNumber(entry) >= 1000000) {
            core::SplitBuffers& split = app_.State().split;
            split.SplitText[1] = entry;
            core::SplitNormLine(split);
            tag = text::Trim(split.SplitField(5));
        }
        const normdb::NormBook* picked = tag.empty() ? nullptr : PickerBookTagged(tag);
        if (picked == nullptr) {
            VSFlexGrid1.SetRows(1);
            return;
        }
        ShowRecord(app_, VSFlexGrid1, normdb::RecordsPath(app_.ProgramFolder(), *picked), SevenDigitNumber(entry),
                   RowRule::Full, RecordEnd::NotPositive);
    });
}

}  // namespace norms
