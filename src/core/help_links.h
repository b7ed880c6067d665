// core/help_links.h — the help menu's commands (the help pages, the home page, the feedback mail,
// the about box), the program's version and the product's addresses. The first three hand a page
// or an address to the desktop and return; none touches the project.
//
// The help is a few HTML pages in the program folder's "help" folder, opened in the desktop's
// browser (the desktop has no viewer for the compiled help of other systems).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/program_version.h"

namespace base {
class ProgramFolder;
}

namespace ui {
class SettingsStore;
}

namespace core {

class QfroadApp;

// The system's version, shared with the other programs.
using base::kProgramVersion;
using base::ProgramVersion;
using base::VersionText;

// The product's addresses. They are settings: the store's section "Help" (keys "HomePage",
// "FeedbackMail", "ContactMail") may name others; these are what a missing value reads as.
inline constexpr std::string_view kHomePageAddress = "https://qfroad.example.com";
inline constexpr std::string_view kFeedbackMailAddress = "feedback@qfroad.example.com";
inline constexpr std::string_view kContactMailAddress = "lanxi@qfroad.example.com";
std::string HomePageAddress(const ui::SettingsStore& settings);
std::string FeedbackMailAddress(const ui::SettingsStore& settings);
std::string ContactMailAddress(const ui::SettingsStore& settings);

// The first help page: help/index.html in the program folder.
std::filesystem::path HelpFile(const base::ProgramFolder& programFolder);
// The request that opens the mail program on a new feedback message, subject and first body line
// filled in: "mailto:" address " ?subject=对青枫公路造价问题或建议 &body=本软件存在以下问题：".
std::string FeedbackMailRequest(std::string_view address);

// 帮助主题 (F1): the help pages in the browser.
void bzzt_Click(QfroadApp& app);
// 软件主页: the home page in the browser.
void rjzy_Click(QfroadApp& app);
// 意见或错误: the feedback mail.
void yjhcw_Click(QfroadApp& app);
// 关于本程序: the about box, modal, owned by the main window.
void about_Click(QfroadApp& app);

// Binds the four commands in the app's command table.
void BindHelpCommands(QfroadApp& app);

}  // namespace core
