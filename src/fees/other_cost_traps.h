// fees/other_cost_traps.h — the two traps of the other-cost windows' handlers (for their sources,
// not their headers): silent, and speaking with the handler's one message under the information
// icon and the title "信息提示".
#pragma once

#include <string_view>
#include <utility>

#include "core/qfroad_app.h"
#include "ui/trap.h"

namespace fees::other_cost_traps {

template <class Body>
void Silently(core::QfroadApp& app, Body&& body) {
    ui::trapSilently(app.Ui(), std::forward<Body>(body));
}

template <class Body>
void Trap(core::QfroadApp& app, std::string_view message, Body&& body) {
    ui::trap(app.Ui(), message, ui::MsgIcon::Information, ui::kTitleInformation, std::forward<Body>(body));
}

}  // namespace fees::other_cost_traps
