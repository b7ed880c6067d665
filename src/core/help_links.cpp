#include "core/help_links.h"

#include "base/paths.h"
#include "core/commands.h"
#include "core/frmAbout.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "ui/settings_store.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace core {

namespace {

constexpr const char* kApplication = "qfroad";
constexpr const char* kHelpSection = "Help";

std::string Address(const ui::SettingsStore& settings, const char* key, std::string_view builtIn) {
    return settings.GetSetting(kApplication, kHelpSection, key, std::string(builtIn));
}

}  // namespace

std::string HomePageAddress(const ui::SettingsStore& settings) {
    return Address(settings, "HomePage", kHomePageAddress);
}

std::string FeedbackMailAddress(const ui::SettingsStore& settings) {
    return Address(settings, "FeedbackMail", kFeedbackMailAddress);
}

std::string ContactMailAddress(const ui::SettingsStore& settings) {
    return Address(settings, "ContactMail", kContactMailAddress);
}

std::filesystem::path HelpFile(const base::ProgramFolder& programFolder) {
    return programFolder / "help" / "index.html";
}

std::string FeedbackMailRequest(std::string_view address) {
    return "mailto:" + std::string(address) + " ?subject=对青枫公路造价问题或建议 &body=本软件存在以下问题：";
}

// The desktop reports what it cannot open (no browser, no mail program) itself; the commands
// show nothing of their own and end silently on a failure.
void bzzt_Click(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] { app.Ui().OpenDocument(HelpFile(app.ProgramFolder()), {}); });
}

void rjzy_Click(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] { app.Ui().OpenUrl(HomePageAddress(app.Settings())); });
}

void yjhcw_Click(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] { app.Ui().OpenUrl(FeedbackMailRequest(FeedbackMailAddress(app.Settings()))); });
}

void about_Click(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        frmAbout box(app);
        app.Ui().ShowModal(box, &app.Main());
    });
}

void BindHelpCommands(QfroadApp& app) {
    CommandTable& commands = app.Commands();
    commands.Bind(Command::bzzt_Click, [&app] { bzzt_Click(app); });
    commands.Bind(Command::rjzy_Click, [&app] { rjzy_Click(app); });
    commands.Bind(Command::yjhcw_Click, [&app] { yjhcw_Click(app); });
    commands.Bind(Command::about_Click, [&app] { about_Click(app); });
}

}  // namespace core
