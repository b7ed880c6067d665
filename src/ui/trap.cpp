#include "ui/trap.h"

#include <cstdio>
#include <string>

#include "base/failure.h"

namespace ui {

void ShowTrappedFailure(UiServices& ui, std::string_view message, MsgIcon icon, std::string_view title,
                        const std::exception& failure) {
    ui.LogFailure(message, failure.what());
    const auto* told = dynamic_cast<const base::FailureWithCause*>(&failure);
    if (told == nullptr || told->Cause().empty()) {
        ui.MsgBox(message, icon, MsgButtons::OK, title);
        return;
    }
    ui.MsgBox(std::string(message) + "\n" + told->Cause(), icon, MsgButtons::OK, title);
}

namespace detail {

void LogSilently(const std::exception& failure) {
    // Without UiServices at hand the failure goes to the log stream, which the desktop keeps.
    std::fprintf(stderr, "qf: silently trapped: %s\n", failure.what());
}

}  // namespace detail

}  // namespace ui
