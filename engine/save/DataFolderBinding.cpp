// Points the data folder at the runtime's own folder while a runtime with one lives.
#include "engine/core/Runtime.hpp"
#include "engine/save/DataFolder.hpp"

namespace Engine {
namespace {

class DataFolderBinding final : public RuntimeSystem {
public:
    DataFolderBinding() {
        const auto& folder = Runtime::Current().options().dataFolder;
        if (folder.empty())
            DataFolder::ClearOverride();
        else
            DataFolder::SetOverride(folder);
    }
    ~DataFolderBinding() override { DataFolder::ClearOverride(); }
    void OnPhase(FramePhase) override {}
};

const bool registered = (Runtime::RegisterSystemFactory(0, [] { return std::make_unique<DataFolderBinding>(); }), true);

} // namespace
} // namespace Engine
