/*
 * Keeps the delayed calls in one flat list. Cancel only marks an entry and Sweep removes it, so
 * the indices RunDue has gathered stay right when an operation cancels calls or adds new ones.
 */
#include "platform/core/DelayedCalls.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"

namespace sq {

void DelayedCalls::Add(Behaviour& owner, std::string_view operation, double due, float repeat,
                       uint64_t frame) {
    calls_.push_back({nextSeq_++, &owner, owner.life(), std::string(operation), due, repeat, frame});
}

void DelayedCalls::Cancel(const Behaviour& owner, std::string_view operation, bool all) {
    for (auto& c : calls_)
        if (c.owner == &owner && (all || c.operation == operation)) c.cancelled = true;
}

bool DelayedCalls::Has(const Behaviour& owner, std::string_view operation) const {
    for (auto& c : calls_)
        if (c.owner == &owner && !c.cancelled && c.operation == operation && c.life->object) return true;
    return false;
}

void DelayedCalls::RunDue(double now, uint64_t frame) {
    std::vector<size_t> due;
    for (size_t i = 0; i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        if (!c.cancelled && c.life->object && frame > c.madeInFrame && now >= c.due) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].seq < calls_[b].seq;
    });
    for (size_t i : due) {
        Call& c = calls_[i];
        if (c.cancelled || !c.life->object) continue;  // an earlier call cancelled it, or it is gone
        // Copied out first, because the operation may add calls and move the vector's storage,
        // which would leave `c` dangling.
        std::string operation = c.operation;
        Behaviour* owner = c.owner;
        // A repeat steps from its old due time, not from `now`, so lateness does not build up: due
        // at 1.0 with repeat 0.5 and run at 1.2, it is next due at 1.5. It runs at most once a
        // pass.
        if (c.repeat > 0)
            c.due += c.repeat;
        else
            c.cancelled = true;
        Guarded(*owner, operation, [&] { owner->CallOperation(operation); });
    }
    Sweep();
}

void DelayedCalls::Sweep() {
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.life->object; });
}

}  // namespace sq
