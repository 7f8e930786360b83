/*
 * Runs the desktop side of the program on SDL2: Init brings up window, renderer, ImGui, drawers
 * and audio, and Shutdown takes them down again. A frame is PollEvents, which turns SDL events
 * into host input, then Render, which draws the world and the panels and presents them. The two
 * feed each other: Render leaves ImGui's keyboard and mouse wishes and the drawn panel rectangles
 * behind, and the next PollEvents uses them to decide who gets the input. Click handlers run at
 * the end of Render, once the frame is finished.
 */
#include "Engine/Desktop/DesktopBackend.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <cfloat>

#include "Engine/Desktop/DesktopWindow.h"
#include "Engine/Desktop/PanelDrawer.h"
#include "Engine/Desktop/PictureFactory.h"
#include "Engine/Desktop/SdlInput.h"
#include "Engine/Desktop/SdlMixerAudio.h"
#include "Engine/Desktop/StarBackdrop.h"
#include "Engine/Desktop/UiTheme.h"
#include "Engine/Desktop/WorldDrawer.h"
#include "Engine/Format.h"
#include "Engine/Host.h"

namespace Tolvaran::Engine {

namespace {

// Without any display SDL falls back to its offscreen driver, where a window shows nobody
// anything. That counts as no display unless the driver was asked for (tests, screenshots).
bool FellBackToHeadlessVideo() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

}  // namespace


struct DesktopBackend::Impl {
    DesktopSettings settings;
    DesktopWindow window;
    std::unique_ptr<PictureFactory> pictures;
    std::unique_ptr<StarBackdrop> backdrop;
    std::unique_ptr<WorldDrawer> world;
    std::unique_ptr<PanelDrawer> panels;
    UiTheme theme;
    SdlInput input;
    std::shared_ptr<MixerSession> mixer;
    FrameImage lastFrame;
    ImGuiContext* imgui = nullptr;
    bool sdlStarted = false;
    bool imguiPlatform = false;
    bool imguiRenderer = false;
    // ImGui's wishes as of the last frame, used while the next frame's events come in.
    bool keyboardCaptured = false;
    bool widgetBusy = false;

    // A positive setting wins; otherwise the scale follows the drawable height, so resizing the
    // window can change it from one Render to the next.
    float ChooseUiScale() const {
        return settings.uiScale > 0.0f ? settings.uiScale : AutoUiScale(window.PixelSize().y);
    }
    bool StartImGui(std::string& reason);
    void FeedImGuiPointer(Host& host);
    void UpdatePointerOverInterface(Host& host);
    void KeepFrame();
};

// Needs an open window. The two flags record how far the start got, so Shutdown undoes just the
// parts that succeeded.
bool DesktopBackend::Impl::StartImGui(std::string& reason) {
    IMGUI_CHECKVERSION();
    imgui = ImGui::CreateContext();
    ImGui::SetCurrentContext(imgui);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    imguiPlatform = ImGui_ImplSDL2_InitForSDLRenderer(window.Window());
    imguiRenderer = imguiPlatform && ImGui_ImplSDLRenderer_Init(window.Renderer());
    if (!imguiRenderer) {
        reason = "the interface library could not start on this renderer";
        return false;
    }
    theme.Apply(ChooseUiScale());
    return true;
}

// The widgets follow the host's pointer, so a test (or a replay) that feeds Input moves them too.
void DesktopBackend::Impl::FeedImGuiPointer(Host& host) {
    ImGuiIO& io = ImGui::GetIO();
    // ImGui works in window coordinates while the host's pointer is in pixels: with a scale of 2,
    // pixel 400 becomes 200.
    Vec2 scale = window.WindowToPixelScale();
    Vec2 mouse = host.input.MousePosition();
    io.MousePos = input.MouseInWindow() ? ImVec2(mouse.x / scale.x, mouse.y / scale.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    for (int b = 0; b < 3; ++b) {
        // A latched press counts as held for this frame even if the host already reports the
        // button as up, so ImGui still sees a quick click.
        bool latched = input.TakePressLatch(b);
        io.MouseDown[b] = host.input.GetMouseButton(static_cast<MouseButton>(b)) || latched;
    }
}

// Tests against the panel rectangles of the last drawn frame, since this frame's panels are not
// laid out yet. A visible modal panel claims the pointer wherever it is.
void DesktopBackend::Impl::UpdatePointerOverInterface(Host& host) {
    Vec2 mouse = host.input.MousePosition();
    Vec2 scale = window.WindowToPixelScale();
    Vec2 uiPoint{mouse.x / scale.x, mouse.y / scale.y};
    bool overPanel = false;
    if (input.MouseInWindow())
        for (const Rect& r : panels->DrawnPanelRects())
            if (r.w > 0 && r.Contains(uiPoint)) overPanel = true;
    host.input.SetPointerOverInterface(PanelDrawer::AnyModalVisible(host) || overPanel || widgetBusy);
}

void DesktopBackend::Impl::KeepFrame() {
    Vec2 size = window.PixelSize();
    lastFrame.width = static_cast<int>(size.x);
    lastFrame.height = static_cast<int>(size.y);
    lastFrame.rgba.resize(static_cast<std::size_t>(lastFrame.width) * lastFrame.height * 4);
    // An empty buffer (zero-sized output) or a failed read leaves an empty image, not one with
    // stale pixels.
    if (lastFrame.rgba.empty() ||
        SDL_RenderReadPixels(window.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, lastFrame.rgba.data(), lastFrame.width * 4) != 0)
        lastFrame = {};
}

DesktopBackend::DesktopBackend(DesktopSettings settings) : _impl(std::make_unique<Impl>()) {
    _impl->settings = std::move(settings);
}

DesktopBackend::~DesktopBackend() { Shutdown(); }

bool DesktopBackend::Init(Host& host, std::string& reason) {
    Impl& m = *_impl;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        reason = SDL_GetError();
        return false;
    }
    m.sdlStarted = true;
    if (FellBackToHeadlessVideo()) {
        reason = "no display found";
        Shutdown();
        return false;
    }
    if (!m.window.Open(m.settings, reason) || !m.StartImGui(reason)) {
        Shutdown();
        return false;
    }
    // The pictures come first because the drawers below are built on them; Shutdown releases in
    // the opposite order.
    m.pictures = std::make_unique<PictureFactory>(m.window.Renderer());
    m.backdrop = std::make_unique<StarBackdrop>(*m.pictures);
    m.world = std::make_unique<WorldDrawer>(m.window.Renderer(), *m.pictures, *m.backdrop);
    m.panels = std::make_unique<PanelDrawer>(*m.pictures, m.theme);
    // Before any scene loads, so the audio manager's channels come from the mixer.
    host.SetAudioDevice(OpenAudioDevice(host.log, m.mixer));
    Vec2 size = m.window.PixelSize();
    host.display = {size, m.theme.Scale()};
    host.log.Info(Format("Desktop: {0} renderer, {1}x{2} pixels, interface scale {3:0.00}.",
                         {m.window.RendererName(), static_cast<int>(size.x), static_cast<int>(size.y), m.theme.Scale()}));
    return true;
}

bool DesktopBackend::PollEvents(Host& host) {
    Impl& m = *_impl;
    if (!m.window.Renderer()) return false;
    ImGui::SetCurrentContext(m.imgui);
    bool open = true;
    Vec2 scale = m.window.WindowToPixelScale(), pixels = m.window.PixelSize();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        // Key repeat is ignored, or holding F11 would flip the mode again and again. The press is
        // not passed on to the host's input.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
            m.window.ToggleFullscreen();
            continue;
        }
        m.input.Handle(e, host.input, scale, pixels, m.keyboardCaptured);
    }
    m.UpdatePointerOverInterface(host);
    return open;
}

