#include "core/settings_file.h"

#include <cmath>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/split_buffers.h"

namespace core {

namespace text = base::text;

const std::string_view kDefaultDisplaySchemes[3] = {
    "默认方案, 12582912, 32768, 16512, 8421376,-2147483643, 14737632, 14737632, 345, 300,宋体, 9,False,False,宋体, 9,"
    "False,False,False,True,1,1,1,1",
    "灰色方案, 12582912, 32768, 16512, 13369446, 15987699, 15461355, 9145227, 345, 300,宋体, 9,True,False,宋体, 9,"
    "False,False,False,True,1,1,1,7",
    "轻盈方案, 13238272, 27136, 94, 13369446, 16382457, 15461355, 12763842,345, 300,宋体, 9,True,False,宋体, 9,"
    "False,False,False,True,4,7,7,1",
};

namespace {

enum class Section { Schemes, Favourites, Parameters };

constexpr int kSchemeFields = 24;

bool TrueText(std::string_view field) { return text::UCase(text::Trim(field)) == "TRUE"; }
const char* BoolText(bool on) { return on ? "True" : "False"; }

// How many characters the number takes as the favourite line writes it ("12" for 12).
int DigitsOf(double number) { return text::Len(base::ShortNumber(number)); }

}  // namespace

std::filesystem::path SettingsFilePath(const base::ProgramFolder& programFolder) {
    return programFolder / std::string(kSettingsFileName);
}

bool IsFavouritesMarker(std::string_view line) { return text::Trim(line) == kFavouritesMarker; }
bool IsParametersMarker(std::string_view line) { return text::Trim(line) == kParametersMarker; }

void Subfjdh(SplitBuffers& buffers) {
    std::string& before = buffers.SplitFields[1];
    std::string& after = buffers.SplitFields[2];
    before.clear();
    after.clear();
    const std::string& line = buffers.SplitText[1];
    const int ascii = text::InStr(line, "=");
    const int wide = text::InStr(line, "＝");
    int at = ascii;
    if (at == 0 || (wide != 0 && wide < at)) at = wide;
    if (at == 0) return;
    before = text::Left(line, at - 1);
    after = text::Mid(line, at + 1);
}

FavouriteFolderLine ParseFavouriteFolderLine(std::string_view line) {
    FavouriteFolderLine parsed;
    parsed.number = base::LenientNumber(line);
    parsed.path = text::Trim(text::Mid(line, DigitsOf(parsed.number) + 2));
    return parsed;
}

std::string FavouriteFolderEntry(int number, std::string_view path) {
    return base::ShortNumber(number) + ")" + std::string(path);
}

std::string FavouriteDisplayName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

SettingsFileRead ReadSettingsFile(const std::filesystem::path& file, SplitBuffers& buffers,
                                  const std::function<void(const std::string& path, const std::string& name)>& addFolder) {
    SettingsFileRead read;
    if (!std::filesystem::exists(file)) {
        base::AtomicTextWriter writer(file);
        for (std::string_view scheme : kDefaultDisplaySchemes) writer.WriteLine(scheme);
        writer.Commit();
        read.created = true;
        return read;
    }
    base::TextReader reader(file);
    Section section = Section::Schemes;
    std::string line;
    while (reader.ReadLine(line)) {
        if (IsFavouritesMarker(line)) {
            section = Section::Favourites;
            continue;
        }
        if (IsParametersMarker(line)) {
            section = Section::Parameters;
            continue;
        }
        switch (section) {
            case Section::Schemes:
                break;  // the display-options window reads them
            case Section::Favourites: {
                if (line.empty()) break;
                const FavouriteFolderLine favourite = ParseFavouriteFolderLine(line);
                std::error_code error;
                if (favourite.path.empty() ||
                    !std::filesystem::is_directory(base::PathFromUtf8(favourite.path), error))
                    break;
                addFolder(favourite.path, FavouriteDisplayName(line));
                break;
            }
            case Section::Parameters:
                buffers.SplitText[1] = line;
                Subfjdh(buffers);
                if (text::Trim(buffers.SplitFields[1]) == kStartCountKey)
                    read.startCount = base::LenientNumber(buffers.SplitFields[2]);
                break;
        }
    }
    return read;
}

void RewriteSettingsFile(const std::filesystem::path& file, const std::vector<std::string>& favouriteEntries,
                         double startCount) {
    if (!std::filesystem::exists(file)) throw base::Failure("no settings file " + base::NativePath(file));
    std::vector<std::string> lines;
    {
        base::TextReader reader(file);
        std::string line;
        while (reader.ReadLine(line) && !IsFavouritesMarker(line)) lines.push_back(line);
    }
    if (lines.empty()) lines.emplace_back();
    lines.emplace_back(kFavouritesMarker);
    for (const std::string& entry : favouriteEntries) lines.push_back(text::Trim(entry));
    lines.emplace_back(kParametersMarker);
    lines.push_back(std::string(kStartCountKey) + "=" + base::ShortNumber(startCount));
    base::WriteTextLinesAtomically(file, lines);
}

DisplayScheme ParseDisplayScheme(std::string_view line, SplitBuffers& buffers) {
    buffers.SplitText[1] = std::string(line);
    SplitFields50(buffers);
    auto field = [&](int n) -> const std::string& { return buffers.SplitFields[static_cast<std::size_t>(n)]; };
    // A number past the range of a colour or a height is refused, as the options window refuses it.
    auto whole = [&](int n) { return base::ToInt32(std::floor(base::LenientNumber(field(n)))); };
    DisplayScheme s;
    s.name = field(1);
    s.level1Color = whole(2);
    s.level2Color = whole(3);
    s.level3Color = whole(4);
    s.level4Color = whole(5);
    s.gridBackColor = whole(6);
    s.gridBaseColor = whole(7);
    s.gridLineColor = whole(8);
    s.headRowHeight = whole(9);
    s.rowHeight = whole(10);
    s.headFontName = field(11);
    s.headFontSize = base::LenientNumber(field(12));
    s.headFontBold = TrueText(field(13));
    s.headFontItalic = TrueText(field(14));
    s.gridFontName = field(15);
    s.gridFontSize = base::LenientNumber(field(16));
    s.gridFontBold = TrueText(field(17));
    s.gridFontItalic = TrueText(field(18));
    s.expertUser = TrueText(field(19));
    s.generalUser = TrueText(field(20));
    s.level1Align = whole(21);
    s.level2Align = whole(22);
    s.level3Align = whole(23);
    s.level4Align = whole(kSchemeFields);
    return s;
}

std::string DisplaySchemeLine(const DisplayScheme& s) {
    auto number = [](double v) { return base::SpacedNumber(v); };
    std::string line = s.name;
    for (int v : {s.level1Color, s.level2Color, s.level3Color, s.level4Color, s.gridBackColor, s.gridBaseColor,
                  s.gridLineColor, s.headRowHeight, s.rowHeight})
        line += "," + number(v);
    line += "," + s.headFontName + "," + number(s.headFontSize) + "," + BoolText(s.headFontBold) + "," +
            BoolText(s.headFontItalic);
    line += "," + s.gridFontName + "," + number(s.gridFontSize) + "," + BoolText(s.gridFontBold) + "," +
            BoolText(s.gridFontItalic);
    line += std::string(",") + BoolText(s.expertUser) + "," + BoolText(s.generalUser);
    for (int v : {s.level1Align, s.level2Align, s.level3Align, s.level4Align}) line += "," + base::ShortNumber(v);
    return line;
}

std::vector<std::string> DisplaySchemeNames(const std::filesystem::path& file, SplitBuffers& buffers) {
    std::vector<std::string> names;
    base::TextReader reader(file);
    std::string line;
    while (reader.ReadLine(line) && !IsFavouritesMarker(line)) {
        buffers.SplitText[1] = line;
        SplitFields50(buffers);
        names.push_back(buffers.SplitFields[1]);
    }
    return names;
}

std::optional<DisplayScheme> FindDisplayScheme(const std::filesystem::path& file, std::string_view name,
                                               SplitBuffers& buffers) {
    std::optional<std::string> found;
    base::TextReader reader(file);
    std::string line;
    while (reader.ReadLine(line)) {
        buffers.SplitText[1] = line;
        SplitFields50(buffers);
        if (buffers.SplitFields[1] == name) found = line;
    }
    if (!found) return std::nullopt;
    return ParseDisplayScheme(*found, buffers);
}

void SaveDisplayScheme(const std::filesystem::path& file, std::string_view line) {
    std::vector<std::string> lines{std::string(line)};
    if (std::filesystem::exists(file)) {
        for (std::string& old : base::ReadTextLines(file)) lines.push_back(std::move(old));
    }
    base::WriteTextLinesAtomically(file, lines);
}

}  // namespace core
