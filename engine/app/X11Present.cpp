#include "engine/app/X11Present.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"

#if defined(PLINKORY_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#define PLINKORY_X11_PRESENT 1
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
// Last: it defines min and max as macros.
#include <X11/Xlibint.h>
#undef min
#undef max
#endif

namespace engine {

#if defined(PLINKORY_X11_PRESENT)
namespace {

// X errors are reported to a process-wide handler; while a segment is attached, ours notes them.
bool attachFailed = false;
int NoteAttachError(Display*, XErrorEvent*) {
    attachFailed = true;
    return 0;
}

// The image keeps a pointer to its segment's info, so the info stays where it was made.
struct Segment {
    XImage* image = nullptr;
    std::unique_ptr<XShmSegmentInfo> info;
};

void FreeSegment(Display* display, Segment& segment, bool attached) {
    if (segment.image == nullptr) return;
    if (attached) XShmDetach(display, segment.info.get());
    if (segment.info->shmaddr != nullptr && segment.info->shmaddr != reinterpret_cast<char*>(-1)) {
        shmdt(segment.info->shmaddr);
    }
    segment.image->data = nullptr;  // the segment's, not Xlib's to free
    XDestroyImage(segment.image);
    segment = {};
}

bool MakeSegment(Display* display, Visual* visual, int depth, int w, int h, Segment& out, std::string& why) {
    Segment s;
    s.info = std::make_unique<XShmSegmentInfo>();
    s.info->shmid = -1;
    s.info->shmaddr = nullptr;
    s.image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, s.info.get(),
                              static_cast<unsigned>(w), static_cast<unsigned>(h));
    if (s.image == nullptr) {
        why = "XShmCreateImage failed";
        return false;
    }
    const bool hostLittle = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    if (s.image->bits_per_pixel != 32 || s.image->red_mask != 0xFF0000 || s.image->green_mask != 0xFF00 ||
        s.image->blue_mask != 0xFF || (s.image->byte_order == LSBFirst) != hostLittle) {
        why = "the window's pixels are not 32-bit XRGB (" + std::to_string(s.image->bits_per_pixel) + " bits)";
        FreeSegment(display, s, false);
        return false;
    }
    const size_t bytes = static_cast<size_t>(s.image->bytes_per_line) * static_cast<size_t>(h);
    s.info->shmid = shmget(IPC_PRIVATE, std::max<size_t>(bytes, 1), IPC_CREAT | 0600);
    if (s.info->shmid < 0) {
        why = std::string("no shared memory segment (") + std::strerror(errno) + ")";
        FreeSegment(display, s, false);
        return false;
    }
    s.info->shmaddr = static_cast<char*>(shmat(s.info->shmid, nullptr, 0));
    if (s.info->shmaddr == reinterpret_cast<char*>(-1)) {
        why = std::string("cannot map the shared memory segment (") + std::strerror(errno) + ")";
        shmctl(s.info->shmid, IPC_RMID, nullptr);
        FreeSegment(display, s, false);
        return false;
    }
    s.image->data = s.info->shmaddr;
    s.info->readOnly = False;
    attachFailed = false;
    XErrorHandler previous = XSetErrorHandler(NoteAttachError);
    const Status sent = XShmAttach(display, s.info.get());
    XSync(display, False);  // once, here: the answer decides the path
    XSetErrorHandler(previous);
    // Marked for removal at once: the segment goes with the last process that has it attached, even after a crash.
    shmctl(s.info->shmid, IPC_RMID, nullptr);
    if (sent == 0 || attachFailed) {
        why = "the X server cannot attach our shared memory (a remote display?)";
        FreeSegment(display, s, false);
        return false;
    }
    out = std::move(s);
    return true;
}

}  // namespace

struct X11Present::Impl {
    Display* display = nullptr;
    Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    Segment segment;
    SDL_Surface* surface = nullptr;
    bool unsynced = false;  // puts went out since the server last answered us
    int noteType = 0;
    uint64_t lastNoteMs = 0;
    long long puts = 0;
    long long syncs = 0;

    ~Impl() {
        if (display == nullptr) return;
        Sync();
        if (surface != nullptr) SDL_FreeSurface(surface);
        FreeSegment(display, segment, true);
        if (gc != nullptr) XFreeGC(display, gc);
        XFlush(display);
    }

    // Before the segment goes: the server must not read pixels that are no longer ours.
    void Sync() {
        if (!unsynced) return;
        ++syncs;
        XSync(display, False);
        unsynced = false;
    }

    void Put(const SDL_Rect* rects, int count) {
        const int w = segment.image->width;
        const int h = segment.image->height;
        bool any = false;
        for (int i = 0; i < count; ++i) {
            const int x0 = std::max(0, rects[i].x);
            const int y0 = std::max(0, rects[i].y);
            const int x1 = std::min(w, rects[i].x + rects[i].w);
            const int y1 = std::min(h, rects[i].y + rects[i].h);
            if (x1 <= x0 || y1 <= y0) continue;
            // No note back: each would cost every frame a read of the socket. The server copies the pixels as it
            // handles the put; should it fall a frame behind and copy some of the next frame's early, that
            // frame's own put, queued right behind, sends them again: the window always ends on the last frame.
            XShmPutImage(display, window, gc, segment.image, x0, y0, x0, y0, static_cast<unsigned>(x1 - x0),
                         static_cast<unsigned>(y1 - y0), False);
            ++puts;
            any = true;
        }
        if (!any) return;
        unsynced = true;
        Send();
    }

