/*
 * Keeps the tag texts as compile-time constants, so a misspelt constant name fails to compile
 * where a misspelt literal would not.
 */
#pragma once
// Tag names the scenes and templates are built with.

namespace Vantor {

class TagName {
public:
    // Plain C strings: == between two of them compares addresses, so compare through
    // std::string_view or std::string.
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* EditorOnly = "EditorOnly";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* Missile = "Missile";
    static constexpr const char* TapDragArea = "TapDragArea";
    static constexpr const char* VoxelBody = "VoxelBody";
    static constexpr const char* VoxelFragment = "VoxelFragment";
};

} // namespace Vantor
