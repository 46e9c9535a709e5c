// Spawning from the race's pools only moves and activates copies: a spawn and its return should
// cost about as much as switching an object on and off, with no allocation on the way.
#include <benchmark/benchmark.h>

#include "engine/core/math.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "race/pools/pool_base.h"

namespace {

struct PoolBench {
    engine::World world;
    PoolBase* pool = nullptr;
    explicit PoolBench(int copies) {
        world.RegisterTemplate("Spark", [] { return engine::GameObject::Make("Spark"); });
        pool = &world.CreateObject("Pool").AddComponent<PoolBase>();
        pool->CreatePool(&pool->gameObject());
        pool->Add("Spark", copies);
    }
};

// Takes every copy of a full pool one by one (each scan passes the busy ones), then frees them.
void BM_PoolSpawnAndReturn(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    PoolBench b(copies);
    std::vector<engine::GameObject*> taken(copies);
    for (auto _ : state) {
        for (int i = 0; i < copies; ++i)
            taken[i] = b.pool->spawnAtPoint("Spark", engine::Vec3(float(i), 0, 0));
        for (engine::GameObject* g : taken) g->SetActive(false);
    }
    state.SetItemsProcessed(state.iterations() * copies);
}
BENCHMARK(BM_PoolSpawnAndReturn)->Arg(15)->Arg(30);

}  // namespace
