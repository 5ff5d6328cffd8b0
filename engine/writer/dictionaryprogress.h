#pragma once
// How far the writer's dictionary workers have come through the entries, so that the thread that
// reports the progress reports an entry only once every dictionary has taken it in: its reports
// then follow the work and keep coming while the dictionaries are built.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <thread>

template <int Workers>
class TDictionaryProgress {
public:
    // Called by worker `worker`: it has taken in its first `entries` entries (all of them also
    // when it stops on a failure, so that nobody waits for it).
    void Reached(int worker, std::uint32_t entries) {
        entered_[worker].value.store(entries, std::memory_order_relaxed);
    }

    // Called by the reporting thread: returns once every worker has taken in `entries` entries.
    void AwaitAll(std::uint32_t entries) {
        while (slowest_ < entries) {
            slowest_ = Slowest();
            if (slowest_ < entries) std::this_thread::yield();
        }
    }

private:
    std::uint32_t Slowest() const {
        std::uint32_t slowest = entered_[0].value.load(std::memory_order_relaxed);
        for (const Counter& counter : entered_) slowest = std::min(slowest, counter.value.load(std::memory_order_relaxed));
        return slowest;
    }

    // One cache line each, so the workers do not slow one another down.
    struct alignas(64) Counter {
        std::atomic<std::uint32_t> value{0};
    };
    std::array<Counter, Workers> entered_;
    std::uint32_t slowest_ = 0;  // of the reporting thread only
};
