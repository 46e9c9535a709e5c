#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

// No window, no audio device: a virtual clock that moves only when the runner says so.
class NullPlatform : public Platform {
public:
    bool IsHeadless() const override { return true; }
    void PollEvents(std::vector<PlatformEvent>&) override {}
    double Now() override { return now_; }
    void AdvanceVirtualTime(double seconds) override { now_ += seconds; }
    bool SaveScreenshot(const std::string& path) override {
        Log::Warning("No screenshot of a headless run: " + path + " was not written");
        return false;
    }

private:
    double now_ = 0;
};

}  // namespace

std::unique_ptr<Platform> CreateNullPlatform() { return std::make_unique<NullPlatform>(); }

}  // namespace engine
