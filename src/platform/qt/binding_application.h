// platform/qt/binding_application.h — the Qt application the bindings run in, holding what they keep
// for the event loop as a whole rather than for one control: how deep the model's handlers nest, the
// bindings whose widget work waits for the outermost handler to return, whether the wait cursor is up
// for a working handler, and when its progress was last painted. A program has one (QtApplication
// makes it); the state lives and ends with it, so that nothing of one application's handlers is left
// to another made after it.
#pragma once

#include <QApplication>
#include <QElapsedTimer>

#include <vector>

namespace qtui {

class ControlBinding;

struct HandlerLoopState {
    // The bindings with deferred work, in the order they asked.
    std::vector<ControlBinding*> deferred;
    int handlerDepth = 0;
    // An event-loop turn is asked for to apply the deferred work asked for outside any handler.
    bool flushPosted = false;
    // The wait cursor ShowWorking put up.
    bool workingShown = false;
    // Since PaintWhileWorking last painted.
    QElapsedTimer sincePaint;
    // A key event the binding sends again with the character a KeyPress handler put in its place.
    bool replaying = false;
};

class BindingApplication : public QApplication {
public:
    BindingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    HandlerLoopState& HandlerLoop() { return loop_; }
    // The running application's state; nullptr when no BindingApplication runs (before the program
    // made it, after it is gone).
    static HandlerLoopState* CurrentHandlerLoop() {
        auto* app = dynamic_cast<BindingApplication*>(QCoreApplication::instance());
        return app != nullptr ? &app->loop_ : nullptr;
    }

private:
    HandlerLoopState loop_;
};

}  // namespace qtui
