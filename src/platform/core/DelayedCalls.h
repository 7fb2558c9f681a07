#pragma once
// The delayed calls of one scene, by operation name: due in scaled time, run in the order they fall due (ties
// in the order they were made), never in the frame that made them. A call ends with its object.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sq {

class Behaviour;
struct ObjectLife;

class DelayedCalls {
public:
    // `repeat` 0 calls once.
    void Add(Behaviour& owner, std::string_view operation, double due, float repeat, uint64_t frame);
    // Every pending call of `operation` on `owner`, or every one of its calls.
    void Cancel(const Behaviour& owner, std::string_view operation, bool all);
    bool Has(const Behaviour& owner, std::string_view operation) const;
    // Runs the calls due at or before `now` (scaled seconds), in `frame`.
    void RunDue(double now, uint64_t frame);
    // Drops cancelled calls and those whose object is gone.
    void Sweep();
    void Clear() { calls_.clear(); }

private:
    struct Call {
        uint64_t seq;
        Behaviour* owner;
        std::shared_ptr<ObjectLife> life;
        std::string operation;
        double due;
        float repeat;  // 0 for a single call
        uint64_t madeInFrame;
        bool cancelled = false;
    };

    std::vector<Call> calls_;
    uint64_t nextSeq_ = 1;
};

}  // namespace sq
