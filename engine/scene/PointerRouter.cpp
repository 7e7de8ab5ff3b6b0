/*
 * Follows each pointer from Down to Up as a press record kept in one list. The Down is hit-tested
 * once, and that fixes which node receives the press and which scroll view it may move; later
 * moves go to those two wherever the pointer is. Releasing and cancelling share one path that
 * takes the record off the list before it runs the release callbacks. Since callbacks can change
 * both the scene and the list, nodes are looked up again through their handles and presses by
 * pointer id after a callback has run.
 */
#include "engine/scene/PointerRouter.h"

#include <algorithm>
#include <functional>

#include "engine/scene/Button.h"
#include "engine/scene/HitTest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Visibility.h"

namespace engine {
namespace {

// Looked up anew for each event, so a handler whose raycastTarget is turned off during a press
// gets no further drags.
PointerHandler* ActiveHandler(const Node& node) {
    auto* handler = node.GetComponent<PointerHandler>();
    return handler && handler->raycastTarget ? handler : nullptr;
}

// Calls a handler callback through a copy: the callback may replace or destroy it.
void Notify(const std::function<void(const PointerEvent&)>& callback, const PointerEvent& event) {
    if (!callback) return;
    auto copy = callback;
    copy(event);
}

}  // namespace

// A button counts here even when it is not interactable, so it swallows the press instead of
// letting it reach a handler further up.
Node* FindPressReceiver(Node* hit) {
    for (Node* node = hit; node; node = node->Parent()) {
        if (node->GetComponent<Button>() || ActiveHandler(*node)) return node;
    }
    return nullptr;
}

PointerRouter::PointerRouter(Scene& scene) : scene_(scene) {
    scene_.SetService<PointerRouter>(this);
}

PointerRouter::~PointerRouter() {
    // A router made later for the same scene has replaced this one as the service; its
    // registration must survive our end.
    if (scene_.GetService<PointerRouter>() == this) scene_.SetService<PointerRouter>(nullptr);
}

// The pointer returned goes into the list's storage, so it holds only until a press is added or
// removed.
PointerRouter::Press* PointerRouter::Find(int pointerId) {
    for (Press& press : presses_) {
        if (press.pointerId == pointerId) return &press;
    }
    return nullptr;
}

const PointerRouter::Press* PointerRouter::Find(int pointerId) const {
    return const_cast<PointerRouter*>(this)->Find(pointerId);
}

Node* PointerRouter::PressedNode(int pointerId) const {
    const Press* press = Find(pointerId);
    return press ? press->receiver.Get() : nullptr;
}

bool PointerRouter::IsScrolling(int pointerId) const {
    const Press* press = Find(pointerId);
    return press && press->scrolling;
}

void PointerRouter::Dispatch(PointerPhase phase, Vec2 canvasPosition, int pointerId) {
    switch (phase) {
        case PointerPhase::Down:
            // A Down for a pointer we still follow means its Up was lost.
            if (Find(pointerId)) Cancel(pointerId);
            BeginPress(canvasPosition, pointerId);
            break;
        case PointerPhase::Move:
            // A move of a pointer that never went down here finds no press and is ignored.
            if (Press* press = Find(pointerId)) MovePress(*press, canvasPosition);
            break;
        case PointerPhase::Up:
            EndPress(pointerId, canvasPosition, false);
            break;
    }
}

void PointerRouter::Cancel(int pointerId) {
    if (const Press* press = Find(pointerId)) EndPress(pointerId, press->lastPosition, true);
}

// Every pass takes one press off the list before its release callbacks run, so presses those
// callbacks end or start do not upset the loop.
void PointerRouter::CancelAll() {
    while (!presses_.empty()) Cancel(presses_.back().pointerId);
}

PointerEvent PointerRouter::MakeEvent(const Press& press, PointerPhase phase, Vec2 position,
                                      Vec2 delta) const {
    PointerEvent event;
    event.phase = phase;
    event.position = position;
    event.delta = delta;
    event.pressPosition = press.pressPosition;
    event.pointerId = press.pointerId;
    return event;
}

// Tells presses apart by address, so `press` must be the element in the list, not a copy of it.
bool PointerRouter::ButtonPressedByOther(const Press& press) const {
    return std::any_of(presses_.begin(), presses_.end(), [&](const Press& other) {
        return &other != &press && other.feedbackShown && other.receiver == press.receiver;
    });
}

void PointerRouter::ShowFeedback(Press& press, bool shown) {
    if (press.feedbackShown == shown) return;
    Node* node = press.receiver.Get();
    const Button* button = node ? node->GetComponent<Button>() : nullptr;
    if (!button) return;
    if (shown) {
        // Two fingers on one button shrink it once.
        if (ButtonPressedByOther(press)) return;
        // With a resting scale of 1 and a factor of 0.9 the button goes to 0.9. If something else
        // sets 1.2 during the press, the comparison below fails and 1.2 stays.
        press.restingScale = node->LocalScale();
        press.pressedScale = press.restingScale * button->pressedScale;
        node->SetLocalScale(press.pressedScale);
    } else if (node->LocalScale() == press.pressedScale) {
        // Only undo our own change: a tween that rescaled the button meanwhile wins.
        node->SetLocalScale(press.restingScale);
    }
    // Not reached when another finger already shrank the button, so this press keeps trying on
    // later moves and can take over once the other lets go.
    press.feedbackShown = shown;
}

void PointerRouter::BeginPress(Vec2 position, int pointerId) {
    Press fresh;
    fresh.pointerId = pointerId;
    fresh.pressPosition = position;
    fresh.lastPosition = position;

    Node* hit = HitTest(scene_, position);
    Node* receiver = FindPressReceiver(hit);
    PointerHandler* handler = receiver ? ActiveHandler(*receiver) : nullptr;
    if (receiver) fresh.receiver = receiver->Handle();
    if (const auto* button = receiver ? receiver->GetComponent<Button>() : nullptr) {
        fresh.buttonArmed = IsInteractable(*button);
    }
    if (!(handler && handler->onDrag)) {
        // Searched from the hit node, not the receiver, so a press that lands on nothing pressable
        // can still scroll the list.
        if (auto* scroll = FindInParents<ScrollView>(hit)) {
            fresh.scroll = scroll->GetNode().Handle();
            scroll->StopMovement();  // a finger on a gliding list stops it
        }
    }
    // Listed before onDown runs, so the callback can already query or cancel this press. The
    // reference below is not used after the callback, which may move the list.
    presses_.push_back(fresh);
    Press& press = presses_.back();
    if (press.buttonArmed) ShowFeedback(press, true);
    if (handler) {
        const PointerEvent event = MakeEvent(press, PointerPhase::Down, position, {});
        Notify(handler->onDown, event);
    }
}

void PointerRouter::MovePress(Press& press, Vec2 position) {
    const Vec2 delta = position - press.lastPosition;
    press.lastPosition = position;
    // Measured from the press point, not along the path, and the flag stays set: with a threshold
    // of 20, moving 25 away and back again is still no tap.
    if (!press.pastThreshold && Vec2::Distance(position, press.pressPosition) > dragThreshold_) {
        press.pastThreshold = true;
        if (Node* scrollNode = press.scroll.Get()) {
            if (auto* scroll = scrollNode->GetComponent<ScrollView>()) {
                press.scrolling = true;
                press.buttonArmed = false;
                ShowFeedback(press, false);
                // Must come before ScrollBy, which adds to the drag distance that BeginDrag
                // clears. Only the current move is scrolled: going 15 and then 10 units crosses a
                // threshold of 20 on the second move and scrolls by 10.
                scroll->BeginDrag();
            }
        }
    }
    if (press.scrolling) {
        Node* scrollNode = press.scroll.Get();
        if (auto* scroll = scrollNode ? scrollNode->GetComponent<ScrollView>() : nullptr) {
            scroll->ScrollBy(delta);
        }
    }

    Node* receiver = press.receiver.Get();
    if (!receiver) return;
    // Sliding off only restores the scale; the press stays armed, so sliding back shrinks the
    // button again.
    if (press.buttonArmed) ShowFeedback(press, ContainsWorldPoint(*receiver, position));
    if (PointerHandler* handler = ActiveHandler(*receiver)) {
        Notify(handler->onDrag, MakeEvent(press, PointerPhase::Move, position, delta));
    }
}

void PointerRouter::EndPress(int pointerId, Vec2 position, bool cancelled) {
    Press* found = Find(pointerId);
    if (!found) return;
    // The last stretch counts as a move: a Down followed by an Up 50 units away, with no Move
    // between, passes a threshold of 20 and is no tap.
    if (!cancelled && position != found->lastPosition) MovePress(*found, position);
    // Callbacks below may start or end presses; work on a copy taken off the list.
    found = Find(pointerId);
    if (!found) return;
    ShowFeedback(*found, false);
    const Press press = *found;
    presses_.erase(presses_.begin() + (found - presses_.data()));

    if (press.scrolling) {
        Node* scrollNode = press.scroll.Get();
        if (auto* scroll = scrollNode ? scrollNode->GetComponent<ScrollView>() : nullptr) {
            scroll->EndDrag();
        }
    }

    Node* receiver = press.receiver.Get();
    if (!receiver) return;
    // Decided before the callbacks, which may move or hide nodes, so tap and click are judged by
    // the scene as it was at release.
    const bool releasedOver =
        !cancelled && FindPressReceiver(HitTest(scene_, position)) == receiver;

    if (PointerHandler* handler = ActiveHandler(*receiver)) {
        const PointerEvent event = MakeEvent(press, PointerPhase::Up, position, {});
        Notify(handler->onUp, event);
        // onUp may have deleted the node or removed its handler, so both are fetched again before
        // the tap.
        receiver = press.receiver.Get();
        handler = receiver ? ActiveHandler(*receiver) : nullptr;
        if (handler && releasedOver && !press.pastThreshold) Notify(handler->onTap, event);
    }

    receiver = press.receiver.Get();
    Button* button = receiver ? receiver->GetComponent<Button>() : nullptr;
    // A hold that already repeated has made its purchases; letting go adds none.
    if (press.hold.Repeats() > 0) return;
    if (button && press.buttonArmed && releasedOver && IsInteractable(*button)) button->Click();
}

void PointerRouter::Step(float realSeconds) {
    // By pointer id: a click may start or end presses and move the list.
    std::vector<int> held;
    for (Press& press : presses_) {
        if (!press.buttonArmed) continue;
        // A finger that slid off a repeating button ends the hold for good.
        if (!press.feedbackShown) {
            if (press.hold.Repeats() > 0) press.buttonArmed = false;
            // Off the button before the first repeat, the hold merely pauses: its time does not
            // advance and the press stays armed.
            continue;
        }
        held.push_back(press.pointerId);
    }
    for (int pointerId : held) {
        Press* press = Find(pointerId);
        Node* node = press ? press->receiver.Get() : nullptr;
        Button* button = node ? node->GetComponent<Button>() : nullptr;
        if (!button || !button->repeatWhileHeld) continue;
        // Several clicks can fall due in one long frame. Each is checked separately, since the
        // click before it may have ended the press or disabled the button.
        int due = press->hold.Advance(realSeconds);
        while (due-- > 0) {
            // Under the finger and still interactable, or the hold ends here.
            press = Find(pointerId);
            node = press ? press->receiver.Get() : nullptr;
            button = node ? node->GetComponent<Button>() : nullptr;
            if (!button || !press->feedbackShown || !IsInteractable(*button)) break;
            button->Click();
        }
    }
}

}  // namespace engine