    void Tick(uint64_t nowMs) {
        if (lastNoteMs != 0 && nowMs - lastNoteMs < kNotePeriodMs) return;
        lastNoteMs = nowMs;
        XShmPutImage(display, window, gc, segment.image, 0, 0, 0, 0, 1, 1, True);
        unsynced = true;
        Send();
    }

    // XFlush also reads what the server sent since, and then the empty socket once more; the frame's one read
    // of the connection, before its events, finds all that anyway. Handing Xlib's requests to the socket is all
    // a put needs.
    void Send() {
        LockDisplay(display);
        _XSend(display, nullptr, 0);
        UnlockDisplay(display);
    }
};

X11Present::Choice X11Present::Create(SDL_Window* window) {
    Choice choice;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (window == nullptr || driver == nullptr || std::strcmp(driver, "x11") != 0) {
        choice.reason = std::string("the video driver is ") + (driver != nullptr ? driver : "none") + ", not x11";
        return choice;
    }
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11) {
        choice.reason = std::string("no X11 window (") + SDL_GetError() + ")";
        return choice;
    }
    auto impl = std::make_unique<Impl>();
    Display* display = wm.info.x11.display;
    int major = 0;
    int minor = 0;
    Bool pixmaps = False;
    if (display == nullptr || XShmQueryExtension(display) != True ||
        XShmQueryVersion(display, &major, &minor, &pixmaps) != True) {
        choice.reason = "the X server has no MIT-SHM";
        return choice;
    }
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, wm.info.x11.window, &attributes) == 0) {
        choice.reason = "cannot read the window's attributes";
        return choice;
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    w = std::max(1, w);
    h = std::max(1, h);
    if (!MakeSegment(display, attributes.visual, attributes.depth, w, h, impl->segment, choice.reason)) return choice;
    impl->display = display;
    impl->noteType = XShmGetEventBase(display) + ShmCompletion;
    impl->window = wm.info.x11.window;
    impl->visual = attributes.visual;
    impl->depth = attributes.depth;
    XGCValues values;
    values.graphics_exposures = False;
    impl->gc = XCreateGC(display, impl->window, GCGraphicsExposures, &values);
    XImage* image = impl->segment.image;
    impl->surface = SDL_CreateRGBSurfaceWithFormatFrom(image->data, w, h, 32, image->bytes_per_line,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (impl->gc == nullptr || impl->surface == nullptr) {
        choice.reason = std::string("cannot wrap the image (") + SDL_GetError() + ")";
        return choice;  // Impl's destructor lets go of what was made
    }
    choice.reason = "MIT-SHM " + std::to_string(major) + "." + std::to_string(minor) + " on " +
                    DisplayString(display) + ", " + std::to_string(w) + "x" + std::to_string(h);
    choice.present.reset(new X11Present(std::move(impl)));
    return choice;
}

X11Present::X11Present(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

X11Present::~X11Present() {
    if (impl_ && impl_->puts > 0) {
        Log::Debug("Present: " + std::to_string(impl_->puts) + " rectangles sent, " + std::to_string(impl_->syncs) +
                   " waits for the server");
    }
}

SDL_Surface* X11Present::surface() const { return impl_->surface; }

void X11Present::Present(const SDL_Rect* rects, int count) {
    if (rects == nullptr || count <= 0) return;
    impl_->Put(rects, count);
}

void X11Present::PresentAll() {
    const SDL_Rect all{0, 0, impl_->segment.image->width, impl_->segment.image->height};
    impl_->Put(&all, 1);
}

bool X11Present::Resize(int w, int h) {
    Impl& d = *impl_;
    w = std::max(1, w);
    h = std::max(1, h);
    if (w == d.segment.image->width && h == d.segment.image->height) return true;
    d.Sync();
    Segment fresh;
    std::string why;
    if (!MakeSegment(d.display, d.visual, d.depth, w, h, fresh, why)) {
        Log::Warning("Present: no picture for the window's new size " + std::to_string(w) + "x" + std::to_string(h) +
                     " (" + why + "); the old size stays");
        return false;
    }
    FreeSegment(d.display, d.segment, true);
    d.segment = std::move(fresh);
    // The renderer keeps the surface it was made on (making it again would lose every texture), so the same
    // surface now looks at the new pixels.
    SDL_Surface* s = d.surface;
    s->pixels = d.segment.image->data;
    s->w = w;
    s->h = h;
    s->pitch = d.segment.image->bytes_per_line;
    SDL_SetClipRect(s, nullptr);
    return true;
}

long long X11Present::puts() const { return impl_->puts; }
void X11Present::Tick(uint64_t nowMs) { impl_->Tick(nowMs); }
int X11Present::noteType() const { return impl_->noteType; }

#else  // no X11 in this build

struct X11Present::Impl {};

X11Present::Choice X11Present::Create(SDL_Window*) { return {nullptr, "this build has no X11 support"}; }
X11Present::X11Present(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
X11Present::~X11Present() = default;
SDL_Surface* X11Present::surface() const { return nullptr; }
void X11Present::Present(const SDL_Rect*, int) {}
void X11Present::PresentAll() {}
bool X11Present::Resize(int, int) { return false; }
long long X11Present::puts() const { return 0; }
void X11Present::Tick(uint64_t) {}
int X11Present::noteType() const { return 0; }

#endif

}  // namespace engine
