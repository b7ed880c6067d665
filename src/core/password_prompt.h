// core/password_prompt.h — the question the project-file readers ask before they read a protected
// file: the prompt frmsrkl in its password mode, modal over the main window.
#pragma once

#include <optional>
#include <string>

namespace core {

class QfroadApp;

// Sets PromptMode to 1, shows frmsrkl modally over the main window and returns the trimmed
// answer; nullopt when the prompt was closed or nothing was typed. PromptAnswer holds the same
// text afterwards (empty for nullopt). The answer is not checked here: the caller compares it
// with the file's password field (PasswordMatches).
std::optional<std::string> AskProjectPassword(QfroadApp& app);

}  // namespace core
