#pragma once

#include "engine/di/Inject.h"

#include <memory>
#include <string_view>

class Container;
class Json;
class Task;

/// Makes the task of a script's "type", with its services injected. An unknown type makes none.
class TaskService {
public:
    std::shared_ptr<Task> Create(std::string_view type);
    std::shared_ptr<Task> Create(const Json& entry);
    void Retain(Task&) {}

private:
    Inject<Container> _container;
};
