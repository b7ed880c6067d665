#include "ui/ui_services.h"

namespace ui {

std::vector<FileFilter> ParseFileFilter(std::string_view filter) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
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
        result.push_back(std::move(entry));
    }
    return result;
}

}  // namespace ui
