// The standard rate tables and the climate-zone notes of sjwjb/feilvbz as the rate settings by
// location read them: the file the first byte picks stands for the input, every location's notes are
// read, and each location's settings (an option of every row, a haul distance, a coefficient) are
// applied to the fee-rate window's grid, as "费率设置" does.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fees/fee_windows.h"
#include "fees/frmfljs.h"
#include "fees/location_rates.h"
#include "core/sheet_columns.h"
#include "support/fuzz_session.h"

namespace {

std::vector<std::filesystem::path> RateFolderFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The option of a drop-down list ("|1)  不计|2)  …") counted from 0, the last one when it has fewer.
std::string OptionOf(const std::string& list, int pick) {
    std::vector<std::string> options;
    std::size_t start = 0;
    while ((start = list.find('|', start)) != std::string::npos) {
        const std::size_t end = list.find('|', start + 1);
        options.push_back(list.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1));
        start = start + 1;
    }
    if (options.empty()) return {};
    return options[static_cast<std::size_t>(std::min<int>(pick, static_cast<int>(options.size()) - 1))];
}

}  // namespace

QF_FUZZ_TARGET(location_rates) {
    qffuzz::Session& session = qffuzz::SessionForInput();
    static const std::vector<std::filesystem::path> files =
        RateFolderFiles(session.app.ProgramFolder().NormDatabase() / "feilvbz");
    const qffuzz::Picked picked = qffuzz::PickVariant(data, static_cast<int>(files.size()));
    const qffuzz::ReplacedFile replaced(files[static_cast<std::size_t>(picked.variant)], picked.rest);
    session.NewProject(core::Budget);
    fees::FeeWindows windows{session.app};
    fees::frmfljs form(session.app, windows);
    form.LoadForm();
    const std::filesystem::path notes = fees::ClimateZoneFile(session.app);
    for (int location = 1; location <= fees::kLocationCount; ++location) {
        qffuzz::Refusable([&] { fees::ReadClimateZoneNotes(notes, location); });
        fees::LocationSettings settings;
        settings.location = fees::LocationList()[static_cast<std::size_t>(location - 1)];
        for (int row = 1; row <= fees::kSettingRowCount; ++row) {
            const fees::SettingRow& setting = fees::SettingRowOf(row);
            settings.options[row] = setting.rule == fees::SettingRule::Distance
                                        ? std::to_string(location * 3) + ".5"
                                        : OptionOf(fees::SettingOptionList(row), location % 7);
            settings.factors[row] = location % 2 == 0 ? "1" : "0.85";
        }
        qffuzz::Refusable([&] { fees::ApplyLocationRates(session.app, settings, form.VSFlexGrid1); });
    }
}
