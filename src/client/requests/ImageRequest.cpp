#include "client/requests/ImageRequest.h"

bool ImageRequest::Process(ImageCache& images)
{
    if (!download) {
        if (const auto cached = images.Find(url)) {
            Serve(*cached);
            return true;
        }
        download = images.FindDownload(url);
        joined = download != nullptr;
        if (!joined)
            download = images.StartDownload(url);
    }

    if (!download->ended && download->context.Poll())
        images.FinishDownload(url, *download);
    if (download->image)
        Serve(*download->image);
    return download->ended;
}

void ImageRequest::Serve(PixelBuffer image)
{
    image.Resize(width, height, true, true);
    result = std::move(image);
}
