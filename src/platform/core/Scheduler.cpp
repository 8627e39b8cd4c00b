/*
 * Timed calls, sequence resumptions and delayed removals share one set ordered by due tick, then
 * by scheduling order, and runDue() works through those that have come due. Timed calls are also
 * indexed by target and operation, and the two sets must change together. Running sequences sit in
 * a table by id: resume() advances one to its next wait and schedules the following resumption.
 * Entries name their owner by id, so those of a dead object are dropped when they come due.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameTime.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

Scheduler::Scheduler(Engine& engine, const GameTime& time, const std::uint64_t& frame)
    : engine_(engine), time_(time), frame_(frame) {}

Scheduler::~Scheduler() { clear(); }

// A delay of 0 or less becomes due at the current tick but carries a frame bound: scheduled in
// frame 7, it gets notBeforeFrame 8. A positive delay needs no bound, as its due tick lies ahead
// of the clock.
void Scheduler::schedule(std::int64_t delayTicks, ObjectId owner, Component* target,
                         const OperationInfo* operation, std::uint64_t sequenceId,
                         bool removal) {
    // Nothing scheduled now runs again within this frame's step 5.
    const Entry entry{time_.ticks() + std::max<std::int64_t>(delayTicks, 0),
                      nextOrder_++,
                      delayTicks > 0 ? 0 : frame_ + 1,
                      owner,
                      target,
                      operation,
                      sequenceId,
                      removal,
                      {}};
    // nextOrder_ makes each entry distinct, so equal due ticks never make the insert fail.
    auto it = schedule_.insert(entry).first;
    if (it->target) it->call = calls_.insert(callKey(*it)).first;
}

void Scheduler::runDue() {
    auto it = schedule_.begin();
    while (it != schedule_.end() && it->dueTicks <= time_.ticks()) {
        // Due by time but held for a later frame: it stays in the set and the walk steps past it.
        if (it->notBeforeFrame > frame_) {
            ++it;
            continue;
        }
        // Copied and taken out of both sets before it runs, so the code it calls may schedule,
        // cancel or clear freely. Inside its own call, isInvoking() no longer counts it.
        const Entry entry = *it;
        schedule_.erase(it);
        if (entry.target) calls_.erase(entry.call);
        // The target pointer is followed only after its owner is found alive.
        if (SceneObject* owner = findLiveObject(entry.owner)) {
            if (entry.removal) {
                engine_.remove(*owner);
            } else if (entry.sequenceId) {
                resume(entry.sequenceId);
            } else {
                entry.operation->call(*entry.target, Value());
            }
        }
        // The call may have erased any neighbour, so no iterator is kept across it; the search by
        // value finds the next entry in order, or the end after a clear().
        it = schedule_.upper_bound(entry);
    }
}

void Scheduler::invoke(Component& target, const std::string& operation, double delaySeconds) {
    const OperationInfo* op = target.classInfo().operation(operation);
    // runDue() passes an empty Value, so an operation that expects an argument is refused.
    if (!op || op->argument != ArgKind::None) {
        logLine(target.className() + " has no operation \"" + operation + "\" to call later");
        return;
    }
    schedule(GameTime::toTicks(delaySeconds), target.object().id(), &target, op, 0, false);
}

std::set<Scheduler::CallKey>::const_iterator Scheduler::firstCall(
    const Component& target, const OperationInfo* operation) const {
    // INT64_MIN and 0 sort before any real call of this pair, since orders start at 1. The result
    // may belong to another pair or be the end, so callers must check it.
    return calls_.lower_bound(CallKey{&target, operation, INT64_MIN, 0});
}

bool Scheduler::isInvoking(const Component& target, const std::string& operation) const {
    const OperationInfo* op = target.classInfo().operation(operation);
    if (!op) return false;
    auto it = firstCall(target, op);
    return it != calls_.end() && std::get<0>(*it) == &target && std::get<1>(*it) == op;
}

void Scheduler::cancelInvoke(const Component& target, const std::string& operation) {
    const OperationInfo* op = target.classInfo().operation(operation);
    if (!op) return;
    auto it = firstCall(target, op);
    while (it != calls_.end() && std::get<0>(*it) == &target && std::get<1>(*it) == op) {
        // EntryOrder compares just the due tick and the order; the other fields are filler for the
        // lookup.
        Entry probe{std::get<2>(*it), std::get<3>(*it), 0, 0, nullptr, nullptr, 0, false, {}};
        schedule_.erase(probe);
        it = calls_.erase(it);
    }
}

void Scheduler::startSequence(Component& owner, const std::string& name) {
    const SequenceInfo* info = owner.classInfo().sequence(name);
    if (!info) {
        logLine(owner.className() + " has no sequence \"" + name + "\"");
        return;
    }
    startSequence(owner, info->start(owner));
}

void Scheduler::startSequence(Component& owner, Sequence sequence) {
    // The Sequence parameter still owns the coroutine here, so returning destroys it unstarted.
    if (!owner.object().activeInHierarchy()) return;  // an inactive object runs no sequence
    const std::uint64_t id = nextSequenceId_++;
    sequences_[id] = RunningSequence{sequence.release(), owner.object().id()};
    resume(id);
}

void Scheduler::resume(std::uint64_t sequenceId) {
    auto it = sequences_.find(sequenceId);
    // A stopped sequence leaves its schedule entry behind. Ids are not reused, so that entry finds
    // nothing here and ends quietly.
    if (it == sequences_.end()) return;
    // Steps can nest: if sequence 1 starts sequence 2, the id reads 2 during the inner step and 1
    // again after it.
    const std::uint64_t outer = std::exchange(runningSequence_, sequenceId);
    it->second.handle.resume();
    runningSequence_ = outer;
    // The step may have started other sequences, and a growing table can rehash and invalidate the
    // iterator.
    it = sequences_.find(sequenceId);
    RunningSequence& running = it->second;
    if (running.stopped || running.handle.done()) {
        running.handle.destroy();
        sequences_.erase(it);
        return;
    }
    const auto& promise = running.handle.promise();
    // A next-frame wait becomes a delay of 0, which schedule() holds back until the next frame.
    const std::int64_t delay = promise.wait == Sequence::promise_type::Wait::Seconds
                                   ? GameTime::toTicks(promise.seconds)
                                   : 0;
    schedule(delay, running.owner, nullptr, nullptr, sequenceId, false);
}

void Scheduler::stopSequences(const SceneObject& owner) {
    for (auto it = sequences_.begin(); it != sequences_.end();) {
        if (it->second.owner != owner.id()) {
            ++it;
        } else if (it->first == runningSequence_) {
            // A coroutine must not be destroyed during its own step, so it is marked here and
            // resume() destroys it once the step returns.
            it->second.stopped = true;
            ++it;
        } else {
            it->second.handle.destroy();
            it = sequences_.erase(it);
        }
    }
}

void Scheduler::removeLater(const SceneObject& object, double delaySeconds) {
    schedule(GameTime::toTicks(delaySeconds), object.id(), nullptr, nullptr, 0, true);
}

void Scheduler::clear() {
    // The handles do not own their coroutines, so dropping the table alone would leak them.
    for (auto& [id, running] : sequences_) running.handle.destroy();
    sequences_.clear();
    schedule_.clear();
    calls_.clear();
}

void Scheduler::invokeMember(Component& target, const std::string& member, double delaySeconds) {
    // The key serves to find the registered name; invoke() then applies the same argument check as
    // for calls by name.
    if (const OperationInfo* op = target.classInfo().operationFor(member))
        invoke(target, op->name, delaySeconds);
    else
        logLine(target.className() +
                ": a timed call names an operation the class does not register");
}

void Scheduler::startMember(Component& owner, const std::string& member) {
    if (const SequenceInfo* info = owner.classInfo().sequenceFor(member))
        startSequence(owner, info->start(owner));
    else
        logLine(owner.className() + ": a sequence started is not one the class registers");
}

}  // namespace platform
