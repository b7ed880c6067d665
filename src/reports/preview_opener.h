// reports/preview_opener.h — how the report window reaches the print preview, which sits above it:
// the program's binding puts an opener into the report table registry, and the window's output
// commands call it. No Qt.
#pragma once

namespace reports {

class frmdywj;

class PreviewOpener {
public:
    virtual ~PreviewOpener() = default;
    // "预览": the preview of the window's current table, shown modally with the window as its owner;
    // returns when the preview is closed.
    virtual void ShowPreview(frmdywj& window) const = 0;
    // "打印": every sheet of the table through the hidden preview, which is unloaded afterwards;
    // false when a print failed (the preview has told the user).
    virtual bool PrintAll(frmdywj& window) const = 0;
    // "打印本页": the table's renderer draws the current sheet (of an item table the first page of
    // the item chosen) into the hidden preview, whose document is printed without a dialog.
    virtual void PrintCurrentSheet(frmdywj& window) const = 0;
    // Whether the window's current table (in its variant) has its renderer, so that it can be
    // previewed and printed.
    virtual bool CanPrint(const frmdywj& window) const = 0;
};

}  // namespace reports
