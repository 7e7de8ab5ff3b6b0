/*
 * Plays the game at random from a seeded generator until time or the action limit runs out, or a
 * rule breaks. The handler builds a Monkey and calls Play, which draws one action at a time
 * through Act; the actions send pointer events, move the wall clock or restart the app, and run
 * frames in between. A broken rule travels as a Broken exception up to Play, where Fail turns it
 * into StepFailed with the latest notes. The choices share one generator, so adding, dropping or
 * reordering a draw changes what an existing seed plays from there on.
 */
#include "app/scenario/MonkeyStep.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "app/GameApp.h"
#include "app/scenario/EngineOperations.h"
#include "app/scenario/MonkeyWatch.h"
#include "app/scenario/StepRegistry.h"
#include "app/scenario/SweepStep.h"
#include "engine/core/Random.h"
#include "engine/scene/Button.h"
#include "engine/scene/HitTest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Visibility.h"
#include "rewards/Box.h"

namespace app {

namespace {

// Bounds, in canvas units, for the button centres a finger can reach and for random pokes.
constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;
constexpr std::size_t kShownActions = 12;  // actions quoted with a broken rule
// Real seconds with no button to press before the game counts as stuck.
constexpr double kStuckRealSeconds = 60.0;

// Thrown inside the step when a rule breaks; caught at its top to write the report.
struct Broken {
    std::string message;
};

// Rounds to whole units for the notes: {539.6, 960.2} becomes "(540, 960)".
std::string Where(engine::Vec2 point) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", static_cast<double>(point.x),
                  static_cast<double>(point.y));
    return text;
}

// Goes by the JSON type, not the value: 7 passes, but 7.0 is a floating-point number and is
// refused.
bool IsWholeNumber(const nlohmann::json& value, double least) {
    return value.is_number_integer() && value.get<double>() >= least;
}

// Returns the complaint about the first bad value, or nullopt when the step can run. Each option
// is looked at only if present, since all but "monkey" have defaults.
std::optional<std::string> CheckMonkey(const nlohmann::json& step) {
    const nlohmann::json& seconds = step.at("monkey");
    // Written as !(x >= 0) rather than x < 0 so that a NaN is refused too.
    if (!seconds.is_number() || !(seconds.get<double>() >= 0.0) ||
        seconds.get<double>() > engine::script::kMaxRunSeconds) {
        return "expected a number of seconds >= 0, at most 1000000";
    }
    if (auto seed = step.find("seed"); seed != step.end() && !IsWholeNumber(*seed, 0.0)) {
        return "expected \"seed\" to be a whole number >= 0";
    }
    if (auto log = step.find("log");
        log != step.end() && (!log->is_string() || log->get_ref<const std::string&>().empty())) {
        return "expected \"log\" to be a file name";
    }
    if (auto panels = step.find("maxPanels");
        panels != step.end() && !IsWholeNumber(*panels, 1.0)) {
        return "expected \"maxPanels\" to be a whole number >= 1";
    }
    if (auto restarts = step.find("restarts"); restarts != step.end() && !restarts->is_boolean()) {
        return "expected \"restarts\" to be true or false";
    }
    // Zero is refused because Play takes 0, the default for a missing key, to mean no limit.
    if (auto stop = step.find("stopAfter"); stop != step.end() && !IsWholeNumber(*stop, 1.0)) {
        return "expected \"stopAfter\" to be a whole number of actions >= 1";
    }
    return std::nullopt;
}

// One session of the monkey: its generator, its log and its counts.
class Monkey {
  public:
    // Without a "seed" the generator starts from 1, so such a step is just as repeatable as a
    // seeded one.
    Monkey(StepContext& context, const nlohmann::json& step)
        : context_(context),
          app_(context.App()),
          random_(step.value("seed", std::uint64_t{1})),
          restarts_(step.value("restarts", false)),
          watch_(MonkeyLimits{.maxActivePanels = step.value("maxPanels", 6)}) {
        if (auto log = step.find("log"); log != step.end()) {
            const auto path = context.Resolve(log->get<std::string>());
            // The error code only keeps create_directories from throwing; if the folder could not
            // be made, opening the file fails and is reported below.
            std::error_code error;
            if (path.has_parent_path())
                std::filesystem::create_directories(path.parent_path(), error);
            log_ = std::make_unique<std::ofstream>(path, std::ios::trunc);
            if (!*log_) throw StepFailed("could not write the monkey's log " + path.string());
        }
    }

