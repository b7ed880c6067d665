// ui/trap.h — the error trap of every handler: run the body, and on a failure show the handler's
// one fixed message and return. (The trap lives in ui, not base, because it shows its message
// through UiServices.)
#pragma once

#include <exception>
#include <string_view>

#include "ui/ui_services.h"

namespace ui {

// What trap does with a failure: logs it through UiServices::LogFailure with message, then shows
// message once (OK, the icon and title given). For a handler that catches the failure itself,
// because its message is known only then (a row number reached) or work follows the message.
void ShowTrappedFailure(UiServices& ui, std::string_view message, MsgIcon icon, std::string_view title,
                        const std::exception& failure);

namespace detail {
void LogSilently(const std::exception& failure);
}  // namespace detail

// Runs body; when it throws (base::Failure or any std::exception), shows message once (the
// information icon, OK, title "问题提示" unless given others), logs the failure through
// UiServices::LogFailure and returns false. True when the body ran through. As the legacy trap,
// nothing done before the failure is undone.
//     trap(ui(), "在删除行时出错，请再试试。", [&] { DeleteRows(app_); });
template <class Body>
bool trap(UiServices& ui, std::string_view message, MsgIcon icon, std::string_view title, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& failure) {
        ShowTrappedFailure(ui, message, icon, title, failure);
        return false;
    }
}

template <class Body>
bool trap(UiServices& ui, std::string_view message, Body&& body) {
    return trap(ui, message, MsgIcon::Information, kTitleProblem, static_cast<Body&&>(body));
}

// The inner routines that "return silently": runs body, swallows a failure, false when one came.
template <class Body>
bool trapSilently(Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& failure) {
        detail::LogSilently(failure);
        return false;
    }
}

// The same, with the failure logged through ui (the message is "").
template <class Body>
bool trapSilently(UiServices& ui, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& failure) {
        ui.LogFailure({}, failure.what());
        return false;
    }
}

}  // namespace ui
