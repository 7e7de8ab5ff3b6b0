/*
 * Validators check the JSON shapes of "tap" and "drag" before a run starts, so the handlers read
 * their steps without checking again. Each handler sends a pointer event and then runs a frame,
 * giving the app a frame to react to each phase before the next arrives. Holds and moves are
 * counted in whole frames by FramesFor, which also refuses a count that is too large. A tap that
 * finds no button it can press throws StepFailed with the reason.
 */
#include "app/scenario/PointerSteps.h"

#include <cmath>
#include <cstdio>

#include "app/GameApp.h"
#include "app/scenario/StepRegistry.h"
#include "engine/scene/Button.h"
#include "engine/scene/HitTest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Visibility.h"
#include "engine/script/Script.h"

namespace app {

namespace {

using engine::script::Quoted;

constexpr double kDefaultDragSeconds = 0.3;

std::string Where(engine::Vec2 point) {
    char text[64];
    // snprintf cuts the text at the buffer's size, so huge coordinates shorten the message instead
    // of overrunning it.
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(point.x),
                  static_cast<double>(point.y));
    return text;
}

bool IsPoint(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 2) return false;
    for (const auto& coordinate : value) {
        if (!coordinate.is_number() || !std::isfinite(coordinate.get<double>())) return false;
    }
    return true;
}

// Where a player's finger can land: the canvas, not where a menu slid away to.
bool IsOnScreen(engine::Vec2 point) {
    return point.x >= 0.0f && point.x <= engine::kCanvasWidth && point.y >= 0.0f &&
           point.y <= engine::kCanvasHeight;
}

// Drawn at some size: a dialog hidden at scale 0 has no button to press.
bool HasArea(const engine::Node& node) {
    const engine::Rect area = engine::WorldRect(node);
    return area.width > 0.0f && area.height > 0.0f;
}

// Needs a value CheckDrag has accepted: indexing a const JSON array does no bounds check, so a
// point with fewer than two numbers must never get here.
std::vector<engine::Vec2> ReadPoints(const nlohmann::json& value) {
    std::vector<engine::Vec2> points;
    points.reserve(value.size());
    for (const auto& point : value)
        points.emplace_back(point[0].get<float>(), point[1].get<float>());
    return points;
}

}  // namespace

// Adds up the segment lengths, then walks the line until t's share of the total is used up. For
// (0,0), (100,0), (100,300) and t = 0.5 the total is 400, so 200 remain; the first segment takes
// 100, and the other 100 of the second segment's 300 gives (100,100).
engine::Vec2 PointAlong(const std::vector<engine::Vec2>& points, float t) {
    if (points.empty()) return {};
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += engine::Vec2::Distance(points[i - 1], points[i]);
    // A total of 0 means a single point or points that all coincide. Values of t outside 0..1 are
    // clamped to the ends.
    if (total <= 0.0f || t <= 0.0f) return points.front();
    if (t >= 1.0f) return points.back();
    float remaining = t * total;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float length = engine::Vec2::Distance(points[i - 1], points[i]);
        // A repeated point makes a segment of length 0, which must not become the divisor below.
        if (remaining <= length && length > 0.0f) {
            return engine::Vec2::Lerp(points[i - 1], points[i], remaining / length);
        }
        remaining -= length;
    }
    // Reached only when rounding leaves a little distance over after the last segment.
    return points.back();
}

