// apps/qfservice/result_block.h — what a calculator appends to the document when it is closed with
// a result: a title line between six "－" on each side, the result lines, a closing line of
// seventeen "－". The document becomes its old text, CR LF and the block, so one empty line
// separates them (two in an empty document). No Qt.
//
//   <old text>
//
//   －－－－－－工程设计费－－－－－－
//   计费额(万元)＝       4000
//   ...
//   －－－－－－－－－－－－－－－－－
#pragma once

#include <string>
#include <vector>

namespace qfservice {

class frmzhucx;

struct ResultBlock {
    std::string title;               // "工程设计费"
    std::vector<std::string> lines;  // in the calculator's order
};

// CR LF, the title line, CR LF and each line, CR LF and the closing line.
std::string ResultBlockText(const ResultBlock& block);

// The main window's document replaced by its old text, CR LF and the block (a change of it).
void AppendResultBlock(frmzhucx& main, const ResultBlock& block);

}  // namespace qfservice
