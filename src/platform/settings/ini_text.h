// platform/settings/ini_text.h — the text form of a per-user settings file:
//
//   [Settings]
//   MainTop=1200
//   [Environment]
//   Filestitle=/home/用户/项目文件夹/桥梁.ggy
//
// UTF-8, one "key=value" per line under its "[section]". Any text may be stored: a backslash, a
// line feed and a carriage return are written as \\, \n and \r; in a key also "=" as \= and a
// leading "[" as \[, so that the first bare "=" always ends the key. Names are matched without
// regard to ASCII letter case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace settings {

struct IniEntry {
    std::string key;
    std::string value;
};

struct IniSection {
    std::string name;
    std::vector<IniEntry> entries;
};

// Sections and entries in file order.
struct IniDocument {
    std::vector<IniSection> sections;

    // The value, or null when the section or the key is absent.
    const std::string* Find(std::string_view section, std::string_view key) const;
    // Sets the value, adding the section and the key at their ends when absent; false when the
    // stored value was already exactly this text.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
};

// Reads a file's text leniently, as a hand-edited file may be: a UTF-8 byte-order mark, CR LF line
// ends and blank lines are accepted; a line without "=" and entries before the first section are
// skipped; a repeated section continues the first one and a repeated key replaces the earlier value.
IniDocument ParseIni(std::string_view text);
std::string FormatIni(const IniDocument& document);

// ASCII letters folded to lower case, every other byte kept.
std::string FoldCase(std::string_view name);
bool NamesEqual(std::string_view a, std::string_view b);

}  // namespace settings
