/*
 * Drives each routine as a stack of coroutine handles, the innermost awaited one on top. Start and
 * RunDue call Step, which resumes the top until it waits, fails or leaves the stack empty; Finish
 * then destroys the remaining handles and lowers the owner's count. Finished entries stay in the
 * deque until Sweep finds no step under way, so a running step keeps a valid reference to its
 * entry.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"

namespace sq {

RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Entry& e = entries_.emplace_back();
    e.id = nextId_++;
    e.owner = &owner;
    e.stack.push_back(routine.Release());
    ++owner.routineCount_;
    RoutineId id = e.id;
    ++depth_;
    Step(e);  // deque: the entry stays put while the step starts more routines
    --depth_;
    return id;
}

bool RoutineScheduler::Step(Entry& e) {
    e.running = true;
    while (!e.dead) {
        Routine::Handle h = e.stack.back();
        h.resume();
        auto& p = h.promise();
        if (p.error) {
            std::exception_ptr err = std::exchange(p.error, nullptr);
            // An error ends the whole stack: routines that await the failed one are not resumed
            // and cannot catch it.
            Guarded(*e.owner, "routine", [&] { std::rethrow_exception(err); });
            e.dead = true;
            break;
        }
        if (p.child) {  // run the awaited routine at once, as a step of this one
            e.stack.push_back(std::exchange(p.child, nullptr));
            continue;
        }
        if (h.done()) {  // finished: the routine that awaited it goes on at once
            h.destroy();
            e.stack.pop_back();
            if (e.stack.empty()) {
                e.dead = true;
                break;
            }
            continue;
        }
        break;  // waiting
    }
    e.running = false;
    if (e.dead) Finish(e);
    return !e.dead;
}

void RoutineScheduler::Finish(Entry& e) {
    // A routine may stop itself or its owner in mid-step. Its coroutine must not be destroyed
    // while it runs, so the caller's `dead` mark has to do until Step clears `running` and comes
    // here again.
    if (e.finished || e.running) return;
    e.finished = true;
    for (auto h : e.stack) h.destroy();
    e.stack.clear();
    --e.owner->routineCount_;
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& e : entries_) {
        if (e.owner != &owner || e.dead) continue;
        e.dead = true;
        Finish(e);
    }
}

void RoutineScheduler::Stop(Behaviour& owner, RoutineId id) {
    for (auto& e : entries_) {
        if (e.id != id || e.owner != &owner || e.dead) continue;
        e.dead = true;
        Finish(e);
    }
}

void RoutineScheduler::RunDue(double now, uint64_t frame) {
    ++depth_;
    // The count is taken once: a routine started during this pass has already run its first step
    // in Start and is not looked at again until the next pass.
    for (size_t i = 0, n = entries_.size(); i < n; ++i) {
        Entry& e = entries_[i];
        if (e.dead || e.running || e.stack.empty()) continue;
        const auto& p = e.stack.back().promise();
        if (frame >= p.resumeFrame && now >= p.resumeAt) Step(e);
    }
    --depth_;
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (depth_ > 0) return;
    while (!entries_.empty() && entries_.front().finished) entries_.pop_front();
    if (std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.finished; }))
        std::erase_if(entries_, [](const Entry& e) { return e.finished; });
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        e.dead = true;
        Finish(e);
    }
    entries_.clear();
}

}  // namespace sq
