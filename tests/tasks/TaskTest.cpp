/*
 * Tests how a task reports to its listener, how it is cancelled, and how its window follows it.
 * The work runs on another thread, while its changes become visible only when the task is polled.
 * Latches hold either side back where a test needs a fixed order, and RunUntil waits for the rest.
 */
#include "gui/toolkit/ToolkitTest.h"

#include "tasks/TaskWindow.h"

#include <latch>

namespace {

// Runs a lambda as its work. The members named in the using declaration are public here, so that
// the lambda and the tests can call them.
class ScriptedTask : public Task {
public:
    using Task::IsCancelled, Task::SetError, Task::SetProgress, Task::SetStatus;

    explicit ScriptedTask(std::function<bool(ScriptedTask&)> work) : work(std::move(work)) {}

    std::string log;

private:
    void BeforeStart() override { log += "before "; }
    bool DoWork() override { return work(*this); }
    void AfterFinish() override { log += "after "; }

    std::function<bool(ScriptedTask&)> work;
};

class LoggingListener final : public TaskListener {
    // The cast is unchecked, so this listener may only be attached to a ScriptedTask.
    static std::string& LogOf(Task& task) { return static_cast<ScriptedTask&>(task).log; }
    void OnTaskProgress(Task& task) override { LogOf(task) += "progress "; }
    void OnTaskError(Task& task) override { LogOf(task) += "error "; }
    void OnTaskStatus(Task& task) override { LogOf(task) += "status "; }
    void OnTaskDone(Task& task) override { LogOf(task) += "done"; }
};

using TaskTest = ToolkitTest;

TEST_F(TaskTest, EachChangeIsReportedOnceAndInOrder)
{
    std::latch reported(1);
    LoggingListener listener;
    const auto task = MakeTask<ScriptedTask>([&](ScriptedTask& self) {
        self.SetStatus("Working");
        self.SetError("Trouble");
        self.SetProgress(10);
        self.SetProgress(20);
        reported.count_down();
        return true;
    });
    task->SetTaskListener(&listener);
    task->Start();
    reported.wait();
    // The latch has shown that all the values are set, yet none is visible before the first poll.
    EXPECT_EQ(task->GetProgress(), 0);

    // The comma polls first and then asks whether the task is done.
    ASSERT_TRUE(driver.RunUntil([&] { return task->Poll(), task->IsDone(); }));
    // One more poll after the end must add nothing to the log.
    task->Poll();
    // The first two reports come before the start, from attaching the listener. The progress
    // values 10 and 20 give one report, and progress, error and status come in that order although
    // the work set the status first.
    EXPECT_EQ(task->log, "progress status before progress error status after done");
    EXPECT_EQ(task->GetProgress(), 20);
    EXPECT_TRUE(task->GetSuccess());
}

TEST_F(TaskTest, DeletingARunningTaskCancelsItAndWaitsBeforeItsMembersGo)
{
    bool finished = false;
    // The task is dropped at the end of this statement, while its loop still runs. The work owns
    // the shared flag, so reading it after the cancellation shows that the task's members are
    // still alive.
    MakeTask<ScriptedTask>([&, held = std::make_shared<bool>(true)](ScriptedTask& self) {
        while (!self.IsCancelled())
            std::this_thread::yield();
        return finished = *held;
    })->Start();
    EXPECT_TRUE(finished);
}

TEST_F(TaskTest, TheWindowFollowsTheTaskAndClosesWithIt)
{
    std::latch finish(1);
    auto task = MakeTask<ScriptedTask>([&](ScriptedTask&) { return finish.wait(), true; });
    // The window takes over the task, so this reference is good only as long as the window keeps
    // it.
    ScriptedTask& job = *task;
    ui::Open<TaskWindow>("Removing stamps", std::move(task));
    EXPECT_TRUE(driver.Find("0%"));

    job.SetStatus("Deleting a stamp");
    // A negative progress shows as a waiting text, and one above 100 is shown as it is.
    for (const auto& [progress, text] : {std::pair{-1, "Please wait..."}, {120, "120%"}, {75, "75%"}}) {
        job.SetProgress(progress);
        driver.Frame();
        EXPECT_TRUE(driver.Find(text)) << text;
    }
    EXPECT_TRUE(driver.Find("Deleting a stamp"));
    driver.Screenshot("task");

    finish.count_down();
    EXPECT_TRUE(driver.RunUntil([&] { return window.IsOnTop(); }));
}

TEST_F(TaskTest, AfterAnErrorTheWindowWaitsUnderTheMessage)
{
    // An exception that leaves the work becomes the task's error, and its message is what the
    // dialogue shows.
    const auto fail = [](ScriptedTask&) -> bool { throw std::runtime_error("Out of luck"); };
    const ui::Window& taskWindow = ui::Open<TaskWindow>("Title", MakeTask<ScriptedTask>(fail));
    ASSERT_TRUE(driver.RunUntil([&] { return driver.DialogueText() == "Error: Out of luck"; }));
    EXPECT_TRUE(driver.manager.IsStacked(taskWindow));
    driver.Click("Dismiss");
    EXPECT_TRUE(window.IsOnTop());
}

} // namespace
