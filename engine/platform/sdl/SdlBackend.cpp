/*
 * Opens an SDL window with a renderer, turns SDL events into engine input events in canvas units,
 * and puts scenes on the screen. Open builds everything in dependency order and Close takes it
 * down in reverse; a failed Open calls Close for whatever was already made. Each frame PollEvents
 * feeds Translate, and Present asks the scene renderer whether there is anything new to show. The
 * softwareWindow flag, set once in Open, decides whether a frame reaches the screen as changed
 * rectangles of the window surface or as a whole present.
 */
#include "engine/platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/LanguageNames.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/sdl/detail/SceneRenderer.h"
#include "engine/platform/sdl/detail/SdlAudioDevice.h"
#include "engine/platform/sdl/detail/SdlHaptics.h"
#include "engine/platform/sdl/detail/SdlLibraries.h"

namespace engine::sdl {

// The window and renderer are raw SDL pointers with no destructor here to free them, so they live
// until SdlBackend::Close destroys them. videoStarted records that this object holds one start of
// the SDL video and event subsystems, which Close must pair with one quit.
struct SdlBackend::Impl {
    std::unique_ptr<detail::LibraryScope> libraries;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<detail::SceneRenderer> scene;
    std::unique_ptr<OffscreenRenderer> screenshots;
    detail::SdlAudioDevice audio;
    detail::SdlHaptics haptics;
    std::string contentDir;
    bool videoStarted = false;
    bool softwareWindow = false;  // SDL's software renderer on the window surface
    // Touch fingers get small pointer ids (1..) in the order they go down.
    std::array<SDL_FingerID, 10> fingers{};
    std::array<bool, 10> fingerUsed{};

    // Uses the window size, not the renderer's output size that Present uses: on a high-density
    // display the two differ, and SDL reports mouse positions in window units. In a 540 x 960
    // window the scale is 0.5, so a click at (270, 480) lands on the canvas centre, (540, 960).
    Letterbox InputLetterbox() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        return Letterbox(width, height);
    }

    // Gives the slot of a finger, or -1. With claim, an unknown finger takes the lowest free slot:
    // after fingers A and B hold slots 0 and 1 and A lifts, a new finger C gets slot 0.
    int FingerSlot(SDL_FingerID finger, bool claim) {
        for (std::size_t i = 0; i < fingers.size(); ++i) {
            // The fingerUsed test matters because a freed slot keeps its old finger id, and unused
            // slots start with id 0.
            if (fingerUsed[i] && fingers[i] == finger) return static_cast<int>(i);
        }
        if (!claim) return -1;
        for (std::size_t i = 0; i < fingers.size(); ++i) {
            if (!fingerUsed[i]) {
                fingerUsed[i] = true;
                fingers[i] = finger;
                return static_cast<int>(i);
            }
        }
        return -1;  // more fingers than anyone needs: ignored
    }

    // Appends the engine events for one SDL event to out: none, for events the game does not use,
    // or one.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
};

namespace {

InputEvent Pointer(InputEventKind kind, Vec2 canvas, int id) {
    InputEvent event;
    event.kind = kind;
    event.canvasPosition = canvas;
    event.pointerId = id;
    return event;
}

InputEvent Simple(InputEventKind kind) {
    InputEvent event;
    event.kind = kind;
    return event;
}

// Whether an accelerated renderer really rasterises on the CPU: Mesa's llvmpipe
// and softpipe (a virtual display, a machine without a GPU driver) call
// themselves OpenGL but cost far more than SDL's own software renderer.
bool RasterisesInSoftware(SDL_Renderer* renderer) {
    // Every check that cannot be made answers false, so the accelerated renderer is kept unless a
    // software rasteriser is positively recognised.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    const std::string name = info.name;
    // Matches a prefix, so names such as "opengles2" pass too. Other drivers stop here, since the
    // GL query below needs the GL context that an OpenGL renderer brings.
    if (name.rfind("opengl", 0) != 0) return false;
    void* address = SDL_GL_GetProcAddress("glGetString");
    if (!address) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    GetString getString = nullptr;
    // Copies the bytes because C++ does not promise a direct cast from an object pointer to a
    // function pointer.
    std::memcpy(&getString, &address, sizeof(getString));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* text = getString(kGlRenderer);
    if (!text) return false;
    const std::string gpu(reinterpret_cast<const char*>(text));
    return gpu.find("llvmpipe") != std::string::npos || gpu.find("softpipe") != std::string::npos ||
           gpu.find("Software Rasterizer") != std::string::npos ||
           gpu.find("SWR") != std::string::npos;
}

// The window's renderer: the GPU when there is a real one, else SDL's software
// renderer. SDL_RENDER_DRIVER in the environment still decides when set.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
    // SDL_GetHint also reads the environment variable of that name, so a driver chosen there skips
    // the probing. The hint set below has the same effect on a later call while it remains set.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
            if (!RasterisesInSoftware(renderer)) return renderer;
            // SDL allows one renderer per window, so this one has to go before the software one
            // can be created.
            SDL_DestroyRenderer(renderer);
            LogInfo("no GPU behind OpenGL: drawing with the software renderer");
        }
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Else SDL shows the window surface through an OpenGL texture, which is
        // the same software rasteriser again: X11 can take the pixels directly.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    // Reached when the hinted driver cannot be created; asking for the software renderer by flag
    // is the last attempt before null goes back to Open.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

}  // namespace

