// core/settings_file.h — roadcalc.ini, the settings file of the program folder: the display schemes,
// the favourite folders and the parameters, read at start-up and rewritten at exit. No controls.
//
//   默认方案, 12582912, 32768, ...,1,1,1,1       display schemes, the newest first (24 fields)
//   灰色方案, ...
//   10 收藏夹文件                                 marker
//   1)/home/user/工程/2024                        favourite folders: number, ")" and path
//   2)/data/projects
//   [20 其他参数]                                 marker
//   Rjyxcs=120                                    parameters: key "=" (or "＝") value
//
// Both markers are recognised with blanks around them, at start-up and at exit alike: a marker
// that the exit failed to see would have its favourites kept as scheme lines and written again
// below a new marker, so that they multiplied at every exit.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class ProgramFolder;
}

namespace core {

struct SplitBuffers;

inline constexpr std::string_view kSettingsFileName = "roadcalc.ini";
inline constexpr std::string_view kFavouritesMarker = "10 收藏夹文件";
inline constexpr std::string_view kParametersMarker = "[20 其他参数]";
// The parameter that keeps StartCount.
inline constexpr std::string_view kStartCountKey = "Rjyxcs";

// The three schemes a new settings file holds, exactly as written.
extern const std::string_view kDefaultDisplaySchemes[3];

// roadcalc.ini in the program folder.
std::filesystem::path SettingsFilePath(const base::ProgramFolder& programFolder);

// True when the line is the marker, blanks before and after it allowed.
bool IsFavouritesMarker(std::string_view line);
bool IsParametersMarker(std::string_view line);

// Subfjdh: splits SplitText[1] at its first "=" or "＝" into SplitFields[1] (before) and
// SplitFields[2] (after). Both are emptied first and stay empty when the line has no separator;
// neither is trimmed.
void Subfjdh(SplitBuffers& buffers);

// ---- Favourite folders ----
// A favourite folder line "n)path": the number read with the leading-number parse, and the path,
// which is the rest of the line after as many characters as the number has digits and one more
// (the ")"), trimmed.
struct FavouriteFolderLine {
    double number = 0;
    std::string path;
};
FavouriteFolderLine ParseFavouriteFolderLine(std::string_view line);
// The entry of a folder as the favourite list and the file keep it: n, ")" and the path.
std::string FavouriteFolderEntry(int number, std::string_view path);
// The name a folder shows in the favourites tree: the text after the path's last "/", empty for a
// path that ends in "/" (the root folder).
std::string FavouriteDisplayName(std::string_view path);

// ---- Start-up ----
struct SettingsFileRead {
    bool created = false;   // the file was missing and has been created with the default schemes
    double startCount = 0;  // "Rjyxcs", 0 when absent
};
// Reads the settings file: the favourite lines whose folder exists are handed to addFolder in file
// order with their path and display name; lines of missing folders are skipped. A missing file is
// created with the three default schemes. A failure (an unreadable file, or one that addFolder
// throws) leaves the rest of the file unread and passes on.
SettingsFileRead ReadSettingsFile(const std::filesystem::path& file, SplitBuffers& buffers,
                                  const std::function<void(const std::string& path, const std::string& name)>& addFolder);

// ---- Exit ----
// Rewrites the file: the lines before the favourites marker (one empty line when there are none),
// the marker, each favourite entry trimmed, the parameters marker and "Rjyxcs=" with the count as
// a plain number. Parameters other than the count are dropped. A missing file is a Failure and
// nothing is written; the file is replaced whole, so a failed write leaves it as it was.
void RewriteSettingsFile(const std::filesystem::path& file, const std::vector<std::string>& favouriteEntries,
                         double startCount);

// ---- Display schemes ----
// A display scheme line: 24 fields separated by "," (a "，" separates too). Numbers are read with
// the leading-number parse, so a leading blank does no harm; the texts are kept as they stand. A
// whole-number field (colour, height, alignment) outside the 32-bit range is a Failure.
struct DisplayScheme {
    std::string name;
    int level1Color = 0, level2Color = 0, level3Color = 0, level4Color = 0;
    int gridBackColor = 0, gridBaseColor = 0, gridLineColor = 0;
    int headRowHeight = 0, rowHeight = 0;  // twips
    std::string headFontName;
    double headFontSize = 0;
    bool headFontBold = false, headFontItalic = false;
    std::string gridFontName;
    double gridFontSize = 0;
    bool gridFontBold = false, gridFontItalic = false;
    bool expertUser = false;   // "本软件使用熟练者"
    bool generalUser = false;  // "本软件使用一般者"
    int level1Align = 1, level2Align = 1, level3Align = 1, level4Align = 1;  // 1 left, 4 centre, 7 right
};
DisplayScheme ParseDisplayScheme(std::string_view line, SplitBuffers& buffers);
// The line of a scheme, in the form of the default lines (one blank before each number).
std::string DisplaySchemeLine(const DisplayScheme& scheme);
// The names of the schemes: the first field of each line above the favourites marker.
std::vector<std::string> DisplaySchemeNames(const std::filesystem::path& file, SplitBuffers& buffers);
// The scheme of that name; when several lines carry it, the last one. nullopt when none does.
std::optional<DisplayScheme> FindDisplayScheme(const std::filesystem::path& file, std::string_view name,
                                               SplitBuffers& buffers);
// Puts the line first and keeps every old line after it.
void SaveDisplayScheme(const std::filesystem::path& file, std::string_view line);

}  // namespace core
