/*
 * Answers for a console without a language: commands fail with a fixed text, while log lines and
 * element names go to the model.
 */
#include "gui/game/CommandInterface.h"

#include "gui/game/GameModel.h"

int CommandInterface::Command(const std::string&)
{
    lastError = "No interpreter";
    return CommandFailed;
}

void CommandInterface::Log(const std::string& message)
{
    model->Log(message);
}

int CommandInterface::GetParticleType(const std::string& name) const
{
    return FindParticleType(model->GetSimulation(), name);
}
