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
    // when it says the folder is loaded, and come again as the filter or the folder changes: the
    // columns are fitted once after each such change has been taken in.
    QPointer<QTreeView> guarded(view);
    auto* fit = new QTimer(view);
    fit->setSingleShot(true);
    fit->setInterval(0);
    QObject::connect(fit, &QTimer::timeout, view, [guarded] {
        if (guarded) FitColumns(*guarded);
    });
    const auto refit = [fit] { fit->start(); };
    QObject::connect(model, &QFileSystemModel::directoryLoaded, fit, refit);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, fit, refit);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, fit, refit);
    QObject::connect(model, &QAbstractItemModel::dataChanged, fit, refit);
    QObject::connect(model, &QAbstractItemModel::modelReset, fit, refit);
    QObject::connect(&dialog, &QFileDialog::filterSelected, fit, refit);
    refit();
}

}  // namespace qtui
