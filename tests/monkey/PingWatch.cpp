/*
 * Opens its own XCB connection to the given display, listens on the root window for structure and
 * substructure events, and interns WM_PROTOCOLS and _NET_WM_PING once. answers sends a ping
 * carrying a fresh number to the window, then polls this connection until an event carries that
 * number back or the time runs out. When the connection fails, answers returns false at once.
 */
#include "PingWatch.h"

#include <QElapsedTimer>
#include <QThread>

#include <cstdlib>
#include <cstring>

PingWatch::PingWatch(const QByteArray& display) {
    // xcb_connect returns a connection object even when it fails, so connected() also asks
    // xcb_connection_has_error.
    m_connection = xcb_connect(display.constData(), nullptr);
    if (!connected())
        return;
    // The first screen's root window, where ping answers are sent.
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    // Answers are sent to the root window for the window manager, to those
    // that listen to its structure (Qt) or its substructure (the protocol).
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    m_protocols = atom("WM_PROTOCOLS");
    m_ping = atom("_NET_WM_PING");
}

PingWatch::~PingWatch() {
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool PingWatch::connected() const {
    return m_connection && !xcb_connection_has_error(m_connection);
}

// With only_if_exists set to 0 the server creates the atom if needed; a failed reply gives 0, and
// the reply is released with free as XCB asks.
xcb_atom_t PingWatch::atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : 0;
    std::free(reply);
    return value;
}

bool PingWatch::answers(xcb_window_t window, int timeoutMs) {
    if (!connected())
        return false;
    // Each ping gets its own number, so a late answer to an earlier ping is not taken for this
    // one.
    const quint32 stamp = ++m_serial;
    xcb_client_message_event_t ping;
    std::memset(&ping, 0, sizeof ping);
    ping.response_type = XCB_CLIENT_MESSAGE;
    ping.format = 32;
    ping.window = window;
    ping.type = m_protocols;
    ping.data.data32[0] = m_ping;
    ping.data.data32[1] = stamp;
    // The third word names the window, as the ping protocol asks, and the client sends it back.
    ping.data.data32[2] = window;
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&ping));
    xcb_flush(m_connection);

    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs && connected()) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const bool answer =
                (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
                reinterpret_cast<xcb_client_message_event_t*>(event)->data.data32[0] == m_ping &&
                reinterpret_cast<xcb_client_message_event_t*>(event)->data.data32[1] == stamp;
            // Every polled event is freed; those that are not this answer are dropped.
            std::free(event);
            if (answer)
                return true;
        }
        // Sleeps 5 ms between rounds of polling rather than spinning.
        QThread::msleep(5);
    }
    return false;
}
