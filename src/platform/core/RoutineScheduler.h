#pragma once
// The routines of one scene: started by their behaviours, resumed when their wait is over, ended with their
// owner. Entries sit in a deque so a step may start more routines without moving the one that is running.
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/core/Routine.h"

namespace sq {

class Behaviour;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first step at once; 0 when it finished within it.
    RoutineId Start(Behaviour& owner, Routine routine);
    void StopAll(Behaviour& owner);
    void Stop(Behaviour& owner, RoutineId id);
    // Resumes every routine whose wait ends at or before `now` (scaled seconds) in `frame`.
    void RunDue(double now, uint64_t frame);
    // Drops finished entries, unless a step is under way.
    void Sweep();
    // Ends every routine (the scene is going).
    void Clear();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        RoutineId id;
        Behaviour* owner;
        std::vector<Routine::Handle> stack;  // the running routine and the ones it awaits
        bool dead = false;
        bool running = false;
        bool finished = false;
    };

    bool Step(Entry& e);
    void Finish(Entry& e);

    std::deque<Entry> entries_;
    int depth_ = 0;  // routine steps under way; entries are swept only at 0
    RoutineId nextId_ = 1;
};

}  // namespace sq
