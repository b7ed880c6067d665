/*
 * Keeps the choices made in the report window for one report table as a single comma-joined line,
 * and puts them back into the window later. Subbbsz gathers the controls into the settings slot of
 * the current table code, and RestoreSettingsRecord cuts that slot and sets the controls again.
 * Both go by the position of a field, so the two sides have to change together. RecordText cleans
 * texts on the way in, and Restored compares against the same cleaned form on the way out.
 */
#include "reports/report_settings_record.h"

#include <array>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "ui/trap.h"

namespace reports {

namespace {

constexpr const char* kStoreFailed = "在保存报表设置信息时出错，请再试试。";

std::string Mark(const ui::CheckBox& box) { return base::ShortNumber(box.Value()); }
std::string Choice(const ui::OptionButton& option) { return option.Value() ? "True" : "False"; }
std::string Trimmed(std::string_view text) { return base::text::Trim(RecordText(text)); }

// Save and restore share this range, so for a code such as 0 or 100 both return without touching a
// slot.
bool StoredCode(std::int16_t code) { return code >= 1 && code <= 99; }

// A paper choice as the record holds it.
bool ChoiceOf(const std::string& field) {
    const std::string text = base::text::UCase(base::text::Trim(field));
    if (text == "TRUE") return true;
    if (text == "FALSE") return false;
    // Numeric choices are read too: "-1" gives true and "0" gives false. The empty test comes
    // first because text[0] is looked at next; an empty field falls through to the throw.
    if (!text.empty() && (text[0] == '-' || (text[0] >= '0' && text[0] <= '9')))
        return base::LenientNumber(text) != 0;
    throw base::Failure("settings record: \"" + field + "\" is no paper choice");
}

int MarkOf(const std::string& field) { return base::ToInt16(base::LenientNumber(field)); }

// A text field as it is put back into its box. The guard cannot be undone from the record alone,
// but when the field is the guarded form of what the box holds now (the title the builder has just
// written, "…Cost,Site Cost…" stored as "…Cost、Site Cost…"), the box keeps its text as written.
std::string Restored(const std::string& now, const std::string& field, bool trimmed) {
    // With "A,B" in the box and "A、B" in the field, both guarded forms are equal and "A,B" is
    // returned. With "C" in the box they differ, and "A、B" is returned.
    const std::string stored = trimmed ? base::text::Trim(field) : field;
    const std::string guardedNow = trimmed ? base::text::Trim(RecordText(now)) : RecordText(now);
    if (stored != guardedNow) return stored;
    return trimmed ? base::text::Trim(now) : now;
}

}  // namespace

std::string RecordText(std::string_view text) {
    // Example: "a,b|c" becomes "a、b c". A CR LF pair turns into two blanks, since each character
    // is replaced by itself.
    std::string guarded = base::text::Replace(text, ",", "、");
    guarded = base::text::Replace(guarded, "，", "、");
    for (const char* breaker : {"|", "\r", "\n"}) guarded = base::text::Replace(guarded, breaker, " ");
    return guarded;
}

void frmdywj::Subbbsz() {
    const std::int16_t code = State().report.CurrentReportTable;
    if (!StoredCode(code)) return;
    ui::trap(app_.Ui(), kStoreFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // The position is the format: entry i here comes back as f[i + 1] in the restore, so a
        // field put in the middle would shift those after it. Text12(3) to Text12(5) keep their
        // outer blanks, which is why the restore passes false for field 23.
        const std::array<std::string, kRecordFieldCount> fields = {
            base::ShortNumber(code),
            Mark(Check12),
            Choice(Option14),
            Choice(Option15),
            Trimmed(Combo5.Text()),
            Trimmed(Combo4.Text()),
            Mark(Check1),
            Mark(Check2),
            Trimmed(Combo6.Text()),
            Trimmed(Combo7.Text()),
            base::ShortNumber(base::LenientNumber(Text3.Text())),
            base::ShortNumber(base::LenientNumber(Text5.Text())),
            Trimmed(Text11.Text()),
            Trimmed(Text7.Text()),
            Trimmed(Combo10.Text()),
            Mark(Check21),
            Mark(Check4),
            Mark(Check19),
            Trimmed(Text12(0).Text()),
            Trimmed(Text12(1).Text()),
            Trimmed(Text12(2).Text()),
            RecordText(Text12(3).Text()),
            RecordText(Text12(4).Text()),
            RecordText(Text12(5).Text()),
            Mark(Check16),
            Trimmed(Text9.Text()),
            Trimmed(Text10.Text()),
            Mark(Check15),
        };
        std::string record;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) record += ',';
            record += fields[i];
        }
        // The slot is assigned last, so a failure while the controls are read leaves the earlier
        // record in place.
        State().options.ReportSettingsSlots(code) = record;
    });
}

// Skips a table without a record of its own; a record of another code is ignored.
void frmdywj::RestoreSettingsRecord() {
    core::ModPubVar& state = State();
    const std::int16_t code = state.report.CurrentReportTable;
    if (!StoredCode(code)) return;
    const std::string record = base::text::Trim(state.options.ReportSettingsSlots(code));
    if (record.empty()) return;
    state.split.SplitText[1] = record;
    core::SplitFields50(state.split, app_.Ui());
    // A copy: the handlers that the restore fires may cut other lines.
    const std::array<std::string, 51> f = [&] {
        // Index 0 stays empty, so the indexes of f equal the field numbers, counted from 1.
        std::array<std::string, 51> copy;
        for (int i = 1; i <= 50; ++i) copy[static_cast<std::size_t>(i)] = state.split.SplitFields[static_cast<std::size_t>(i)];
        return copy;
    }();
    if (base::LenientNumber(f[1]) != code) return;

    Option14.SetValue(ChoiceOf(f[3]));
    Option15.SetValue(ChoiceOf(f[4]));
    // Restored reads the box at this moment, after the paper choices have been applied, so it
    // compares with any text they put there.
    Combo5.SetText(Restored(Combo5.Text(), f[5], true));
    Combo4.SetText(Restored(Combo4.Text(), f[6], true));
    Check1.SetValue(MarkOf(f[7]));
    Check2.SetValue(MarkOf(f[8]));
    Combo6.SetText(Restored(Combo6.Text(), f[9], true));
    Combo7.SetText(Restored(Combo7.Text(), f[10], true));
    Text3.SetText(base::ShortNumber(base::LenientNumber(f[11])));
    Text5.SetText(base::ShortNumber(base::LenientNumber(f[12])));
    Text11.SetText(Restored(Text11.Text(), f[13], true));
    Text7.SetText(Restored(Text7.Text(), f[14], true));
    Combo10.SetText(Restored(Combo10.Text(), f[15], true));
    Check4.SetValue(MarkOf(f[17]));
    Text12(0).SetText(Restored(Text12(0).Text(), f[19], true));
    Text12(2).SetText(Restored(Text12(2).Text(), f[21], true));
    Text12(4).SetText(Restored(Text12(4).Text(), f[23], false));
    Check16.SetValue(MarkOf(f[25]));
    Check15.SetValue(MarkOf(f[28]));
    Check12.SetValue(MarkOf(f[2]));
}

}  // namespace reports
