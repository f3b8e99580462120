#pragma once

/// Whether a story plays or waits to. The building mode's story service implements it.
class IStoryQueue {
public:
    virtual ~IStoryQueue() = default;
    virtual bool StoryInProgress() const = 0;
    virtual bool HasStoryQueued() const = 0;
};
