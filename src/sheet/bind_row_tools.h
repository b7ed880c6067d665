// sheet/bind_row_tools.h — binds the whole-sheet row tools of the project, fee and tools menus and
// the fee-class popup: automatic fee classes, the row checks, the raw data, the clearing tools and
// the numbering.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

void BindRowTools(core::QfroadApp& app);

}  // namespace sheet
