// Animator controllers: any controller file is read or refused.
#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "fuzz/fuzz_support.h"

// Writes the input as a resource, has a new object's Animator load it by name, and destroys the
// object.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    fuzz::PutResource("clips/fz_controller.json", data, size);
    static engine::World world;
    engine::GameObject& object = world.CreateObject("Animated");
    object.AddComponent<engine::Animator>().LoadController("fz_controller");
    // The static world outlives each run, so objects left in it would pile up.
    world.DestroyImmediate(&object);
    return 0;
}