void SdlBackend::Impl::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            out.push_back(Simple(InputEventKind::Quit));
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            out.push_back(Simple(InputEventKind::WillEnterBackground));
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.push_back(Simple(InputEventKind::DidEnterForeground));
            break;
        case SDL_APP_LOWMEMORY:
            out.push_back(Simple(InputEventKind::LowMemory));
            break;
        case SDL_WINDOWEVENT:
            // On a desktop, minimising is the nearest thing to going to the background.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                out.push_back(Simple(InputEventKind::WillEnterBackground));
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                out.push_back(Simple(InputEventKind::DidEnterForeground));
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                out.push_back(Simple(InputEventKind::WindowResized));
            }
            // The window lost what was on it: the next present draws in full.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED) {
                if (scene) scene->Invalidate();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as fingers; their mouse copies are dropped here.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            out.push_back(
                Pointer(event.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::PointerDown
                                                          : InputEventKind::PointerUp,
                        InputLetterbox().WindowToCanvas({static_cast<float>(event.button.x),
                                                         static_cast<float>(event.button.y)}),
                        0));
            break;
        case SDL_MOUSEMOTION:
            // Moves count only while the left button is held, so hovering sends nothing. The mouse
            // is always pointer 0, which keeps it apart from fingers, numbered from 1.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK))
                break;
            out.push_back(
                Pointer(InputEventKind::PointerMove,
                        InputLetterbox().WindowToCanvas({static_cast<float>(event.motion.x),
                                                         static_cast<float>(event.motion.y)}),
                        0));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // Only a finger going down may claim a slot. A move or lift of a finger that never got
            // one, such as an eleventh, gives -1 and is dropped, so no pointer moves or lifts
            // without having gone down.
            const int slot = FingerSlot(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            int width = 0;
            int height = 0;
            SDL_GetWindowSize(window, &width, &height);
            // SDL gives finger positions as fractions of the window: x = 0.5 in a window 540 wide
            // becomes 270, the same units as a mouse position.
            const Vec2 pixels{event.tfinger.x * static_cast<float>(width),
                              event.tfinger.y * static_cast<float>(height)};
            const InputEventKind kind = event.type == SDL_FINGERDOWN ? InputEventKind::PointerDown
                                        : event.type == SDL_FINGERUP ? InputEventKind::PointerUp
                                                                     : InputEventKind::PointerMove;
            out.push_back(Pointer(kind, InputLetterbox().WindowToCanvas(pixels), slot + 1));
            // Freed after the event is built, so the lift carries the same pointer id as the press
            // and the slot can serve the next finger.
            if (event.type == SDL_FINGERUP) fingerUsed[static_cast<std::size_t>(slot)] = false;
            break;
        }
        case SDL_KEYDOWN:
            // Auto-repeat is skipped, so a key held down gives one event.
            if (event.key.repeat == 0) {
                InputEvent key = Simple(InputEventKind::Key);
                key.keyName = event.key.keysym.sym == SDLK_AC_BACK
                                  ? "AC_Back"
                                  : SDL_GetKeyName(event.key.keysym.sym);
                // SDL returns an empty name for a key it cannot name; such a press is dropped.
                if (!key.keyName.empty()) out.push_back(std::move(key));
            }
            break;
        default:
            break;
    }
}

SdlBackend::SdlBackend() : impl_(std::make_unique<Impl>()) {}

// Needed because Impl would not free its raw window and renderer itself.
SdlBackend::~SdlBackend() {
    Close();
}

