/*
 * Assembles a running engine from its options and drives it frame by frame. The constructor binds
 * the services in layers, from files and clock up to interface and sound, and then initialises the
 * container. Later layers resolve what earlier ones bound, so the order of the steps matters.
 * Afterwards the host starts an application, steps the world, draws the stage and reports changes
 * of focus. The world belongs to the engine rather than to the container, and outlives both the
 * services and the application.
 */
#include "engine/host/Engine.h"

#include "engine/animation/Animations.h"
#include "engine/assets/BundleDecoder.h"
#include "engine/assets/BundleTemplates.h"
#include "engine/assets/Sprites.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Format.h"
#include "engine/host/FramePacer.h"
#include "engine/host/IApplication.h"
#include "engine/host/Lifecycle.h"
#include "engine/input/Input.h"
#include "engine/input/InputRouter.h"
#include "engine/layout/LayoutQueue.h"
#include "engine/net/NetworkTransport.h"
#include "engine/net/WebSocketTransport.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/system/DiskFileSystem.h"
#include "engine/system/KeyFolder.h"
#include "engine/system/PersistentFolder.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "engine/system/Resources.h"
#include "engine/system/SystemClock.h"
#include "engine/text/Fonts.h"
#include "engine/ui/AmbientMotion.h"
#include "engine/ui/Stage.h"

// Whether the engine is headless is settled before the body runs, because BindDrawing puts a
// renderer into the options when there was none.
Engine::Engine(EngineOptions options)
    : _services(std::make_unique<Container>()),
      _world(std::make_unique<World>(*_services)),
      _headless(!options.Renderer) {
    BindSystem(options);
    BindScenes();
    BindDrawing(options);
    BindInterface();
    BindMotionAndSound();
    _services->Initialize();
}

Engine::~Engine() {
    // The world goes last: its scheduler must outlive every coroutine.
    _world->Clear();
    _application.reset();
    _services.reset();
}

// What the options leave empty falls back to the machine's own disk, clock and network; whatever
// they supply takes that place.
void Engine::BindSystem(EngineOptions& options) {
    _files = options.Files ? options.Files : std::make_shared<DiskFileSystem>();
    const auto folder = std::make_shared<PersistentFolder>(*_files, options.DataFolder);
    _services->BindInstance<IFileSystem>(_files);
    _services->BindInstance(folder);
    _services->BindInstance(std::make_shared<KeyFolder>(options.KeyFolder));
    _services->BindInstance(std::make_shared<Preferences>(*_files, *folder));
    _services->BindInstance<IClock>(options.Clock ? options.Clock : std::make_shared<SystemClock>());
    _services->BindInstance<IHttpTransport>(options.Transport ? options.Transport
                                                              : std::make_shared<NetworkTransport>());
    _services->BindInstance<IHubTransport>(options.HubTransport ? options.HubTransport
                                                                : std::make_shared<WebSocketTransport>());
    _services->BindInstance(options.Seed ? std::make_shared<Random>(*options.Seed) : std::make_shared<Random>());
    // The complement gives the list generator a seed of its own that still follows from the given
    // one, so a seeded run can be repeated: 0 becomes all one bits.
    _services->BindInstance(options.Seed ? std::make_shared<ListRandom>(~*options.Seed)
                                         : std::make_shared<ListRandom>());
    _services->BindInstance(std::make_shared<Resources>());
    _services->BindType<Lifecycle>();
    _services->BindType<FramePacer>();
}

void Engine::BindScenes() {
    // The container gets a pointer that owns nothing, so dropping the services leaves the world
    // alive.
    _services->BindExisting(*_world);
    _services->BindInstance(std::make_shared<Templates>(
        [&resources = Get<Resources>()](std::string_view path) { return resources.TryLoad(Format("{}.xml", path)); }));
}

void Engine::BindDrawing(EngineOptions& options) {
    // Without a height the picture is upright at 9:16: a width of 720 gives 720 * 16 / 9 = 1280.
    if (_headless)
        options.Renderer =
            Renderers::Headless(options.HeadlessWidth, options.HeadlessHeight.value_or(options.HeadlessWidth * 16 / 9));
    _services->BindInstance(options.Renderer);
    _services->BindInstance(std::make_shared<Sprites>(Get<Resources>()));
    _services->BindInstance(
        std::make_shared<BundleDecoder>(_headless ? BundleDecoder::Mode::Inline : BundleDecoder::Mode::Background));
    _services->BindType<BundleTemplates>();
    _services->BindInstance(std::make_shared<Fonts>(Get<Resources>()));
    _services->BindInstance(std::make_shared<Stage>(*_world, Get<IRenderer>(), Get<Fonts>()));
}

void Engine::BindInterface() {
    _services->BindType<Input>();
    // Subscribed ahead of the router, which dispatches what this frame's input holds.
    _world->FrameBegan.Add(this, [&input = Get<Input>()] { input.BeginFrame(); });
    _services->BindType<InputRouter>();
    _world->FrameBegan.Add(this, [&router = Get<InputRouter>()] { router.Dispatch(); });
    _services->BindType<LayoutQueue>();
    _world->LayingOut.Add(this, [&layouts = Get<LayoutQueue>()] { layouts.Flush(); });
}

void Engine::BindMotionAndSound() {
    _services->Bind<AmbientMotion>();
    _services->Bind<Animations>();
    _services->Bind<AudioMixer>();
    AudioMixer& mixer = Get<AudioMixer>();
    // Without a window the mixer is still bound, so services can inject it, but no device is
    // opened.
    if (!_headless)
        mixer.OpenDevice();
    Get<Lifecycle>().FocusChanged.Add(this, [&mixer](bool focused) { mixer.SetPaused(!focused); });
}

void Engine::Start(std::unique_ptr<IApplication> application) {
    _application = std::move(application);
    _application->Start(*this);
}

void Engine::Step(float realSeconds) {
    // Cleared before the step, so that a value set during the frame is still there after it.
    Get<Lifecycle>()._dueIn = -1;
    _world->Step(realSeconds);
}

void Engine::Draw() {
    Get<Stage>().Draw();
}

void Engine::SetFocus(bool focused) {
    Lifecycle& lifecycle = Get<Lifecycle>();
    // The exchange returns the old state, so a repeated call ends here and listeners hear of
    // changes only.
    if (std::exchange(lifecycle._focused, focused) == focused)
        return;
    // Touches are cancelled before the listeners learn that the focus is gone.
    if (!focused)
        Get<Input>().CancelTouches();
    lifecycle.FocusChanged.Invoke(focused);
    // No frame will carry on what the pause has sent.
    if (!focused)
        Get<IHttpTransport>().FinishUploads(3);
}

void Engine::Close() {
    // Quitting counts as losing focus first, so those listeners run before the quitting ones. If
    // the focus was already lost, only Quitting is invoked.
    SetFocus(false);
    Get<Lifecycle>().Quitting.Invoke();
}
