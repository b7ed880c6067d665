// base/field_splitter.h — the one field-cutting routine under every program's named line splitters,
// and the rules of all those splitters in one table. No Qt, no messages.
//
// The common rule: a field ends at a separator; fields between adjacent separators are empty;
// nothing is trimmed; the line's last character belongs to the last field even when it is a
// separator, so a separator standing last stays on the end of that field ("a|b|" gives "a" and
// "b|", "a|b||" gives "a", "b" and "|"); an empty line gives no field. Lines are UTF-8 and are
// stepped as base/utf8.h steps them: every separator is a whole character ("，" U+FF0C and "┊"
// U+250A included), and no byte of another character, nor a stray byte, is ever taken for one.
//
// What differs between the splitters is only the rule below: the separators, the slots emptied
// first, the last slot a field may go to, and what a field beyond it does.
//
//   program    splitter                  separators       emptied  last slot  beyond it
//   core       SplitNoteLine             ","  "，"          1..3       3      dropped
//   core       SplitCellFormatLine       ","  "，"          1..7       6      dropped
//   core       SplitResourceLine         ","  "，"          1..4       4      dropped
//   core       SplitBilingualName        "<"                1..4       4      dropped
//   core       SplitNormLine             ","  "，"          1..7       7      dropped
//   core       SplitNormLineByBar        "┊"                1..7       7      dropped
//   core       SplitFields20             ","  "，"          1..20     20      dropped
//   core       SplitFields50             ","  "，"          1..50     50      dropped
//   core       SplitFields200            ","  "，"          1..200   200      dropped
//   core       SplitPriceFields          "┊"                1..25     25      dropped
//   core       SplitFileLine             "|", else "/"      1..30     30      dropped
//   core       SplitResourceFactors      ","  "，"          1..6       6      dropped
//   qfconvert  SplitFields5              ","  "，"          1..5     200      pass over
//   qfconvert  SplitCommaFields20        ","  "，"          1..20    200      pass over
//   qfconvert  SplitCommaFields200       ","  "，"          1..200   200      pass over
//   qfconvert  SplitFieldsByDoubleBlank  two blanks         1..20    200      pass over
//   qfconvert  SplitFieldsByBlank        " "                1..10    200      pass over
//   qfconvert  SplitOldProjectLine       "|", else "/"      1..30    200      pass over
//   qfedit     SplitFields5              ","  "，"          1..5     200      dropped
//   qfedit     SplitFieldsClear20        ","  "，"          1..20    200      dropped
//   qfedit     SplitFieldsClear200       ","  "，"          1..200   200      dropped
//   qfedit     SplitLineByBar            "┊"                1..3     200      dropped
//   qffee      SplitFeeFileLine          "|"                1..100   100      failure
//   qffee      SplitPeriodNames          ","  "，"          1..50     50      failure
//
// "|", else "/": cut at "|" when the line has a "|" before its last character, otherwise at "/"
// (the oldest project files; a marker line of one field stays whole). Two blanks: a blank followed
// by another ends a field, and the field after it begins with the second blank, so every further
// blank of a run ends one more (empty) field. Slots above the emptied range keep what they held,
// unless a field of this line goes there.
//
// Beyond the last slot: "dropped" ends the split after the field in the last slot, and the rest of
// the line is lost; "failure" throws base::Failure when a field has no slot left (the format allows
// no such line); "pass over" stores each field in the first empty slot from the next one on, so
// slots above the emptied range that still hold an earlier split's text are passed over and keep
// it, and looking at the slot after the last one throws base::Failure (which the converter's own
// splitters catch, ending the split there).
#pragma once

#include <string>
#include <string_view>

#include "base/failure.h"

