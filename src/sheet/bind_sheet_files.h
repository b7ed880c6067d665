// sheet/bind_sheet_files.h — connects the file side of the main window: the recent-file items, the
// title switch "显示文件路径", the favourites tree's pop-up menu with its three items, and the
// task pane's "转换为清单".
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

void BindSheetFiles(core::QfroadApp& app);

}  // namespace sheet
