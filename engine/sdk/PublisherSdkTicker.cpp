// Gives the publisher SDK its once-a-frame tick, and a fresh SDK to every runtime.
#include "engine/core/Runtime.hpp"
#include "engine/sdk/PublisherSdk.hpp"

namespace Engine {
namespace {

class PublisherSdkTicker final : public RuntimeSystem {
public:
    PublisherSdkTicker() { PublisherSdk::Reset(); }
    ~PublisherSdkTicker() override { PublisherSdk::Reset(); }
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Update) PublisherSdk::Instance().Tick();
    }
};

const bool registered =
    (Runtime::RegisterSystemFactory(100, [] { return std::make_unique<PublisherSdkTicker>(); }), true);

} // namespace
} // namespace Engine
