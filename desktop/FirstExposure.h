#pragma once

#include <QObject>
#include <functional>

class QWindow;

namespace huevane {

// Runs `then` once, from the event loop, right after the window is first
// exposed: mapped by the window system and painted, so that what runs next
// finds the window on screen. Nothing runs when `context` is gone by then.
void whenFirstExposed(QWindow* window, QObject* context, std::function<void()> then);

} // namespace huevane
