#pragma once

#include <xcb/xcb.h>

#include <QByteArray>

// Asks a window's client whether its main thread still handles events: sends
// the window manager's ping (_NET_WM_PING in WM_PROTOCOLS) to the window and
// waits for the answer, which the client sends back to the root window. A
// client answers from its event loop, modal dialogs and page alerts included;
// one whose main thread is stuck does not.
class PingWatch {
public:
    explicit PingWatch(const QByteArray& display);
    ~PingWatch();
    PingWatch(const PingWatch&) = delete;
    PingWatch& operator=(const PingWatch&) = delete;

    bool connected() const;
    // Whether the window's client answered within timeoutMs.
    bool answers(xcb_window_t window, int timeoutMs);

private:
    xcb_atom_t atom(const char* name);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_ping = 0;
    quint32 m_serial = 0;
};
