#include "platform/FaultScreen.h"

#include "common/Settings.h"
#include "common/System.h"
#include "graphics/Graphics.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

// Much of this runs in a signal handler, perhaps over a damaged heap, so it allocates nothing of its own.

namespace {

#ifdef QUORVA_SANITIZED
constexpr bool SanitizerHandlesFaults = true;
#else
constexpr bool SanitizerHandlesFaults = false;
#endif

constexpr int FaultStatus = 255;
constexpr int RedrawMilliseconds = 30;
/// How long a faulted worker waits for the main loop to notice.
constexpr int PatienceMilliseconds = 2000;

constexpr struct {
    int number;
    const char* message;
} FatalSignals[] = {
    {SIGSEGV, "Memory read/write error"},
    {SIGFPE, "Floating point exception"},
    {SIGILL, "Program execution exception"},
    {SIGABRT, "Unexpected program abort"},
};

FaultScreen* currentScreen = nullptr;
pthread_t mainThread;
std::atomic<const char*> workerFault = nullptr;
std::atomic<bool> showingFault = false;

const char* MessageOf(int signal)
{
    for (const auto& fatal : FatalSignals)
        if (fatal.number == signal)
            return fatal.message;
    return "";
}

/// Only the main thread may use the window. It is best caught between frames, but it may be waiting for this very
/// worker, and then it is interrupted.
[[noreturn]] void HandOverToMainThread(int signal)
{
    if (const char* none = nullptr; workerFault.compare_exchange_strong(none, MessageOf(signal))) {
        SDL_Delay(PatienceMilliseconds);
        if (!showingFault)
            pthread_kill(mainThread, signal);
    }
    for (;;)
        pause();
}

void SignalHandler(int signal)
{
    if (!pthread_equal(pthread_self(), mainThread))
        HandOverToMainThread(signal);
    ShowFatalError(MessageOf(signal));
}

/// Past stdio, whose lock a faulted thread may hold.
void PrintLine(const char* text)
{
    for (const char* part : {text, "\n"})
        if (write(STDERR_FILENO, part, std::strlen(part)) < 0)
            return;
}

} // namespace

void InstallFaultHandlers()
{
    if (SanitizerHandlesFaults)
        return;
    mainThread = pthread_self();

    ReserveSignalStack();

    struct sigaction action {};
    action.sa_handler = SignalHandler;
    action.sa_flags = SA_ONSTACK | SA_NODEFER;
    for (const auto& fatal : FatalSignals)
        sigaction(fatal.number, &action, nullptr);
}

void ShowFatalError(const char* message)
{
    PrintLine(message);
    // A fault on the fault screen itself just ends the process.
    if (!showingFault.exchange(true) && currentScreen && currentScreen->window.IsOpen()) {
        currentScreen->Draw(message);
        currentScreen->WaitForClose();
        SDL_Quit(); // gives a full screen back to the desktop
    }
    // Without destructors: they would wait for threads, and store state that cannot be trusted.
    _exit(FaultStatus);
}

void ShowWorkerFault()
{
    if (const char* message = workerFault)
        ShowFatalError(message);
}

FaultScreen::FaultScreen(SdlWindow& window, const Surface& frame) : window(window), frame(frame)
{
    currentScreen = this;
}

FaultScreen::~FaultScreen()
{
    currentScreen = nullptr;
}

void FaultScreen::Draw(const char* message)
{
    char details[256];
    char report[256];
    std::snprintf(details, sizeof details, "Details: %s", message);
    std::snprintf(report, sizeof report,
                  "An unrecoverable fault has occured, please report the error by visiting the website below\n"
                  "http://%s",
                  settings::WebHost);

    frame.FillRect(0, 0, ScreenWidth, ScreenHeight, 17, 114, 169, 210);
    const int x = ScreenWidth / 2 - Graphics::TextSize(report).width / 2;
    int y = ScreenHeight / 2 - 100;
    for (const char* text : std::initializer_list<const char*>{"ERROR", details, report}) {
        frame.DrawText(x, y, text, 255, 255, 255, 255);
        y += FontHeight + 4;
    }
}

void FaultScreen::WaitForClose()
{
    for (;;) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT)
                return;
        window.BlitScreen(frame);
        SDL_Delay(RedrawMilliseconds);
    }
}
