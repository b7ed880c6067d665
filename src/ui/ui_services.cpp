/*
 * Supplies the parts of the ui layer that can work without a desktop: fallback bodies for some
 * virtual calls of UiServices, and free functions for text size, clock text and dialog filters.
 * The save path is the exception, being one fixed sequence around the virtual dialog and message
 * box. Nothing here keeps state between calls, so each result depends on the arguments, the file
 * system and the user's answers.
 */
#include "ui/ui_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "base/failure.h"
#include "base/file_names.h"
#include "base/utf8.h"

namespace ui {

bool UiServices::LoadPicture(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char head[4] = {};
    // A file that cannot be opened, or holds fewer than four bytes, fails this read and counts as
    // no picture.
    if (!in.read(head, sizeof head)) return false;
    // Plain char may be signed, in which case 0xFF would read as -1 and never match the JPEG
    // bytes.
    const auto byte = [&](int i) { return static_cast<unsigned char>(head[i]); };
    const bool jpeg = byte(0) == 0xFF && byte(1) == 0xD8 && byte(2) == 0xFF;
    const bool bmp = head[0] == 'B' && head[1] == 'M';
    const bool png = byte(0) == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G';
    const bool gif = head[0] == 'G' && head[1] == 'I' && head[2] == 'F' && head[3] == '8';
    return jpeg || bmp || png || gif;
}

TextExtent UiServices::MeasureText(const Font& font, std::string_view text) { return EstimateTextExtent(font, text); }

std::optional<std::filesystem::path> UiServices::SaveFileDialog(const FileDialogOptions& options) {
    std::optional<std::filesystem::path> chosen = ShowSaveDialog(options);
    if (!chosen) return chosen;
    *chosen = base::WithExtension(*chosen, options.defaultExtension);
    // Asked of the file that is written, with its extension: a dialog asking of the typed name
    // would let "二期1.5标" replace "二期1.5标.qfe" without a word.
    std::error_code error;
    // The order matters: the question comes up only when prompting is on and the file exists. A No
    // gives the same nullopt as a cancelled dialog.
    if (options.overwritePrompt && std::filesystem::exists(*chosen, error) && !AskToReplaceFile()) return std::nullopt;
    return chosen;
}

TextExtent EstimateTextExtent(const Font& font, std::string_view text) {
    const double em = font.size * 20;  // twips per point
    double lineWidth = 0;
    double widest = 0;
    int lines = 1;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const char32_t code = base::utf8::CodePointAt(text, i, length);
        if (code == U'\n') {
            widest = std::max(widest, lineWidth);
            lineWidth = 0;
            ++lines;
        } else if (code != U'\r') {
            // At 9 points an em is 180 twips, so "二期1" takes 180 + 180 + 90 = 450.
            lineWidth += code >= 0x2E80 ? em : em / 2;  // the CJK and full-width forms
        }
        i += length;
    }
    // The last line has no "\n" to close it, so its width is compared here. Empty text keeps width
    // 0 but is still one line high, 225 twips at 9 points.
    widest = std::max(widest, lineWidth);
    return {static_cast<Twips>(std::lround(widest)), static_cast<Twips>(std::lround(lines * em * 1.25))};
}

void UiServices::WritePdf(const PageDocument&, const std::filesystem::path& path) {
    throw base::Failure("no PDF writer for " + path.string());
}

std::string ShortDateText(const DateTime& when) {
    return std::to_string(when.year) + "-" + std::to_string(when.month) + "-" + std::to_string(when.day);
}

std::string TimeText(const DateTime& when) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", when.hour, when.minute, when.second);
    return text;
}

std::vector<FileFilter> ParseFileFilter(std::string_view filter) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The bound includes the end, so text ending in "|" still yields a last, empty part.
    while (start <= filter.size()) {
        std::size_t cut = filter.find('|', start);
        if (cut == std::string_view::npos) {
            parts.push_back(filter.substr(start));
            break;
        }
        parts.push_back(filter.substr(start, cut - start));
        start = cut + 1;
    }
    std::vector<FileFilter> result;
    if (filter.empty()) return result;
    // Parts are taken in twos: "A|*.x|B" has three and gives one entry.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter entry;
        entry.description = std::string(parts[i]);
        std::string_view patterns = parts[i + 1];
        std::size_t from = 0;
        while (from <= patterns.size()) {
            std::size_t cut = patterns.find(';', from);
            std::string_view one = patterns.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from);
            while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
            while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
            if (!one.empty()) entry.patterns.emplace_back(one);
            if (cut == std::string_view::npos) break;
            from = cut + 1;
        }
        // An entry left without patterns is still added, which keeps the later entries at their
        // positions for a 1-based filterIndex.
        result.push_back(std::move(entry));
    }
    return result;
}

}  // namespace ui
