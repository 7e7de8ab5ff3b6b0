// The swimming fish as packed data. One swarm per sea steps every swimming fish in
// one tight loop a frame (straight swimmers along their heading, shoal fish along
// their path), writes their nodes' transforms for drawing, and tests them against
// the touch trail and the exits itself, instead of through thousands of component
// updates, path tweens and trigger colliders.
//
// A fish joins when it is reset for swimming (Add, from Fish::InitFishNormal) and
// leaves when it is hidden, deleted or caught. A caught fish stays on as a flyer
// (its flight is stepped by FishFlights): the trail still touches it on its way to the barrel.
// The node stays the truth of where a fish is: a node that someone else moved or
// turned is read back before the next step.
//
// Step runs inside the physics step (PhysicsWorld::AddGatheredHook), after
// everything else has moved, on the game-clock seconds given to BeginFrame.
// Touches are enter events like a trigger's: a fish under a finger that stays is
// touched once. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Node.h"

namespace engine {
class Node;
class PhysicsWorld;
}  // namespace engine

namespace fishing {

class Fish;

class FishSwarm {
  public:
    FishSwarm() = default;
    ~FishSwarm();
    FishSwarm(const FishSwarm&) = delete;
    FishSwarm& operator=(const FishSwarm&) = delete;

    // What a touch and an exit do to a fish; called after the step's movement and
    // tests, one fish at a time. The fish may be changed or caught from them.
    std::function<void(Fish&)> onTouched;
    std::function<void(Fish&)> onExit;
    // Tags of the colliders that touch fish and of the exits around the sea.
    std::string_view touchTag = "Gestures";
    std::string_view exitTag = "FishDestroy";

    // A fish swimming straight along its node's x axis at fish.moveSpeed sea units
    // a second from its node's place, from the next frame on (a fish already in the
    // swarm starts over; a flyer swims again).
    void Add(Fish& fish);
    // Makes a fish of the swarm follow `path` (points in its parent's frame, from
    // where its node is at its next step) in `seconds` of game time at constant
    // speed, facing `faceTo`; at the end it is given back to the pool, or with
    // `looping` starts over from its start. A fish not in the swarm is ignored.
    void SetPath(Fish& fish, std::span<const engine::Vec2> path, engine::Vec2 faceTo, float seconds,
                 bool looping = false);
    // A caught fish: it stops swimming but can still be touched while shown.
    void Caught(Fish& fish);
    // Forgets the fish (it is being deleted).
    void Remove(Fish& fish);

    // The game-clock seconds of this frame, and whether straight swimmers sink
    // (the boat changes sea). Fish added from here to the step wait a frame.
    void BeginFrame(float gameSeconds, bool sinking);
    // Moves every fish, writes the nodes, tests touches and exits against the
    // colliders `physics` gathered this step, then calls onTouched and onExit.
    void Step(const engine::PhysicsWorld& physics);

    // Fish swimming and fish caught but still shown.
    std::size_t SwimmingCount() const { return swimmers_.size(); }
    std::size_t FlyingCount() const { return flyers_.size(); }

  private:
    // A path of straight legs from the start, collinear legs merged (a shoal path is
    // two legs: onto the shoal's line, then along it). Short paths keep their
    // corners inline, so a step reads them without a trip to the heap.
    struct Path {
        static constexpr std::size_t kInlineCorners = 4;
        std::array<engine::Vec2, kInlineCorners> inlinePoints{};  // corners after the start
        std::array<float, kInlineCorners + 1> inlineDistance{};   // [0] = 0, then at each corner
        std::vector<engine::Vec2> points;  // the points as given, then longer paths' corners
        std::vector<float> distance;       // longer paths' distances
        engine::Vec2 start;
        engine::Vec2 faceTo;
        float elapsedSeconds = 0;
        float seconds = 0;
        std::uint32_t corners = 0;  // valid once begun
        bool looping = false;
        bool begun = false;  // the start is read from the node at the first step

        const engine::Vec2* Points() const {
            return corners <= kInlineCorners ? inlinePoints.data() : points.data();
        }
        const float* Distance() const {
            return corners <= kInlineCorners ? inlineDistance.data() : distance.data();
        }
    };
    struct Swimmer {
        Fish* fish;
        engine::Node* node;
        const engine::Node* layer;   // the node's parent at the last move
        engine::Vec2 position;       // local to the parent
        engine::Vec2 velocity;       // local units a second, straight swimmers
        float reach = 0;             // bounding radius, local units x node scale
        std::uint64_t version = 0;   // node transform version after our last write
        std::uint64_t touching = 0;  // id of the touching collider, 0 for none
        std::uint32_t joinFrame = 0;
        std::int32_t path = -1;  // index in paths_, -1 swims straight
        bool read = false;       // position and heading taken from the node
    };
    struct Flyer {
        Fish* fish;
        engine::Node* node;
        std::uint64_t touching = 0;
    };
    struct Event {
        Fish* fish;
        bool exit;
    };
    // An event on its way to its handler, by handle: a handler may delete any fish.
    struct Pending {
        engine::NodeHandle node;
        Fish* fish;
        bool exit;
    };

    // Shoal fish whose turn is still to be written this move.
    struct Headings {
        static constexpr std::size_t kSize = 16;
        float dy[kSize];
        float dx[kSize];
        std::size_t slot[kSize];
        std::size_t count = 0;

        void Add(std::size_t swimmer, engine::Vec2 toward) {
            dy[count] = toward.y;
            dx[count] = toward.x;
            slot[count++] = swimmer;
        }
        bool Full() const { return count == kSize; }
        // Turns them and notes the node versions that follow.
        void Flush(std::vector<Swimmer>& swimmers);
    };

    void ReadNode(Swimmer& swimmer);
    void BeginPath(Swimmer& swimmer, Path& path);
    engine::Vec2 PathPoint(const Path& path) const;
    void RemoveSwimmer(std::size_t index);
    void RemoveFlyer(std::size_t index);
    void ReleasePath(std::int32_t index);
    void MoveAll();
    void TestTouches(const engine::PhysicsWorld& physics);
    void Dispatch();

    std::vector<Swimmer> swimmers_;
    std::vector<Flyer> flyers_;
    std::vector<Path> paths_;
    std::vector<std::int32_t> freePaths_;
    std::vector<Event> events_;
    std::vector<Pending> pendingSpare_;  // Dispatch's list, kept for its capacity
    std::vector<engine::ShapeInWorld> touchShapes_;
    std::vector<std::uint64_t> touchIds_;
    std::vector<engine::ShapeInWorld> exitShapes_;
    float frameSeconds_ = 0;
    bool sinking_ = false;
    std::uint32_t frame_ = 0;
};

}  // namespace fishing
