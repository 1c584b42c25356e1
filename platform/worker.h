#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// A thread of its own that runs the jobs given to it one at a time, in the order given, so that
// the window's thread never waits for them. Destroying it waits for every job given so far.
class Worker {
public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void post(std::function<void()> job);
    // Returns once every job given so far has run.
    void waitIdle();
    bool idle();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool running_ = false;  // a job is under way
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once everything it uses is there
};

}  // namespace platform
