// tests/support/qt/window_manager_messages.h — what a window manager sends a program's window,
// sent from an X connection of the test's own: the close box's WM_DELETE_WINDOW, and the
// _NET_WM_PING with which the desktop asks whether the program still answers (a window that does
// not answer within a while is offered to be killed). Only on the xcb platform (OnX()).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qftest {

// Whether the program's windows are on an X display.
bool OnX();

// Whether the top-level window lists the protocol (e.g. "_NET_WM_PING") in its WM_PROTOCOLS.
bool WindowHasProtocol(QWidget* window, const std::string& protocol);

// The window's close box clicked: WM_DELETE_WINDOW sent to it, as the window manager sends it.
void SendCloseRequest(QWidget* window);

// The close requests the program's own connection takes in, counted before Qt handles them: that one
// sent came while the program was at its work, whatever it did with it.
class CloseRequestsHeard final : public QAbstractNativeEventFilter {
public:
    CloseRequestsHeard();
    ~CloseRequestsHeard() override;
    CloseRequestsHeard(const CloseRequestsHeard&) = delete;
    CloseRequestsHeard& operator=(const CloseRequestsHeard&) = delete;
    int Count() const { return count_; }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    unsigned deleteWindow_ = 0;
    int count_ = 0;
};

// Pings the top-level window from a thread of its own every `every`, until Finish, noting when each
// ping was sent and when its answer came back to the root window.
class PingWatch {
public:
    struct Ping {
        double sentMs;
        double answeredMs;  // < 0: no answer
    };

    PingWatch(QWidget* window, std::chrono::milliseconds every);
    ~PingWatch();
    PingWatch(const PingWatch&) = delete;
    PingWatch& operator=(const PingWatch&) = delete;

    // Stops pinging, then lets the program's event loop run until every ping sent is answered or
    // `grace` has passed; the pings, in the order sent (times from the watch's start).
    std::vector<Ping> Finish(std::chrono::milliseconds grace);

private:
    struct X;
    void Run();

    std::unique_ptr<X> x_;
    std::chrono::milliseconds every_;
    std::chrono::steady_clock::time_point start_;
    std::atomic<bool> sending_{true};
    std::atomic<bool> listening_{true};
    std::mutex mutex_;
    std::vector<Ping> pings_;
    std::thread thread_;
};

// Of the answered pings: the longest any waited for its answer, and the longest between two answers
// in a row.
double LongestWait(const std::vector<PingWatch::Ping>& pings);
double LongestGapBetweenAnswers(const std::vector<PingWatch::Ping>& pings);
int Unanswered(const std::vector<PingWatch::Ping>& pings);

}  // namespace qftest
