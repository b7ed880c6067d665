// platform/qt/bindings_page.cpp — the page view: the pages of its document on a grey desk, at the
// document's zoom or fit mode, scrolled; two pages side by side or thumbnails in those modes. A
// double-click zooms in by the document's step; presses reach the model's mouse events.
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <utility>

#include "base/failure.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/form_window.h"
#include "platform/qt/page_painter.h"
#include "ui/controls.h"

namespace qtui {

namespace {

constexpr int kGap = 12;              // pixels between the pages and around them
constexpr double kThumbnailZoom = 15;  // percent of the smallest view

// The pages at a scale (pixels per twip, across and down), in rows of `columns` pages. Each page is
// laid out when it is first painted, and the pages of the last paints are kept for the repaints and
// steps that follow: the view shows the first page of a long document as soon as its page breaks are
// known, and holds a few screens of pages however far the user goes.
class PageCanvas final : public QWidget {
public:
    explicit PageCanvas(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    std::optional<ui::PagedDocument> paged;
    double scaleX = 1.0 / 15, scaleY = 1.0 / 15;
    int columns = 1;

    void Show(ui::PagedDocument document) {
        paged.emplace(std::move(document));
        kept_.clear();
    }
    int Count() const { return paged ? paged->PageCount() : 0; }
    QSize Needed() const {
        if (Count() == 0) return {0, 0};
        const int cols = std::max(1, std::min(columns, Count()));
        const int rows = (Count() + cols - 1) / cols;
        return {kGap + cols * (PageW() + kGap), kGap + rows * (PageH() + kGap)};
    }
    int PageW() const { return Count() == 0 ? 0 : static_cast<int>(std::lround(paged->PageWidth() * scaleX)); }
    int PageH() const { return Count() == 0 ? 0 : static_cast<int>(std::lround(paged->PageHeight() * scaleY)); }
    // Top-left corner of page i (0-based).
    QPoint Origin(int i) const {
        const int cols = std::max(1, std::min(columns, Count()));
        const int row = i / cols, col = i % cols;
        const int usedWidth = kGap + cols * (PageW() + kGap);
        const int left = std::max(0, (width() - usedWidth) / 2);
        return {left + kGap + col * (PageW() + kGap), kGap + row * (PageH() + kGap)};
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect exposed = event->rect();
        painter.fillRect(exposed, QColor(128, 128, 128));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        std::size_t drawn = 0;
        for (int i = 0; i < Count(); ++i) {
            const QPoint at = Origin(i);
            const QRect paper(at, QSize(PageW(), PageH()));
            // Only the pages the scroll area shows: painting every page of a 619-page book (clipped
            // away but for one) made each step to the next page take 0.6 s (now 5 ms).
            if (!paper.adjusted(0, 0, 3, 3).intersects(exposed)) continue;
            painter.fillRect(paper.translated(3, 3), QColor(64, 64, 64));
            painter.fillRect(paper, Qt::white);
            painter.save();
            painter.setClipRect(paper);
            painter.translate(at);
            painter.scale(scaleX, scaleY);
            // A page that cannot be laid out (its table changed under it) stays blank.
            if (const ui::LaidOutPage* page = PageAt(i)) PaintPage(painter, *page);
            painter.restore();
            ++drawn;
        }
        // The pages just painted stand last; those of the paints before go beyond twice as many.
        while (kept_.size() > std::max<std::size_t>(kLeastKept, 2 * drawn)) kept_.pop_front();
    }

private:
    static constexpr std::size_t kLeastKept = 8;

    // The page laid out, from the pages kept when it is there; it stands last among them after.
    const ui::LaidOutPage* PageAt(int index) {
        const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const auto& kept) { return kept.first == index; });
        if (found != kept_.end()) {
            if (found + 1 != kept_.end()) {
                std::pair<int, ui::LaidOutPage> page = std::move(*found);
                kept_.erase(found);
                kept_.push_back(std::move(page));
            }
        } else {
            try {
                kept_.emplace_back(index, paged->Page(index));
            } catch (const base::Failure&) {
                return nullptr;
            }
        }
        return &kept_.back().second;
    }

