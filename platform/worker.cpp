#include "worker.h"

#ifdef __linux__
#include <linux/ioprio.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace platform {

namespace {

// Called on the thread itself.
void runInTheBackground(const std::string& name) {
#ifdef __linux__
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
    // A thread's disk priority follows its processor priority unless it is set: it is set here
    // to what it is now, so that a save on a busy disk is no slower than it was.
    const auto self = static_cast<id_t>(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, self);
    long io = syscall(SYS_ioprio_get, IOPRIO_WHO_PROCESS, self);
    if (errno == 0 && io >= 0) {
        if (IOPRIO_PRIO_CLASS(io) == IOPRIO_CLASS_NONE) {
            io = IOPRIO_PRIO_VALUE(IOPRIO_CLASS_BE, (nice + 20) / 5);
        }
        syscall(SYS_ioprio_set, IOPRIO_WHO_PROCESS, self, io);
    }
    setpriority(PRIO_PROCESS, self, 19);
#else
    (void)name;
#endif
}

}  // namespace

Worker::Worker(std::string name) : name_(std::move(name)), thread_([this] { run(); }) {}

Worker::~Worker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Worker::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void Worker::waitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !running_; });
}

bool Worker::idle() {
    std::lock_guard lock(mutex_);
    return jobs_.empty() && !running_;
}

void Worker::run() {
    runInTheBackground(name_);
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
        if (jobs_.empty()) {
            return;  // stopping, with every job done
        }
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        running_ = true;
        lock.unlock();
        job();
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

}  // namespace platform
