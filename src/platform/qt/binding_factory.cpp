// The one factory of every binding: the binding of each kind of control, made by the file of its
// kind (bindings_text, _buttons, _lists, _pictures, _ranges, _unseen, _tabs, _tree, _bars, grid_view
// and bindings_page).
#include <memory>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/image_list.h"
#include "ui/tab_control.h"
#include "ui/toolbar.h"
#include "ui/tree_view.h"

namespace qtui {

// The casts are unchecked and rest wholly on Kind() matching the component's real class. A new
// kind needs a case here; as the switch has no default, a compiler that warns about unhandled
// enumerators will point to the gap.
std::unique_ptr<ControlBinding> MakeBinding(FormWindow& window, ui::Component& component) {
    switch (component.Kind()) {
        case ui::ComponentKind::Label: return MakeLabelBinding(window, static_cast<ui::Label&>(component));
        case ui::ComponentKind::TextBox: return MakeTextBoxBinding(window, static_cast<ui::TextBox&>(component));
        case ui::ComponentKind::CommandButton:
            return MakeButtonBinding(window, static_cast<ui::CommandButton&>(component));
        case ui::ComponentKind::CheckBox: return MakeCheckBoxBinding(window, static_cast<ui::CheckBox&>(component));
        case ui::ComponentKind::OptionButton:
            return MakeOptionBinding(window, static_cast<ui::OptionButton&>(component));
        case ui::ComponentKind::Frame: return MakeFrameBinding(window, static_cast<ui::Frame&>(component));
        case ui::ComponentKind::ComboBox: return MakeComboBinding(window, static_cast<ui::ComboBox&>(component));
        case ui::ComponentKind::ListBox: return MakeListBinding(window, static_cast<ui::ListBox&>(component));
        // Uses the same maker name as ListBox but passes its own type, so a change to
        // MakeListBinding must go on accepting both. PictureBox and Image share MakePictureBinding
        // in the same way.
        case ui::ComponentKind::FileListBox:
            return MakeListBinding(window, static_cast<ui::FileListBox&>(component));
        case ui::ComponentKind::PictureBox:
            return MakePictureBinding(window, static_cast<ui::PictureBox&>(component));
        case ui::ComponentKind::Image: return MakePictureBinding(window, static_cast<ui::Image&>(component));
        case ui::ComponentKind::PageView: return MakePageViewBinding(window, static_cast<ui::PageView&>(component));
        // A timer gets a binding though it shows nothing. ControlModel returns null for it, as for
        // an image list, so the shared property and input code returns early.
        case ui::ComponentKind::Timer: return MakeTimerBinding(window, static_cast<ui::Timer&>(component));
        case ui::ComponentKind::ProgressBar:
            return MakeProgressBinding(window, static_cast<ui::ProgressBar&>(component));
        case ui::ComponentKind::UpDown: return MakeUpDownBinding(window, static_cast<ui::UpDown&>(component));
        case ui::ComponentKind::ImageList:
            return MakeImageListBinding(window, static_cast<ui::ImageList&>(component));
        case ui::ComponentKind::TabControl: return MakeTabBinding(window, static_cast<ui::TabControl&>(component));
        case ui::ComponentKind::TreeView: return MakeTreeBinding(window, static_cast<ui::TreeView&>(component));
        case ui::ComponentKind::Toolbar: return MakeToolbarBinding(window, static_cast<ui::Toolbar&>(component));
        case ui::ComponentKind::Rebar: return MakeRebarBinding(window, static_cast<ui::Rebar&>(component));
        case ui::ComponentKind::StatusBar: return MakeStatusBarBinding(window, static_cast<ui::StatusBar&>(component));
        case ui::ComponentKind::Grid: return MakeGridBinding(window, static_cast<ui::Grid&>(component));
        // Null is an ordinary result here, not a failure, so callers must test the pointer before
        // they use it.
        case ui::ComponentKind::MenuItem: return nullptr;
    }
    // Reached only if Kind() gives a value outside the cases above. The caller gets the same null
    // as for a menu item and cannot tell the two apart by the result alone.
    return nullptr;
}

}  // namespace qtui
