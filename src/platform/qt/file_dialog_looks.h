// platform/qt/file_dialog_looks.h — what the program's open and save dialogs show besides Qt's own:
// a folder's type in Chinese ("文件夹"; Qt's translation leaves it "Folder"), and the columns of the
// detail view as wide as their texts each time a folder's listing has been read, so that no date,
// size or type is cut until the user drags its column wider.
#pragma once

#include <QFileIconProvider>

class QFileDialog;

namespace qtui {

inline constexpr const char* kFolderType = "文件夹";

// Declared before the dialog it is given to, so that it outlives it.
class FileDialogLooks final : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override;
    // Takes the dialog's model over: its types through this, its columns sized as folders load.
    void ApplyTo(QFileDialog& dialog) const;
};

}  // namespace qtui
