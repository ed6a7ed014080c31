/*
 * Defines the special members where GameSave is a complete type; the header only declares it, and
 * std::unique_ptr needs the full type to delete it.
 */
#include "client/GameSaveOwner.h"

#include "simulation/save/GameSave.h"

GameSaveOwner::GameSaveOwner() = default;
GameSaveOwner::GameSaveOwner(GameSaveOwner&& other) noexcept = default;
GameSaveOwner& GameSaveOwner::operator=(GameSaveOwner&& other) noexcept = default;
GameSaveOwner::~GameSaveOwner() = default;

GameSaveOwner::GameSaveOwner(const GameSaveOwner& other)
    : gameSave(other.gameSave ? std::make_unique<GameSave>(*other.gameSave) : nullptr)
{}

GameSaveOwner& GameSaveOwner::operator=(const GameSaveOwner& other)
{
    // The copy is finished before the old content goes, so self-assignment works and a copy that
    // throws changes nothing.
    return *this = GameSaveOwner(other);
}

void GameSaveOwner::SetGameSave(std::unique_ptr<GameSave> save)
{
    gameSave = std::move(save);
}
