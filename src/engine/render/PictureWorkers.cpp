/*
 * Runs posted jobs on a fixed set of threads that sleep on a condition variable until the queue
 * has work. The mutex guards the queue and the stop flag, and the destructor joins the threads
 * before either goes.
 */
#include "engine/render/PictureWorkers.h"

#include <algorithm>

// A count of 0, for unknown, still gives one thread.
PictureWorkers::PictureWorkers()
    : PictureWorkers(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4)) {}

std::shared_ptr<PictureWorkers> PictureWorkers::Shared() {
    static std::mutex mutex;
    static std::weak_ptr<PictureWorkers> shared;
    // Held through the making, so that two first callers cannot each make a set.
    const std::scoped_lock lock(mutex);
    auto workers = shared.lock();
    if (!workers) {
        workers = std::make_shared<PictureWorkers>();
        shared = workers;
    }
    return workers;
}

PictureWorkers::PictureWorkers(int threads) {
    for (int made = 0; made < std::max(threads, 1); ++made)
        _threads.emplace_back([this] { Work(); });
}

PictureWorkers::~PictureWorkers() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _threads.clear();
}

void PictureWorkers::Post(std::function<void()> job) {
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void PictureWorkers::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Stopping alone does not end a thread: the queue is emptied first.
            if (_jobs.empty())
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Run unlocked, so that other threads can post and take jobs meanwhile.
        job();
    }
}
