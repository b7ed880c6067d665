// core/line_splitters.h — the thirteen line splitters that cut every line of the system's text files
// and every multi-value cell record into fields. They work on a SplitBuffers (core/split_buffers.h):
// the caller stores the line in the splitter's input buffer, calls the splitter, and reads the slots.
//
// Each splitter's separators, the slots it empties first and its last slot are its row of the rule
// table kFieldSplitRules in base/field_splitter.h, with the rule all the splitters share written
// beside it (a splitter here stops once it has its last field, and the rest of the line is
// dropped); SplitBoqItemText alone follows a rule of its own, below. What the table does not say is
// which buffers each one uses:
//
//   splitter               reads            writes
//   SplitNoteLine          NoteText         NoteFields
//   SplitCellFormatLine    CellFormatText   CellFormatFields
//   SplitResourceLine      SplitText[1]     SplitFields
//   SplitBilingualName     SplitText[1]     SplitFields
//   SplitNormLine          SplitText[1]     SplitFields
//   SplitNormLineByBar     SplitText[1]     SplitFields
//   SplitFields20          SplitText[1]     SplitFields
//   SplitFields50          SplitText[1]     SplitFields
//   SplitFields200         SplitText[1]     SplitFields
//   SplitPriceFields       SplitText[1]     SplitFields
//   SplitFileLine          SplitText[1]     SplitFields
//   SplitBoqItemText       SplitText[1]     SplitFields
//   SplitResourceFactors   FactorText       FactorFields
//
// The input buffer is left as it was. SplitBoqItemText cuts "number name unit" at the first blank
// after the number and at the last blank, trims the three parts, and sets nothing when the text
// holds no such blank; it empties slots 1..6 first.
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
