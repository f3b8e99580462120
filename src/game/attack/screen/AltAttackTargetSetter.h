#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

#include <string>

class Input;

/// A developer's aid for placing the attack's targets: each press of F5 logs where its target stands in its parent.
/// `<Object with="AltAttackTargetSetter" target="Path"/>`, a path below its object; without one it logs its object.
class AltAttackTargetSetter final : public Component {
public:
    /// The line that F5 logs.
    std::string Describe() const;

private:
    void Configure(const Markup& markup) override;
    void Update() override;

    Inject<Input> _input;
    std::string _target;
};
