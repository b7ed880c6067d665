/*
 * Pairs each section's marker text with a reader state in one constant table, which the
 * enumeration, the lookup and the reserved-word test all draw on.
 */
#include "core/project_format/section_markers.h"

namespace project_format {
namespace {

// SheetRows has no entry, as no marker text selects it. Static storage keeps the pointers and
// spans handed out valid for the whole run.
constexpr SectionMarker kMarkers[] = {
    {kPropertiesMarker, ReaderState::Properties},
    {kResourcePricesMarker, ReaderState::ResourcePrices},
    {kRatesMarker, ReaderState::Rates},
    {kSelfCollectedMarker, ReaderState::SelfCollected},
    {kTransportMarker, ReaderState::Transport},
    {kSourcePricesMarker, ReaderState::SourcePrices},
    {kCellNotesMarker, ReaderState::CellNotes},
    {kCellFormatsMarker, ReaderState::CellFormats},
    {kPriceAdjustmentMarker, ReaderState::PriceAdjustment},
    {kSupplementMarker, ReaderState::Supplement},
    {kMainMaterialsMarker, ReaderState::MainMaterials},
    {kMainMachinesMarker, ReaderState::MainMachines},
    {kCheckedCellsMarker, ReaderState::CheckedCells},
    {kManagementFeeMarker, ReaderState::ManagementFee},
    {kReportSettingsMarker, ReaderState::ReportSettings},
};

}  // namespace

std::span<const SectionMarker> SectionMarkers() { return kMarkers; }

// The match is exact: "费率文件" gives the Rates entry, but with a blank before it gives nullptr.
const SectionMarker* FindMarker(std::string_view field) {
    for (const SectionMarker& marker : kMarkers)
        if (marker.text == field) return &marker;
    return nullptr;
}

// The two header tags have no table entry, so FindMarker alone would miss them.
bool IsMarkerWord(std::string_view trimmed) {
    return trimmed == kHeaderTag || trimmed == kNewerHeaderTag || FindMarker(trimmed) != nullptr;
}

}  // namespace project_format
