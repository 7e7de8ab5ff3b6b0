// What the game sees of the one writer of its files (core::GameStores), through
// core::Services().commits: the save is asked for here and goes out with the
// preferences and records in one commit; the screen asks here whether progress is
// being saved. Main thread only.
#pragma once

#include <cstdint>

namespace core {

struct GameData;

class StoreCommits {
  public:
    virtual ~StoreCommits() = default;

    // Marks the model's save as due: it is encoded and committed, with whatever
    // preferences and records changed, at the stores' step of this frame.
    virtual void RequestSave(const GameData& model) = 0;
    // The model is going away: a save of it still due is encoded now and goes out
    // with the next commit.
    virtual void ForgetModel(const GameData& model) = 0;

    // Holds the stores' own commits while a decided change is only partly made (the
    // steps of a rule's timeline): until every hold is released nothing goes to disk
    // by itself, so a kill between the steps keeps neither half. A flush still
    // commits; a close completes the held change before it flushes. Holds nest.
    virtual void HoldCommits() = 0;
    virtual void ReleaseCommits() = 0;

    // True from a failed commit to the next one that succeeds.
    virtual bool CommitsFailing() const = 0;
    // Goes up by one when a run of failed commits begins, so the screen can tell
    // the player once per run.
    virtual std::uint64_t FailureRuns() const = 0;
};

}  // namespace core
