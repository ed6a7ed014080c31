#pragma once

#include "gui/toolkit/Component.h"

namespace ui {

/// A turning ring of strokes, shown while something loads.
class Spinner : public Component {
public:
    using Component::Component;

    void Tick(float dt) override;
    void Draw(Point screenPosition) override;

private:
    float angle = 0; ///< radians
    int tickCount = 0;
};

} // namespace ui