    // Both limits are tested between actions, so the last action runs to its end and can pass the
    // given seconds: an idle begun half a second before the end may last 40 s more.
    void Play(double seconds, long long stopAfter) {
        const double end = RealNow() + seconds;
        try {
            // A rule already broken when the step starts is reported as "after 0 actions" instead
            // of being blamed on the first action.
            Check(watch_.AfterAction(app_));
            while (RealNow() < end && (stopAfter <= 0 || actions_ < stopAfter)) {
                // Counted before acting, so the notes of the first action carry #1 and a failure
                // includes the action that caused it.
                ++actions_;
                Act();
                Check(watch_.AfterAction(app_));
            }
        } catch (const Broken& broken) {
            // Fail always throws, so the "done" note and the printed summary appear only after a
            // run with no broken rule.
            Fail(broken.message);
        }
        Note("done: " + Summary());
        std::printf("monkey: %s\n", Summary().c_str());
    }

  private:
    double RealNow() const { return app_.GetClock().Frame().realSeconds; }

    void Check(const std::optional<std::string>& broken) {
        if (broken) throw Broken{*broken};
    }

    // One frame; a throw out of it is a broken rule like any other.
    void Frame() {
        try {
            context_.RunFrame();
        } catch (const std::exception& error) {
            throw Broken{std::string("the frame threw: ") + error.what()};
        }
        // The watch is given the frame's real length, so its pause limit keeps counting while the
        // game's time scale is 0.
        Check(watch_.AfterFrame(app_, static_cast<double>(context_.FrameSeconds())));
    }
    void Frames(double realSeconds) {
        // Rounds up, and runs at least one frame: 1 s with frames of 0.3 s is 3.33, so 4 frames.
        const auto count = static_cast<long long>(
            std::max(1.0, std::ceil(realSeconds / static_cast<double>(context_.FrameSeconds()))));
        for (long long i = 0; i < count; ++i) Frame();
    }

    // Actions call this before they touch the game, so if one crashes or breaks a rule its own
    // note is already the last line. Memory keeps the latest kShownActions notes; the log file
    // gets them all.
    void Note(const std::string& line) {
        char head[96];
        std::snprintf(head, sizeof head, "#%lld real %.2f game %.2f: ", actions_, RealNow(),
                      app_.GetClock().Frame().gameSeconds);
        recent_.push_back(head + line);
        if (recent_.size() > kShownActions) recent_.pop_front();
        if (log_) *log_ << recent_.back() << std::endl;  // flushed: a crash keeps it
    }

    // Marks the log first, then throws, as the exception ends the session. The notes are listed
    // oldest first.
    [[noreturn]] void Fail(const std::string& message) {
        std::string text =
            "after " + std::to_string(actions_) + " actions: " + message + "\n  the last actions:";
        for (const auto& line : recent_) text += "\n    " + line;
        if (log_) *log_ << "BROKEN: " << message << std::endl;
        throw StepFailed(text);
    }

    // One draw from 0 to 99 picks the action: 60 in 100 tap, 8 sweep, 8 drag over a box, 6 poke,
    // 14 idle, 3 move the wall clock and 1 restarts. A roll of 70 fails the first two tests and
    // drags over a box. With restarts off, a roll of 99 moves the wall clock instead.
    void Act() {
        const int roll = random_.RangeInt(0, 100);
        if (roll < 60) {
            Tap();
        } else if (roll < 68) {
            Sweep();
        } else if (roll < 76) {
            DragOverBox();
        } else if (roll < 82) {
            Poke();
        } else if (roll < 96) {
            Idle();
        } else if (roll < 99 || !restarts_) {
            MoveWallClock();
        } else {
            Restart();
        }
    }

