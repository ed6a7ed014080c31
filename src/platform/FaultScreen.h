#pragma once

#include "platform/SdlWindow.h"

/// Leads SIGSEGV, SIGFPE, SIGILL and SIGABRT, on any thread, to ShowFatalError. Call it once, on the main thread.
/// Builds with sanitizers leave the signals to the sanitizer.
void InstallFaultHandlers();

/// Prints the message, shows it until the window is closed, and ends the process with status 255. Without a
/// FaultScreen, or when its window is not open, ends the process at once. For the main thread.
[[noreturn]] void ShowFatalError(const char* message);

/// Calls ShowFatalError if another thread has faulted. The main loop calls it between frames.
void ShowWorkerFault();

/// While it lives, faults are shown in this window, over what the frame holds at that moment.
class FaultScreen {
public:
    FaultScreen(SdlWindow& window, const Surface& frame);
    ~FaultScreen();
    FaultScreen(const FaultScreen&) = delete;
    FaultScreen& operator=(const FaultScreen&) = delete;

private:
    friend void ShowFatalError(const char* message);

    void Draw(const char* message);
    void WaitForClose();

    SdlWindow& window;
    /// The frame's own pixels, even if a fault strikes while drawing is redirected.
    Surface frame;
};
