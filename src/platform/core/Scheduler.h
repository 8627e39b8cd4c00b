#pragma once
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/core/Handle.h"
#include "platform/core/MemberKey.h"
#include "platform/core/Sequence.h"

namespace platform {

class Component;
class Engine;
struct OperationInfo;
class GameTime;
class SceneObject;

// Timed calls, waiting sequences and delayed removals, all due at a moment of game time.
// Contract: everything due runs at step 5 of the frame (Engine::runFrame), in due-time order,
// and equal due times keep the order in which they were scheduled. Nothing scheduled during
// step 5 with a delay of 0 or less runs before the next frame. A timed call still runs on an
// inactive object but never on a removed one; a waiting sequence stops when its object goes
// inactive or dies. Operations and sequences are found by the names their class registered;
// from C++, name them by member pointer so a misspelt name does not compile. Cancelling and
// asking about a timed call find it through an index by target and name, not by a scan.
class Scheduler {
public:
    Scheduler(Engine& engine, const GameTime& time, const std::uint64_t& frame);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Timed calls of an operation without argument; an unknown name logs and does nothing.
    void invoke(Component& target, const std::string& operation, double delaySeconds);
    template <class T>
    void invoke(T& target, void (T::*operation)(), double delaySeconds);
    bool isInvoking(const Component& target, const std::string& operation) const;
    void cancelInvoke(const Component& target, const std::string& operation);
    std::size_t pendingCallCount() const { return schedule_.size(); }

    // Waiting sequences run at once, up to their first wait; an unknown name logs.
    void startSequence(Component& owner, const std::string& name);
    template <class T>
    void startSequence(T& owner, Sequence (T::*sequence)());
    void startSequence(Component& owner, Sequence sequence);
    // The same, the operation or sequence named by its member key (memberKey).
    void invokeMember(Component& target, const std::string& member, double delaySeconds);
    void startMember(Component& owner, const std::string& member);
    void stopSequences(const SceneObject& owner);

    // For the engine: a removal after a delay, step 5 of the frame, and a scene's end.
    void removeLater(const SceneObject& object, double delaySeconds);
    void runDue();
    void clear();

private:
    // Timed calls by target and operation, then by due order.
    using CallKey =
        std::tuple<const Component*, const OperationInfo*, std::int64_t, std::uint64_t>;
    // A timed call, a sequence resumption or a delayed removal.
    struct Entry {
        std::int64_t dueTicks;
        std::uint64_t order;  // scheduling order breaks ties
        std::uint64_t notBeforeFrame;
        ObjectId owner;
        Component* target;               // timed calls only
        const OperationInfo* operation;  // timed calls only
        std::uint64_t sequenceId;  // 0 unless it resumes a waiting sequence
        bool removal;
        // A timed call's place in the index; not part of the schedule's order.
        mutable std::set<CallKey>::iterator call;
    };
    struct EntryOrder {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.dueTicks != b.dueTicks ? a.dueTicks < b.dueTicks : a.order < b.order;
        }
    };
    struct RunningSequence {
        Sequence::Handle handle;
        ObjectId owner;
        bool stopped = false;  // stopped from inside its own step; destroyed once it yields
    };

    void schedule(std::int64_t delayTicks, ObjectId owner, Component* target,
                  const OperationInfo* operation, std::uint64_t sequenceId, bool removal);
    // The first of TARGET's pending calls of OPERATION in the index, if it has any.
    std::set<CallKey>::const_iterator firstCall(const Component& target,
                                                const OperationInfo* operation) const;
    void resume(std::uint64_t sequenceId);
    static CallKey callKey(const Entry& entry) {
        return {entry.target, entry.operation, entry.dueTicks, entry.order};
    }
    Engine& engine_;
    const GameTime& time_;
    const std::uint64_t& frame_;
    std::set<Entry, EntryOrder> schedule_;
    std::set<CallKey> calls_;
    std::uint64_t nextOrder_ = 1;
    std::unordered_map<std::uint64_t, RunningSequence> sequences_;
    std::uint64_t nextSequenceId_ = 1;
    std::uint64_t runningSequence_ = 0;
};

template <class T>
void Scheduler::invoke(T& target, void (T::*operation)(), double delaySeconds) {
    invokeMember(target, memberKey(operation), delaySeconds);
}

template <class T>
void Scheduler::startSequence(T& owner, Sequence (T::*sequence)()) {
    startMember(owner, memberKey(sequence));
}

}  // namespace platform