void DesktopBackend::Render(Host& host) {
    Impl& m = *_impl;
    if (!m.window.Renderer()) return;
    ImGui::SetCurrentContext(m.imgui);
    Vec2 pixels = m.window.PixelSize();
    // A new scale changes the fonts, so the old texture is dropped here; the renderer's NewFrame
    // below builds it again.
    if (m.theme.Apply(m.ChooseUiScale())) ImGui_ImplSDLRenderer_DestroyFontsTexture();
    host.display = {pixels, m.theme.Scale()};
    Camera2D* camera = WorldDrawer::PrepareCamera(host, pixels);

    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // Comes after the SDL backend's own NewFrame so the host's pointer wins, and before
    // ImGui::NewFrame, which reads it.
    m.FeedImGuiPointer(host);
    ImGui::NewFrame();

    m.world->DrawWorld(host, camera, pixels);
    m.world->DrawLabels(host, camera, m.theme);
    ImVec2 display = ImGui::GetIO().DisplaySize;
    m.panels->Draw(host, {display.x, display.y});

    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    // Has to come before presenting: SDL does not keep the back buffer's contents after that.
    if (m.settings.keepLastFrame) m.KeepFrame();
    SDL_RenderPresent(m.window.Renderer());

    ImGuiIO& io = ImGui::GetIO();
    m.keyboardCaptured = io.WantCaptureKeyboard;
    // Mere hovering does not count here, as the panel rectangles cover it. A drag that has left
    // its panel or an open popup does.
    m.widgetBusy = io.WantCaptureMouse && (ImGui::IsAnyItemActive() || ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId));
    m.panels->RunQueuedActions(host);
}

void DesktopBackend::PaceFrame(float frameSeconds) { _impl->window.PaceFrame(frameSeconds); }

// Undoes Init from whatever stage it reached: pointers and flags are cleared as the parts go, so a
// second call, such as the destructor's, finds nothing left to do.
void DesktopBackend::Shutdown() {
    Impl& m = *_impl;
    // The ImGui backends find their data through the current context and hold a renderer texture,
    // so they go before the context and the window.
    if (m.imgui) {
        ImGui::SetCurrentContext(m.imgui);
        if (m.imguiRenderer) ImGui_ImplSDLRenderer_Shutdown();
        if (m.imguiPlatform) ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(m.imgui);
        m.imgui = nullptr;
        m.imguiRenderer = m.imguiPlatform = false;
    }
    m.panels.reset();
    m.world.reset();
    m.backdrop.reset();
    m.pictures.reset();
    // Channels the host still holds go quiet; the mixer closes before SDL does.
    if (m.mixer) m.mixer->Close();
    m.mixer.reset();
    m.window.Close();
    if (m.sdlStarted) SDL_Quit();
    m.sdlStarted = false;
}

bool DesktopBackend::SaveScreenshot(const std::string& path, std::string& reason) {
    if (!_impl->settings.keepLastFrame) {
        reason = "frames are not kept (keepLastFrame is off)";
        return false;
    }
    return WriteFrameImage(_impl->lastFrame, path, reason);
}

const FrameImage& DesktopBackend::LastFrame() const { return _impl->lastFrame; }
float DesktopBackend::UiScale() const { return _impl->theme.Scale(); }
std::string DesktopBackend::RendererName() const { return _impl->window.RendererName(); }

}  // namespace Tolvaran::Engine
