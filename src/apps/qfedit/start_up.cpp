/*
 * Fills the module state from three database files in a fixed order: standard resources, mixes,
 * then supplementary resources. Both resource passes go through one line loader, so a
 * supplementary line overwrites the standard entry of the same code, and the replaced line is kept
 * among the shadowed ones. Each line is cut through the shared SplitText and SplitFields, and a
 * code out of range throws out of the load.
 */
#include "apps/qfedit/start_up.h"

#include <map>
#include <string>

#include "apps/qfedit/data_sets.h"
#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/split_fields.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"

namespace qfedit {

namespace {

int WholeNumber(const std::string& field) { return base::ToInt16(base::LenientNumber(field)); }

}  // namespace

int LoadResourceLine(EditModuleState& state, const std::string& line) {
    state.SplitText = line;
    SplitFields5(state);
    const int code = WholeNumber(state.SplitFields[1]);
    // Checked before the first table write, so a rejected line changes only the split buffers.
    if (code < 0 || code > kLastResourceCode) throw base::Failure("resource code " + std::to_string(code));
    state.ResCode[code] = static_cast<std::int16_t>(code);
    state.ResName[code] = state.SplitFields[2];
    state.ResUnit[code] = state.SplitFields[3];
    state.ResBasePrice[code] = base::LenientNumber(state.SplitFields[4]);
    state.ResKind[code] = static_cast<std::int16_t>(WholeNumber(state.SplitFields[5]));
    return code;
}

void LoadNormDatabaseTables(EditApp& app) {
    EditModuleState& state = app.State();
    state.StartupComplete = false;
    state.ShadowedResources.clear();
    const base::ProgramFolder& folder = app.ProgramFolder();

    // The standard line of each code, in case the supplementary file takes the code over.
    std::map<int, std::string> standardLines;
    {
        base::TextReader reader(DataSetFile(folder, kStandardResourceFile));
        std::string line;
        while (reader.ReadLine(line)) {
            const int code = LoadResourceLine(state, line);
            // A repeated code keeps its last line; code 0 is loaded but not remembered here, so it
            // never counts as shadowed.
            if (code > 0) standardLines[code] = line;
        }
    }
    {
        base::TextReader reader(DataSetFile(folder, kMixFile));
        std::string line;
        state.LastMixCode = 0;
        int last = 0;
        while (reader.ReadLine(line)) {
            state.SplitText = line;
            SplitFieldsClear20(state);
            const double m = base::LenientNumber(state.SplitFields[1]);
            const int code = base::ToInt16(m);
            if (code < 0 || code > kLastMixCode) throw base::Failure("mix code " + std::to_string(code));
            state.MixList[code] = base::ShortNumber(m) + "," + base::text::Replace(state.SplitFields[2], " ", "");
            last = code;
        }
        state.LastMixCode = static_cast<std::int16_t>(last);
    }
    {
        base::TextReader reader(DataSetFile(folder, kSupplementaryResourceFile));
        std::string line;
        while (reader.ReadLine(line)) {
            const int code = LoadResourceLine(state, line);
            if (const auto standard = standardLines.find(code); standard != standardLines.end()) {
                state.ShadowedResources.push_back({code, standard->second});
                // Erased so that a code repeated in the supplementary file is recorded as shadowed
                // only once.
                standardLines.erase(standard);
            }
        }
    }
    state.StartupComplete = true;
}

}  // namespace qfedit
