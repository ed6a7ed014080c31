#pragma once

#include <memory>

class GameSave;

/// The base of the records that describe a save and may hold its content. A copy gets its own copy of the content.
class GameSaveOwner {
public:
    /// Null while the content is not there.
    GameSave* GetGameSave() { return gameSave.get(); }
    const GameSave* GetGameSave() const { return gameSave.get(); }

    void SetGameSave(std::unique_ptr<GameSave> save);

protected:
    GameSaveOwner();
    GameSaveOwner(const GameSaveOwner& other);
    GameSaveOwner(GameSaveOwner&& other) noexcept;
    GameSaveOwner& operator=(const GameSaveOwner& other);
    GameSaveOwner& operator=(GameSaveOwner&& other) noexcept;
    ~GameSaveOwner();

private:
    std::unique_ptr<GameSave> gameSave;
};
