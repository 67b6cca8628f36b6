#pragma once
// BaseGameStage<>: a level's stage: an ordered list of entries, each an optional pre-step and a game system, run one
// after another by MainTask. BaseGameStage<T> adds the on-demand scene lookup of the one T.

#include "Scripts/Custom/Core/SingletonAttacher.hpp"
#include "Scripts/Runtime/Core/BaseGameSystem.hpp"
#include "Scripts/Runtime/Core/BaseWaitTask.hpp"

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"

#include <memory>
#include <type_traits>
#include <vector>

namespace Vantor {

template <class T = void>
class BaseGameStage;

template <>
class BaseGameStage<void> : public Engine::Component {
public:
    class GameData {
    public:
        GameData() = default;
        GameData(std::shared_ptr<BaseWaitTask> initializeTask, Engine::Ref<BaseGameSystem<>> game)
            : _initializeTask(std::move(initializeTask)), _game(std::move(game)) {}

        const std::shared_ptr<BaseWaitTask>& InitializeTask() const noexcept { return _initializeTask; }
        BaseGameSystem<>* game() const noexcept { return _game.Get(); }

        ENGINE_STRUCT_FIELDS(_initializeTask, _game)

    private:
        std::shared_ptr<BaseWaitTask> _initializeTask;
        Engine::Ref<BaseGameSystem<>> _game;
    };

    virtual Engine::Task<void> InitializeTask(Engine::CancellationToken ct) = 0;
    // Runs every entry in order; the first failing or cancelled entry ends the run normally and skips the rest.
    virtual Engine::Task<void> MainTask(Engine::CancellationToken ct);

    std::vector<GameData>& gameDatas() noexcept { return _gameDatas; }

    ENGINE_FIELDS(Engine::Component, _gameDatas)

protected:
    BaseGameStage() = default;

private:
    std::vector<GameData> _gameDatas;
};

template <class T>
class BaseGameStage : public BaseGameStage<> {
public:
    static T* instance() { return SingletonAttacher<T>::instance(); }

protected:
    BaseGameStage() { static_assert(std::is_base_of_v<BaseGameStage<T>, T>, "T must derive from its own base"); }
};

} // namespace Vantor
