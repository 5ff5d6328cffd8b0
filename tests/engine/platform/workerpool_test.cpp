// The worker pool runs each task of a list once, whatever the number of tasks and threads, also
// for several callers at once; a task that throws leaves the others to run, and the exception of
// the lowest-numbered one reaches the caller.

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/platform/workerpool.h"

namespace {

// How often each task of a list ran.
class TaskCounts {
public:
    explicit TaskCounts(int tasks) : runs_(static_cast<std::size_t>(tasks)) {}
    void Ran(int task) { ++runs_[static_cast<std::size_t>(task)]; }
    bool EachOnce() const {
        for (const auto& runs : runs_)
            if (runs.load() != 1)
                return false;
        return true;
    }

private:
    std::vector<std::atomic<int>> runs_;
};

struct PoolCase {
    const char* name;
    int threads;
    int tasks;
};

void PrintTo(const PoolCase& c, std::ostream* os) {
    *os << c.name;
}

class WorkerPoolRun : public testing::TestWithParam<PoolCase> {};

TEST_P(WorkerPoolRun, RunsEachTaskOnce) {
    TWorkerPool pool(GetParam().threads);
    // Twice: the threads started for the first list take the second.
    for (int list = 0; list < 2; ++list) {
        TaskCounts counts(GetParam().tasks);
        pool.Run(GetParam().tasks, [&](int task) { counts.Ran(task); });
        EXPECT_TRUE(counts.EachOnce()) << "list " << list;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WorkerPoolRun,
                         testing::Values(PoolCase{"noTask", 4, 0}, PoolCase{"oneTask", 4, 1},
                                         PoolCase{"fewerTasksThanThreads", 4, 3},
                                         PoolCase{"manyTasks", 4, 1000},
                                         PoolCase{"oneThread", 1, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorkerPool, TheFailureOfTheLowestNumberedTaskReachesTheCallerAfterAllTasksRan) {
    TWorkerPool pool(4);
    TaskCounts counts(40);
    try {
        pool.Run(40, [&](int task) {
            counts.Ran(task);
            if (task == 31 || task == 7 || task == 12)
                throw std::runtime_error("task " + std::to_string(task));
        });
        FAIL() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "task 7");
    }
    EXPECT_TRUE(counts.EachOnce());
}

TEST(WorkerPool, CallersFromSeveralThreadsTakeTurns) {
    TWorkerPool pool(3);
    std::atomic<int> faults{0};
    std::vector<std::thread> callers;
    for (int caller = 0; caller < 4; ++caller)
        callers.emplace_back([&] {
            for (int list = 0; list < 20; ++list) {
                TaskCounts counts(50);
                pool.Run(50, [&](int task) { counts.Ran(task); });
                if (!counts.EachOnce())
                    ++faults;
            }
        });
    for (std::thread& caller : callers)
        caller.join();
    EXPECT_EQ(faults.load(), 0);
}

}  // namespace
