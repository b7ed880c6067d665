// project/remembered_names.h — the remembered names file sjwjb/dhsjz/dwmcwj.dpp: the compilers,
// reviewers and compiling units typed in the project properties, newest first, offered again as
// the drop-down lists of their rows. No controls.
//
//   {工程属性}
//   [编制人]          one compiler a line
//   [审核人]          one reviewer a line (the project's 复核人)
//   [编制单位]        one compiling unit a line
//   {999 结束}
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace core {
class QfroadApp;
}

namespace project {

inline constexpr int kRememberedNameSlots = 20;
// Loading fills at most this many slots of a list; the last slot stays empty.
inline constexpr int kReadNameSlots = 19;

// Slots 1..20 of one list (element 0 unused). A blank line of the file takes a slot as "".
using NameList = std::array<std::string, kRememberedNameSlots + 1>;

struct RememberedNames {
    NameList compilers;
    NameList reviewers;
    NameList units;
};

std::filesystem::path RememberedNamesPath(const core::QfroadApp& app);

// Reads the lists; a missing file is created as the five-line skeleton and gives empty lists. A
// failure (a missing folder, an unreadable file) is passed on with what was read so far in names.
void ReadOrCreateRememberedNames(const std::filesystem::path& file, RememberedNames& names);

// The file's new text for the confirmed values (each trimmed, put first in its list when not
// empty), built from the lines of the file as it is now and the lists read at load. Lines before the
// first list head and after the "{" line that follows a list are copied; the old names are not.
std::string RememberedNamesText(const std::vector<std::string>& fileLines, const RememberedNames& names,
                                const std::string& compiler, const std::string& reviewer, const std::string& unit);

// Rewrites the file in one write (its text, then a line end) through a temporary file; a failure
// leaves the file as it was.
void RewriteRememberedNames(const std::filesystem::path& file, const RememberedNames& names,
                            const std::string& compiler, const std::string& reviewer, const std::string& unit);

// The drop-down list of a row: "|" and each name of slots 1, 2, ..., trimmed, up to the first empty
// slot; "" when the first slot is empty.
std::string NameComboList(const NameList& names);

}  // namespace project
