#pragma once
// DataMainGame: the stage list that levels cycle through, in level order; each entry names the stage component on
// the root of a stage template. Loaded from the built-in resources folder on first use.

#include "Scripts/Custom/Core/BaseResourcesDataAsset.hpp"
#include "Scripts/Runtime/Core/BaseGameStage.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

#include <memory>
#include <vector>

namespace Vantor::Main {

class DataMainGame : public BaseResourcesDataAsset<DataMainGame> {
public:
    class StageData {
    public:
        StageData() = default;
        explicit StageData(BaseGameStage<>* stage) noexcept : _stage(stage) {}

        BaseGameStage<>* stage() const noexcept { return _stage.Get(); }
        // The template carrying the stage; null when the entry names none.
        Engine::SceneObject* stageTemplate() const noexcept { return _stage ? &_stage->sceneObject() : nullptr; }

        ENGINE_STRUCT_FIELDS(_stage)

    private:
        Engine::Ref<BaseGameStage<>> _stage;
    };

    // The loaded asset; null while the resources folder holds none, and the next call tries again.
    static std::shared_ptr<DataMainGame> GetData() { return instance(); }

    const std::vector<StageData>& stageDatas() const noexcept { return _stageDatas; }

    ENGINE_FIELDS(Engine::Asset, _stageDatas)

private:
    std::vector<StageData> _stageDatas;
};

} // namespace Vantor::Main
