// The platform layer under one window that prints its input, and that copies, changes mode and crashes on request.

#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/WindowManager.h"
#include "platform/FaultScreen.h"
#include "platform/MainLoop.h"
#include "tasks/TaskWindow.h"

#include <csignal>
#include <cstdio>
#include <thread>

namespace {

// Each call holds at least 1 KB, so a stack of 8 MB is used up after about 8000 calls. The
// volatile array and the addition after the call keep the recursion from being turned into a loop.
int OverflowStack(int depth)
{
    volatile char frame[1024] = {char(depth)};
    return depth < 0 ? 0 : OverflowStack(depth + 1) + frame[0];
}

void WriteThroughNull()
{
    // The pointer itself is volatile too, so the compiler cannot assume that it is null and drop
    // the store.
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
}

class OverflowingTask : public Task {
    bool DoWork() override { return OverflowStack(0) != 0; }
};

class ProbeWindow : public ui::Window {
public:
    ProbeWindow() : Window({}, ui::ScreenSize) {}

private:
    // One pixel with three different channels, at unequal coordinates, so that swapped colours or
    // axes would show.
    void OnDraw() override { ui::FillRect({10, 20}, {1, 1}, {255, 128, 0}); }
    void OnMouseMove(ui::Point at, ui::Point) override { std::printf("move %d %d\n", at.x, at.y); }
    void OnMouseDown(ui::Point at, ui::MouseButton button) override { Report("down", at, int(button)); }
    void OnMouseUp(ui::Point at, ui::MouseButton button) override { Report("up", at, int(button)); }
    void OnMouseWheel(ui::Point at, int delta) override { Report("wheel", at, delta); }
    void OnKeyRelease(const ui::KeyEvent& event) override { std::printf("release %d\n", event.key); }

    void OnKeyPress(const ui::KeyEvent& event) override
    {
        // The command runs before the key is printed: for 'b', the answer comes out ahead of the
        // line for the press.
        Obey(event.key);
        std::printf("press %d %d%s%s%s\n", event.key, event.character, event.shift ? " shift" : "",
                    event.ctrl ? " ctrl" : "", event.alt ? " alt" : "");
    }

    static void Report(const char* what, ui::Point at, int value)
    {
        std::printf("%s %d %d %d\n", what, at.x, at.y, value);
    }

    static void Obey(int key)
    {
        ui::WindowManager& manager = ui::WindowManager::Instance();
        switch (key) {
        case 'c': manager.GetHost().SetClipboardText("abc"); break;
        case 'v': std::printf("pasted '%s'\n", manager.GetHost().GetClipboardText().c_str()); break;
        case '2': manager.scale = 2; break;
        case 'f': manager.fullscreen = true; break;
        case 'b':
            manager.fastQuit = false;
            std::printf("answer %d\n", ConfirmPrompt::Blocking("Title", "Question"));
            break;
        case 'n': WriteThroughNull(); break;
        case 'o': OverflowStack(0); break;
        // Detached, so the main loop keeps running while the other thread faults. With 'j' the
        // main thread waits in join instead when the abort comes.
        case 'w': std::thread(WriteThroughNull).detach(); break;
        case 't': ui::Open<TaskWindow>("Overflowing", MakeTask<OverflowingTask>()); break;
        case 'j': std::thread(std::abort).join(); break;
        }
    }
};

} // namespace

/// The argument is the scale, or "early" for a fault before there is a window.
int main(int argc, char** argv)
{
    const std::string argument = argc > 1 ? argv[1] : "1";
    // Each line leaves the process as soon as it ends, even into a pipe, where output would
    // otherwise wait in a buffer and could be lost in a crash.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    InstallFaultHandlers();
    // This must come before the window is made, and also before std::stoi, which throws on a word.
    if (argument == "early")
        std::raise(SIGFPE);

    SdlWindow window(std::stoi(argument), false);
    MainLoop loop(window, [] {});
    Graphics graphics;
    ui::WindowManager manager(graphics, loop);
    manager.scale = window.GetScale();
    const FaultScreen faultScreen(window, graphics);
    ProbeWindow probe;
    probe.Show();
    // Printed once the fault screen is set up and the window shown, so a reader of the output can
    // wait for it before sending input.
    std::puts("ready");
    loop.RunMainLoop();
}
