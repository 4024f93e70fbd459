/*
 * Opens an SDL window and runs frames through one of two paths: draws go straight into a target
 * texture, or, when m_painter is set, into the memory surface m_paint that is then uploaded to the
 * texture. Open picks the path once, and the other methods tell it by m_painter. BeginFrame and
 * EndFrame must come in pairs: the first sets the target and the keep request, the second flushes,
 * uploads, keeps a copy and presents. PollEvents sets m_stale when the window needs its picture
 * again, and the next EndFrame acts on it. Input positions go through the same letterbox rectangle
 * as the picture.
 */
#include "engine/render/WindowRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {

WindowRenderer::WindowRenderer(int width, int height) : SdlRenderer(width, height) {}

// On failure the half-opened object is destroyed on return, and its destructor releases whatever
// Open had made by then. The error text is already a copy, taken before that cleanup can change
// SDL's message.
std::unique_ptr<WindowRenderer> WindowRenderer::Create(const Options& options, std::string* error) {
    std::unique_ptr<WindowRenderer> r(new WindowRenderer(Screen::Width(), Screen::Height()));
    if (!r->Open(options, error)) return nullptr;
    return r;
}

bool WindowRenderer::Open(const Options& options, std::string* error) {
    // Must run right after the failing call, since SDL_GetError gives only the latest message. It
    // returns false so that callers can return it directly.
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
    // Set only once the subsystem has started, so that the destructor quits it exactly when it was
    // initialised here.
    m_video = true;
    int w = options.windowWidth, h = options.windowHeight;
    // One missing dimension is enough to have both computed; a lone positive width or height is
    // then ignored.
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, Width() / 2, Height() / 2};
        // The rectangle is set again in case the failed call wrote to it. With this fallback of
        // half the canvas, the window comes out at about 45% of the canvas size.
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, Width() / 2, Height() / 2};
        const Size s = WindowSizeFor(usable.w, usable.h, Width(), Height());
        w = static_cast<int>(s.w);
        h = static_cast<int>(s.h);
    }
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) return fail("no window");
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Without an accelerated renderer the software one is tried, which can then lead to the
    // in-memory path below.
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) return fail("no renderer");
    // SDL reads this hint when a texture is created, so it has to be set before m_canvas is made
    // on either path.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // the canvas is scaled smoothly
    // Holds the kept frame on both paths. Its ARGB8888 layout matches m_paint and the format asked
    // of SDL_RenderReadPixels, so pixels are copied unconverted.
    m_frame = SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m_frame) return fail("no frame buffer");
    SDL_RendererInfo info{};
    if (DrawList() && SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        // Drawn in software anyway: into a canvas in memory (as headless, so that fills can be
        // written straight into it), handed to the window's renderer once a frame.
        m_paint = SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_ARGB8888);
        m_painter = m_paint ? SDL_CreateSoftwareRenderer(m_paint) : nullptr;
        // The three objects depend on each other in turn, so a failure of any leaves m_canvas null
        // and the single check below catches them all. The texture belongs to m_renderer, while
        // the draws go to m_painter.
        m_canvas = m_painter ? SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                 Width(), Height())
                             : nullptr;
        if (!m_canvas) return fail("no canvas");
        Attach(m_painter);
        return true;
    }
    // Here m_paint and m_painter stay null, which is what marks the target texture path for the
    // rest of the class.
    m_canvas = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, Width(), Height());
    if (!m_canvas) return fail("no canvas");
    Attach(m_renderer);
    return true;
}

