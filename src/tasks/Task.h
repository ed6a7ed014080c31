#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class Task;

/// Hears of a task's changes, on the main thread, from within Task::Poll.
class TaskListener {
public:
    virtual void OnTaskProgress(Task&) {}
    virtual void OnTaskError(Task&) {}
    virtual void OnTaskStatus(Task&) {}
    virtual void OnTaskDone(Task&) {}

protected:
    ~TaskListener() = default;
};

/// A long job on a thread of its own. Derive from it, make it with `MakeTask`, and either hand it to a TaskWindow or
/// call `Start` and then `Poll` on every tick. The getters give the state as of the latest poll.
class Task {
public:
    /// As a progress: there is no telling how far the job has come.
    static constexpr int Indeterminate = -1;

    /// Waits for the worker before deleting, since the job uses the members of the derived class.
    struct Deleter {
        void operator()(Task* task) const;
    };

    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    /// Tells the listener the progress and the status at once.
    void SetTaskListener(TaskListener* newListener);

    /// Call it once.
    void Start();

    /// Takes over what the worker has reported, and tells the listener what has changed, in the order progress,
    /// error, status, done. Does nothing once the task is done.
    void Poll();

    /// 0 to 100, or Indeterminate.
    int GetProgress() const { return seen.progress; }
    const std::string& GetStatus() const { return seen.status; }
    const std::string& GetError() const { return seen.error; }
    bool IsDone() const { return seen.done; }
    bool GetSuccess() const { return seen.success; }

protected:
    Task() = default;
    virtual ~Task() = default;

    /// On the main thread, before the worker starts.
    virtual void BeforeStart() {}
    /// The job, on the worker; true for success. An exception that escapes it becomes the task's error.
    virtual bool DoWork() = 0;
    /// On the main thread, after the worker has ended and before the listener hears of it.
    virtual void AfterFinish() {}

    // For the worker.
    void SetProgress(int progress);
    void SetStatus(std::string status);
    void SetError(std::string error);
    /// The owner has let go of the task and is waiting for the worker: a job that can stop early should.
    bool IsCancelled() const { return cancelled; }

private:
    struct State {
        int progress = 0;
        std::string status;
        std::string error;
        bool done = false;
        bool success = false;
    };

    void RunWorker();
    State Reported();
    void Notify(void (TaskListener::*change)(Task&));

    TaskListener* listener = nullptr;
    State seen;
    std::mutex mutex;
    State reported; ///< guarded by the mutex
    std::atomic<bool> cancelled = false;
    std::thread worker;
};

/// The owner of a task. Letting go of a task that is still running cancels it and waits for it.
template <class T = Task>
using TaskPtr = std::unique_ptr<T, Task::Deleter>;

template <class T, class... Args>
TaskPtr<T> MakeTask(Args&&... args)
{
    return TaskPtr<T>(new T(std::forward<Args>(args)...));
}