void TapStep(StepContext& context, const nlohmann::json& step) {
    const std::string operation = step.at("tap").get<std::string>();
    engine::Scene& scene = context.App().GetScene();
    const std::vector<engine::Button*> buttons = engine::FindButtonsBoundTo(scene, operation);

    // Press the first button a finger at its centre would really reach: the hit test
    // decides, as it does for a player, so a button drawn with a transparent image
    // (the upgrade tabs) is pressed, and one whose centre lies off the screen (on a
    // menu slid away) or under something else is not. Visible buttons come first.
    std::string refused;
    for (engine::Button* button : buttons) {
        engine::Node& node = button->GetNode();
        // Hidden or disabled buttons are passed over without setting a reason; they show up only
        // in the last message, when no button got as far as the position checks.
        if (!engine::IsInteractable(*button) || !HasArea(node)) continue;
        const engine::Vec2 centre = engine::WorldCenter(node);
        std::string why;
        if (!IsOnScreen(centre)) {
            why = "is off the screen at " + Where(centre);
        } else if (engine::Node* hit = engine::HitTest(scene, centre);
                   engine::FindInParents<engine::Button>(hit) != button) {
            why = "is covered at " + Where(centre) + " by " +
                  (hit ? Quoted(hit->Path()) : "nothing that takes pointers");
        } else {
            // From here on only the copied centre is used, not the button or its node, so the
            // press may change the scene freely while frames run.
            context.App().Pointer(PointerPhase::Down, centre);
            context.RunFrame();
            // "hold": seconds the finger stays down before it lets go.
            if (step.contains("hold")) {
                // These frames come on top of the one already run for the press: 0.5 s at 0.02 s a
                // frame adds 25. A hold of 0 still adds one, the least FramesFor returns.
                const long long held = context.FramesFor(step.at("hold").get<double>());
                for (long long i = 0; i < held; ++i) context.RunFrame();
            }
            context.App().Pointer(PointerPhase::Up, centre);
            context.RunFrame();
            return;
        }
        // Only the first refusal is kept, so the message names the first visible button in the
        // list even if later ones fail too.
        if (refused.empty()) {
            refused =
                "the button " + Quoted(node.Path()) + " bound to " + Quoted(operation) + " " + why;
        }
    }
    if (!refused.empty()) throw StepFailed(refused);
    std::string message = "no visible, interactable button is bound to " + Quoted(operation);
    if (!buttons.empty()) {
        message += " (bound but hidden or disabled: " + Quoted(buttons.front()->GetNode().Path());
        // With three bound buttons the message names the first and adds "and 2 more".
        if (buttons.size() > 1) message += " and " + std::to_string(buttons.size() - 1) + " more";
        message += ")";
    }
    throw StepFailed(message);
}

std::function<std::optional<std::string>(const nlohmann::json&)> CheckTap() {
    return [](const nlohmann::json& step) -> std::optional<std::string> {
        const auto& name = step.at("tap");
        if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
            return "expected the name of an operation a button is bound to";
        }
        if (auto hold = step.find("hold"); hold != step.end()) {
            // The type is tested first because get<double> throws on a text. The negated
            // comparison turns away NaN as well as negative numbers.
            if (!hold->is_number() || !(hold->get<double>() >= 0.0) ||
                hold->get<double>() > engine::script::kMaxRunSeconds) {
                // The limit is spelled out in the text, so it has to change together with
                // kMaxRunSeconds.
                return "expected \"hold\" to be a number of seconds >= 0, at most 1000000";
            }
        }
        return std::nullopt;
    };
}

std::function<std::optional<std::string>(const nlohmann::json&)> CheckDrag() {
    return [](const nlohmann::json& step) -> std::optional<std::string> {
        const auto& points = step.at("drag");
        // Two points are the least that make a line, and they also guarantee that DragStep's
        // front() and back() exist.
        bool good = points.is_array() && points.size() >= 2;
        if (good) {
            for (const auto& point : points) good = good && IsPoint(point);
        }
        if (!good) return "expected an array of at least two [x, y] points";
        if (auto duration = step.find("duration"); duration != step.end()) {
            if (!duration->is_number() || !(duration->get<double>() >= 0.0) ||
                duration->get<double>() > engine::script::kMaxRunSeconds) {
                return "expected \"duration\" to be a number of seconds >= 0, at most 1000000";
            }
        }
        return std::nullopt;
    };
}

void DragStep(StepContext& context, const nlohmann::json& step) {
    const std::vector<engine::Vec2> points = ReadPoints(step.at("drag"));
    const double seconds = step.value("duration", kDefaultDragSeconds);
    // Counted before the pointer goes down, so a drag that is too long fails without leaving a
    // finger on the screen. The count is at least 1, which keeps the division below valid and
    // gives a duration of 0 a single move straight to the end.
    const long long moves = context.FramesFor(seconds);

    GameApp& app = context.App();
    app.Pointer(PointerPhase::Down, points.front());
    context.RunFrame();
    // Counting from 1 up to and including moves makes the last t exactly 1, so the final move
    // already lies on the point where the finger lifts.
    for (long long i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(static_cast<double>(i) / static_cast<double>(moves));
        app.Pointer(PointerPhase::Move, PointAlong(points, t));
        context.RunFrame();
    }
    app.Pointer(PointerPhase::Up, points.back());
    context.RunFrame();
}

}  // namespace app
