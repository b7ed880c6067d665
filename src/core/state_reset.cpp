#include "core/state_reset.h"

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/line_layout.h"
#include "core/norm_db/resource_file.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/toolbar.h"
#include "ui/trap.h"
#include "ui/tree_view.h"

#include <cstdint>
#include <string>
#include <system_error>

namespace core {

namespace {

// jshldyx names the heading levels from which rows without a quantity take theirs.
constexpr std::string_view kQuantityByChapterSection = "细目数量＝目、节";      // kinds 1, 2, 5, 6
constexpr std::string_view kQuantityBySectionSubsection = "细目数量＝节、小节";  // kind 3

// Step 13. Every entry a line gives overwrites the entry of its code, catalogue entries included;
// the flag of the line (-1 as the programs write it) is what lets the next reset drop it again.
void ReloadSupplementaryResources(ModPubVar& state, const std::filesystem::path& file) {
    ResourceCatalogue& catalogue = state.catalogue;
    normdb::ForEachLine(file, [&](const std::string& line, int) {
        const normdb::ResourceEntry entry =
            normdb::ParseResourceLine(line, normdb::ResourceFileKind::Supplementary, state.split);
        // ResourceFlag is 16 bits: a flag that does not fit is a failure of the line, not a flag
        // that wraps round to some other value.
        const std::int16_t flag = base::ToInt16(entry.flag);
        catalogue.DefineSupplementaryResource(entry.code, entry.name, entry.unit, entry.basePrice, flag);
    });
}

void RunReset(ModPubVar& state, const base::ProgramFolder& programFolder, ui::UiServices& ui,
              const ResetControls& controls) {
    // Step 1: every project starts in the table view.
    controls.VSFlexGrid1.SetVisible(true);
    controls.TreeView4.SetVisible(false);
    controls.cdszbghh.SetChecked(true);

    // Step 2, control side; ResetProjectValues sets SheetStyle for the same kinds.
    switch (state.identity.ProjectKind) {
    case 1: case 2: case 5: case 6:
        controls.jshldyx.SetCaption(std::string(kQuantityByChapterSection));
        break;
    case 3:
        controls.jshldyx.SetCaption(std::string(kQuantityBySectionSubsection));
        break;
    default:
        break;
    }

    // Steps 2 to 8 and 10 to 12, value side. Only step 6 can fail here; steps 9 and 10 below touch
    // controls only, so doing them after the values of 10 to 12 changes nothing a failure leaves.
    state.ResetProjectValues();

    // Step 9: the user fee classes return only when the fee-rate window or a project file names them.
    controls.fl13_0.SetCaption(std::string());
    controls.fl13_0.SetVisible(false);
    controls.fl14_1.SetCaption(std::string());
    controls.fl14_1.SetVisible(false);

    // Step 10, control side.
    for (int c = 0; c < static_cast<int>(controls.fl.size()); ++c) {
        ui::MenuItem* item = controls.fl[static_cast<std::size_t>(c)];
        if (item == nullptr) throw base::Failure("fee-class popup item fl(" + std::to_string(c) + ") not given");
        item->SetCaption(state.rates.FeeClassNames(c));
    }

    // Step 13.
    const std::filesystem::path file = SupplementaryResourceFile(programFolder);
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) {
        ReloadSupplementaryResources(state, file);
    } else {
        ui.Warn("文件：" + base::NativePath(file) + "  不存在，请重新安装本软件。", ui::kTitleProblem);
    }

    // Step 14.
    controls.VSFlexGrid1.SetWordWrap(false);
    state.ResetClosingValues();
    controls.StatusBar1.Panel(1).SetText("状态");
}

}  // namespace

std::filesystem::path SupplementaryResourceFile(const base::ProgramFolder& programFolder) {
    return programFolder.NormDatabase() / "bchde" / "bcdecl.dpp";
}

void Cxcsh(ModPubVar& state, const base::ProgramFolder& programFolder, ui::UiServices& ui,
           const ResetControls& controls) {
    ui::trap(ui, kResetFailedMessage, ui::Warning, ui::kTitleProblem,
             [&] { RunReset(state, programFolder, ui, controls); });
}

}  // namespace core
