#include "platform/Clipboard.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <cstdio>

namespace {

/// SDL's connection to the X server, locked for as long as this lives. False when video is not running on X11.
class X11Session {
public:
    X11Session()
    {
        SDL_VERSION(&wm.version);
        available = SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetWMInfo(&wm) > 0 && wm.subsystem == SDL_SYSWM_X11;
        if (!available)
            return;
        wm.info.x11.lock_func();
        // A requestor may be gone before its answer, and by default any X error ends the program.
        usualErrorHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }

    ~X11Session()
    {
        if (!available)
            return;
        XSync(GetDisplay(), False);
        XSetErrorHandler(usualErrorHandler);
        wm.info.x11.unlock_func();
    }

    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    explicit operator bool() const { return available; }
    Display* GetDisplay() const { return wm.info.x11.display; }
    Window GetWindow() const { return wm.info.x11.window; }

    /// Creates the atom if the server does not know it yet.
    Atom GetAtom(const char* name) const { return XInternAtom(GetDisplay(), name, False); }

private:
    SDL_SysWMinfo wm{};
    bool available = false;
    XErrorHandler usualErrorHandler = nullptr;
};

/// Stores what was asked for in the requestor's property; false when it is not on offer.
bool StoreAnswer(const X11Session& x11, const XSelectionRequestEvent& request, const std::optional<std::string>& text)
{
    const auto store = [&](Atom type, int bitsPerItem, const void* items, std::size_t count) {
        XChangeProperty(x11.GetDisplay(), request.requestor, request.property, type, bitsPerItem, PropModeReplace,
                        static_cast<const unsigned char*>(items), int(count));
    };
    const Atom targets = x11.GetAtom("TARGETS");
    if (request.target == targets) {
        const Atom offered[] = {targets, XA_STRING};
        store(XA_ATOM, 32, offered, std::size(offered));
    } else if (request.target == XA_STRING && text) {
        store(XA_STRING, 8, text->c_str(), text->size() + 1); // with its zero byte
    } else {
        return false;
    }
    return true;
}

void AnswerRequest(const X11Session& x11, const XSelectionRequestEvent& request, const std::optional<std::string>& text)
{
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = StoreAnswer(x11, request, text) ? request.property : None;
    reply.xselection.time = request.time;
    XSendEvent(x11.GetDisplay(), request.requestor, False, NoEventMask, &reply);
}

} // namespace

Clipboard::Clipboard()
{
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void Clipboard::SetText(std::string newText)
{
    text = std::move(newText);
    if (const X11Session x11; x11)
        XSetSelectionOwner(x11.GetDisplay(), x11.GetAtom("CLIPBOARD"), x11.GetWindow(), CurrentTime);
}

std::string Clipboard::GetText() const
{
    std::puts("Not implemented: get text from clipboard");
    return text.value_or("");
}

void Clipboard::HandleSystemEvent(const SDL_SysWMmsg& message)
{
    if (message.subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& event = message.event.xevent;
    if (event.type == SelectionClear) {
        text.reset();
    } else if (event.type == SelectionRequest) {
        if (const X11Session x11; x11)
            AnswerRequest(x11, event.xselectionrequest, text);
    }
}
