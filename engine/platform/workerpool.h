#pragma once
// A few threads kept for work that splits into independent tasks (the scan of every record of a
// large directory file). The threads start when a run first needs them and end with the pool;
// the pool of the program ends at its exit.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TWorkerPool {
public:
    // The most threads the program's pool runs a task list on, the calling one among them.
    static constexpr int kMostThreads = 8;

    // The program's pool: as many threads as the processors the program may run on, up to
    // kMostThreads.
    static TWorkerPool& Shared();

    // A pool running a task list on `threads` threads at most, the calling one among them.
    explicit TWorkerPool(int threads);
    ~TWorkerPool();
    TWorkerPool(const TWorkerPool&) = delete;
    TWorkerPool& operator=(const TWorkerPool&) = delete;

    // Runs task(0) .. task(count - 1), each once, on the pool's threads and the calling thread,
    // and returns when all have ended. A task that throws ends alone: the others run on, and the
    // exception of the lowest-numbered task that threw is thrown again here. Callers from several
    // threads take turns; a task must not run a list on the same pool.
    void Run(int count, const std::function<void(int)>& task);

private:
    // One list of tasks being run.
    struct TTaskList {
        const std::function<void(int)>& Task;
        std::vector<std::exception_ptr>& Failures;
        int Count;
        std::atomic<int> Next{0};
    };

    // Runs the tasks of `list` that no thread has taken yet, one by one.
    static void TakeTasks(TTaskList& list);
    void StartThreads();
    void Work();

    const int threads_;
    // Held by the caller of Run for its whole run; guards started_ and workers_.
    std::mutex turn_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // Guarded by mutex_: the list being run (nullptr between runs) and its number, the threads
    // working on it, and whether the pool ends.
    TTaskList* list_ = nullptr;
    std::uint64_t listNumber_ = 0;
    int working_ = 0;
    bool ending_ = false;
    // Whether the threads were started (or the system refused them).
    bool started_ = false;
    std::vector<std::thread> workers_;
};
