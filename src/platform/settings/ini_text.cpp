/*
 * Turns settings text into an IniDocument and back. ParseIni cuts the text into lines, undoes the
 * escapes and merges repeats through FindSection and FindEntry, so a parsed document holds a
 * section name, or a key within its section, once, whatever its letter case. FormatIni applies the
 * matching escapes. Since ParseIni drops the lines it cannot use, reading and then formatting a
 * hand-edited file loses them.
 */
#include "platform/settings/ini_text.h"

#include <algorithm>

namespace settings {
namespace {

// Bytes above 0x7F pass through, so the parts of a multi-byte UTF-8 character are never altered,
// and the result does not depend on the locale.
char FoldChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

void AppendEscaped(std::string& out, std::string_view text, bool isKey) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '=':
            out += isKey ? "\\=" : "=";
            break;
        case '[':
            // Only a leading bracket could make the line look like a section header: key "[a" with
            // value "b]" is written as \[a=b] and stays an entry.
            out += (isKey && i == 0) ? "\\[" : "[";
            break;
        default: out.push_back(c);
        }
    }
}

std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the end is kept as text; before a character other than n and r it is
        // just dropped, so \= gives = and \q gives q.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out.push_back(text[i]);
            continue;
        }
        const char next = text[++i];
        out.push_back(next == 'n' ? '\n' : next == 'r' ? '\r' : next);
    }
    return out;
}

// The position of the first "=" not preceded by an escaping backslash, or npos.
std::size_t SeparatorOf(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\') {
            // Skips the escaped character too: in a\=b=c the "=" at 2 is passed over and 4 is
            // returned.
            ++i;
        } else if (line[i] == '=') {
            return i;
        }
    }
    return std::string_view::npos;
}

IniSection* FindSection(std::vector<IniSection>& sections, std::string_view name) {
    for (IniSection& section : sections)
        if (NamesEqual(section.name, name)) return &section;
    return nullptr;
}

IniEntry* FindEntry(IniSection& section, std::string_view key) {
    for (IniEntry& entry : section.entries)
        if (NamesEqual(entry.key, key)) return &entry;
    return nullptr;
}

}  // namespace

std::string FoldCase(std::string_view name) {
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), FoldChar);
    return folded;
}

bool NamesEqual(std::string_view a, std::string_view b) {
    // The sizes must be compared first, as std::equal reads b as far as a reaches.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldChar(x) == FoldChar(y); });
}

const std::string* IniDocument::Find(std::string_view section, std::string_view key) const {
    for (const IniSection& s : sections) {
        if (!NamesEqual(s.name, section)) continue;
        for (const IniEntry& entry : s.entries)
            if (NamesEqual(entry.key, key)) return &entry.value;
        // Later sections of the same name are not searched; ParseIni and Set never add a second
        // one.
        return nullptr;
    }
    return nullptr;
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    IniSection* s = FindSection(sections, section);
    // emplace_back may move the sections, so s takes the new address; pointers that Find gave out
    // earlier may dangle from here on.
    if (!s) s = &sections.emplace_back(IniSection{std::string(section), {}});
    if (IniEntry* entry = FindEntry(*s, key)) {
        if (entry->value == value) return false;
        entry->value = value;
        return true;
    }
    s->entries.push_back(IniEntry{std::string(key), std::string(value)});
    return true;
}

IniDocument ParseIni(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    IniDocument document;
    IniSection* current = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A bare CR is never content (content CRs are escaped), only a line end of another system.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;

        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const std::string name = Unescape(line.substr(1, line.size() - 2));
            current = FindSection(document.sections, name);
            if (!current) current = &document.sections.emplace_back(IniSection{name, {}});
            continue;
        }
        const std::size_t separator = SeparatorOf(line);
        if (separator == std::string_view::npos || !current) continue;
        const std::string key = Unescape(line.substr(0, separator));
        std::string value = Unescape(line.substr(separator + 1));
        // A repeated key keeps the place and spelling of its first appearance; only the value is
        // replaced.
        if (IniEntry* entry = FindEntry(*current, key)) {
            entry->value = std::move(value);
        } else {
            current->entries.push_back(IniEntry{key, std::move(value)});
        }
    }
    return document;
}

std::string FormatIni(const IniDocument& document) {
    std::string text;
    for (const IniSection& section : document.sections) {
        text += '[';
        AppendEscaped(text, section.name, false);
        text += "]\n";
        for (const IniEntry& entry : section.entries) {
            AppendEscaped(text, entry.key, true);
            text += '=';
            AppendEscaped(text, entry.value, false);
            text += '\n';
        }
    }
    return text;
}

}  // namespace settings
