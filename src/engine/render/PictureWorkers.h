#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// A few threads that prepare pictures away from the frame, in the order in which they were asked for.
class PictureWorkers {
public:
    /// As many as the machine can spare, and at most four: the main screen asks for some thirty pictures at once,
    /// and more threads bring it up no sooner, while each keeps a stack and a heap of its own.
    PictureWorkers();
    explicit PictureWorkers(int threads);
    /// Finishes what was asked for, so that nobody waits in vain.
    ~PictureWorkers();
    PictureWorkers(const PictureWorkers&) = delete;
    PictureWorkers& operator=(const PictureWorkers&) = delete;

    /// The one set of the program, made when first asked for and ended when nobody holds it any more: the
    /// bundles' decoding and the renderer's pictures share it.
    static std::shared_ptr<PictureWorkers> Shared();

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
