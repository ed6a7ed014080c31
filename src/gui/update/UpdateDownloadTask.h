#pragma once

#include "client/http/HttpMessage.h"
#include "common/Bytes.h"
#include "tasks/Task.h"

/// Downloads an update, unpacks it, checks its signature, writes it over the executable and starts it in place of
/// this process. So it ends only when it has failed or is cancelled.
class UpdateDownloadTask : public Task {
public:
    UpdateDownloadTask(std::string url, std::string publicKey, std::optional<std::string> executable);

private:
    bool DoWork() override;

    void BeginPhase(std::string status);
    /// Gives up when the task is cancelled.
    HttpResponse Download(const std::string& address);

    // Each throws the text of its failure.
    std::string DownloadPayload();
    void Verify(ByteView program);
    [[noreturn]] void Apply(ByteView program);

    const std::string url, publicKey;
    const std::optional<std::string> executable;
};
