#pragma once

#include "client/requests/ImageCache.h"
#include "client/requests/Request.h"

/// An image from the cache, from a running download of the same URL or from a download of its own, scaled to fit.
class ImageRequest : public TypedRequest<PixelBuffer> {
public:
    ImageRequest(std::string url, int width, int height) : url(std::move(url)), width(width), height(height) {}

    bool Process(ImageCache& images) override;
    const HttpRequestContext* Awaited() const override { return download ? &download->context : nullptr; }
    bool IsJoined() const override { return joined; }

private:
    void Serve(PixelBuffer image);

    std::string url;
    int width, height;
    std::shared_ptr<ImageDownload> download;
    bool joined = false;
};
