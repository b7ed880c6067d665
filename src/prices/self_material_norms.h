// prices/self_material_norms.h — the norms of chapter 8 that a self-collected material row takes its
// resources from, for the self-collected tab of the material unit price window and for frmzczl: the
// catalogue tree of chapters and sections, the norms of a section, and a norm's record in the norm
// data file. No Qt.
//
//   预算定额                       the root (key "ysd")
//   ├ 1000000 chapter heading       codes divisible by 1000000
//   │ └ 1001000 section heading     codes divisible by 1000; a section's norms are the codes
//   …                               above it by less than 1000 that are no heading
//   └ 8000000 第八章 …              made visible and selected at opening
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core {
class ModPubVar;
class ResourceCatalogue;
struct ProjectPrices;
struct SplitBuffers;
}  // namespace core
namespace ui {
class Grid;
class ListBox;
class TreeView;
class UiServices;
}  // namespace ui

namespace prices {

// Below the program folder: the catalogue of norm names and the norm data records.
inline constexpr char kNormCatalogueFile[] = "sjwjb/dhsjz/debhmc.dpp";
inline constexpr char kNormDataFile[] = "sjwjb/dhsjz/desjwj.dpp";

// Fills tree from the catalogue: the root, the chapter headings under it and the section headings
// under their chapter, keyed "1_", "2_" … in file order; the heading of chapter 8 is then made
// visible and selected. withPictures: root, chapters and sections get the pictures "1"/"2", "3"/"4"
// and "5"/"6" (normal/selected). A section before any chapter is a failure.
void FillNormCatalogueTree(ui::TreeView& tree, const std::filesystem::path& catalogue, bool withPictures);

// Lists the norms of the heading with code in list, in file order; a chapter heading changes
// nothing. A missing catalogue is a failure once the list is emptied.
void ListSectionNorms(ui::ListBox& list, const std::filesystem::path& catalogue, double code);

// The record of a norm: the first line of the data file whose leading number is normCode. A
// missing data file is a failure.
std::optional<std::string> FindNormRecord(const std::filesystem::path& data, double normCode);

// The resources of the norm record split into split: (code, quantity) from fields 2 and 3 on, pair
// by pair, up to the code 999, a code below 0 (the record's closing -1) or a code the catalogue
// names nothing for.
std::vector<std::pair<int, double>> NormResourcePairs(const core::SplitBuffers& split, const core::ResourceCatalogue& catalogue);

// The first step of a norm's insertion into a self-collected material table: the norm's record in
// the data file (none when the file or the norm has none), split into the state's fields. A norm
// whose resources would take table past the pairs a record carries is refused with its message
// before anything changes (refused).
struct NormForTable {
    bool dataFound = false;
    std::optional<std::string> record;
    bool refused = false;
};
NormForTable ReadNormForTable(core::ModPubVar& state, ui::UiServices& ui, ui::Grid& table,
                              const std::filesystem::path& data, double normCode);

// Whether a resource of the norm record split into split (codes in fields 2, 4, … 198, ended by 999
// or -1) has no budget price yet.
bool NormLacksBudgetPrice(const core::SplitBuffers& split, const core::ProjectPrices& prices);

}  // namespace prices
