/*
 * Serves three built-in texts, each converted on its first request and kept in a static, so the
 * returned references stay valid while the program runs.
 */
#include "fees/explanation_texts.h"

#include <string_view>

#include "base/text.h"
#include "fees/explanation_text_data.h"

namespace fees {

namespace {

// The file's text with its line ends made CR LF.
std::string WithCrLf(std::string_view text) { return base::text::Replace(text, "\n", "\r\n"); }

}  // namespace

// The source needs bare LF ends; CR LF would become CR CR LF.
const std::string& FeeRateNotesText() {
    static const std::string text = WithCrLf(textdata::FeeRateNotes());
    return text;
}

const std::string& MachineShiftNotesText() {
    static const std::string text = WithCrLf(textdata::MachineShiftNotes());
    return text;
}

const std::string& FeeClassDefinitionsText() {
    static const std::string text = WithCrLf(textdata::FeeClassDefinitions());
    return text;
}

}  // namespace fees
