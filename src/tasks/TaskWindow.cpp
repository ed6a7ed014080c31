/*
 * Shows a running task in a small window and closes itself at the end. Each tick polls the task,
 * which calls back into the listener methods here to update the label and the bar. An error opens
 * a box above the window and marks it for closing.
 */
#include "tasks/TaskWindow.h"

#include "common/Text.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/toolkit/Label.h"
#include "gui/toolkit/ProgressBar.h"

TaskWindow::TaskWindow(std::string title, TaskPtr<> taskToRun)
    : Window(ui::Centred, {240, 60}), task(std::move(taskToRun))
{
    constexpr int BarHeight = 17;
    AddLabel({4, 5}, {size.x - 8, 15}, std::move(title), ui::style::warningTitle);
    statusLabel = &AddLabel({4, 23}, {size.x - 8, 15}, "");
    bar = &Add<ui::ProgressBar>({0, size.y - BarHeight}, {size.x, BarHeight});

    Show();
    // This calls back at once, so the label and the bar must exist by now.
    task->SetTaskListener(this);
    task->Start();
}

void TaskWindow::OnTick(float)
{
    task->Poll();
    // The error box lies above this window, so the check for the top holds the closing back until
    // the box is gone.
    if ((task->IsDone() || failed) && IsOnTop())
        SelfDestruct();
}

void TaskWindow::OnTaskProgress(Task&)
{
    // The bar stops at 100 %, but the text tells what the task said.
    const int progress = task->GetProgress();
    bar->SetProgress(progress);
    // A negative progress is Task::Indeterminate; 40 reads "40%".
    bar->SetStatus(progress < 0 ? "Please wait..." : Format("%d%%", progress));
}

void TaskWindow::OnTaskError(Task&)
{
    ui::Open<ErrorMessage>("Error", task->GetError());
    failed = true;
}

void TaskWindow::OnTaskStatus(Task&)
{
    statusLabel->SetText(task->GetStatus());
}
