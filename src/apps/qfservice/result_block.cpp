/*
 * Frames a calculator's result lines with dashes and appends the block by replacing the document's
 * whole text.
 */
#include "apps/qfservice/result_block.h"

#include "apps/qfservice/frmzhucx.h"

namespace qfservice {

namespace {

constexpr const char* kDash = "－";  // U+FF0D
constexpr int kTitleDashes = 6;
constexpr int kClosingDashes = 17;

// The dash takes several bytes, so it is repeated as a string, not a char.
std::string Dashes(int count) {
    std::string dashes;
    for (int i = 0; i < count; ++i) dashes += kDash;
    return dashes;
}

}  // namespace

std::string ResultBlockText(const ResultBlock& block) {
    std::string text = "\r\n" + Dashes(kTitleDashes) + block.title + Dashes(kTitleDashes);
    // With no lines, the closing dashes come directly under the title.
    for (const std::string& line : block.lines) text += "\r\n" + line;
    text += "\r\n" + Dashes(kClosingDashes);
    return text;
}

void AppendResultBlock(frmzhucx& main, const ResultBlock& block) {
    main.ReplaceServiceChargeText(main.ServiceChargeText() + "\r\n" + ResultBlockText(block));
}

}  // namespace qfservice
