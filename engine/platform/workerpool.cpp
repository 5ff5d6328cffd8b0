/*
 * Splits a numbered task list among the calling thread and lazily started workers, which all draw
 * task numbers from one atomic counter. Run publishes the list under mutex_, wakes the workers and
 * takes tasks itself, then waits until no worker still uses the list, which lives on its stack.
 * Exceptions are stored per task and rethrown only after that.
 */
#include "engine/platform/workerpool.h"

#include <sched.h>

#include <algorithm>
#include <system_error>

namespace {

// The processors the program may run on (its affinity), or those of the machine.
int ProcessorsAvailable() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(CPU_COUNT(&set), 1);
    return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

}  // namespace

TWorkerPool& TWorkerPool::Shared() {
    static TWorkerPool pool(std::min(ProcessorsAvailable(), kMostThreads));
    return pool;
}

TWorkerPool::TWorkerPool(int threads) : threads_(std::max(threads, 1)) {}

TWorkerPool::~TWorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

void TWorkerPool::Run(int count, const std::function<void(int)>& task) {
    if (count <= 0)
        return;
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
    TTaskList list{task, failures, count};
    // One task or one thread needs no workers, so this path neither takes turn_ nor starts
    // threads.
    if (count == 1 || threads_ == 1) {
        TakeTasks(list);
    } else {
        const std::lock_guard turn(turn_);
        StartThreads();
        {
            const std::lock_guard lock(mutex_);
            list_ = &list;
            ++listNumber_;
        }
        wake_.notify_all();
        TakeTasks(list);
        // Every task is taken; those of the other threads end before the list goes.
        std::unique_lock lock(mutex_);
        // A worker that wakes late either joins before this check and is waited for, or finds
        // list_ null and sleeps on.
        idle_.wait(lock, [&] { return working_ == 0; });
        list_ = nullptr;
    }
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

void TWorkerPool::TakeTasks(TTaskList& list) {
    for (int task = list.Next.fetch_add(1); task < list.Count; task = list.Next.fetch_add(1)) {
        try {
            list.Task(task);
        } catch (...) {
            list.Failures[static_cast<std::size_t>(task)] = std::current_exception();
        }
    }
}

void TWorkerPool::StartThreads() {
    if (started_)
        return;
    started_ = true;
    // Threads the system refuses leave their tasks to the others, the caller's at least.
    try {
        workers_.reserve(static_cast<std::size_t>(threads_ - 1));
        // Starts at 1 because the caller is one of the threads: with threads_ 4, three workers are
        // made.
        for (int i = 1; i < threads_; ++i)
            workers_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
    }
}

void TWorkerPool::Work() {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return ending_ || (list_ && listNumber_ != seen); });
        if (ending_)
            return;
        // Remembering the number keeps this worker from rejoining a list it has drained while Run
        // still has it published.
        seen = listNumber_;
        TTaskList& list = *list_;
        // Counted before the lock is released, so Run cannot see zero while this worker uses the
        // list.
        ++working_;
        lock.unlock();
        TakeTasks(list);
        lock.lock();
        if (--working_ == 0)
            idle_.notify_all();
    }
}
