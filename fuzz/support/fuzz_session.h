// fuzz/support/fuzz_session.h — what a fuzz target of qfroad runs its input on: a qfroad on this
// process's one copy of the program folder, with a ScriptedUi that answers every question in turn,
// and the input written as the file the program would read.
#pragma once

#include <cstdint>

#include "core/qfroad_app.h"
#include "support/fuzz_files.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"

namespace qffuzz {

// A running qfroad for one input: a main window, the shared state with the norm tables the main
// window's load reads, the scripted user.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    core::QfroadApp app;

    // A new project of the kind (1, 2, 3, 5, 6 or 88) as the program makes it.
    void NewProject(std::int16_t kind);
};

}  // namespace qffuzz
