#pragma once

#include "gui/game/GameModel.h"
#include "simulation/Simulation.h"
#include "support/FreshClient.h"
#include "support/UiDriver.h"

#include <gmock/gmock.h>

/// A game model as at a first start, without a view or a controller.
class ModelFixture : public testing::Test {
protected:
    Simulation& sim() { return model->GetSimulation(); }

    /// Ends the model, which stores its settings, and makes another.
    void Restart() { model.emplace(driver.graphics); }

    Tool& ToolNamed(const std::string& identifier)
    {
        Tool* tool = model->FindToolByIdentifier(identifier);
        return tool ? *tool : throw std::invalid_argument("No tool " + identifier);
    }

    std::string ActiveTool(int slot) const
    {
        const Tool* tool = model->GetActiveTool(slot);
        return tool ? tool->GetIdentifier() : "none";
    }

    Particle& Put(int x, int y, int type) { return sim().parts.at(sim().CreatePart(PlaceForced, x, y, type)); }

    /// The particles of that type; of any, by default.
    int Count(int type = -1)
    {
        return int(std::ranges::count_if(
            sim().parts, [&](const Particle& part) { return type < 0 ? part.type != QX_NONE : part.type == type; }));
    }

    FreshClient client;
    UiDriver driver;
    std::optional<GameModel> model{driver.graphics};
};
