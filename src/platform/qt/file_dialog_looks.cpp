#include "platform/qt/file_dialog_looks.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPointer>
#include <QTimer>
#include <QTreeView>

namespace qtui {

namespace {

// The size, type and date columns as wide as the widest of their texts and the header's: the name
// column keeps what the view gives it (it stretches, and a long name shows whole as its tip).
void FitColumns(QTreeView& view) {
    const int columns = view.model() != nullptr ? view.model()->columnCount(view.rootIndex()) : 0;
    for (int column = 1; column < columns; ++column) view.resizeColumnToContents(column);
}

}  // namespace

QString FileDialogLooks::type(const QFileInfo& info) const {
    if (info.isDir()) return QString::fromUtf8(kFolderType);
    return QFileIconProvider::type(info);
}

void FileDialogLooks::ApplyTo(QFileDialog& dialog) const {
    dialog.setIconProvider(const_cast<FileDialogLooks*>(this));
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (view == nullptr || model == nullptr) return;
    // The listing is read on another thread; its rows and their sizes and dates are in the model
    // when it says the folder is loaded. A folder read before the dialog shows is fitted as it
    // shows.
    QPointer<QTreeView> guarded(view);
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [guarded] {
        if (guarded) FitColumns(*guarded);
    });
    QTimer::singleShot(0, view, [guarded] {
        if (guarded) FitColumns(*guarded);
    });
}

}  // namespace qtui
