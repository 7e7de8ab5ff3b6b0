// A change announced to whoever cares, in a fixed order.
//
// A publisher owns an Event and calls Publish after the model has changed; each
// subscriber gives a rank (see SubscriberOrder.h) and is called in ascending rank,
// equal ranks in the order they subscribed. Subscribe returns a Subscription that
// unsubscribes when it goes, so a manager that dies with its scene stops hearing.
//
//   events.moneyChanged.Subscribe(SubscriberOrder::TopBar,
//       [this](const core::Money&, std::string_view decimal) { ShowMoney(decimal); });
//
// Publishing allocates nothing. A subscriber may subscribe or unsubscribe others (or
// itself) while an event is being published: new subscribers hear the next publish,
// unsubscribed ones are skipped from then on. Main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace core {

namespace detail {

// What a Subscription needs to know of the event it came from.
class EventState {
  public:
    virtual ~EventState() = default;
    virtual void Unsubscribe(std::uint64_t id) = 0;
};

}  // namespace detail

// Unsubscribes from its event when destroyed or reset. Outliving the event is safe.
class Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    Subscription(Subscription&& other) noexcept
        : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            state_ = std::move(other.state_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (id_ == 0) return;
        if (auto state = state_.lock()) state->Unsubscribe(id_);
        state_.reset();
        id_ = 0;
    }
    bool Active() const { return id_ != 0 && !state_.expired(); }

  private:
    std::weak_ptr<detail::EventState> state_;
    std::uint64_t id_ = 0;
};

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(int rank, Handler handler) {
        const std::uint64_t id = ++state_->lastId;
        Entry entry{rank, id, std::move(handler), true};
        if (state_->publishing > 0) {
            state_->joining.push_back(std::move(entry));
        } else {
            state_->Insert(std::move(entry));
        }
        return Subscription(state_, id);
    }

    void Publish(Args... args) const {
        PublishRanks(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), args...);
    }

    // Publishes to the subscribers ranked first..last (both included) only: part of the
    // refreshes a change brings, for a caller that knows the others are true already
    // (the counter shown at start, say, before what the amount can buy is checked).
    void PublishRanks(int first, int last, Args... args) const {
        // Held for the loop: a subscriber may end the scene that owns this event.
        const std::shared_ptr<State> keep = state_;
        State& state = *keep;
        ++state.publishing;
        // By index: entries that join while publishing wait in `joining`, so the list
        // does not move under the loop.
        const std::size_t count = state.entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& entry = state.entries[i];
            if (entry.rank > last) break;
            if (entry.live && entry.rank >= first) entry.handler(args...);
        }
        --state.publishing;
        if (state.publishing == 0) state.Settle();
    }

    // The ranks of the live subscribers in the order they hear (for tests that pin an order).
    std::vector<int> Ranks() const {
        std::vector<int> ranks;
        for (const Entry& entry : state_->entries) {
            if (entry.live) ranks.push_back(entry.rank);
        }
        return ranks;
    }

    std::size_t SubscriberCount() const {
        std::size_t live = 0;
        for (const Entry& entry : state_->entries) live += entry.live ? 1 : 0;
        for (const Entry& entry : state_->joining) live += entry.live ? 1 : 0;
        return live;
    }

  private:
    struct Entry {
        int rank;
        std::uint64_t id;
        Handler handler;
        bool live;
    };

    struct State final : detail::EventState {
        std::vector<Entry> entries;  // ascending rank, then subscription order
        std::vector<Entry> joining;  // subscribed during a publish
        std::uint64_t lastId = 0;
        int publishing = 0;
        bool hasDead = false;

        void Insert(Entry entry) {
            auto at = std::upper_bound(entries.begin(), entries.end(), entry.rank,
                                       [](int rank, const Entry& e) { return rank < e.rank; });
            entries.insert(at, std::move(entry));
        }

        void Unsubscribe(std::uint64_t id) override {
            for (auto* list : {&entries, &joining}) {
                for (Entry& entry : *list) {
                    if (entry.id == id) entry.live = false;
                }
            }
            hasDead = true;
            if (publishing == 0) Settle();
        }

        // Drops the dead and lets the waiting in, once no publish is running.
        void Settle() {
            if (hasDead) {
                std::erase_if(entries, [](const Entry& e) { return !e.live; });
                std::erase_if(joining, [](const Entry& e) { return !e.live; });
                hasDead = false;
            }
            for (Entry& entry : joining) Insert(std::move(entry));
            joining.clear();
        }
    };

    std::shared_ptr<State> state_;
};

}  // namespace core
