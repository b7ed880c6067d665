/*
 * Works on UTF-8 bytes with whole characters as the unit. FileNameFromText filters, trims and then
 * cuts, in that order, since only the cleaned text shows how many bytes it takes; WithExtension
 * lengthens a name or leaves it alone.
 */
#include "base/file_names.h"

#include "base/paths.h"
#include "base/text.h"
#include "base/utf8.h"

namespace base {

namespace {

constexpr std::string_view kFolderMarkStandIn = "－";

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

}  // namespace

std::string FileNameFromText(std::string_view text, std::string_view extension) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const char32_t code = utf8::CodePointAt(text, i, length);
        // A byte that starts no well-formed character stands for its own value, which may read as
        // a C1 control; it is none, and is kept as any other character the text holds.
        const bool strayByte = length == 1 && code >= 0x80;
        if (code == U'/') {
            cleaned += kFolderMarkStandIn;
        } else if (strayByte || !IsControl(code)) {
            cleaned.append(text.substr(i, length));
        }
        i += length;
    }
    std::string name = text::Trim(cleaned);
    if (name.empty()) return {};
    // With ".ggy" 251 bytes are left: 84 characters of three bytes take 252, so the cut keeps 83
    // of them, 249 bytes. An extension of 255 bytes or more leaves no room, and the result is
    // empty.
    const std::size_t room = kLongestFileName > extension.size() ? kLongestFileName - extension.size() : 0;
    if (name.size() > room) {
        std::size_t end = 0;
        for (std::size_t i = 0; i < name.size();) {
            const std::size_t next = i + utf8::CharLengthAt(name, i);
            if (next > room) break;
            end = i = next;
        }
        // The cut may leave a blank last; the front was trimmed before.
        name = text::RTrim(std::string_view(name).substr(0, end));
        if (name.empty()) return {};
    }
    return name + std::string(extension);
}

std::filesystem::path WithExtension(const std::filesystem::path& chosen, std::string_view extension) {
    if (extension.empty()) return chosen;
    const std::string name = NativePath(chosen.filename());
    const std::string ending = "." + std::string(extension);
    // A name that is nothing but the ending, ".ggy", counts as having none and becomes ".ggy.ggy".
    const bool ends = name.size() > ending.size() &&
                      text::CompareNoCase(std::string_view(name).substr(name.size() - ending.size()), ending) == 0;
    if (ends) return chosen;
    std::filesystem::path result = chosen;
    // += adds to the last name, where /= would start a new path component.
    result += PathFromUtf8(ending);
    return result;
}

}  // namespace base
