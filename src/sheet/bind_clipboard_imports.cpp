/*
 * Hands the application to three binders in turn; it keeps no state and registers nothing itself.
 */
#include "sheet/bind_clipboard_imports.h"

#include "sheet/boq_text_import.h"
#include "sheet/clipboard_commands.h"
#include "sheet/formula_box.h"

namespace sheet {

void BindFormulaBoxClipboardAndImports(core::QfroadApp& app) {
    BindFormulaBox(app);
    BindClipboardCommands(app);
    BindBoqTextImports(app);
}

}  // namespace sheet
