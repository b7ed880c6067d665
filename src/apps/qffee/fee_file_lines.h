// apps/qffee/fee_file_lines.h — the lines of the fee program's text files cut into fields: the
// fee file's "|" splitter (also used for the bill-of-quantities project files it imports), the
// period-name splitter, the escape that lets a field carry line breaks, tabs, "|" and "\", and the
// form a number cell comes back in.
// Shared by the fee file's writer and reader and by the import. No Qt.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/number.h"
#include "base/number_forms.h"

namespace qffee {

inline constexpr int kFeeLineSlots = 100;
inline constexpr int kPeriodNameSlots = 50;
// Slots the fields of a line are looked up in; those past a splitter's own are always empty.
inline constexpr int kSplitBufferSlots = 200;

// The fields of a split line, slots 1 to 200 as the program numbers them (slot 0 unused).
class SplitFields {
public:
    SplitFields() : slots_(kSplitBufferSlots + 1) {}
    // Slot n (1 to 200); a Failure outside.
    const std::string& operator[](int n) const;
    int Filled() const { return filled_; }

private:
    friend SplitFields SplitLine(std::string_view line, bool periodNames);
    std::vector<std::string> slots_;
    int filled_ = 0;
};

// The fields of fee file lines cut one after the other into the same slots, as views into the
// line: a reader that looks at each line's fields before it reads the next copies no field and
// makes no slot per line.
class FeeLineFieldViews {
public:
    // Cuts line as SplitFeeFileLine does; the views hold while line stays unchanged.
    void Split(std::string_view line);
    // Slot n (1 to 200); a Failure outside.
    std::string_view operator[](int n) const {
        if (n < 1 || n > kSplitBufferSlots) FailSlot(n);
        return slots_[static_cast<std::size_t>(n)];
    }

private:
    [[noreturn]] static void FailSlot(int n);
    std::array<std::string_view, kSplitBufferSlots + 1> slots_{};
};

// A table row's line cut at once into the fields SplitFeeFileLine gives (the same fields, and the
// same Failure for a line of more than 100): field k of the first count goes to fields[k], and the
// columns of those not empty are listed in order in filled, which holds count. Fields past the
// line's end are left as they were. Returns how many columns filled lists. A row of a fee file
// fills a few of its forty-odd cells: the reader then looks only at those. The rows of the usual
// length are cut from a map of their bars, the second statement of the splitter's rule, which a
// test holds to the splitter on random lines; longer ones by the splitter itself.
int CutFeeFileRow(std::string_view line, int count, std::string_view* fields, int* filled);

// The fee line's rule is stated once, in the shared field splitter (base/field_splitter.h, whose
// table holds the rules of both).
// Cuts a fee file line at "|" into slots 1 to 100. At a separator that is not the last character
// the next slot gets the text since the previous separator; at the last character, whatever it
// is, the next slot gets the rest with that character, so "a|b|" gives "a", "b|" and "a|b||" gives
// "a", "b", "|". No trimming; an empty line gives no fields. More than 100 fields are outside the
// format: a Failure.
SplitFields SplitFeeFileLine(std::string_view line);
// The same at "," and "，" into slots 1 to 50.
SplitFields SplitPeriodNames(std::string_view line);

// The text a number cell of an item row (a price, a quantity, an amount) takes from its field x
// (unescaped), as the fee file gives it back: x itself when it is a plain decimal number (and not
// 0), else the number x reads as in the short form; nullopt when x reads 0, which leaves the cell
// as it was (empty in a sheet being read). made holds a text made for the cell.
[[gnu::always_inline]] inline std::optional<std::string_view> NumberCellTextOfField(std::string_view x, std::string& made) {
    if (x.empty()) return std::nullopt;
    if (base::IsPlainDecimalNumber(x)) return x;
    const double value = base::LenientNumber(x);
    if (value == 0) return std::nullopt;
    made = base::ShortNumber(value);
    return std::string_view(made);
}

// "|" inside a cell would end its field in the file: at the edit it becomes "｜".
std::string WithoutFieldSeparator(std::string_view text);
// A period name as it may stand in PeriodNames: "," and "，" separate the names there and "|" the
// fields of the fee file, so they become "、" and "｜".
std::string PeriodNameForList(std::string_view name);

// Escaped fields. A fee file has always stored its texts as they stand, so a line break ended the
// line and a "|" the field. A file whose header carries kEscapedFieldsMark in its fourth field
// stores every text escaped: "\" as "\\", CR as "\r", LF as "\n", tab as "\t" and "|" as "\s".
// The writer marks a file so only when some text holds what the plain form cannot (a line break
// or a "|"), so every other sheet is written byte for byte as before, and a file without the mark
// (every file written before) is read as it stands, "\" and all.
inline constexpr std::string_view kEscapedFieldsMark = "转义";
// Whether the text holds a character the plain form cannot keep: CR, LF or "|".
bool NeedsEscapedFields(std::string_view text);
std::string EscapedField(std::string_view text);
// The text EscapedField was given; a "\" before any other character, and a "\" at the end, stand
// for themselves.
std::string UnescapedField(std::string_view text);

}  // namespace qffee
