#pragma once

#include "gui/toolkit/Window.h"
#include "tasks/Task.h"

namespace ui {
class ProgressBar;
}

/// Starts a task, shows its status and progress, and closes when it is done. After an error it waits under the error
/// box until that is dismissed. Open it with `ui::Open<TaskWindow>(title, MakeTask<...>(...))`.
class TaskWindow : public ui::Window, private TaskListener {
public:
    TaskWindow(std::string title, TaskPtr<> task);

private:
    void OnTick(float dt) override;
    void OnDraw() override { DrawFrame(); }

    void OnTaskProgress(Task&) override;
    void OnTaskError(Task&) override;
    void OnTaskStatus(Task&) override;

    ui::Label* statusLabel;
    ui::ProgressBar* bar;
    bool failed = false;
    TaskPtr<> task;
};
