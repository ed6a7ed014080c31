#include "client/requests/ThumbRenderRequest.h"

#include "render/SaveRenderer.h"
#include "simulation/save/GameSave.h"

ThumbRenderRequest::ThumbRenderRequest(const GameSave& save, bool decorations, bool fire, int width, int height)
    : save(std::make_unique<GameSave>(save)), decorations(decorations), fire(fire), width(width), height(height)
{}

ThumbRenderRequest::~ThumbRenderRequest() = default;

bool ThumbRenderRequest::Process(ImageCache&)
{
    result = SaveRenderer::Instance().Render(*save, decorations, fire);
    save.reset();
    if (result)
        result->Resize(width, height, true, true);
    return true;
}
