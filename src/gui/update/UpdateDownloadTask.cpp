/*
 * Fetches a compressed program over HTTP, unpacks it in memory, checks a detached signature over
 * the unpacked bytes, and puts the result in place of the executable. DoWork runs the steps in
 * that order, and a failing step throws, so the later ones are skipped. Nothing is written to disk
 * as a program before the signature has passed. A successful start replaces the process image, so
 * code after it runs only on failure.
 */
#include "gui/update/UpdateDownloadTask.h"

#include "client/Client.h"
#include "client/http/Http.h"
#include "common/Bzip2.h"
#include "common/Files.h"
#include "common/Text.h"
#include "gui/update/Minisign.h"

#include <stdexcept>
#include <unistd.h>

namespace {

std::runtime_error Corrupted(const std::string& reason)
{
    return std::runtime_error("Downloaded update is corrupted\n" + reason);
}

int Percent(HttpProgress progress)
{
    // An expected size of zero would mean a division by zero, so it shows as indeterminate.
    // Otherwise 512 of 2048 bytes give 25, and more bytes than expected stay at 100.
    if (progress.expected == 0)
        return Task::Indeterminate;
    return int(std::min(float(progress.received) / float(progress.expected), 1.0f) * 100);
}

/// The program in a payload, which is laid out as docs/file-formats.md says.
Bytes Unpack(ByteView payload)
{
    constexpr std::string_view Magic = "BuTT";
    // The magic fills bytes 0 to 3, the unpacked size bytes 4 to 7, and the bzip2 stream starts at
    // byte 8. The length check comes first, so that the header can be read without leaving the
    // payload.
    constexpr std::size_t HeaderSize = 8, MinimumSize = 16;
    if (payload.size() < MinimumSize)
        throw Corrupted(Format("Unsufficient data, got %zu bytes", payload.size()));
    if (!AsText(payload).starts_with(Magic))
        throw Corrupted("Invalid update format");

    const auto declaredSize = std::int32_t(ReadLittle32(payload, Magic.size()));
    // Built before decompression, so that its text needs no memory once an allocation has failed.
    // It serves for a negative size too: FF FF FF FF reads as -1.
    const auto outOfMemory = Corrupted(Format("Unable to allocate %d bytes of memory for decompression", declaredSize));
    if (declaredSize < 0)
        throw outOfMemory;
    try {
        Bzip2Result unpacked = Bzip2Decompress(payload.subspan(HeaderSize), std::size_t(declaredSize));
        if (!unpacked)
            throw Corrupted(Format("Unable to decompress update: %d", unpacked.status));
        return std::move(unpacked.data);
    } catch (const std::bad_alloc&) {
        throw outOfMemory;
    }
}

/// Returns only on failure. The executable is then the old one, unless the new one merely would not start.
void ApplyUpdate(ByteView program, const std::string& executable)
{
    // Written under another name first, since the executable itself may be write-protected.
    const std::string temporary = executable + "-update";
    if (!WriteWholeFile(temporary, program, FileAccess::Program))
        return;
    // Both names are in one directory, so the rename swaps the file in a single step, and the path
    // holds either the whole old program or the whole new one.
    if (std::rename(temporary.c_str(), executable.c_str()) == 0)
        execl(executable.c_str(), "quorva-update", nullptr);
    else
        std::remove(temporary.c_str());
}

} // namespace

UpdateDownloadTask::UpdateDownloadTask(std::string url, std::string publicKey, std::optional<std::string> executable)
    : url(std::move(url)), publicKey(std::move(publicKey)), executable(std::move(executable))
{}

bool UpdateDownloadTask::DoWork()
{
    BeginPhase("Downloading update");
    const std::string payload = DownloadPayload();

    BeginPhase("Unpacking update");
    const Bytes program = Unpack(AsBytes(payload));

    BeginPhase("Applying update");
    Verify(program);
    // The user who has closed the program meanwhile does not expect it to come back.
    if (!IsCancelled())
        Apply(program);
    // Reached only after a cancellation, because Apply never returns normally.
    return false;
}

void UpdateDownloadTask::BeginPhase(std::string status)
{
    SetStatus(std::move(status));
    SetProgress(Indeterminate);
}

HttpResponse UpdateDownloadTask::Download(const std::string& address)
{
    constexpr std::chrono::milliseconds CancelCheckInterval{100};
    HttpRequestContext download;
    download.Start({address});
    // The wait is kept short so that a cancellation is noticed between polls, even when no data
    // arrives.
    while (!download.Poll()) {
        if (IsCancelled())
            return {};
        SetProgress(Percent(download.Progress()));
        download.Wait(CancelCheckInterval);
    }
    return download.Finish();
}

std::string UpdateDownloadTask::DownloadPayload()
{
    // A cancelled download gives a default response, whose empty body makes this method throw
    // rather than hand on a partial payload.
    HttpResponse response = Download(url);
    if (response.status != HttpOkay)
        throw std::runtime_error("Could not download update");
    if (response.body.empty())
        throw std::runtime_error("Server did not return any data");
    return std::move(response.body);
}

void UpdateDownloadTask::Verify(ByteView program)
{
    if (publicKey.empty())
        throw Corrupted("This build has no key to verify updates with");
    const HttpResponse signature = Download(url + ".minisig");
    if (!signature.HasContent())
        throw Corrupted("Could not download the signature");
    if (!VerifyMinisign(program, signature.body, publicKey))
        throw Corrupted("Invalid signature");
}

void UpdateDownloadTask::Apply(ByteView program)
{
    Client& client = Client::Instance();
    // Set and written before the attempt, because a successful start never comes back here to do
    // it.
    client.SetPrefBool(Client::JustUpdated, true);
    client.WritePrefs();
    if (executable)
        ApplyUpdate(program, *executable);
    client.SetPrefBool(Client::JustUpdated, false);
    throw std::runtime_error("Update failed - try downloading a new version.");
}
