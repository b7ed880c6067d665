#include "platform/qt/file_filter.h"

#include "ui/ui_services.h"

namespace qtui {

namespace {

std::string Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// Patterns as Qt wants them: blank-separated, "*.*" as "*" (every file, as the legacy dialogs read
// it, names without a dot included).
std::string QtPatterns(const std::vector<std::string>& patterns) {
    std::string joined;
    for (std::string pattern : patterns) {
        if (pattern == "*.*") pattern = "*";
        if (!joined.empty()) joined += ' ';
        joined += pattern;
    }
    return joined.empty() ? std::string("*") : joined;
}

std::vector<std::string> SplitPatterns(std::string_view text) {
    std::vector<std::string> patterns;
    std::string current;
    for (char c : text) {
        if (c == ';' || c == ',' || c == ' ') {
            if (!current.empty()) patterns.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) patterns.push_back(current);
    return patterns;
}

}  // namespace

std::vector<std::string> QtFileFilters(std::string_view legacy) {
    std::vector<std::string> filters;
    for (const ui::FileFilter& entry : ui::ParseFileFilter(legacy)) {
        const std::string description = Trimmed(entry.description);
        const std::string patterns = QtPatterns(entry.patterns);
        const std::string bracketed = "(" + patterns + ")";
        // A description that already shows its patterns ("文本文件(*.txt;*.csv)") keeps its text and
        // gets the brackets in Qt's form; any other gets the patterns added.
        const std::size_t open = description.rfind('(');
        if (!description.empty() && description.back() == ')' && open != std::string::npos &&
            QtPatterns(SplitPatterns(std::string_view(description).substr(open + 1, description.size() - open - 2))) ==
                patterns) {
            filters.push_back(description.substr(0, open) + bracketed);
        } else {
            filters.push_back(description.empty() ? bracketed : description + " " + bracketed);
        }
    }
    return filters;
}

std::string QtFileFilterString(std::string_view legacy) {
    std::string joined;
    for (const std::string& filter : QtFileFilters(legacy)) {
        if (!joined.empty()) joined += ";;";
        joined += filter;
    }
    return joined;
}

}  // namespace qtui
