#pragma once
// HideFlags: an object's mask of editor visibility and saving; there is no editor, so the runtime only keeps the
// mask for the code that reads it back.

namespace Engine {

enum class HideFlags : int {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

} // namespace Engine