namespace base {

enum class FieldSeparators : unsigned char { Commas, Bar, BarElseSlash, DottedBar, LessThan, Blank, DoubleBlank };

enum class BeyondLastSlot : unsigned char { Dropped, Failure, PassOver };

struct FieldSplitRule {
    FieldSeparators separators;
    int emptiedLast;  // slots 1..emptiedLast are emptied first
    int lastSlot;     // the last slot a field may go to
    BeyondLastSlot beyond;
};

struct NamedFieldSplitRule {
    std::string_view program;
    std::string_view splitter;
    FieldSplitRule rule;
};

// The table above, row for row.
inline constexpr NamedFieldSplitRule kFieldSplitRules[] = {
    {"core", "SplitNoteLine", {FieldSeparators::Commas, 3, 3, BeyondLastSlot::Dropped}},
    {"core", "SplitCellFormatLine", {FieldSeparators::Commas, 7, 6, BeyondLastSlot::Dropped}},
    {"core", "SplitResourceLine", {FieldSeparators::Commas, 4, 4, BeyondLastSlot::Dropped}},
    {"core", "SplitBilingualName", {FieldSeparators::LessThan, 4, 4, BeyondLastSlot::Dropped}},
    {"core", "SplitNormLine", {FieldSeparators::Commas, 7, 7, BeyondLastSlot::Dropped}},
    {"core", "SplitNormLineByBar", {FieldSeparators::DottedBar, 7, 7, BeyondLastSlot::Dropped}},
    {"core", "SplitFields20", {FieldSeparators::Commas, 20, 20, BeyondLastSlot::Dropped}},
    {"core", "SplitFields50", {FieldSeparators::Commas, 50, 50, BeyondLastSlot::Dropped}},
    {"core", "SplitFields200", {FieldSeparators::Commas, 200, 200, BeyondLastSlot::Dropped}},
    {"core", "SplitPriceFields", {FieldSeparators::DottedBar, 25, 25, BeyondLastSlot::Dropped}},
    {"core", "SplitFileLine", {FieldSeparators::BarElseSlash, 30, 30, BeyondLastSlot::Dropped}},
    {"core", "SplitResourceFactors", {FieldSeparators::Commas, 6, 6, BeyondLastSlot::Dropped}},
    {"qfconvert", "SplitFields5", {FieldSeparators::Commas, 5, 200, BeyondLastSlot::PassOver}},
    {"qfconvert", "SplitCommaFields20", {FieldSeparators::Commas, 20, 200, BeyondLastSlot::PassOver}},
    {"qfconvert", "SplitCommaFields200", {FieldSeparators::Commas, 200, 200, BeyondLastSlot::PassOver}},
    {"qfconvert", "SplitFieldsByDoubleBlank", {FieldSeparators::DoubleBlank, 20, 200, BeyondLastSlot::PassOver}},
    {"qfconvert", "SplitFieldsByBlank", {FieldSeparators::Blank, 10, 200, BeyondLastSlot::PassOver}},
    {"qfconvert", "SplitOldProjectLine", {FieldSeparators::BarElseSlash, 30, 200, BeyondLastSlot::PassOver}},
    {"qfedit", "SplitFields5", {FieldSeparators::Commas, 5, 200, BeyondLastSlot::Dropped}},
    {"qfedit", "SplitFieldsClear20", {FieldSeparators::Commas, 20, 200, BeyondLastSlot::Dropped}},
    {"qfedit", "SplitFieldsClear200", {FieldSeparators::Commas, 200, 200, BeyondLastSlot::Dropped}},
    {"qfedit", "SplitLineByBar", {FieldSeparators::DottedBar, 3, 200, BeyondLastSlot::Dropped}},
    {"qffee", "SplitFeeFileLine", {FieldSeparators::Bar, 100, 100, BeyondLastSlot::Failure}},
    {"qffee", "SplitPeriodNames", {FieldSeparators::Commas, 50, 50, BeyondLastSlot::Failure}},
};

// The rule of a splitter in the table, found while compiling (a name not in the table does not
// compile).
consteval FieldSplitRule FieldSplitRuleOf(std::string_view program, std::string_view splitter) {
    for (const NamedFieldSplitRule& row : kFieldSplitRules)
        if (row.program == program && row.splitter == splitter) return row.rule;
    throw "no such splitter";
}

// Cuts text by rule into slots[1], slots[2], ...; slots holds slot 0 (never written) to slot
// rule.lastSlot. Returns the slot after the last one a field went to, passed-over slots included
// (1 when the line gives no field). Throws base::Failure only where the rule's last slot says so;
// the slots then keep what was written before.
int SplitFieldsInto(std::string_view text, const FieldSplitRule& rule, std::string* slots);
// The same with each field a view into text, for a reader that only looks at the fields of one
// line before the next: nothing is copied, and the views hold while text does.
int SplitFieldViewsInto(std::string_view text, const FieldSplitRule& rule, std::string_view* slots);

}  // namespace base
