/*
 * Renders a save small for a thumbnail, or hashes a user name into an avatar, and encodes either
 * picture as QXi.
 */
#include "server/Pictures.h"

#include "client/Md5.h"
#include "common/ColourSpace.h"
#include "common/System.h"
#include "graphics/ImageFiles.h"
#include "render/SaveRenderer.h"
#include "simulation/save/GameSave.h"

namespace server {

Bytes MakeThumbnail(const Bytes& saveData)
{
    constexpr int Reduction = 3;
    FlushDenormalsToZero();
    GameSave save(saveData);
    PixelBuffer picture = SaveRenderer::Instance().Render(save).value();
    // Renders at full size first and shrinks to a third each way, so detail is reduced rather than
    // cut off.
    picture.Resize(XRES / Reduction, YRES / Reduction, true, true);
    return EncodeQXi(picture).value();
}

Bytes MakeAvatar(const std::string& userName)
{
    // 5 * 6 + 2 * 5 makes the picture 40 pixels wide and high.
    constexpr int Squares = 5, SquareSize = 6, Margin = 5, Size = Squares * SquareSize + 2 * Margin;
    MD5Context context;
    MD5Update(context, AsBytes(userName));
    const auto digest = MD5Final(context);

    int r = 0, g = 0, b = 0;
    // A byte of 128 gives hue 180, and 255 gives 358, so 360 is not reached.
    HsvToRgb(digest.back() * 360 / 256, 150, 235, &r, &g, &b);
    PixelBuffer picture(Size, Size);
    picture.FillRect(0, 0, Size, Size, r / 5, g / 5, b / 5, 255);
    // One digest byte serves each row. Columns 0 to 4 test its bits 2, 1, 0, 1, 2, which mirrors
    // the pattern.
    for (int row = 0; row < Squares; row++)
        for (int column = 0; column < Squares; column++)
            if (digest[row] >> std::abs(column - Squares / 2) & 1)
                picture.FillRect(Margin + column * SquareSize, Margin + row * SquareSize, SquareSize, SquareSize, r, g,
                                 b, 255);
    return EncodeQXi(picture).value();
}

} // namespace server
