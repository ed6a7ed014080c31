/*
 * Runs a job on a worker thread and passes its reports to a listener on the main thread. The
 * worker writes only to `reported`, under the mutex; Poll copies that and updates `seen`, which
 * the getters read without a lock. The thread is joined either by the Poll that finds the job done
 * or by the deleter.
 */
#include "tasks/Task.h"

#include "common/System.h"

#include <utility>

void Task::Deleter::operator()(Task* task) const
{
    // Set before the join, or a job that checks IsCancelled would not learn that it should stop.
    // The worker is not joinable if it was never started or if Poll has already joined it.
    task->cancelled = true;
    if (task->worker.joinable())
        task->worker.join();
    delete task;
}

void Task::SetTaskListener(TaskListener* newListener)
{
    listener = newListener;
    Notify(&TaskListener::OnTaskProgress);
    Notify(&TaskListener::OnTaskStatus);
}

void Task::Start()
{
    BeforeStart();
    worker = std::thread(&Task::RunWorker, this);
}

void Task::RunWorker()
{
    ReserveSignalStack();
    bool success = false;
    try {
        success = DoWork();
    } catch (const std::exception& error) {
        // SetError locks the mutex itself, so it has to come before the lock below.
        SetError(error.what());
    }
    const std::lock_guard lock(mutex);
    // Both are set under one lock, so a poll that sees `done` also sees the right result.
    reported.success = success;
    reported.done = true;
}

void Task::SetProgress(int progress)
{
    const std::lock_guard lock(mutex);
    reported.progress = progress;
}

void Task::SetStatus(std::string status)
{
    const std::lock_guard lock(mutex);
    reported.status = std::move(status);
}

void Task::SetError(std::string error)
{
    const std::lock_guard lock(mutex);
    reported.error = std::move(error);
}

Task::State Task::Reported()
{
    const std::lock_guard lock(mutex);
    return reported;
}

void Task::Notify(void (TaskListener::*change)(Task&))
{
    if (listener)
        (listener->*change)(*this);
}

void Task::Poll()
{
    if (seen.done)
        return;
    // Works on a copy, so the mutex is not held while the listener runs.
    const State now = Reported();
    seen.success = now.success;
    // The new value is stored before the call, so the getters already return it: going from 0 to
    // 40, the listener reads 40.
    if (std::exchange(seen.progress, now.progress) != now.progress)
        Notify(&TaskListener::OnTaskProgress);
    if (std::exchange(seen.error, now.error) != now.error)
        Notify(&TaskListener::OnTaskError);
    if (std::exchange(seen.status, now.status) != now.status)
        Notify(&TaskListener::OnTaskStatus);
    // If a listener called Poll from one of the calls above, that inner poll may have finished the
    // task; the exchange then prevents a second join.
    if (now.done && !std::exchange(seen.done, true)) {
        worker.join();
        AfterFinish();
        Notify(&TaskListener::OnTaskDone);
    }
}