WindowRenderer::~WindowRenderer() {
    // The base class lets go of the renderer before it is destroyed. The painter then goes before
    // the surface it draws into, and the canvas before m_renderer, because SDL destroys a
    // renderer's textures along with it. Each handle may still be null if Open stopped early.
    Detach();
    if (m_painter) SDL_DestroyRenderer(m_painter);
    if (m_paint) SDL_FreeSurface(m_paint);
    if (m_frame) SDL_FreeSurface(m_frame);
    if (m_canvas) SDL_DestroyTexture(m_canvas);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL as a whole is shut down only when no other subsystem is still running.
    if (m_video && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // also ends SDL's helpers (D-Bus)
}

Rect WindowRenderer::FitRect(float outerW, float outerH, float innerW, float innerH) {
    // Any empty side gives an empty rectangle, which also keeps the divisions below from dividing
    // by zero; ToCanvas checks for it.
    if (outerW <= 0 || outerH <= 0 || innerW <= 0 || innerH <= 0) return {};
    // The smaller ratio makes both sides fit. A 500x1000 canvas in a 1000x1000 output has ratios 2
    // and 1, so it is shown at 500x1000 with x = 250, leaving equal bars left and right.
    const float scale = std::min(outerW / innerW, outerH / innerH);
    const float w = innerW * scale, h = innerH * scale;
    return {(outerW - w) / 2, (outerH - h) / 2, w, h};
}

Size WindowRenderer::WindowSizeFor(int desktopW, int desktopH, int canvasW, int canvasH) {
    // The canvas sides must be above 0. For a 1080x1920 canvas on a 1920x1080 desktop the ratios
    // are 1.6 and about 0.506, so the height decides and the width is floored to 546. The floor of
    // 1 below keeps a tiny desktop from giving a window without size.
    const float scale = std::min({0.9f * desktopW / canvasW, 0.9f * desktopH / canvasH, 1.0f});
    return {std::max(1.0f, std::floor(canvasW * scale)), std::max(1.0f, std::floor(canvasH * scale))};
}

void WindowRenderer::BeginFrame(bool keep) {
    m_keep = keep;
    // Only the texture path needs a target set; m_painter is bound to m_paint for good.
    if (!m_painter) SDL_SetRenderTarget(m_renderer, m_canvas);
    SetDrawing(true);
}

void WindowRenderer::EndFrame() {
    // The pending draws must be carried out before the change is read and before any pixels are
    // copied.
    FlushDraws();
    SetDrawing(false);
    const Change change = LastChange();
    if (m_painter) {
        // SDL batches render commands, so m_paint has its final pixels only after this flush.
        SDL_RenderFlush(m_painter);
        // The window's texture takes only what changed in the canvas.
        if (change == Change::Whole || !m_uploaded) {
            SDL_UpdateTexture(m_canvas, nullptr, m_paint->pixels, m_paint->pitch);
        } else if (change == Change::Boxes) {
            for (const SDL_Rect& box : LastDamage()) {
                // Start of the box in the surface, at 4 bytes a pixel: with a pitch of 4000, a box
                // at x = 10, y = 2 starts at byte 8040. The full pitch is passed on, since the
                // rows of the box lie that far apart.
                const auto* from = static_cast<const Uint8*>(m_paint->pixels) + static_cast<size_t>(box.y) * m_paint->pitch +
                                   static_cast<size_t>(box.x) * 4;
                SDL_UpdateTexture(m_canvas, &box, from, m_paint->pitch);
            }
        }
        m_uploaded = true;
        if (m_keep) {
            // Copied row by row because the two surfaces may have different pitches.
            for (int y = 0; y < Height(); ++y) {
                SDL_memcpy(static_cast<Uint8*>(m_frame->pixels) + static_cast<size_t>(y) * m_frame->pitch,
                           static_cast<const Uint8*>(m_paint->pixels) + static_cast<size_t>(y) * m_paint->pitch,
                           static_cast<size_t>(Width()) * 4);
            }
            m_hasFrame = true;
            m_keep = false;
        }
    } else if (m_keep) {
        // Reads the current target, so it has to happen while the canvas is still set and before
        // the switch to the window below. If it fails, KeptFrame gives null and not an older
        // picture.
        m_hasFrame = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, m_frame->pixels,
                                          m_frame->pitch) == 0;
        if (!m_hasFrame) Log::Error(std::string("frame not read back: ") + SDL_GetError());
        m_keep = false;
    }
    SDL_SetRenderTarget(m_renderer, nullptr);
    // A frame where nothing changed shows the one presented before: nothing new is presented,
    // unless the window needs its picture again (shown, uncovered, resized).
    if (change != Change::None || m_stale) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        int ow = 0, oh = 0;
        // Asked anew at each presentation, so the letterbox follows a resized window.
        SDL_GetRendererOutputSize(m_renderer, &ow, &oh);
        const Rect fit = FitRect(static_cast<float>(ow), static_cast<float>(oh), static_cast<float>(Width()),
                                 static_cast<float>(Height()));
        const SDL_FRect dst{fit.x, fit.y, fit.w, fit.h};
        // The canvas replaces what is below it, so its alpha values cannot let the black
        // background through.
        SDL_SetTextureBlendMode(m_canvas, SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(m_renderer, m_canvas, nullptr, &dst);
        SDL_RenderPresent(m_renderer);
        ++m_presents;
        m_stale = false;
    }

    const int awake = Screen::NeverSleep() ? 1 : 0;
    // SDL is called only when the setting changes; the initial -1 matches neither state, so the
    // first frame applies it.
    if (awake != m_screenSaver) {
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        m_screenSaver = awake;
    }
}

