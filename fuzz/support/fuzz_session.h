// fuzz/support/fuzz_session.h — what a fuzz target of qfroad runs its input on: a qfroad on this
// process's one copy of the program folder, with a ScriptedUi that answers every question in turn,
// and the input written as the file the program would read.
//
// A fuzz program builds its qfroad once and gives every input the same one, put back between inputs
// as the program puts itself back for a new project: the scripted user starts over, the per-user
// settings are emptied and the target's new project runs the program's own reset (Xjzjxm with
// Cxcsh). With QF_FUZZ_FRESH_APP=1 in the environment every input gets a qfroad of its own instead,
// to tell whether a finding needs the inputs before it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/qfroad_app.h"
#include "support/absent_services.h"
#include "support/fuzz_files.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"

namespace qffuzz {

// A running qfroad: a main window, the shared state with the norm tables the main window's load
// reads, the scripted user.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qftest::NoPasswordCrypto crypto;
    qftest::NoWorkbookSaver workbooks;
    core::QfroadApp app;

    // A new project of the kind (1, 2, 3, 5, 6 or 88) as the program makes it, the open one given
    // up unsaved (the user answered No to the save question).
    void NewProject(std::int16_t kind);
    // The norm tables of the main window's load read again from the program folder, as a start-up
    // does: for a target whose input stood for one of them.
    void ReadStartUpTables();

private:
    friend Session& SessionForInput();
    friend Session& SessionForStartUp();
    bool startUpTablesReplaced_ = false;
    bool startUpRan_ = false;
    // Back to what a new session starts with, before the target's own new project.
    void StartNextInput();
};

// The session of the input being run: the process's one qfroad put back for it, or a new one when
// fresh sessions are on. It lives until the next input asks for its session. What the input before
// left on the sheet stays until the target's new project, which every target makes first.
Session& SessionForInput();

// A new qfroad whatever the mode, for an input that runs the main window's load, which a program
// runs once in its life; the input after it gets a new one too, as what the load read stays.
Session& SessionForStartUp();

// Whether every input gets a new qfroad: QF_FUZZ_FRESH_APP=1 at the first call, or as set.
bool FreshSessions();
void SetFreshSessions(bool fresh);

// What the input left on its session, for the check that an input does the same alone and after
// others: the main window's caption, the project's kind, file and modified flag, and every cell of
// the project sheet. Nothing when no input asked for a session since the last call.
std::optional<std::string> TakeSessionResult();

}  // namespace qffuzz
