#include "core/norm_tables_load.h"

#include "base/paths.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/line_layout.h"
#include "core/norm_db/mix_table.h"
#include "core/norm_db/resource_file.h"
#include "ui/trap.h"

#include <cstdint>
#include <string>

namespace core {

namespace {

// Only the code and the name of a mix are kept in memory; the dialogs that need a mix's materials
// read its line again.
void LoadMixes(ModPubVar& state, const std::filesystem::path& file) {
    ResourceCatalogue& catalogue = state.catalogue;
    SplitBuffers& split = state.split;
    bool anyLine = false;
    std::int32_t lastCode = 0;
    normdb::ForEachLine(file, [&](const std::string& line, int) {
        split.SplitText[1] = line;
        SplitResourceLine(split);
        const std::int32_t code = normdb::ReadCode(line);
        catalogue.DefineMix(code, base::text::Trim(split.SplitFields[2]));
        lastCode = code;
        anyLine = true;
    });
    // The table ascends, so the last line holds the highest code. A last line without a positive
    // code (a closing empty line) counts as one past the end of the table.
    if (!anyLine) {
        catalogue.MixCount = 0;
    } else {
        catalogue.MixCount = static_cast<std::int16_t>(catalogue.MixDefined(lastCode) > 0 ? lastCode : lastCode - 1);
    }
}

void LoadCatalogue(ModPubVar& state, const std::filesystem::path& file) {
    ResourceCatalogue& catalogue = state.catalogue;
    normdb::ForEachLine(file, [&](const std::string& line, int) {
        const normdb::ResourceEntry entry =
            normdb::ParseResourceLine(line, normdb::ResourceFileKind::Catalogue, state.split);
        catalogue.DefineCatalogueResource(entry.code, entry.name, entry.unit, entry.basePrice);
    });
}

}  // namespace

std::filesystem::path MixTableFile(const base::ProgramFolder& programFolder) {
    return programFolder.NormDatabase() / "dhsjz" / "hntpb.dpp";
}

std::filesystem::path ResourceCatalogueFile(const base::ProgramFolder& programFolder) {
    return programFolder.NormDatabase() / "dhsjz" / "dhmc.dpp";
}

void Drglj(ModPubVar& state, const base::ProgramFolder& programFolder, ui::UiServices& ui) {
    if (!ui::trap(ui, normdb::kMixTableReadFailed, [&] { LoadMixes(state, MixTableFile(programFolder)); })) return;
    ui::trap(ui, normdb::kResourceCatalogueReadFailed,
             [&] { LoadCatalogue(state, ResourceCatalogueFile(programFolder)); });
}

}  // namespace core
