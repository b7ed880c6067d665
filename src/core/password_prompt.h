// core/password_prompt.h — the question the project-file readers ask before they read a protected
// file: the prompt frmsrkl in its password mode, modal over the main window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

class QfroadApp;

// Sets PromptMode to 1, shows frmsrkl modally over the main window and returns the trimmed
// answer; nullopt when the prompt was closed or nothing was typed. PromptAnswer holds the same
// text afterwards (empty for nullopt). The answer is not checked here: the caller compares it
// with the file's password field (PasswordMatches).
std::optional<std::string> AskProjectPassword(QfroadApp& app);

// Whether a part of another project's file (its rates, say) may be read, its header's password
// field being field: true at once for a blank field; else after the prompt, when the typed
// password matches. A wrong password shows refusal (warning icon, "密码错误"), a cancelled prompt
// nothing. The open project's ProjectPassword never changes and PromptAnswer ends empty, so that
// the other project's password stays nowhere in the program.
bool OtherProjectPasswordPasses(QfroadApp& app, std::string_view field, std::string_view refusal);

}  // namespace core
