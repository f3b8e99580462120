#include "engine/di/Container.h"

/// Calls the services that act on the main scene's first frame.
class FirstFrameTicker final : public ITickable {
public:
    void Tick() override {
        _tickableManager->RemoveTickable(*this);
        for (IOnFirstFrame* service : _onFirstFrameDudes)
            service->OnFirstFrame();
    }

private:
    InjectAll<IOnFirstFrame> _onFirstFrameDudes;
    Inject<Container> _tickableManager;
};

REGISTER_SERVICE(FirstFrameTicker);