    // The player closes the game and opens it again: every store is flushed and read back.
    void Restart() {
        Note("restart");
        ++restartCount_;
        try {
            app_.Restart();
        } catch (const std::exception& error) {
            throw Broken{std::string("the restart threw: ") + error.what()};
        }
        // Registered again before the reopened game's first frame, so that the engine's operations
        // are in place when it runs.
        RegisterEngineOperations(app_);
        Frame();
    }

    // Every button a press at its centre would reach now.
    std::vector<engine::Button*> TappableButtons() {
        std::vector<engine::Button*> found;
        engine::Scene& scene = app_.GetScene();
        Collect(scene.Root(), found);
        std::vector<engine::Button*> reachable;
        for (engine::Button* button : found) {
            const engine::Node& node = button->GetNode();
            if (!engine::IsVisible(node) || !engine::IsInteractable(*button)) continue;
            // A screen has edges: a dialog slid off to the side is out of a finger's reach.
            const engine::Vec2 centre = engine::WorldCenter(node);
            if (centre.x < 0.0f || centre.x > kCanvasWidth || centre.y < 0.0f ||
                centre.y > kCanvasHeight) {
                continue;
            }
            // The hit may be a label or icon inside the button, so the nearest button at or above
            // it is compared. A button covered by something else fails this test, as the hit then
            // leads to another button or to none.
            const engine::Node* hit = engine::HitTest(scene, centre);
            if (engine::FindInParents<engine::Button>(hit) == button) reachable.push_back(button);
        }
        return reachable;
    }
    // An inactive or destroyed node ends the walk for its whole subtree. Parents come before their
    // children, and this order decides which button a given draw picks.
    static void Collect(engine::Node& node, std::vector<engine::Button*>& out) {
        if (!node.IsActiveSelf() || node.IsDestroyed()) return;
        if (auto* button = node.GetComponent<engine::Button>(); button && button->HasHandler()) {
            out.push_back(button);
        }
        for (const auto& child : node.Children()) Collect(*child, out);
    }

    // A frame runs after each phase, so the game updates once with the finger down before it
    // lifts.
    void Press(engine::Vec2 point) {
        app_.Pointer(PointerPhase::Down, point);
        Frame();
        app_.Pointer(PointerPhase::Up, point);
        Frame();
    }

    void Tap() {
        const std::vector<engine::Button*> buttons = TappableButtons();
        // Counted from the first look that found nothing, so a long wait before it is no
        // time spent stuck.
        if (!buttons.empty()) {
            nothingSince_.reset();
        } else if (!nothingSince_) {
            nothingSince_ = RealNow();
        }
        // Judged only when a tap is drawn, though other actions in between add to the time. With
        // the first empty look at 100 s, a tap at 160 s still idles and one at 161 s breaks the
        // rule.
        if (nothingSince_ && RealNow() - *nothingSince_ > kStuckRealSeconds) {
            // The middle of the canvas; the path of what lies there hints at what is blocking the
            // screen.
            const engine::Node* hit = engine::HitTest(app_.GetScene(), {540.0f, 960.0f});
            throw Broken{"nothing on screen could be tapped for " +
                         std::to_string(static_cast<long long>(RealNow() - *nothingSince_)) +
                         " s of real time; the screen's centre hits " +
                         (hit ? hit->Path() : std::string("nothing"))};
        }
        if (buttons.empty()) {
            Note("tap: no button to press; idle 1 s");
            Frames(1.0);
            return;
        }
        // An operation first, then one of its buttons: the thirty skills of the VIP tree
        // must not drown the one close button beside them.
        std::map<std::string, std::vector<engine::Button*>> byOperation;
        for (engine::Button* candidate : buttons)
            byOperation[candidate->Operation()].push_back(candidate);
        // The map is sorted by operation name, so the same draw finds the same operation on a
        // replay. With thirty buttons of one operation and one of another, the single button is
        // chosen half the time instead of once in 31. The list is not empty here, so there is
        // always an entry to pick.
        auto chosen = byOperation.begin();
        std::advance(chosen, random_.RangeInt(0, static_cast<int>(byOperation.size())));
        const std::vector<engine::Button*>& same = chosen->second;
        engine::Button* button =
            same[static_cast<std::size_t>(random_.RangeInt(0, static_cast<int>(same.size())))];
        // What is needed from the button is read before the press, because its handler may close
        // or destroy the node.
        const std::string operation = button->Operation();
        const engine::Vec2 centre = engine::WorldCenter(button->GetNode());
        Note("tap " + operation + " " + button->GetNode().Path() + " at " + Where(centre));
        ++tapped_[operation];
        Press(centre);
        Frames(static_cast<double>(random_.RangeFloat(0.1f, 1.0f)));
    }

