// platform/qt/bindings_looks.h — what the bindings of the plain controls share: the binding whose
// own properties all show through one ApplyLooks, and the tip of a box whose text is cut. Internal
// to platform/qt.
#pragma once

#include <QString>

#include <string>

#include "platform/qt/binding.h"

class QFont;
class QLineEdit;

namespace qtui {

// A control whose own properties all show through one ApplyLooks: whatever the shared properties
// leave over redraws the whole look.
class LooksBinding : public ControlBinding {
public:
    using ControlBinding::ControlBinding;

    void SyncAll() override {
        SyncCommon();
        ApplyLooks();
    }

    void Changed(ui::Property property, int item) override {
        if (!ChangedCommon(property, item)) ApplyLooks();
    }

protected:
    virtual void ApplyLooks() = 0;
};

// A box whose text is wider than its room shows the text whole as its tool tip, above the tip the
// form gives it; one that fits shows the form's tip alone (a password box passes its own tip alone).
QString TipShowingText(const QString& text, int room, const QFont& font, const std::string& ownTip);

// The width a line edit draws its text in: inside its frame and its margins, and the two pixels it
// keeps clear on either side.
int TextRoom(const QLineEdit& line);

}  // namespace qtui
