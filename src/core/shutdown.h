// core/shutdown.h — the end of the program: the close box (and every other unload of the main
// window) and the exit command "退出". Both ask whether to save a changed project, rewrite the
// settings file and write the settings store; closing the window then unloads every other window,
// the exit command ends the program at once. The handlers are frmzhuct's Form_Unload and
// ExitProgram (shutdown.cpp); what they write is here.
#pragma once

namespace core {

class QfroadApp;

// The writes of both exit paths, in order: the settings file rewritten with the favourite folders
// and the start count, then every settings-store value. Only what the load read is written back
// (frmzhuct::SettingsRead), so an early end of the load leaves the user's stored values alone. A
// failure stops the writing there and passes on; a settings file that has gone since the start
// is one, and then nothing at all is written.
void WriteExitSettings(QfroadApp& app);

}  // namespace core
