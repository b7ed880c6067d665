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
};

}  // namespace reports