    std::deque<std::pair<int, ui::LaidOutPage>> kept_;
};

class PageViewBinding final : public ControlBinding {
public:
    PageViewBinding(FormWindow& window, ui::PageView& model) : ControlBinding(window, model), model_(model) {
        auto* area = new ResizeNotifying<QScrollArea>(window.HostFor(model));
        area->resized = [this] { Arrange(); };
        area_ = area;
        area_->setFrameShape(QFrame::StyledPanel);
        area_->setWidgetResizable(false);
        area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        canvas_ = new PageCanvas(area_);
        area_->setWidget(canvas_);
        QObject::connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, Context(), [this](int value) {
            if (updating_ || canvas_->Count() == 0) return;
            const int page = value / std::max(1, canvas_->PageH() + kGap) * std::max(1, canvas_->columns) + 1;
            model_.UserScrolledTo(page);
        });
        SetWidget(area_);
    }

    void SyncAll() override {
        SyncCommon();
        Relayout();
    }

    void Changed(ui::Property property, int item) override {
        if (property == ui::Property::Repaint) {
            Relayout();
            return;
        }
        if (property == ui::Property::Appearance) {
            Arrange();
            return;
        }
        if (property == ui::Property::Selection) {
            ScrollToPage(model_.FirstPage());
            return;
        }
        ChangedCommon(property, item);
        if (property == ui::Property::Geometry) Arrange();
    }

    bool Mouse(QMouseEvent& event, QWidget& receiver) override {
        if (event.type() == QEvent::MouseButtonDblClick && event.button() == Qt::LeftButton) {
            Guarded([&] { model_.UserDblClicked(); });
            return true;
        }
        return ControlBinding::Mouse(event, receiver);
    }

private:
    void Relayout() {
        canvas_->Show(ui::PagedDocument(model_.Document(), QtTextWidth()));
        Arrange();
    }

    // Scale and columns from the zoom and the fit mode; the zoom a fit mode gives goes back.
    void Arrange() {
        if (canvas_ == nullptr) return;
        const ui::PageDocument& doc = model_.Document();
        const QSize view = area_->viewport()->size();
        const double pageW = canvas_->Count() == 0 ? doc.PageWidth() : canvas_->paged->PageWidth();
        const double pageH = canvas_->Count() == 0 ? doc.PageHeight() : canvas_->paged->PageHeight();
        const double fitW = std::max(1, view.width() - 2 * kGap) / pageW;
        const double fitH = std::max(1, view.height() - 2 * kGap) / pageH;
        const double screen = 1.0 / ui::kTwipsPerPixel;
        double sx = screen * doc.Zoom() / 100, sy = sx;
        int columns = 1;
        switch (doc.Mode()) {
            case ui::ZoomMode::Percentage: break;
            case ui::ZoomMode::WholePage: sx = sy = std::min(fitW, fitH); break;
            case ui::ZoomMode::PageWidth: sx = sy = fitW; break;
            case ui::ZoomMode::TwoPages:
                sx = sy = std::min(std::max(1, view.width() - 3 * kGap) / (2 * pageW), fitH);
                columns = 2;
                break;
            case ui::ZoomMode::Thumbnail:
                sx = sy = screen * kThumbnailZoom / 100;
                columns = std::max(1, static_cast<int>((view.width() - kGap) / (pageW * sx + kGap)));
                break;
            case ui::ZoomMode::Stretch:
                sx = fitW;
                sy = fitH;
                break;
        }
        canvas_->scaleX = sx;
        canvas_->scaleY = sy;
        canvas_->columns = columns;
        const QSize needed = canvas_->Needed();
        canvas_->resize(std::max(needed.width(), view.width()), std::max(needed.height(), view.height()));
        canvas_->update();
        if (doc.Mode() != ui::ZoomMode::Percentage) {
            Guarded([&] { model_.Document().ViewZoomed(std::round(sx / screen * 100)); });
        }
    }

    void ScrollToPage(int page) {
        if (canvas_->Count() == 0) return;
        Updating scope(updating_);
        const int index = std::clamp(page, 1, canvas_->Count()) - 1;
        area_->verticalScrollBar()->setValue(canvas_->Origin(index).y() - kGap);
    }

    ui::PageView& model_;
    QScrollArea* area_ = nullptr;
    PageCanvas* canvas_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlBinding> MakePageViewBinding(FormWindow& window, ui::PageView& model) {
    return std::make_unique<PageViewBinding>(window, model);
}

}  // namespace qtui
