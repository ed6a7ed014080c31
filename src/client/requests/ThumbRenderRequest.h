#pragma once

#include "client/requests/Request.h"
#include "graphics/PixelBuffer.h"

class GameSave;

/// A picture of a save, scaled to fit.
class ThumbRenderRequest : public TypedRequest<PixelBuffer> {
public:
    /// Keeps a copy of the save.
    ThumbRenderRequest(const GameSave& save, bool decorations, bool fire, int width, int height);
    ~ThumbRenderRequest() override;

    bool Process(ImageCache&) override;

private:
    std::unique_ptr<GameSave> save;
    bool decorations, fire;
    int width, height;
};
