// ui/event.h — the events of the control models: a small list of handlers per event.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace ui {

// An event of a control or form. Forms write their handler by assignment, which replaces any
// handler set before:
//     Command1.Click = [this] { Command1_Click(); };
// Connect() adds a further handler (the command table and tests use it); handlers run in the
// order they were added. Arguments a handler may change are references (bool& cancel, int& key).
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Event& operator=(Handler handler) {
        handlers_.clear();
        if (handler) handlers_.push_back(std::move(handler));
        return *this;
    }
    void Connect(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    void Disconnect() { handlers_.clear(); }
    bool Connected() const { return !handlers_.empty(); }
    explicit operator bool() const { return Connected(); }

    // Runs every handler. A handler may replace the handlers of this very event while it runs;
    // the handler being run is kept alive until it returns.
    void Fire(Args... args) const {
        for (std::size_t i = 0; i < handlers_.size(); ++i) {
            Handler handler = handlers_[i];
            handler(args...);
        }
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace ui
