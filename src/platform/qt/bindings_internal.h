// platform/qt/bindings_internal.h — the makers of the bindings of each kind of control, for the one
// factory MakeBinding. Internal to platform/qt.
#pragma once

#include <memory>

namespace ui {
class Grid;
class PageView;
class Rebar;
class StatusBar;
class TabControl;
class Toolbar;
class TreeView;
}  // namespace ui

namespace qtui {

class ControlBinding;
class FormWindow;

std::unique_ptr<ControlBinding> MakeTabBinding(FormWindow& window, ui::TabControl& model);
std::unique_ptr<ControlBinding> MakeTreeBinding(FormWindow& window, ui::TreeView& model);
std::unique_ptr<ControlBinding> MakeToolbarBinding(FormWindow& window, ui::Toolbar& model);
std::unique_ptr<ControlBinding> MakeRebarBinding(FormWindow& window, ui::Rebar& model);
std::unique_ptr<ControlBinding> MakeStatusBarBinding(FormWindow& window, ui::StatusBar& model);
std::unique_ptr<ControlBinding> MakeGridBinding(FormWindow& window, ui::Grid& model);
std::unique_ptr<ControlBinding> MakePageViewBinding(FormWindow& window, ui::PageView& model);

}  // namespace qtui
