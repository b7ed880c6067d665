/*
 * Speaks the X protocol to a Qt window over xcb connections separate from Qt's own, to play the
 * window manager's part towards it. One group of functions reads the window's protocol list and
 * sends it a close request, while a native event filter counts the close requests that reach Qt.
 * The ping watch sends numbered pings from its own thread and hears the answers on the root
 * window, while the caller's thread has to run Qt's event loop for answers to come. Ending the
 * watch joins that thread before handing out the times, which the last three functions sum up.
 */
#include "support/qt/window_manager_messages.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <poll.h>

namespace qftest {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const std::string& name) {
    // The 0 asks the server to create the name if it is new, so XCB_ATOM_NONE comes back only when
    // the request itself failed.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// WM_PROTOCOLS client message of the protocol to the window, as the window manager sends it.
void SendProtocol(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t protocol, uint32_t stamp) {
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = protocol;
    // A ping's answer brings this value back, so the ping watch puts its ping number here; a close
    // request carries XCB_CURRENT_TIME.
    message.data.data32[1] = stamp;
    message.data.data32[2] = window;
    // Checked, so that the message is with the server (on its way to the program) when this returns:
    // a connection closed at once after a plain send lost it.
    std::free(xcb_request_check(connection, xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                                   reinterpret_cast<const char*>(&message))));
}

// Goes to the top-level window first, so a child control may be passed too: protocols and their
// messages belong to the top-level window.
xcb_window_t WindowId(QWidget* window) { return static_cast<xcb_window_t>(window->window()->winId()); }

// A connection of the test's own to the program's display.
struct Connection {
    // The null display name makes xcb take the one in DISPLAY.
    Connection() : connection(xcb_connect(nullptr, nullptr)) {}
    ~Connection() { xcb_disconnect(connection); }
    // A copy would disconnect the same connection twice.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    xcb_connection_t* connection;
};

}  // namespace

bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

bool WindowHasProtocol(QWidget* window, const std::string& protocol) {
    Connection x;
    const xcb_atom_t wanted = Atom(x.connection, protocol);
    // Reads at most 64 four-byte units, that is 64 atoms. The value's length is in bytes: 12 bytes
    // make 3 atoms.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x.connection, xcb_get_property(x.connection, 0, WindowId(window), Atom(x.connection, "WM_PROTOCOLS"), XCB_ATOM_ATOM, 0, 64),
        nullptr);
    if (reply == nullptr) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_atom_t));
    const bool found = std::find(atoms, atoms + count, wanted) != atoms + count;
    std::free(reply);
    return found;
}

void SendCloseRequest(QWidget* window) {
    Connection x;
    SendProtocol(x.connection, WindowId(window), Atom(x.connection, "WM_DELETE_WINDOW"), XCB_CURRENT_TIME);
}

CloseRequestsHeard::CloseRequestsHeard() {
    Connection x;
    // Atoms belong to the server, not to a connection, so the value still matches Qt's events
    // after this connection closes.
    deleteWindow_ = Atom(x.connection, "WM_DELETE_WINDOW");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CloseRequestsHeard::~CloseRequestsHeard() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool CloseRequestsHeard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) {
    (void)result;
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event made by a send request: a sent client message arrives as 161, and
    // 161 & 0x7f gives 33, XCB_CLIENT_MESSAGE.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->format == 32 && client->data.data32[0] == deleteWindow_) ++count_;
    // False lets Qt go on to handle the event, so counting a close request doesn't swallow it.
    return false;
}

struct PingWatch::X {
    Connection x;
    xcb_window_t window = 0;
    xcb_atom_t protocols = 0;
    xcb_atom_t ping = 0;
};

