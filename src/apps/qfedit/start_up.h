// apps/qfedit/start_up.h — what the tool reads from the norm database when it starts: the standard
// resources, the mix list and the supplementary resources, into the module state. No Qt.
#pragma once

#include <string_view>

namespace qfedit {

class EditApp;
struct EditModuleState;

inline constexpr std::string_view kStartupFailed = "在启动程序时出错，请重新安装本程序。";

// The three files in their order; a failure (a missing file, a resource code outside 0 to 1100,
// a mix code outside 0 to 170) stops at that line, leaving what was loaded before it, and is thrown.
// StartupComplete is set when all three ran through.
void LoadNormDatabaseTables(EditApp& app);

// One resource line into the table (field 5 absent gives kind 0); Failure for a code outside 0
// to 1100. The code is returned.
int LoadResourceLine(EditModuleState& state, const std::string& line);

}  // namespace qfedit
