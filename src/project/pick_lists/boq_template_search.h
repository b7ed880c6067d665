// project/pick_lists/boq_template_search.h — the keyword search of the bill item pickers, the main
// program's and the fee program's, over the standard bill template: the first keyword picks the
// template lines, the second and third narrow them. Each picker takes its key words from its
// search box by its own rules and hands them in. Depends on ui and base only.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class ListBox;
}

namespace project {

// The most lines a picker takes of the template.
inline constexpr int kMaxTemplateLines = 2000;

// The template's lines for the chapter lists; a template of more than kMaxTemplateLines lines is a
// base::Failure, as is one that cannot be read.
std::vector<std::string> ReadBillTemplateLines(const std::filesystem::path& templateFile);

// Whether line begins a chapter ("第100章 ..."): chapter headings are never offered.
bool StartsWithChapter(std::string_view line);

// Narrows the offered lines to those holding word, through the scratch list, which is left empty;
// a word that none of them holds leaves them as they were. An empty word does nothing.
void NarrowBy(ui::ListBox& offered, ui::ListBox& scratch, const std::string& word);

// Searches the template file for words[0] (which must not be empty): a line is tested when,
// trimmed, it is not empty, at least as long as the word and no chapter heading, and matches when
// the word occurs in it; at the first match offered is emptied, then every matching line is
// appended as read. No match leaves offered as it was; a missing file calls missing instead. Then
// offered is narrowed by words[1] and words[2].
void SearchBillTemplate(const std::filesystem::path& templateFile, const std::array<std::string, 3>& words,
                        ui::ListBox& offered, ui::ListBox& scratch, const std::function<void()>& missing);

}  // namespace project
