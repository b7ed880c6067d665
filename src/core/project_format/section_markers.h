// core/project_format/section_markers.h — the words of the project file, spelled once for every
// reader and writer of it (the main program, the fee program's import, the converter, the rate
// and report readers): the header marks and the 15 section markers with the reader state each sets.
//
//   设置密码|pw|新版本1.5|...     header; a first field "[1000 文件头]" marks a newer version
//   <marker>|...                  a section: its trimmed field 1 is one of the markers below
#pragma once

#include <span>
#include <string_view>

namespace project_format {

inline constexpr std::string_view kHeaderTag = "设置密码";
// A first line whose field 1 is this comes from a newer version.
inline constexpr std::string_view kNewerHeaderTag = "[1000 文件头]";

// The remark of a sheet row line (field 26) written for an empty one; read back as empty.
inline constexpr std::string_view kEmptyRemark = "备份";

inline constexpr std::string_view kPropertiesMarker = "属性文件";
inline constexpr std::string_view kResourcePricesMarker = "工料机单价";
inline constexpr std::string_view kRatesMarker = "费率文件";
inline constexpr std::string_view kSelfCollectedMarker = "自采材料";
inline constexpr std::string_view kTransportMarker = "运输费用";
inline constexpr std::string_view kSourcePricesMarker = "原价计算";
inline constexpr std::string_view kCellNotesMarker = "单元格批注";
inline constexpr std::string_view kCellFormatsMarker = "单元格设置";
inline constexpr std::string_view kPriceAdjustmentMarker = "总价调整数据tz";
inline constexpr std::string_view kSupplementMarker = "补充数据";
inline constexpr std::string_view kMainMaterialsMarker = "主要材料";
inline constexpr std::string_view kMainMachinesMarker = "主要机械";
inline constexpr std::string_view kCheckedCellsMarker = "增加数据1";
inline constexpr std::string_view kManagementFeeMarker = "建管费";
inline constexpr std::string_view kReportSettingsMarker = "报表设置";

// The reader's state in its second pass: which section the lines belong to.
enum class ReaderState : int {
    SheetRows = 0,
    Properties = 1,
    ResourcePrices = 2,
    Rates = 3,
    SelfCollected = 4,
    Transport = 5,
    SourcePrices = 6,
    CellNotes = 7,
    CellFormats = 8,
    PriceAdjustment = 9,
    Supplement = 10,
    MainMaterials = 11,
    MainMachines = 12,
    CheckedCells = 13,
    ManagementFee = 14,
    ReportSettings = 15,
};

// A marker line: its trimmed field 1 sets the reader's state.
struct SectionMarker {
    std::string_view text;
    ReaderState state;
};

// Every marker, in the order the writer writes them.
std::span<const SectionMarker> SectionMarkers();
// The marker whose text is field (already trimmed), or nullptr.
const SectionMarker* FindMarker(std::string_view field);
// Whether a trimmed first field would make its line a header or a section marker: what a writer of
// foreign texts must keep out of a first field.
bool IsMarkerWord(std::string_view trimmed);

}  // namespace project_format
