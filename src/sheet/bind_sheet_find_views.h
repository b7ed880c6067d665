// sheet/bind_sheet_find_views.h — connects the sheet's view commands of the 视图, 编辑 and 工具
// menus (hiding levels and rows, column freeze, cell fonts) and the find and replace buttons of
// the side pane's data page.
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

void BindSheetFindAndViews(core::QfroadApp& app);

}  // namespace sheet