PingWatch::PingWatch(QWidget* window, std::chrono::milliseconds every)
    : x_(std::make_unique<X>()), every_(every), start_(std::chrono::steady_clock::now()) {
    xcb_connection_t* c = x_->x.connection;
    x_->window = WindowId(window);
    x_->protocols = Atom(c, "WM_PROTOCOLS");
    x_->ping = Atom(c, "_NET_WM_PING");
    // The answers go to the root window, to whoever hears its structure's notices (Qt sends them
    // so) or redirects its children (the window manager).
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // The event mask is kept per client, so this leaves what Qt and the window manager selected on
    // the root untouched.
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    // Started last, since Run reads the window, the atoms and the connection set up above.
    thread_ = std::thread([this] { Run(); });
}

PingWatch::~PingWatch() {
    sending_ = false;
    listening_ = false;
    // The thread uses this object's members, so it must end before they go. After Finish it is
    // already joined and no longer joinable.
    if (thread_.joinable()) thread_.join();
}

void PingWatch::Run() {
    xcb_connection_t* c = x_->x.connection;
    auto sinceStart = [this] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    };
    auto nextPing = std::chrono::steady_clock::now();
    while (listening_) {
        if (sending_ && std::chrono::steady_clock::now() >= nextPing) {
            std::size_t stamp;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // Entered before it is sent, so that even the quickest answer finds its entry; -1
                // means no answer yet. The stamp is the new size, so the first ping has stamp 1
                // and entry 0.
                pings_.push_back({sinceStart(), -1});
                stamp = pings_.size();
            }
            SendProtocol(c, x_->window, x_->ping, static_cast<uint32_t>(stamp));
            // Steps from the planned time, not from now, so one late round doesn't shift the later
            // pings.
            nextPing += every_;
        }
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, 2);
        // Drained whatever poll returned: the checked send may already have read events from the
        // socket into xcb's queue, where poll can't see them.
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                // The root also gets messages about other windows, hence the test of all three
                // fields.
                if (message->type == x_->protocols && message->data.data32[0] == x_->ping &&
                    message->data.data32[2] == x_->window) {
                    const std::size_t stamp = message->data.data32[1];
                    std::lock_guard<std::mutex> lock(mutex_);
                    // Takes only stamps that were given out, and keeps the first answer if one
                    // comes twice.
                    if (stamp >= 1 && stamp <= pings_.size() && pings_[stamp - 1].answeredMs < 0)
                        pings_[stamp - 1].answeredMs = sinceStart();
                }
            }
            std::free(event);
        }
    }
}

std::vector<PingWatch::Ping> PingWatch::Finish(std::chrono::milliseconds grace) {
    sending_ = false;
    const auto until = std::chrono::steady_clock::now() + grace;
    auto allAnswered = [this] {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::all_of(pings_.begin(), pings_.end(), [](const Ping& ping) { return ping.answeredMs >= 0; });
    };
    while (!allAnswered() && std::chrono::steady_clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    listening_ = false;
    thread_.join();
    // Read without the lock, as the joined thread can no longer write.
    return pings_;
}

// Pings sent at 10 and 20 ms and answered at 14 and 50 give 30. Unanswered ones are passed over,
// so 0 may also mean that none was answered.
double LongestWait(const std::vector<PingWatch::Ping>& pings) {
    double longest = 0;
    for (const PingWatch::Ping& ping : pings)
        if (ping.answeredMs >= 0) longest = std::max(longest, ping.answeredMs - ping.sentMs);
    return longest;
}

// Answers at 14, 50 and 55 ms give 36. Fewer than two answers give 0, as last stays -1 until the
// first one.
double LongestGapBetweenAnswers(const std::vector<PingWatch::Ping>& pings) {
    double longest = 0, last = -1;
    for (const PingWatch::Ping& ping : pings) {
        if (ping.answeredMs < 0) continue;
        if (last >= 0) longest = std::max(longest, ping.answeredMs - last);
        last = ping.answeredMs;
    }
    return longest;
}

int Unanswered(const std::vector<PingWatch::Ping>& pings) {
    return static_cast<int>(std::count_if(pings.begin(), pings.end(), [](const PingWatch::Ping& ping) { return ping.answeredMs < 0; }));
}

}  // namespace qftest