bool WindowRenderer::KeepsCanvas() { return m_painter ? m_paint != nullptr : m_canvas != nullptr; }

int WindowRenderer::FingerPointer(std::int64_t finger, bool press) {
    // A finger already held keeps its number through moves, its release and even a repeated press.
    if (const auto it = m_fingers.find(finger); it != m_fingers.end()) return it->second;
    if (!press) return 0;
    int pointer = 1;
    // Finds the lowest free number. The map is ordered by finger id, not by number, so a pass must
    // be repeated after each hit: with numbers 2 then 1 held, the first pass ends at 2, the second
    // at 3, and the third finds 3 free.
    for (bool taken = true; taken; ) {
        taken = false;
        for (const auto& [id, number] : m_fingers) {
            if (number == pointer) {
                ++pointer;
                taken = true;
            }
        }
    }
    m_fingers[finger] = pointer;
    return pointer;
}

void WindowRenderer::ToCanvas(float wx, float wy, float& x, float& y) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    SDL_GetRendererOutputSize(m_renderer, &ow, &oh);
    // Window units to output pixels (they differ on high-density screens), then out of the letterbox.
    const float px = ww > 0 ? wx * ow / ww : 0;
    const float py = wh > 0 ? wy * oh / wh : 0;
    const Rect fit = FitRect(static_cast<float>(ow), static_cast<float>(oh), static_cast<float>(Width()),
                             static_cast<float>(Height()));
    // Points on the bars fall outside the canvas and are not clamped. With a 1000x1000 window, a
    // 2000x2000 output and a 500x1000 canvas, the picture starts at 500 and is 1000 wide, so
    // window x = 500 gives 250 and x = 0 gives -250.
    x = fit.w > 0 ? (px - fit.x) * Width() / fit.w : 0;
    y = fit.h > 0 ? (py - fit.y) * Height() / fit.h : 0;
}

namespace {

// The arrows and W, A, S, D by their place on the keyboard, whatever its layout.
InputEvent::Key SteeringKey(SDL_Scancode code) {
    // Letters here may also arrive as TextInput while SDL's text input is on, so one press of W
    // can give both events.
    switch (code) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W: return InputEvent::Key::Up;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S: return InputEvent::Key::Down;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A: return InputEvent::Key::Left;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D: return InputEvent::Key::Right;
        default: return InputEvent::Key::None;
    }
}

}  // namespace

