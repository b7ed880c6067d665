// apps/qfservice/service_messages.h — how the calculator's windows speak: every box has the title
// "信息提示"; a failure shows its handler's one fixed text, some of them followed by a number known
// only once the failure came. No Qt.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qfservice {

// The failure texts of the windows' openings (exclamation icon) and of the main window's commands.
inline constexpr std::string_view kFormLoadFailed = "在启动窗体时出错，请与编者联系。";

// The body under a trap whose message is shown with the information icon and "信息提示".
template <class Body>
bool TrapInformation(ui::UiServices& ui, std::string_view message, Body&& body) {
    return ui::trap(ui, message, ui::MsgIcon::Information, ui::kTitleInformation, static_cast<Body&&>(body));
}

// The opening of a calculator window: the exclamation icon.
template <class Body>
bool TrapFormLoad(ui::UiServices& ui, Body&& body) {
    return ui::trap(ui, kFormLoadFailed, ui::MsgIcon::Exclamation, ui::kTitleInformation, static_cast<Body&&>(body));
}

// The base-fee searches name the interval they had reached when they failed: message() is asked
// for the text only after the failure.
template <class Message, class Body>
bool TrapNumbered(ui::UiServices& ui, Message&& message, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& failure) {
        const std::string text = message();
        ui::ShowTrappedFailure(ui, text, ui::MsgIcon::Information, ui::kTitleInformation, failure);
        return false;
    }
}

}  // namespace qfservice
