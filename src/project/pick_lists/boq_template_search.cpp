/*
 * Streams the template through the first keyword into the offered list box, then filters that box
 * with the other two keywords, using the scratch box as working storage. The two boxes must be
 * different objects, because NarrowBy clears scratch before it reads offered.
 */
#include "project/pick_lists/boq_template_search.h"

#include "base/failure.h"
#include "base/text.h"
#include "base/text_file.h"
#include "ui/controls.h"

namespace project {
namespace {

namespace text = base::text;

// Whether word occurs in line: an exact comparison of characters at every place where it fits.
bool Contains(std::string_view line, std::string_view word) { return text::InStr(line, word) > 0; }

}  // namespace

std::vector<std::string> ReadBillTemplateLines(const std::filesystem::path& templateFile) {
    std::vector<std::string> lines = base::ReadTextLines(templateFile);
    // The limit is tested after the whole file has been read; exactly kMaxTemplateLines lines
    // still pass.
    if (static_cast<int>(lines.size()) > kMaxTemplateLines)
        throw base::Failure("the bill template holds more than " + std::to_string(kMaxTemplateLines) + " lines");
    return lines;
}

bool StartsWithChapter(std::string_view line) { return text::Left(line, 1) == "第"; }

void NarrowBy(ui::ListBox& offered, ui::ListBox& scratch, const std::string& word) {
    if (word.empty()) return;
    scratch.Clear();
    for (int i = 0; i < offered.ListCount(); ++i)
        if (Contains(offered.List(i), word)) scratch.AddItem(offered.List(i));
    if (scratch.ListCount() > 0) {
        offered.Clear();
        for (int i = 0; i < scratch.ListCount(); ++i) offered.AddItem(scratch.List(i));
    }
    scratch.Clear();
}

void SearchBillTemplate(const std::filesystem::path& templateFile, const std::array<std::string, 3>& words,
                        ui::ListBox& offered, ui::ListBox& scratch, const std::function<void()>& missing) {
    const std::string& first = words[0];
    if (std::filesystem::exists(templateFile)) {
        bool hit = false;
        base::TextReader reader(templateFile);
        std::string line;
        while (reader.ReadLine(line)) {
            const std::string trimmed = text::Trim(line);
            if (trimmed.empty() || text::Len(trimmed) < text::Len(first) || StartsWithChapter(trimmed)) continue;
            if (!Contains(trimmed, first)) continue;
            // Clearing waits for the first hit and happens once, so later hits add to the list
            // instead of replacing it.
            if (!hit) offered.Clear();
            hit = true;
            offered.AddItem(line);
        }
    } else {
        missing();
    }
    // Both passes also run after a search without a hit or with a missing file; they then narrow
    // the lines that offered already held.
    NarrowBy(offered, scratch, words[1]);
    NarrowBy(offered, scratch, words[2]);
}

}  // namespace project
