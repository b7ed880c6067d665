// platform/qt/bindings_internal.h — the makers of the bindings of each kind of control, each in the
// file of its kind, for the one factory MakeBinding (binding_factory.cpp). Internal to platform/qt.
#pragma once

#include <memory>

namespace ui {
// Names alone are enough here, since the makers take their models by reference; a file that calls
// into a model needs its full definition, as the makers' own files get from ui/controls.h.
class CheckBox;
class ComboBox;
class CommandButton;
class FileListBox;
class Frame;
class Grid;
class Image;
class ImageList;
class Label;
class ListBox;
class OptionButton;
class PageView;
class PictureBox;
class ProgressBar;
class Rebar;
class StatusBar;
class TabControl;
class TextBox;
class Timer;
class Toolbar;
class TreeView;
class UpDown;
}  // namespace ui

namespace qtui {

// An incomplete type will do for declaring a unique_ptr result, but code that destroys one needs
// the full class.
class ControlBinding;
class FormWindow;

// The caller owns the binding it gets back.
std::unique_ptr<ControlBinding> MakeLabelBinding(FormWindow& window, ui::Label& model);
std::unique_ptr<ControlBinding> MakeTextBoxBinding(FormWindow& window, ui::TextBox& model);
// The binding keeps references to its model, not copies, so the model must outlive it.
std::unique_ptr<ControlBinding> MakeButtonBinding(FormWindow& window, ui::CommandButton& model);
std::unique_ptr<ControlBinding> MakeCheckBoxBinding(FormWindow& window, ui::CheckBox& model);
std::unique_ptr<ControlBinding> MakeOptionBinding(FormWindow& window, ui::OptionButton& model);
std::unique_ptr<ControlBinding> MakeFrameBinding(FormWindow& window, ui::Frame& model);
// The model must change its list before it reports an added entry: with 3 entries shown and a
// ListCount of 4 the binding inserts just that one, with 5 it refills the whole box.
std::unique_ptr<ControlBinding> MakeComboBinding(FormWindow& window, ui::ComboBox& model);
// The argument's static type picks the overload. Both build the same binding class, but only this
// one brings check boxes, scroll reports and selections of several rows.
std::unique_ptr<ControlBinding> MakeListBinding(FormWindow& window, ui::ListBox& model);
// Here the one row shown as selected is the model's ListIndex.
std::unique_ptr<ControlBinding> MakeListBinding(FormWindow& window, ui::FileListBox& model);
std::unique_ptr<ControlBinding> MakePictureBinding(FormWindow& window, ui::PictureBox& model);
std::unique_ptr<ControlBinding> MakePictureBinding(FormWindow& window, ui::Image& model);
std::unique_ptr<ControlBinding> MakeProgressBinding(FormWindow& window, ui::ProgressBar& model);
std::unique_ptr<ControlBinding> MakeUpDownBinding(FormWindow& window, ui::UpDown& model);
std::unique_ptr<ControlBinding> MakeTimerBinding(FormWindow& window, ui::Timer& model);
std::unique_ptr<ControlBinding> MakeImageListBinding(FormWindow& window, ui::ImageList& model);
std::unique_ptr<ControlBinding> MakeTabBinding(FormWindow& window, ui::TabControl& model);
std::unique_ptr<ControlBinding> MakeTreeBinding(FormWindow& window, ui::TreeView& model);
std::unique_ptr<ControlBinding> MakeToolbarBinding(FormWindow& window, ui::Toolbar& model);
std::unique_ptr<ControlBinding> MakeRebarBinding(FormWindow& window, ui::Rebar& model);
std::unique_ptr<ControlBinding> MakeStatusBarBinding(FormWindow& window, ui::StatusBar& model);
std::unique_ptr<ControlBinding> MakeGridBinding(FormWindow& window, ui::Grid& model);
std::unique_ptr<ControlBinding> MakePageViewBinding(FormWindow& window, ui::PageView& model);

}  // namespace qtui