bool SdlBackend::Open(const BackendOptions& options) {
    // Opening again starts from nothing, so an earlier window is not leaked.
    Close();
    impl_->contentDir = options.contentDir;
    // Pointers come from real mice and real fingers only, never one copied as the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Touches therefore also come as mouse events marked SDL_TOUCH_MOUSEID, which Translate
    // filters out.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogError(std::string("cannot open a window: ") + SDL_GetError() +
                 " (run with --headless where there is no display)");
        return false;
    }
    // Set only after SDL started, so from here on a failure can call Close and have the subsystems
    // quit exactly once.
    impl_->videoStarted = true;
    impl_->libraries = std::make_unique<detail::LibraryScope>();
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    impl_->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.windowWidth, options.windowHeight, flags);
    if (!impl_->window) {
        LogError(std::string("cannot open a window: ") + SDL_GetError());
        Close();
        return false;
    }
    impl_->renderer = CreateWindowRenderer(impl_->window);
    if (!impl_->renderer) {
        LogError(std::string("cannot create a renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    impl_->scene = std::make_unique<detail::SceneRenderer>(impl_->renderer, impl_->contentDir);
    SDL_RendererInfo info;
    // Asks the renderer itself instead of remembering the choice, since the environment or the
    // last fallback may also have led to the software driver.
    impl_->softwareWindow = SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name &&
                            std::string(info.name) == "software";
    // Neither is needed to play: without them the game is silent and still.
    impl_->audio.Open();
    impl_->haptics.Open();
    return true;
}

// Can be called at any stage of Open and more than once: each handle is checked and then cleared.
// The scene renderer was given the SDL renderer, so it goes first; the renderer goes before its
// window, and the subsystems quit last.
void SdlBackend::Close() {
    if (!impl_) return;
    impl_->audio.Close();
    impl_->haptics.Close();
    impl_->screenshots.reset();
    impl_->scene.reset();
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    impl_->renderer = nullptr;
    impl_->window = nullptr;
    impl_->libraries.reset();
    if (impl_->videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    impl_->videoStarted = false;
}

bool SdlBackend::HasWindow() const {
    return impl_->window != nullptr;
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    if (!impl_->videoStarted) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Caches are dropped at once, before the game sees the LowMemory event that Translate
        // queues.
        if (event.type == SDL_APP_LOWMEMORY && impl_->scene) impl_->scene->DropCaches();
        impl_->Translate(event, out);
    }
}

void SdlBackend::Present(const Scene& scene) {
    if (!impl_->renderer) return;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &width, &height);
    // Must come before DrawIfChanged, which draws into that target. The surface is fetched every
    // frame because a pointer kept from before a resize would be stale.
    if (impl_->softwareWindow) {
        // The software renderer draws into the window's surface, which a resize replaces.
        impl_->scene->SetDirectTarget(SDL_GetWindowSurface(impl_->window));
    }
    // An unchanged frame is neither drawn nor presented: the window keeps showing it.
    if (!impl_->scene->DrawIfChanged(scene, width, height)) return;
    const auto& regions = impl_->scene->DrawnRegions();
    // With no regions listed, even a software window falls through to a full present.
    if (impl_->softwareWindow && !regions.empty()) {
        // Only the parts that changed go to the screen.
        SDL_UpdateWindowSurfaceRects(impl_->window, regions.data(),
                                     static_cast<int>(regions.size()));
    } else {
        SDL_RenderPresent(impl_->renderer);
    }
}

bool SdlBackend::SaveScreenshot(const Scene& scene, const std::string& path, int widthPixels,
                                int heightPixels, std::string* error) {
    // Made on the first screenshot and kept for later ones. Close drops it, so after reopening the
    // next one is built with the new content directory.
    if (!impl_->screenshots) impl_->screenshots = CreateSoftwareRenderer(impl_->contentDir);
    return impl_->screenshots->RenderToPng(scene, widthPixels, heightPixels, path, error);
}

std::string SdlBackend::PreferencePath(std::string_view organization,
                                       std::string_view application) {
    char* path =
        SDL_GetPrefPath(std::string(organization).c_str(), std::string(application).c_str());
    // A null path means SDL could not find or create the directory; callers get an empty string.
    if (!path) return {};
    std::string result(path);
    SDL_free(path);
    return result;
}

std::string SdlBackend::SystemLanguageName() {
    // The sdl:: qualifier picks the free function below; without it the name would find this
    // member and call itself for ever.
    return sdl::SystemLanguageName();
}

AudioDevice& SdlBackend::Audio() {
    return impl_->audio;
}

Haptics& SdlBackend::Haptic() {
    return impl_->haptics;
}

std::string SystemLanguageName() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "English";
    // Only the first, most preferred locale counts. An empty list has a null language in its first
    // entry and gives "English". The name is built before the list is freed, since the language
    // text belongs to it.
    std::string name = locales[0].language ? EnglishLanguageName(locales[0].language) : "English";
    SDL_free(locales);
    return name;
}

}  // namespace engine::sdl
