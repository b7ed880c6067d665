// apps/qfconvert/old_project_layout.h — the layout of a project file of the earlier version as the
// reader takes it, checked before anything of the file is taken: the optional password line first,
// the row lines, "属性文件" with its properties line, "工料机单价" with the price lines, "费率文件" with
// its twelve rate lines. A file cut short, emptied or of foreign bytes lacks some of it. No Qt.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qfconvert {

// The first fields that start the sections of an old project file.
inline constexpr std::string_view kOldPasswordMarker = "设置密码";
inline constexpr std::string_view kOldPropertiesMarker = "属性文件";
inline constexpr std::string_view kOldPricesMarker = "工料机单价";
inline constexpr std::string_view kOldRatesMarker = "费率文件";

// The part of an old file the reader is in: a section marker moves it on.
enum class OldSection : int { Rows = 0, Properties = 1, Prices = 2, Rates = 3 };

struct OldSectionMarker {
    std::string_view text;
    OldSection section;
};

// The markers that open the sections after the rows, in file order.
inline constexpr OldSectionMarker kOldSectionMarkers[] = {
    {kOldPropertiesMarker, OldSection::Properties},
    {kOldPricesMarker, OldSection::Prices},
    {kOldRatesMarker, OldSection::Rates},
};

// The old version's rows with these identifiers (field 10) are not taken into the converted sheet:
// they use neither a sheet row nor a new identifier.
inline constexpr double kOldRowIdsLeftOut[] = {10, 11, 12};
inline constexpr bool IsOldRowLeftOut(double oldId) {
    for (double id : kOldRowIdsLeftOut)
        if (oldId == id) return true;
    return false;
}

// The rate lines after "费率文件": one per fee class.
inline constexpr int kOldRateLines = 12;

// The second line of the refusal of a file without that layout, naming its cause.
inline constexpr std::string_view kOldFileEmpty = "所选的旧版项目文件是空的。";
inline constexpr std::string_view kOldFileCut = "文件不完整，可能没有复制完整。";
inline constexpr std::string_view kOldFileWithoutSections =
    "文件中没有属性文件、工料机单价和费率文件各段：文件可能不完整，或不是旧版项目文件。";
inline constexpr std::string_view kOldFileOutOfOrder = "文件中各段的次序不对：文件已损坏，或不是旧版项目文件。";

// What keeps a file from having the layout: where and what, for the log, and the cause as the
// user is told it: the file is empty or blank (kOldFileEmpty); it ends before any section
// (kOldFileWithoutSections), or inside one or with its last rate line cut (kOldFileCut); a section
// or the password line stands out of its place (kOldFileOutOfOrder).
struct OldLayoutFault {
    std::string log;
    std::string_view cause;
};

// What keeps the file from having that layout, or nullopt when it has it. A file that cannot be
// read is a base::Failure. looked (when set) is told each line's number (from 1) as the check
// passes it, so that a window can show it works through a long file.
std::optional<OldLayoutFault> OldProjectLayoutFault(const std::filesystem::path& file,
                                                    const std::function<void(int line)>& looked = {});

}  // namespace qfconvert
