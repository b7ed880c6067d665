#include "apps/qfedit/split_fields.h"

#include <cstddef>
#include <string_view>

#include "apps/qfedit/edit_state.h"

namespace qfedit {

namespace {

constexpr std::string_view kFullWidthComma = "，";
constexpr std::string_view kBar = "┊";

// Length in bytes of the UTF-8 character that starts at text[i] (1 for a stray byte).
std::size_t CharLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    return i + length <= text.size() ? length : text.size() - i;
}

bool IsSeparator(std::string_view character, FieldSeparators separators) {
    if (separators == FieldSeparators::Bar) return character == kBar;
    return character == "," || character == kFullWidthComma;
}

}  // namespace

void SplitLine(EditModuleState& state, FieldSeparators separators, int cleared) {
    for (int slot = 1; slot <= cleared && slot <= kFieldSlots; ++slot) state.SplitFields[slot].clear();
    const std::string_view text = state.SplitText;
    std::size_t fieldStart = 0;
    int slot = 1;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharLength(text, i);
        if (i + length >= text.size()) {
            // The last character closes the last field, a separator there included.
            state.SplitFields[slot] = std::string(text.substr(fieldStart));
            return;
        }
        if (IsSeparator(text.substr(i, length), separators)) {
            state.SplitFields[slot] = std::string(text.substr(fieldStart, i - fieldStart));
            if (++slot > kFieldSlots) return;  // the fields after the 200th are lost
            fieldStart = i + length;
        }
        i += length;
    }
}

}  // namespace qfedit
