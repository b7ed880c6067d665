// apps/qfedit/edit_state.h — the module state of the norm data editing tool: the splitters' line
// and fields, the resource table and the mix list read at start-up, the open data set and the page
// set-up values. One instance lives in the EditApp as long as the program. No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qfedit {

inline constexpr int kLastResourceCode = 1100;
inline constexpr int kLastMixCode = 170;
inline constexpr int kFieldSlots = 200;

// A line of dhmc.dpp whose code bcdecl.dpp also holds: the table keeps the supplementary values,
// so the standard line is kept aside and written back into dhmc.dpp as it was read.
struct ShadowedResourceLine {
    int code = 0;
    std::string line;
};

struct EditModuleState {
    // ---- The splitters ----
    std::string SplitText;
    std::array<std::string, kFieldSlots + 1> SplitFields;  // slot 0 unused

    // ---- The resource table and the mix list ----
    std::array<std::int16_t, kLastResourceCode + 1> ResCode{};
    std::array<std::string, kLastResourceCode + 1> ResName;
    std::array<std::string, kLastResourceCode + 1> ResUnit;
    std::array<double, kLastResourceCode + 1> ResBasePrice{};
    std::array<std::int16_t, kLastResourceCode + 1> ResKind{};
    std::array<std::string, kLastMixCode + 1> MixList;
    std::int16_t LastMixCode = 0;
    std::vector<ShadowedResourceLine> ShadowedResources;
    // False when start-up stopped part way: the resource table is then not the files' whole content.
    bool StartupComplete = false;

    // ---- The open data set ----
    std::int16_t OpenDataSet = 0;
    std::string PrintTitle;
    std::int16_t CurrentDataRow = 0;
    // False while an open has not run through: what the grid holds is not the whole data set.
    bool DataSetComplete = false;
    // The grid differs from the files: set by every edit, cleared by an open and a completed save.
    bool DataSetModified = false;
    // Data lines of the open norm book that found no catalogue row, written back after the others.
    std::vector<std::string> UnplacedDataLines;

    // ---- Page set-up ----
    int PageOrientation = 1;  // 1 portrait, 2 landscape
    std::int16_t PaperKind = 1;  // 1 A4, 2 A3
    double MarginTop = 1417.5;
    double MarginBottom = 1417.5;
    double MarginLeft = 1134;
    double MarginRight = 1134;
    std::string PrintFontName = "宋体";
    double PrintFontSize = 10;
    double PrintRowHeight = 280;
    std::int16_t ShowPageNumbers = 0;
};

}  // namespace qfedit
