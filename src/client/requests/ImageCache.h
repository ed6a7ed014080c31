#pragma once

#include "client/http/Http.h"
#include "graphics/PixelBuffer.h"

#include <deque>
#include <map>
#include <memory>

/// One download of an image, shared by all who ask for it meanwhile.
struct ImageDownload {
    HttpRequestContext context;
    bool ended = false;
    std::shared_ptr<const PixelBuffer> image; ///< null until then, and after a failure
};

/// The images fetched last and those on their way, by URL. For one thread at a time.
class ImageCache {
public:
    static constexpr std::size_t Capacity = 256;

    /// Null when it is not cached.
    std::shared_ptr<const PixelBuffer> Find(const std::string& url) const;

    /// Null when no download of it is running.
    std::shared_ptr<ImageDownload> FindDownload(const std::string& url) const;

    std::shared_ptr<ImageDownload> StartDownload(const std::string& url);

    /// Decodes what has arrived and caches it, in place of the oldest image when the cache is full.
    void FinishDownload(const std::string& url, ImageDownload& download);

private:
    struct Entry {
        std::string url;
        std::shared_ptr<const PixelBuffer> image;
    };

    std::deque<Entry> entries; ///< oldest first
    std::map<std::string, std::weak_ptr<ImageDownload>> downloads;
};
