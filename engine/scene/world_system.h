#pragma once

namespace engine {

class World;

// An engine service that takes part in the frame (physics, drawing, input, audio, UI).
// The World owns its systems and calls them in the frame order:
// BeginFrame (input) → per fixed step: FixedStep (after the components' FixedUpdate) → ... →
// Draw (after LateUpdate) → EndFrame.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void BeginFrame(World&) {}
    virtual void FixedStep(World&, float /*dt*/) {}
    virtual void PreDraw(World&) {}
    virtual void Draw(World&) {}
    virtual void EndFrame(World&) {}
    // Called before a single scene load tears the old scenes down.
    virtual void BeforeSceneChange(World&) {}
};

}  // namespace engine
