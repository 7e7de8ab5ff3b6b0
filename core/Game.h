// The "Game" scene object: owns every manager of the game scene and runs them. All
// managers wake (in the order they were added), then all start, then every frame
// each runs its step in that same order. The app adds the managers
// (app/GameManagers.cpp); core knows none of the features.
//
// One way to reach another manager: `game_.Get<progression::SeaManager>()`, or a
// narrow face a feature provides (`game_.Get<core::CrewFace>()`), looked up once
// where it is used often. GameManager, UiManager and the session managers
// (language, audio, ads) also have their global instance.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/GameContext.h"
#include "core/PendingChanges.h"
#include "core/events/GameEvents.h"
#include "engine/script/OperationRegistry.h"
#include "engine/time/Time.h"

namespace engine {
class Scene;
}

namespace core {

class Manager;

namespace detail {
// One address per type: the key a manager or face is found by.
template <class T>
inline constexpr char kTypeKey = 0;
}  // namespace detail

class Game {
  public:
    explicit Game(GameContext context);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Makes a manager with this Game and adds it to the wake/start/step order.
    template <class T>
    T& Add() {
        auto manager = std::make_unique<T>(*this);
        T& raw = *manager;
        managers_.push_back(std::move(manager));
        Provide<T>(raw);
        return raw;
    }

    // Makes `provider` reachable as Face (a narrow face in core/ that a feature implements).
    template <class Face>
    void Provide(Face& provider) {
        for (auto& entry : lookup_) {
            if (entry.key == &detail::kTypeKey<Face>) {
                entry.object = &provider;
                return;
            }
        }
        lookup_.push_back({&detail::kTypeKey<Face>, &provider});
    }

    // The manager or face of type T, or nullptr when this game has none. The bonus rules
    // ask for faces on every catch, so each type remembers where it was found last: a
    // hit costs one comparison, whatever the number of managers.
    template <class T>
    T* Find() const {
        static std::size_t hint = 0;  // main thread only, as the whole game
        if (hint < lookup_.size() && lookup_[hint].key == &detail::kTypeKey<T>) {
            return static_cast<T*>(lookup_[hint].object);
        }
        for (std::size_t i = 0; i < lookup_.size(); ++i) {
            if (lookup_[i].key == &detail::kTypeKey<T>) {
                hint = i;
                return static_cast<T*>(lookup_[i].object);
            }
        }
        return nullptr;
    }

    // The manager or face of type T; a game without one is a wiring fault.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        throw std::logic_error("the game has no such manager or face");
    }

    // Wakes then starts every manager. Call once, after the managers are added.
    void Begin();
    // One frame of every manager, in a fixed order.
    void Update(const engine::FrameTime& frame);

    const GameContext& Context() const { return context_; }
    engine::Scene& Scene() const { return *context_.scene; }
    // The changes announced during this scene (see core/events/).
    GameEvents& Events() const { return events_; }
    // The script operations of this scene: removed when the scene ends, so an
    // operation may capture the manager it acts on.
    engine::script::ScopedOperations& Operations() const { return operations_; }
    // The decided model changes still waiting for their moment on a screen's timeline.
    PendingChanges& GetPendingChanges() const { return pendingChanges_; }

  private:
    struct Entry {
        const void* key;
        void* object;
    };

    GameContext context_;
    mutable engine::script::ScopedOperations operations_;
    // Before the managers: they unsubscribe and complete handles while they go.
    mutable GameEvents events_;
    mutable PendingChanges pendingChanges_;
    // Every manager, in wake/start order.
    std::vector<std::unique_ptr<Manager>> managers_;
    std::vector<Entry> lookup_;
    bool begun_ = false;
};

}  // namespace core
