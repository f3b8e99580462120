#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// A few threads that prepare pictures away from the frame, in the order in which they were asked for.
class PictureWorkers {
public:
    /// As many as the machine can spare, and at most eight: the main screen asks for some thirty pictures at once.
    PictureWorkers();
    explicit PictureWorkers(int threads);
    /// Finishes what was asked for, so that nobody waits in vain.
    ~PictureWorkers();
    PictureWorkers(const PictureWorkers&) = delete;
    PictureWorkers& operator=(const PictureWorkers&) = delete;

    /// The job must not throw.
    void Post(std::function<void()> job);

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::jthread> _threads;
};
