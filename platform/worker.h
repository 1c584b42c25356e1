#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// A thread of its own that runs the jobs given to it one at a time, in the order given, so that
// the window's thread never waits for them. Destroying it waits for every job given so far.
//
// Its jobs are background work, and it runs them at the lowest priority: on a busy machine they
// give way to the window's painting, the display server's and the window manager's, which the
// player is waiting on, and on an idle core they run at once. Only the processor is given up:
// the disk serves them as it serves the rest of the program.
class Worker {
public:
    // The thread's name, as the system's tools show it (15 bytes at most).
    explicit Worker(std::string name);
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
    const std::string name_;
    std::thread thread_;  // last: it starts once everything it uses is there
};

}  // namespace platform
