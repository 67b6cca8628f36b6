#pragma once
// The game's fixed names: the project folder and the keys of the save store.

namespace Vantor {

class GlobalParams {
public:
    static constexpr const char* ProjectFolderName = "_Vantor";

    class SaveKey {
    public:
        static constexpr const char* PLAY_LEVEL_NO = "PLAY_LEVEL_NO";
        static constexpr const char* PLAYER_COINS = "PLAYER_COINS";
        static constexpr const char* ABILITY_GAME_SAVE_DATA = "ABILITY_GAME_SAVE_DATA";
    };
};

} // namespace Vantor
