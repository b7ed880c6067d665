#include "platform/qt/other_windows.h"

#include <QApplication>
#include <QWidget>

#include <vector>

#include "platform/qt/form_window.h"
#include "ui/form.h"

namespace qtui {

void UnloadOtherWindows(const ui::Form& main) {
    // Collected first: an unload closes windows, which changes the list of top-level widgets.
    std::vector<ui::Form*> others;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<FormWindow*>(widget);
        if (window == nullptr || window->Form() == nullptr || window->Form() == &main) continue;
        if (window->Form()->Loaded()) others.push_back(window->Form());
    }
    for (ui::Form* form : others) form->UnloadForm(ui::UnloadMode::FormOwner);
}

}  // namespace qtui
