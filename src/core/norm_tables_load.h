// core/norm_tables_load.h — Drglj, the start-up load of the norm database's in-memory tables: the
// mix table (sjwjb/dhsjz/hntpb.dpp) and the resource catalogue (sjwjb/dhsjz/dhmc.dpp) with the
// catalogue copies from which later resets restore replaced entries. Run once by the main window's
// load, before the first project. The supplementary resources are not read here: every state
// reset reloads them (core/state_reset.h).
#pragma once

#include <filesystem>

namespace base {
class ProgramFolder;
}

namespace ui {
class UiServices;
}

namespace core {

class ModPubVar;

std::filesystem::path MixTableFile(const base::ProgramFolder& programFolder);          // sjwjb/dhsjz/hntpb.dpp
std::filesystem::path ResourceCatalogueFile(const base::ProgramFolder& programFolder);  // sjwjb/dhsjz/dhmc.dpp

// Two stages, each ending the load at its first failure (a missing file, a code outside its range,
// an unreadable line) with its own message (information icon, title "问题提示"):
//   0  the mixes: MixDefined and MixName (trimmed), then MixCount from the last line read
//   1  the catalogue: ResourceDefined, ResourceName, ResourceUnit, BasePrice, ResourceFlag 0 and
//      the catalogue copies
// What was loaded before a failure stays; a failure in stage 0 leaves the catalogue unread. The
// caller goes on with its own work either way.
void Drglj(ModPubVar& state, const base::ProgramFolder& programFolder, ui::UiServices& ui);

}  // namespace core
