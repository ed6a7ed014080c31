#pragma once

#include "tasks/Task.h"

#include <vector>

/// Does the same to each of the selected items in turn, and reports the share that is done as its progress.
template <class Id>
class BulkTask : public Task {
public:
    explicit BulkTask(std::vector<Id> ids) : ids(std::move(ids)) {}

protected:
    /// On the worker. False ends the task as a failure.
    virtual bool Process(const Id& id) = 0;

private:
    bool DoWork() final
    {
        for (std::size_t i = 0; i < ids.size(); i++) {
            if (!Process(ids[i]))
                return false;
            SetProgress(int(float(i + 1) / float(ids.size()) * 100));
        }
        return true;
    }

    const std::vector<Id> ids;
};
