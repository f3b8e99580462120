#include "engine/base/Owner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class Watcher final : public Owner::Dependent {
public:
    Watcher(std::vector<std::string>& heard, std::string name) : _heard(heard), _name(std::move(name)) {}
    ~Watcher() = default;

    using Dependent::AttachedOwner;
    using Dependent::AttachTo;
    using Dependent::Detach;

private:
    void OnOwnerEnded() override { _heard.push_back(_name); }

    std::vector<std::string>& _heard;
    std::string _name;
};

} // namespace

// An owner keeps one word for its refs and its dependents together, made by whichever comes first; each kind must
// still see the owner end, in whatever order they came and went, and a ref may outlive it.
TEST(OwnerTest, RefsAndDependentsHearTheEndInWhateverOrderTheyCame) {
    static_assert(sizeof(Owner) <= 3 * sizeof(void*));
    for (const bool refFirst : {true, false}) {
        std::vector<std::string> heard;
        auto owner = std::make_unique<Owner>();
        Ref<Owner> early, late;
        Watcher first(heard, "first"), second(heard, "second"), gone(heard, "gone");
        if (refFirst)
            early = owner.get();
        first.AttachTo(*owner);
        gone.AttachTo(*owner);
        second.AttachTo(*owner);
        late = owner.get();
        gone.Detach();
        EXPECT_TRUE(early || !refFirst);
        EXPECT_TRUE(late);

        owner.reset();
        EXPECT_EQ(heard, (std::vector<std::string>{"second", "first"})) << refFirst;
        EXPECT_FALSE(early);
        EXPECT_FALSE(late);
        EXPECT_EQ(first.AttachedOwner(), nullptr);
        EXPECT_EQ(second.AttachedOwner(), nullptr);
    }

    // A dependent alone, and an ended owner that takes no more refs.
    std::vector<std::string> heard;
    Owner owner;
    Watcher alone(heard, "alone");
    alone.AttachTo(owner);
    owner.EndLifetime();
    EXPECT_EQ(heard, std::vector<std::string>{"alone"});
    EXPECT_FALSE(Ref<Owner>(&owner));
}
