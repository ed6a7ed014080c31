#include "client/requests/ImageCache.h"

#include "graphics/Graphics.h"

#include <algorithm>

namespace {

PixelBuffer DecodeOrPlaceholder(const std::string& file)
{
    if (std::optional<PixelBuffer> image = Graphics::DecodeQXi(AsBytes(file)))
        return std::move(*image);
    PixelBuffer placeholder(32, 32);
    placeholder.SetGlyph(14, 14, 'x', 255, 255, 255, 255);
    return placeholder;
}

} // namespace

std::shared_ptr<const PixelBuffer> ImageCache::Find(const std::string& url) const
{
    // Of two entries for one URL, the younger counts.
    const auto entry = std::ranges::find(entries.rbegin(), entries.rend(), url, &Entry::url);
    return entry == entries.rend() ? nullptr : entry->image;
}

std::shared_ptr<ImageDownload> ImageCache::FindDownload(const std::string& url) const
{
    const auto entry = downloads.find(url);
    return entry == downloads.end() ? nullptr : entry->second.lock();
}

std::shared_ptr<ImageDownload> ImageCache::StartDownload(const std::string& url)
{
    const auto download = std::make_shared<ImageDownload>();
    download->context.Start({url});
    downloads[url] = download;
    return download;
}

void ImageCache::FinishDownload(const std::string& url, ImageDownload& download)
{
    downloads.erase(url);
    download.ended = true;
    const HttpResponse response = download.context.Finish();
    if (!response.HasContent())
        return;

    download.image = std::make_shared<PixelBuffer>(DecodeOrPlaceholder(response.body));
    if (entries.size() == Capacity)
        entries.pop_front();
    entries.push_back({url, download.image});
}
