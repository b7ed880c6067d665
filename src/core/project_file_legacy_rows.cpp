// The two older row layouts, read and never written: "新版本2" files and files without a header
// (the data converter's too).
//
//   legacy   f1..f5  -> c0..c4      f6 "10m3" -> c5 "m3", c18 "10"     f7..f15 -> c6..c14
//            f16..f18 -> c15..c17 as spaced numbers                     f11 -> c10 (its code
//            f19..f22 -> c18/c19/c21/c22/c23 by the code in f11           picks the records)
//   新版本2  the legacy row first, then f1..f21 -> c0..c20, f23..f26 -> c21..c24, c25 empty
//
// A field that is exactly "|" (a line ending "||") never reaches a cell.
#include <initializer_list>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/project_file_format.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace core::project_file {

namespace {

constexpr int kLastColumn = SheetColumnCount - 1;
constexpr double kFirstNormCode = 1000000;

ui::Colour ColourOf(std::int32_t value) { return static_cast<ui::Colour>(value); }
ui::Alignment AlignmentOf(std::int16_t value) { return static_cast<ui::Alignment>(value); }

// Bytes of the leading number that LenientNumber reads: blanks, sign, digits with one point, and
// an exponent only when digits follow it.
std::size_t NumberPrefixLength(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool point = false;
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || (text[i] == '.' && !point))) {
        if (text[i] == '.') point = true;
        ++i;
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t digits = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
        if (j > digits) i = j;
    }
    return i;
}

// Level rows of the older layouts: the number columns as stored decide; a row without any keeps
// its colours and gets a left-aligned name.
void ApplyOlderLevelLooks(const ModPubVar& state, ui::Grid& sheet, int row) {
    const DisplayOptions& display = state.display;
    bool coloured = false;
    ui::Colour fore = 0;
    ui::Alignment align = ui::AlignLeftCenter;
    if (!sheet.TextMatrix(row, Level1No).empty()) {
        coloured = true;
        fore = ColourOf(display.Level1Color);
        align = AlignmentOf(display.Level1Align);
    }
    if (base::LenientNumber(sheet.TextMatrix(row, Level2No)) != 0) {
        coloured = true;
        fore = ColourOf(display.Level2Color);
        align = AlignmentOf(display.Level2Align);
    }
    if (!sheet.TextMatrix(row, Level3No).empty()) {
        coloured = true;
        fore = ColourOf(display.Level3Color);
        align = AlignmentOf(display.Level3Align);
    }
    if (coloured) sheet.SetCellForeColor({row, 0, row, kLastColumn}, fore);
    sheet.SetCellAlignment({row, RowName}, align);
}

bool IsOneOf(double value, std::initializer_list<double> codes) {
    for (double code : codes) {
        if (value == code) return true;
    }
    return false;
}

}  // namespace

