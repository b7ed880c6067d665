#include "norms/bind_norm_catalogue.h"

#include <memory>

#include "core/commands.h"
#include "core/qfroad_app.h"
#include "norms/frmgcxm.h"

namespace norms {

void BindNormCatalogue(core::QfroadApp& app) {
    // One picker for the program run: the buttons hide it, so it opens again as it was left.
    auto picker = std::make_shared<std::unique_ptr<frmgcxm>>();
    app.Commands().Bind(core::Command::frmgcxm, [&app, picker] { ShowNormPicker(app, *picker); });
}

}  // namespace norms
