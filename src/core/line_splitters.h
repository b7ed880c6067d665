// core/line_splitters.h — the thirteen line splitters that cut every line of the system's text files
// and every multi-value cell record into fields. They work on a SplitBuffers (core/split_buffers.h):
// the caller stores the line in the splitter's input buffer, calls the splitter, and reads the slots.
//
//   splitter               reads            writes            cut at          fields  clears
//   SplitNoteLine          NoteText         NoteFields        ","  "，"          3     1..3
//   SplitCellFormatLine    CellFormatText   CellFormatFields  ","  "，"          6     1..7
//   SplitResourceLine      SplitText[1]     SplitFields       ","  "，"          4     1..4
//   SplitBilingualName     SplitText[1]     SplitFields       "<"                4     1..4
//   SplitNormLine          SplitText[1]     SplitFields       ","  "，"          7     1..7
//   SplitNormLineByBar     SplitText[1]     SplitFields       "┊"                7     1..7
//   SplitFields20          SplitText[1]     SplitFields       ","  "，"         20     1..20
//   SplitFields50          SplitText[1]     SplitFields       ","  "，"         50     1..50
//   SplitFields200         SplitText[1]     SplitFields       ","  "，"        200     1..200
//   SplitPriceFields       SplitText[1]     SplitFields       "┊"               25     1..25
//   SplitFileLine          SplitText[1]     SplitFields       "|", else "/"     30     1..30
//   SplitBoqItemText       SplitText[1]     SplitFields       blank              3     1..6
//   SplitResourceFactors   FactorText       FactorFields      ","  "，"          6     1..6
//
// The rule they share: a field ends at a separator, fields between adjacent separators are empty,
// nothing is trimmed, and a separator standing last stays on the end of the last field (a|b| gives
// "a" and "b|"). A splitter stops once it has its last field; the rest of the line is dropped. Slots
// outside the cleared range keep what they held. The input buffer is left as it was.
//
// SplitFileLine cuts at "|" when the line has a "|" before its last character, otherwise at "/"
// (the oldest project files). SplitBoqItemText cuts "number name unit" at the first blank after the
// number and at the last blank, trims the three parts, and sets nothing when the text holds no such
// blank.
//
// Lines are UTF-8 text. "，" (U+FF0C) and "┊" (U+250A) are single separators, and since every byte of
// a multi-byte character is 0x80 or above, no part of one is ever taken for "|", "/", ",", "<" or
// a blank.
//
// Each splitter comes in two forms:
//   SplitX(buffers)      the splitter alone. Input can never drive it past its arrays, so it throws
//                        only what the standard library throws (out of memory). For readers that
//                        report their own failures, such as the norm-database loaders.
//   SplitX(buffers, ui)  the splitter under its own error trap, as the sheet and file routines call
//                        it: a failure shows the splitter's message (SplitterFailureMessage; information
//                        icon, OK, title "信息提示") and returns with the slots as far as they were
//                        written, and the caller goes on with them.
#pragma once

#include <string_view>

namespace ui {
class UiServices;
}

namespace core {

struct SplitBuffers;

// The splitters, named once; the order is the order of the table above.
enum class Splitter : int {
    NoteLine,
    CellFormatLine,
    ResourceLine,
    BilingualName,
    NormLine,
    NormLineByBar,
    Fields20,
    Fields50,
    Fields200,
    PriceFields,
    FileLine,
    BoqItemText,
    ResourceFactors,
};
inline constexpr int kSplitterCount = 13;

// The message a splitter's trap shows, e.g. "分解打开文件的行时出错，请再试试。".
std::string_view SplitterFailureMessage(Splitter splitter);

// Runs one splitter by its name; the named functions below are the same calls.
void Split(Splitter splitter, SplitBuffers& buffers);
void Split(Splitter splitter, SplitBuffers& buffers, ui::UiServices& ui);

void SplitNoteLine(SplitBuffers& buffers);
void SplitCellFormatLine(SplitBuffers& buffers);
void SplitResourceLine(SplitBuffers& buffers);
void SplitBilingualName(SplitBuffers& buffers);
void SplitNormLine(SplitBuffers& buffers);
void SplitNormLineByBar(SplitBuffers& buffers);
void SplitFields20(SplitBuffers& buffers);
void SplitFields50(SplitBuffers& buffers);
void SplitFields200(SplitBuffers& buffers);
void SplitPriceFields(SplitBuffers& buffers);
void SplitFileLine(SplitBuffers& buffers);
void SplitBoqItemText(SplitBuffers& buffers);
void SplitResourceFactors(SplitBuffers& buffers);

void SplitNoteLine(SplitBuffers& buffers, ui::UiServices& ui);
void SplitCellFormatLine(SplitBuffers& buffers, ui::UiServices& ui);
void SplitResourceLine(SplitBuffers& buffers, ui::UiServices& ui);
void SplitBilingualName(SplitBuffers& buffers, ui::UiServices& ui);
void SplitNormLine(SplitBuffers& buffers, ui::UiServices& ui);
void SplitNormLineByBar(SplitBuffers& buffers, ui::UiServices& ui);
void SplitFields20(SplitBuffers& buffers, ui::UiServices& ui);
void SplitFields50(SplitBuffers& buffers, ui::UiServices& ui);
void SplitFields200(SplitBuffers& buffers, ui::UiServices& ui);
void SplitPriceFields(SplitBuffers& buffers, ui::UiServices& ui);
void SplitFileLine(SplitBuffers& buffers, ui::UiServices& ui);
void SplitBoqItemText(SplitBuffers& buffers, ui::UiServices& ui);
void SplitResourceFactors(SplitBuffers& buffers, ui::UiServices& ui);

}  // namespace core