void ReadLegacyRow(const LineFields& fields, const ModPubVar& state, ui::Grid& sheet, int row) {
    // Field f to column c as stored; a bare "|" leaves the cell as it was.
    auto put = [&](int column, int field) {
        const std::string& text = fields.Raw(field);
        if (!LineFields::IsBar(text)) sheet.SetTextMatrix(row, column, text);
    };
    auto putSpaced = [&](int column, int field) {
        const std::string& text = fields.Raw(field);
        if (!LineFields::IsBar(text)) sheet.SetTextMatrix(row, column, base::SpacedNumber(base::LenientNumber(text)));
    };

    for (int f = 1; f <= 5; ++f) put(f - 1, f);

    // A unit with a leading size ("10m3") gives the norm unit size and the unit after it.
    const std::string& unit = fields.Raw(6);
    const bool unitHasSize = fields.Value(6) != 0;
    if (!LineFields::IsBar(unit)) {
        if (unitHasSize) {
            sheet.SetTextMatrix(row, NormUnitSize, base::ShortNumber(fields.Value(6)));
            sheet.SetTextMatrix(row, RowUnit, base::text::Trim(std::string_view(unit).substr(NumberPrefixLength(unit))));
        } else {
            sheet.SetTextMatrix(row, RowUnit, unit);
        }
    }
    for (int f = 7; f <= 15; ++f) put(f - 1, f);
    for (int f = 16; f <= 18; ++f) putSpaced(f - 1, f);

    const bool normRow = !fields.Field(5).empty();
    if (normRow && !unitHasSize && fields.Value(19) != 0) putSpaced(NormUnitSize, 19);

    if (!normRow) {
        ApplyOlderLevelLooks(state, sheet, row);
    } else {
        sheet.SetCellAlignment({row, RowName}, AlignmentOf(state.display.Level4Align));
        sheet.SetTextMatrix(row, RowName, state.identity.NormNameIndent + sheet.TextMatrix(row, RowName));
        sheet.SetCellForeColor({row, RowName, row, kLastColumn}, ColourOf(state.display.Level4Color));
    }

    // The old adjustment codes of norm rows and the records they carry; with a unit size in
    // field 6, field 19 already starts the records.
    const double code = fields.Value(AdjustState + 1);
    if (normRow && IsOneOf(code, {1, 2, 4})) {
        const int r = unitHasSize ? 19 : 20;
        if (code == 4) {
            put(SubstitutionRecord, r);
            put(CombinationRecord, r + 1);
            put(NormDataRecord, r + 2);
            sheet.SetTextMatrix(row, AdjustNote, "已抽+组");
        } else if (code == 1) {
            put(CombinationRecord, r);
            put(NormDataRecord, r + 1);
            sheet.SetTextMatrix(row, AdjustNote, "已组合");
        } else {
            put(SubstitutionRecord, r);
            put(NormDataRecord, r + 1);
            sheet.SetTextMatrix(row, AdjustNote, "已抽换");
        }
    }
    if (IsOneOf(code, {8, 9})) {
        if (fields.Value(19) != 0) sheet.SetTextMatrix(row, NormDataRecord, fields.Trimmed(19));
        if (fields.Value(20) != 0) sheet.SetTextMatrix(row, NormDataRecord, fields.Trimmed(20));
        sheet.SetTextMatrix(row, AdjustNote, "已设置");
    }

    const double adjust = base::LenientNumber(sheet.TextMatrix(row, AdjustState));
    if (adjust == 8001 || adjust == 8002) sheet.SetTextMatrix(row, AdjustNote, "已设置");
    if (base::LenientNumber(sheet.TextMatrix(row, RowId)) == 15 && adjust >= 1) {
        sheet.SetTextMatrix(row, AdjustNote, "已设置");
    }
    if (base::text::Trim(sheet.TextMatrix(row, AdjustState)) == "DJ") sheet.SetTextMatrix(row, AdjustNote, "数×单");
}

void ReadVersion2Row(const LineFields& fields, const ModPubVar& state, ui::Grid& sheet, int row) {
    ReadLegacyRow(fields, state, sheet, row);
    for (int c = 0; c <= QuantityFormula; ++c) sheet.SetTextMatrix(row, c, fields.Field(c + 1));
    // Field 22 of this layout is not read.
    for (int c = SubstitutionRecord; c <= PriceRecord; ++c) {
        const std::string& text = fields.Raw(c + 2);
        if (!LineFields::IsBar(text)) sheet.SetTextMatrix(row, c, text);
    }
    sheet.SetTextMatrix(row, Remark, "");

    const double normNo = fields.Value(NormNo + 1);
    if (normNo <= kFirstNormCode) {
        ApplyOlderLevelLooks(state, sheet, row);
        const double code = fields.Value(AdjustState + 1);
        if (code == 8 || code == 9) {
            sheet.SetTextMatrix(row, SubstitutionRecord, "");
            sheet.SetTextMatrix(row, NormDataRecord, fields.Trimmed(23));
        } else if (code == 767) {
            sheet.SetTextMatrix(row, AdjustState, "DJ");
        }
    }
    if (normNo >= kFirstNormCode) ApplyNormRowLooks(state, sheet, row);
}

}  // namespace core::project_file