std::vector<InputEvent> WindowRenderer::PollEvents() {
    std::vector<InputEvent> out;
    SDL_Event e;
    // Empties the queue, so events come out in SDL's order. One SDL event can give none, one or
    // several entries.
    while (SDL_PollEvent(&e)) {
        InputEvent ev;
        switch (e.type) {
            case SDL_QUIT:
                out.push_back({InputEvent::Type::Quit});
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                out.push_back({InputEvent::Type::Resumed});
                break;
            case SDL_WINDOWEVENT:
                // SDL by default also sends SDL_QUIT when the last window closes, so one close can
                // give two Quit events.
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.push_back({InputEvent::Type::Quit});
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) out.push_back({InputEvent::Type::Resumed});
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                    m_stale = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Ends the mouse press, then each held finger under its own number. With the
                    // state cleared, later moves are dropped until a new press.
                    if (m_pressed) out.push_back({InputEvent::Type::PointerCancel});
                    m_pressed = false;
                    for (const auto& [finger, pointer] : m_fingers) {
                        ev.type = InputEvent::Type::PointerCancel;
                        ev.pointer = pointer;
                        out.push_back(ev);
                    }
                    m_fingers.clear();
                    // All four keys are released without checking which were held, so receivers
                    // must accept a KeyUp that had no KeyDown.
                    for (const auto key : {InputEvent::Key::Up, InputEvent::Key::Down, InputEvent::Key::Left,
                                           InputEvent::Key::Right}) {
                        ev.type = InputEvent::Type::KeyUp;
                        ev.key = key;
                        out.push_back(ev);
                    }
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // Fingers report 0..1 across the window.
                const bool press = e.type == SDL_FINGERDOWN;
                ev.pointer = FingerPointer(e.tfinger.fingerId, press);
                if (ev.pointer == 0) break;  // a finger we never saw pressed
                ev.type = press ? InputEvent::Type::PointerDown
                                : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp : InputEvent::Type::PointerMove;
                int ww = 0, wh = 0;
                SDL_GetWindowSize(m_window, &ww, &wh);
                ToCanvas(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh), ev.x, ev.y);
                out.push_back(ev);
                // The number is freed only after the release has been reported with it.
                if (e.type == SDL_FINGERUP) m_fingers.erase(e.tfinger.fingerId);
                break;
            }
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The target texture lost what it held: drawn whole, uploaded whole, shown again.
                ForgetCanvas();
                m_uploaded = false;
                m_stale = true;
                break;
            case SDL_TEXTINPUT:
                ev.type = InputEvent::Type::TextInput;
                ev.text = e.text.text;
                out.push_back(ev);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches come as finger events; the mouse events SDL makes of them are left out.
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
                m_pressed = e.type == SDL_MOUSEBUTTONDOWN;
                ev.type = m_pressed ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
                ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y), ev.x, ev.y);
                out.push_back(ev);
                break;
            case SDL_MOUSEMOTION:
                if (!m_pressed || e.motion.which == SDL_TOUCH_MOUSEID) break;  // like a finger: moves only count while pressed
                ev.type = InputEvent::Type::PointerMove;
                ToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), ev.x, ev.y);
                out.push_back(ev);
                break;
            case SDL_KEYUP:
                if (const InputEvent::Key key = SteeringKey(e.key.keysym.scancode); key != InputEvent::Key::None) {
                    ev.type = InputEvent::Type::KeyUp;
                    ev.key = key;
                    out.push_back(ev);
                }
                break;
            case SDL_KEYDOWN:
                // Steering keys are matched first, by scancode; the keys below go by keysym, which
                // depends on the layout.
                if (const InputEvent::Key key = SteeringKey(e.key.keysym.scancode); key != InputEvent::Key::None) {
                    if (e.key.repeat) break;
                    ev.type = InputEvent::Type::KeyDown;
                    ev.key = key;
                    out.push_back(ev);
                } else if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                    out.push_back({InputEvent::Type::Back});
                } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
                    out.push_back({InputEvent::Type::KeyBackspace});
                } else if (!e.key.repeat && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)) {
                    out.push_back({InputEvent::Type::KeyEnter});
                }
                break;
            default:
                break;
        }
    }
    return out;
}

}  // namespace engine
