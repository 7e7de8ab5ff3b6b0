// Turns raw pointer events into presses, clicks, drags and scrolls on one scene.
// The app feeds it every Down/Move/Up in canvas units; it hit-tests the Down (see
// HitTest.h) and then follows that pointer until it is released.
//
// A press goes to the nearest node up the chain from the hit node that has a Button
// or a PointerHandler:
//   - Button: shrinks to pressedScale while the pointer is over it; it clicks when
//     the pointer is released over it (a real hit test at the release point finds
//     the same button) and it is interactable at both ends of the press.
//   - PointerHandler: gets onDown, every move as onDrag (also off its rect), onUp,
//     and onTap when released over itself without dragging.
// A drag that moves farther than the drag threshold from the press point scrolls the
// nearest ScrollView above the hit node and cancels the button press under it
// (unless a PointerHandler with onDrag owns the press).
//
// One router per scene, registered as its service for as long as it lives. Each
// pointer id is followed on its own. Callbacks may destroy nodes, rebind buttons or
// hide panels: the router holds only node handles. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/HoldRepeat.h"
#include "engine/scene/Node.h"
#include "engine/scene/PointerHandler.h"

namespace engine {

class Scene;

// The node that owns a press landing on `hit`: the nearest node from it up the chain
// with a Button or an active PointerHandler; nullptr if none.
Node* FindPressReceiver(Node* hit);

class PointerRouter {
  public:
    // Registers itself as the scene's PointerRouter service.
    explicit PointerRouter(Scene& scene);
    ~PointerRouter();
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    // Canvas units a pointer must move from its press point before it counts as a drag.
    static constexpr float kDefaultDragThreshold = 20.0f;
    void SetDragThreshold(float canvasUnits) { dragThreshold_ = canvasUnits; }
    float DragThreshold() const { return dragThreshold_; }

    // Routes one event; positions in canvas units (origin bottom-left, y up).
    void Dispatch(PointerPhase phase, Vec2 canvasPosition, int pointerId = 0);
    void Down(Vec2 canvasPosition, int pointerId = 0) {
        Dispatch(PointerPhase::Down, canvasPosition, pointerId);
    }
    void Move(Vec2 canvasPosition, int pointerId = 0) {
        Dispatch(PointerPhase::Move, canvasPosition, pointerId);
    }
    void Up(Vec2 canvasPosition, int pointerId = 0) {
        Dispatch(PointerPhase::Up, canvasPosition, pointerId);
    }

    // Ends a press without a click or tap (handlers still get onUp): the app lost
    // focus, the touch was taken by the system. CancelAll ends every press.
    void Cancel(int pointerId);
    void CancelAll();

    // Moves held presses on by `realSeconds`: a button that repeats while held clicks
    // when its rhythm says so. Call once a frame, after the frame's events.
    void Step(float realSeconds);

    bool IsPointerDown(int pointerId) const { return Find(pointerId) != nullptr; }
    // The node that owns the press of this pointer (button or handler node), or
    // nullptr when the pointer is up, pressed nothing, or the node is gone.
    Node* PressedNode(int pointerId) const;
    // Whether this pointer is scrolling a ScrollView.
    bool IsScrolling(int pointerId) const;

  private:
    struct Press {
        int pointerId = 0;
        Vec2 pressPosition;
        Vec2 lastPosition;
        NodeHandle receiver;       // node with the Button or PointerHandler
        NodeHandle scroll;         // node with the ScrollView that drags may scroll
        bool buttonArmed = false;  // a click is still possible
        bool pastThreshold = false;
        bool scrolling = false;
        bool feedbackShown = false;
        HoldRepeat hold;    // for a button that repeats while held
        Vec2 restingScale;  // the button's scale before the press feedback
        Vec2 pressedScale;  // what the feedback set, to spot outside changes
    };

    Press* Find(int pointerId);
    const Press* Find(int pointerId) const;
    void BeginPress(Vec2 position, int pointerId);
    void MovePress(Press& press, Vec2 position);
    void EndPress(int pointerId, Vec2 position, bool cancelled);
    void ShowFeedback(Press& press, bool shown);
    bool ButtonPressedByOther(const Press& press) const;
    PointerEvent MakeEvent(const Press& press, PointerPhase phase, Vec2 position, Vec2 delta) const;

    Scene& scene_;
    float dragThreshold_ = kDefaultDragThreshold;
    std::vector<Press> presses_;
};

}  // namespace engine
