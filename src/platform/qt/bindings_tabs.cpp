// The tabbed panel: the tab rows over a panel that holds one page widget per tab; only the current
// tab's page is shown. Controls on a page are placed in twips from the panel control's own top left
// corner, tab rows included, as the legacy panel places them.
#include <QFrame>
#include <QMouseEvent>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/tab_header.h"
#include "ui/tab_control.h"

namespace qtui {

namespace {

using TabHost = ResizeNotifying<QWidget>;

// Shows a tabbed panel model through a host widget that holds a tab header and a framed panel,
// with one page widget per tab inside the frame. Model changes come in through SyncAll and
// Changed, which refill the header, lay out header and panel again and show the current page. A
// tab the user chooses goes to the model first, and the widgets then follow whatever tab the model
// holds. Pages are made on demand, when a child control asks for its host. While updating_ is
// raised, the header's callback reports nothing, so the binding's own writes don't come back as
// choices.
class TabBinding final : public ControlBinding {
public:
    TabBinding(FormWindow& window, ui::TabControl& model) : ControlBinding(window, model), model_(model) {
        host_ = new TabHost(window.HostFor(model));
        bar_ = new TabHeader(host_);
        bar_->setObjectName(QStringLiteral("tabHeader"));
        panel_ = new QFrame(host_);
        panel_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        // Set only once the header and the panel exist, because Arrange uses both.
        host_->resized = [this] { Arrange(); };
        bar_->chosen = [this](int tab) {
            if (updating_) return;
            // Taken before the model runs: afterwards the binding itself may be gone, and only
            // this local token can still be asked.
            const std::weak_ptr<char> alive = AliveToken();
            Guarded([&] { model_.UserSelectedTab(tab); });
            // A handler may have kept another tab current, or unloaded the panel.
            if (!alive.expired()) ApplyCurrent();
        };
        SetWidget(host_);
    }

    void SyncAll() override {
        SyncCommon();
        SyncTabs();
    }

    void Changed(ui::Property property, int item) override {
        // A tab's own tool tip (the panel's comes without an item).
        if (property == ui::Property::ToolTip && item >= 0) {
            SyncTabs();
            return;
        }
        if (ChangedCommon(property, item)) {
            // Arrange asks the header for its height again, as that may differ with the new font.
            if (property == ui::Property::Font) Arrange();
            return;
        }
        Updating scope(updating_);
        switch (property) {
            case ui::Property::Selection: ApplyCurrent(); break;
            default: SyncTabs(); break;
        }
    }

    QWidget* ChildHost(int page) override {
        if (page < 0) return host_;
        return Page(page);
    }

    // The page's place in the host, negated: added to a position measured from the control's
    // corner, it gives the position on the page. For a page at (1, 24) it is (-1, -24), so a child
    // at y 30 lands at 6 on the page.
    QPoint ChildOrigin(int page) override {
        if (page < 0) return {};
        QWidget* widget = Page(page);
        return -widget->mapTo(host_, QPoint(0, 0));
    }

    bool Mouse(QMouseEvent& event, QWidget& receiver) override {
        if (event.type() == QEvent::MouseButtonDblClick && (&receiver == bar_ || &receiver == host_ || &receiver == panel_)) {
            Guarded([&] { model_.UserDblClicked(); });
            return false;
        }
        return ControlBinding::Mouse(event, receiver);
    }

private:
    // Fills every gap up to the index asked for, so that a page's index stays its tab number:
    // asking for page 2 first makes 0, 1 and 2. The index must not be negative, which both callers
    // test beforehand.
    QWidget* Page(int page) {
        while (static_cast<int>(pages_.size()) <= page) {
            auto* widget = new QWidget(panel_);
            widget->setGeometry(panel_->rect());
            widget->setVisible(static_cast<int>(pages_.size()) == model_.Tab());
            pages_.push_back(widget);
        }
        return pages_[static_cast<std::size_t>(page)];
    }

    void SyncTabs() {
        Updating scope(updating_);
        std::vector<TabHeader::Tab> tabs;
        for (int tab = 0; tab < model_.Tabs(); ++tab) {
            TabHeader::Tab shown;
            shown.text = Q(model_.TabCaption(tab));
            shown.toolTip = Q(model_.TabToolTip(tab));
            shown.enabled = model_.TabEnabled(tab);
            shown.visible = model_.TabVisible(tab);
            shown.icon = LoadIcon(model_.TabPicture(tab));
            tabs.push_back(std::move(shown));
        }
        bar_->SetTabs(std::move(tabs));
        bar_->SetTabsPerRow(model_.TabsPerRow());
        bar_->SetAtBottom(model_.TabsAtBottom());
        // The layout needs the header's new tabs and rows to get its height, and ApplyCurrent
        // checks the current tab against the header's new count, so both come after the setters.
        Arrange();
        ApplyCurrent();
    }

    void ApplyCurrent() {
        Updating scope(updating_);
        const int current = model_.Tab();
        // A current tab outside the header's range is passed on as -1; with a negative one the
        // loop below hides every page too.
        bar_->SetCurrent(current >= 0 && current < bar_->Count() ? current : -1);
        for (std::size_t page = 0; page < pages_.size(); ++page) {
            pages_[page]->setVisible(static_cast<int>(page) == current);
        }
    }

    // Header and panel overlap by one pixel row. In a host 200 high with a header of 24, the panel
    // starts at 23 and is 177 high, ending at 200; with the tabs at the bottom it covers 0 to 177
    // and the header starts at 176. A host lower than its header gives a panel of height 0, not a
    // negative one.
    void Arrange() {
        const QSize size = host_->size();
        const int barHeight = bar_->HeightFor(size.width());
        if (model_.TabsAtBottom()) {
            panel_->setGeometry(0, 0, size.width(), std::max(0, size.height() - barHeight + 1));
            bar_->setGeometry(0, size.height() - barHeight, size.width(), barHeight);
        } else {
            bar_->setGeometry(0, 0, size.width(), barHeight);
            panel_->setGeometry(0, barHeight - 1, size.width(), std::max(0, size.height() - barHeight + 1));
        }
        for (QWidget* page : pages_) page->setGeometry(panel_->rect());
        // The header has to lie above the panel to cover the pixel row they share.
        bar_->raise();
        // The pages moved: the controls on them keep their places relative to the panel control.
        Window().PlaceChildrenOf(&model_);
    }

    ui::TabControl& model_;
    TabHost* host_;
    TabHeader* bar_;
    QFrame* panel_;
    // The index is the tab number. The widgets belong to panel_, their Qt parent; these are plain
    // pointers.
    std::vector<QWidget*> pages_;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeTabBinding(FormWindow& window, ui::TabControl& model) {
    return std::make_unique<TabBinding>(window, model);
}

}  // namespace qtui
