// What the platform reports between frames: pointer presses and moves in canvas
// units, key presses by name, the quit request and the app lifecycle.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class InputEventKind {
    PointerDown,
    PointerMove,  // only while the pointer is pressed
    PointerUp,
    Key,                  // a key went down (repeats are not reported)
    Quit,                 // the window closed or the system ends the app
    WillEnterBackground,  // flush everything now: the app may be killed after this
    DidEnterForeground,
    LowMemory,  // drop caches that can be rebuilt
    WindowResized,
};

struct InputEvent {
    InputEventKind kind = InputEventKind::Quit;
    // Pointer events: canvas units, origin bottom-left, y up. Points in the
    // letterbox bars lie outside 0..1080 x 0..1920 and are passed on as they are.
    Vec2 canvasPosition{};
    // 0 for the mouse, 1.. for touch fingers.
    int pointerId = 0;
    // Key events: the key's name as the keyboard labels it ("0", "9", "Escape", "A").
    std::string keyName;
};

}  // namespace engine
