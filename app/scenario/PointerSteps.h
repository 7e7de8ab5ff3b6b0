// The steps that touch the screen as a player does: "tap" presses the button
// bound to an operation, "drag" draws a finger along a polyline. Both go through
// GameApp::Pointer, so the scene's real hit testing and routing decide what
// happens; canvas units, origin bottom-left, y up.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace app {

class StepContext;

// {"tap": "ShowShopPanel"}: finds the visible, interactable button bound to the
// operation whose centre a hit test reaches, presses it for one frame and
// releases it over the same point. With "hold": seconds, the finger stays down that
// long first (a button that repeats while held buys again and again). Fails
// (StepFailed) when there is none or something else covers its centre.
void TapStep(StepContext& context, const nlohmann::json& step);
std::function<std::optional<std::string>(const nlohmann::json&)> CheckTap();

// {"drag": [[540,1200],[900,1300]], "duration": 0.4}: pointer down at the first
// point (one frame), moves along the polyline at an even speed over the duration
// (seconds, default 0.3; one move per frame), up at the last point (one frame).
void DragStep(StepContext& context, const nlohmann::json& step);
std::function<std::optional<std::string>(const nlohmann::json&)> CheckDrag();

// The point at fraction t (0..1) of the polyline's length; the first point for a
// polyline of no length.
engine::Vec2 PointAlong(const std::vector<engine::Vec2>& points, float t);

}  // namespace app
