#pragma once

#include <functional>
#include <string>

class GameController;

// The saves that the command line names. A failure leaves an error box above the game screen.

void OpenSaveFile(GameController& game, const std::string& path);

/// For a link such as "qxsave:123#comments"; any other text is ignored. Since the fetch blocks, a notice is drawn
/// first, which `showFrame` is to put on the screen.
void OpenSaveLink(GameController& game, const std::string& link, const std::function<void()>& showFrame);
