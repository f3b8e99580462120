#pragma once

#include "engine/di/Inject.h"

#include <memory>

class Container;
class Json;
class Subtask;
class Task;

/// Makes and loads the subtask of an entry's "type", with its services injected. An unknown type makes none.
class SubtaskService {
public:
    std::shared_ptr<Subtask> LoadSubtask(Task& task, const Json& entry, bool taskAuto);

private:
    Inject<Container> _container;
};
