#pragma once

#include "engine/di/Inject.h"

#include <memory>
#include <string_view>

class Container;
class ITask;
class Json;
class Task;
enum class TutorialEventType;

/// Makes the task of a script's "type", with its services injected. An unknown type makes none.
class TaskService {
public:
    std::shared_ptr<Task> Create(std::string_view type);
    std::shared_ptr<Task> Create(const Json& entry);
    /// The entry's task, loaded for `type` and reporting to `listener`. An unknown type fails, naming `script`.
    std::shared_ptr<Task> Load(const Json& entry, TutorialEventType type, ITask* listener, std::string_view script);
    void Retain(Task&) {}

private:
    Inject<Container> _container;
};