    // Holds the pointer down along SweepPoint's path, one move a frame, and lifts it where the
    // last move ended.
    void Sweep() {
        const float seconds = random_.RangeFloat(0.5f, 3.0f);
        const float frameSeconds = context_.FrameSeconds();
        const float offset = random_.RangeFloat(0.0f, 3.0f);  // where in the zig-zag it starts
        // Keeps four characters without rounding: 2.345678 is noted as "2.34".
        Note("sweep " + std::to_string(seconds).substr(0, 4) + " s");
        ++sweeps_;
        engine::Vec2 point = SweepPoint(offset);
        app_.Pointer(PointerPhase::Down, point);
        Frame();
        // With a 0.5 s sweep and 0.25 s frames this makes two moves, at 0.25 and 0.5; the press
        // and the release add a frame each.
        for (float t = frameSeconds; t <= seconds; t += frameSeconds) {
            point = SweepPoint(offset + t);
            app_.Pointer(PointerPhase::Move, point);
            Frame();
        }
        app_.Pointer(PointerPhase::Up, point);
        Frame();
    }

    // A stroke through a floating box, as a player catching it would draw.
    void DragOverBox() {
        std::vector<engine::Node*> boxes;
        CollectBoxes(app_.GetScene().Root(), boxes);
        if (boxes.empty()) {
            Note("box drag: no floating box; sweep instead");
            Sweep();
            return;
        }
        engine::Node* box =
            boxes[static_cast<std::size_t>(random_.RangeInt(0, static_cast<int>(boxes.size())))];
        // The stroke is laid out once from where the box is now and does not follow it. A box at
        // (500, 800) is crossed from (350, 760) to (650, 840). The box pointer is not used after
        // the note, since the stroke may remove the box.
        const engine::Vec2 centre = box->Position();
        const engine::Vec2 from{centre.x - 150.0f, centre.y - 40.0f};
        const engine::Vec2 to{centre.x + 150.0f, centre.y + 40.0f};
        Note("box drag over " + box->Path() + " at " + Where(centre));
        ++boxDrags_;
        constexpr int kMoves = 18;
        app_.Pointer(PointerPhase::Down, from);
        Frame();
        // Starts at 1 because the press was already at the start of the stroke; move 9 of 18 gives
        // t = 0.5, the box's noted centre.
        for (int i = 1; i <= kMoves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kMoves);
            app_.Pointer(PointerPhase::Move, engine::Vec2::Lerp(from, to, t));
            Frame();
        }
        app_.Pointer(PointerPhase::Up, to);
        Frame();
    }
    // Does not look inside a box once found, and a box that is not visible is left out along with
    // its children.
    static void CollectBoxes(engine::Node& node, std::vector<engine::Node*>& out) {
        if (!node.IsActiveSelf() || node.IsDestroyed()) return;
        if (node.HasComponent<rewards::Box>()) {
            if (engine::IsVisible(node)) out.push_back(&node);
            return;
        }
        for (const auto& child : node.Children()) CollectBoxes(*child, out);
    }

    // A tap anywhere: on the background of a dialog, the sea, a text.
    void Poke() {
        const engine::Vec2 point{random_.RangeFloat(10.0f, kCanvasWidth - 10.0f),
                                 random_.RangeFloat(10.0f, kCanvasHeight - 10.0f)};
        // Looked up before the press, which may change what lies there.
        const engine::Node* hit = engine::HitTest(app_.GetScene(), point);
        Note("poke at " + Where(point) + " on " + (hit ? hit->Path() : std::string("nothing")));
        ++pokes_;
        Press(point);
    }

    // One idle in five is long, 10 to 40 s, and the others last 1 to 8 s. All of it runs frame by
    // frame, so the rules are checked throughout.
    void Idle() {
        const float seconds = random_.Chance(0.2f) ? random_.RangeFloat(10.0f, 40.0f)
                                                   : random_.RangeFloat(1.0f, 8.0f);
        Note("idle " + std::to_string(seconds).substr(0, 4) + " s");
        idleSeconds_ += static_cast<double>(seconds);
        Frames(static_cast<double>(seconds));
    }

    // Minutes for the boosts, hours for the offers and the offline earnings, a day for
    // the sign-in.
    void MoveWallClock() {
        // Without a manual wall clock there is nothing to move, so the turn is spent idling.
        engine::ManualWallClock* wall = app_.GetManualWallClock();
        if (!wall) return Idle();
        // Three equally likely jumps: 1 to 15 minutes, 1 to 6 hours, or a day plus up to an hour.
        // Kind 2 with a draw of 1800 gives 88200 s, which is 24.5 hours.
        const int kind = random_.RangeInt(0, 3);
        const double seconds = kind == 0 ? static_cast<double>(random_.RangeInt(60, 900))
                               : kind == 1
                                   ? static_cast<double>(random_.RangeInt(3600, 6 * 3600))
                                   : 86400.0 + static_cast<double>(random_.RangeInt(0, 3600));
        Note("wall clock +" + std::to_string(static_cast<long long>(seconds)) + " s");
        ++wallMoves_;
        wall->Advance(seconds);
        Frame();
    }

    // Tells distinct operations from presses: two operations tapped 3 and 5 times read as "2
    // operations tapped (8 taps)".
    std::string Summary() const {
        std::string text = std::to_string(actions_) + " actions in " +
                           std::to_string(static_cast<long long>(RealNow())) +
                           " s: " + std::to_string(tapped_.size()) + " operations tapped (";
        long long taps = 0;
        for (const auto& [operation, count] : tapped_) taps += count;
        text += std::to_string(taps) + " taps), " + std::to_string(sweeps_) + " sweeps, " +
                std::to_string(boxDrags_) + " box drags, " + std::to_string(pokes_) + " pokes, " +
                std::to_string(wallMoves_) + " wall moves, " + std::to_string(restartCount_) +
                " restarts, " + std::to_string(static_cast<long long>(idleSeconds_)) + " s idle";
        return text;
    }

    // Both references are borrowed; the Monkey is a local of the step handler and ends before the
    // context does.
    StepContext& context_;
    GameApp& app_;
    engine::Random random_;
    bool restarts_ = false;  // one action in a hundred closes and reopens the game
    MonkeyWatch watch_;
    std::unique_ptr<std::ofstream> log_;
    // The latest notes, oldest at the front, quoted by Fail even when no log file was asked for.
    std::deque<std::string> recent_;
    long long actions_ = 0;
    // Presses for each operation name, counted by Tap alone; pokes that happen to land on a button
    // are not included.
    std::map<std::string, long long> tapped_;
    long long sweeps_ = 0, boxDrags_ = 0, pokes_ = 0, wallMoves_ = 0, restartCount_ = 0;
    double idleSeconds_ = 0.0;
    std::optional<double> nothingSince_;  // real seconds since taps have found no button
};

void MonkeyStepHandler(StepContext& context, const nlohmann::json& step) {
    // Refused before it starts when its frames could never all run (a 1e-30 s frame).
    context.FramesFor(step.at("monkey").get<double>());
    Monkey monkey(context, step);
    monkey.Play(step.at("monkey").get<double>(), step.value("stopAfter", 0LL));
}

}  // namespace

// A new option must be added to this list of keys as well as to CheckMonkey and the code that
// reads it.
void RegisterMonkeyStep() {
    RegisterStep("monkey", MonkeyStepHandler,
                 engine::script::StepSchema{{"seed", "log", "maxPanels", "stopAfter", "restarts"},
                                            CheckMonkey});
}

}  // namespace app
