/*
 * Holds the process's single qfroad session and decides for an input whether the session is reused
 * or rebuilt. The state shared between calls sits in three function-local statics: the session,
 * the fresh-session setting and a flag that a session was asked for. An input first obtains its
 * session, then makes its project on it; afterwards TakeSessionResult turns what is left into a
 * string that can be compared between runs.
 */
#include "support/fuzz_session.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/norm_tables_load.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace qffuzz {

namespace {

// Empty until decided, so a SetFreshSessions call made before the first query wins over the
// environment.
std::optional<bool>& FreshSetting() {
    static std::optional<bool> fresh;
    return fresh;
}

std::unique_ptr<Session>& CurrentSession() {
    static std::unique_ptr<Session> session;
    return session;
}

bool& SessionAsked() {
    static bool asked = false;
    return asked;
}

// The length prefix keeps field boundaries distinct: "ab", "c" gives 2:ab1:c, while "a", "bc"
// gives 1:a2:bc.
void AddField(std::string& digest, std::string_view field) {
    digest += std::to_string(field.size());
    digest += ':';
    digest += field;
}

}  // namespace

Session::Session() : app(base::ProgramFolder(ProgramFolder()), settings, association, ui, crypto, workbooks) {
    ui.AnswerEverythingInTurn(std::string(kAnsweredPassword));
    // The mixes and the resource catalogue, as the main window's load reads them.
    core::Drglj(app.State(), app.ProgramFolder(), ui);
}

Session::~Session() = default;

void Session::NewProject(std::int16_t kind) {
    core::ModPubVar& state = app.State();
    app.Main().VSFlexGrid1.SetCols(core::SheetColumnCount);
    state.identity.NewProjectKind = kind;
    state.identity.ProjectModified = 0;
    core::Xjzjxm(app);
    // Cleared again so that the target starts from an unmodified project whatever the reset did to
    // the flag.
    state.identity.ProjectModified = 0;
}

void Session::ReadStartUpTables() {
    // Set before the read, so a read that throws partway still makes the next input load the
    // tables again.
    startUpTablesReplaced_ = true;
    core::Drglj(app.State(), app.ProgramFolder(), ui);
}

void Session::StartNextInput() {
    ui.StartAgainInTurn(std::string(kAnsweredPassword));
    settings.Clear();
    association.Clear();
    // An input that stood for a table of the load left it in the state: the next one reads the
    // program folder's own again, which is back by now.
    if (startUpTablesReplaced_) {
        startUpTablesReplaced_ = false;
        core::Drglj(app.State(), app.ProgramFolder(), ui);
    }
}

Session& SessionForInput() {
    std::unique_ptr<Session>& session = CurrentSession();
    SessionAsked() = true;
    if (FreshSessions() || !session || session->startUpRan_) {
        session.reset();  // the one before goes first: both would share the program folder
        session = std::make_unique<Session>();
    } else {
        session->StartNextInput();
    }
    return *session;
}

Session& SessionForStartUp() {
    std::unique_ptr<Session>& session = CurrentSession();
    SessionAsked() = true;
    // Assigning the new session alone would construct it while the old one still lived.
    session.reset();
    session = std::make_unique<Session>();
    // Makes the next SessionForInput build a new session even when fresh sessions are off.
    session->startUpRan_ = true;
    return *session;
}

bool FreshSessions() {
    std::optional<bool>& fresh = FreshSetting();
    if (!fresh) {
        const char* value = std::getenv("QF_FUZZ_FRESH_APP");
        fresh = value != nullptr && std::string_view(value) == "1";
    }
    return *fresh;
}

void SetFreshSessions(bool fresh) { FreshSetting() = fresh; }

std::optional<std::string> TakeSessionResult() {
    // The second test covers a session whose constructor threw after the flag was set.
    if (!SessionAsked() || !CurrentSession()) return std::nullopt;
    // Only the flag is cleared; the session stays for reuse.
    SessionAsked() = false;
    const core::QfroadApp& app = CurrentSession()->app;
    const core::ProjectIdentity& identity = app.State().identity;
    std::string digest;
    AddField(digest, app.Main().Caption());
    AddField(digest, std::to_string(identity.ProjectKind));
    AddField(digest, identity.ProjectFilePath);
    AddField(digest, std::to_string(identity.ProjectModified));
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    AddField(digest, std::to_string(sheet.Rows()) + "x" + std::to_string(sheet.Cols()));
    for (int row = 0; row < sheet.Rows(); ++row)
        for (int col = 0; col < sheet.Cols(); ++col) AddField(digest, sheet.TextMatrix(row, col));
    return digest;
}

}  // namespace qffuzz
