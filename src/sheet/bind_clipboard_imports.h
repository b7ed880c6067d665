// sheet/bind_clipboard_imports.h — the connection of the formula box Text5, the clipboard commands
// of the edit menu and the bill-of-quantities imports of the file menu.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

void BindFormulaBoxClipboardAndImports(core::QfroadApp& app);

}  // namespace sheet
