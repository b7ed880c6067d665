#include "norms/bind_norm_catalogue.h"

#include <memory>

#include "core/commands.h"
#include "core/qfroad_app.h"
#include "norms/frmbjdemk.h"
#include "norms/frmdehm.h"
#include "norms/frmdkdemk.h"
#include "norms/frmgcxm.h"
#include "norms/norm_number_slots.h"

namespace norms {

NormNumberSlots& BindNormCatalogue(core::QfroadApp& app) {
    core::CommandTable& commands = app.Commands();
    // One picker for the program run: the buttons hide it, so it opens again as it was left.
    auto picker = std::make_shared<std::unique_ptr<frmgcxm>>();
    commands.Bind(core::Command::frmgcxm, [&app, picker] { ShowNormPicker(app, *picker); });
    commands.Bind(core::Command::frmdkdemk, [&app] { ShowModuleInsertion(app); });
    commands.Bind(core::Command::frmbjdemk, [&app] { ShowModuleEditor(app); });
    auto numberSlots = std::make_shared<NormNumberSlots>();
    commands.Bind(core::Command::frmdehm, [&app, numberSlots] { ShowNormNumberPicker(app, *numberSlots); });
    return *numberSlots;
}

}  // namespace norms
