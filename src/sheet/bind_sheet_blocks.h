// sheet/bind_sheet_blocks.h — the sheet's mouse-up with its pop-up menu, the block and section
// copies and inserts and the bill rows from the clipboard, connected in one call.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

void BindSheetBlocks(core::QfroadApp& app);

}  // namespace sheet
