#pragma once
// Builds the race world while the race runs: places one pattern after the other end to end, a
// little ahead of the camera, and hands each placed pattern's records to the generators. In a trip
// the next pattern is the next name of the location's list (tutorial patterns skipped or repeated,
// the main boss's pattern skipped once a phase of it is beaten, a boss's pattern repeated while it
// lives); in the endless run a shuffled list in rotation, with enemies placed by rule. It also
// measures each location's length and the distance driven without repeated and tutorial patterns.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/game/game.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/object/component.h"
#include "engine/render/camera.h"
#include "world/generators/pooled_enemy.h"
#include "world/generators/record_sink.h"
#include "world/level/endless_ais.h"
#include "world/level/pattern_node.h"
#include "world/level/placed_patterns.h"

// A fixed seed for the track of every level generator of one World (benchmarks and replays that
// must drive the same road from the first pattern on); a generator's own randomSeed comes first.
struct TrackSeed {
    std::optional<uint64_t> seed;
};

class LevelGenerator : public engine::Component {
public:
    using GeneratedLevelPatterns = PlacedPattern;

    static constexpr int kLevelCount = 5;  // four locations and the test drive (5)
    static constexpr int kTripLocations = 4;
    static constexpr float kEndlessStartX = 15000;
    static constexpr float kStreamAhead =
        100;  // a pattern is added while the track ends closer than this past the view
    static constexpr const char* kMainBossPattern = "Pattern_Pat_sentiel_05";

    PlacedPatterns levelPatterns;
    engine::Vec2 startDX{-80, 0};
    engine::Handle<engine::Camera> followCamera;
    std::string currentPattern = "Pattern_Pat_main_01";
    GameNode::LevelNode levelNodes[kLevelCount];
    GameNode::LevelNode endlessLevelNode;
    std::vector<GameNode::PatternNode> allPatterns;

    // The generators the placed records go to; any may be missing.
    IRecordSink<GameNode::GroundNode>* ground = nullptr;
    IRecordSink<GameNode::DecorNode>* decor = nullptr;
    IRecordSink<GameNode::CollectibleNode>* collectible = nullptr;
    IRecordSink<GameNode::ObjectNode>* simpleObjects = nullptr;
    IRecordSink<GameNode::EnemyNode>* enemies = nullptr;
    IRecordSink<GameNode::TriggerNode>* triggers = nullptr;
    IRecordSink<GameNode::OtherPrefabNode>* prefabGenerator = nullptr;

    engine::Vec2 lastPosition;
    bool patternIsLooped = false;
    bool bonusPatternUsed = true;  // set from the start: no bonus pattern is inserted
    Game::Scene levelType = Game::Scene::Trip;
    EndlessAIs endlessAis;
    std::vector<std::string> bossesNames;  // names of the scene enemies that are bosses (endless runs)
    float skippedBossesDistance = 0;
    int currentLevel = 0;
    int bossesSkipped = 0;
    bool isTestDrive = false;  // the race is a test drive (set by the race loader)
    std::optional<uint64_t>
        randomSeed;  // fixed seed for shuffles and enemy draws; else TrackSeed, else the clock

    static LevelGenerator* instance();  // the enabled one of the current World, or null
    static inline engine::Event<> OnDistancePaused;
    static inline engine::Event<> OnDistanceResumed;

    // The race scene's enemy objects, the enemy generator's pool (set by the race loader).
    std::vector<PooledEnemy*> sceneEnemies;

    // Creates the generators that are asked for and don't exist yet, each on a child object, and
    // points the record sinks at them. Takes the main camera when none is set.
    void Init(bool useGround, bool useDecor, bool useCollectible, bool useObjects, bool useTriggers,
              bool useEnemies, bool usePrefabs);

    // Hooks the scene's enemies to the revive event and to Bob (after the race controller exists).
    void InitEnemies(engine::Event<>& reviveEvent, engine::GameObject* bob);

    // Fills the library and the lists from content/levels/.
    void LoadContent();

    // Starts the run; returns the length of `location` before any of its patterns was taken.
    float BuildLevel(Game::Scene type, int location);
    // Stores each level's length into the saved state (call while the lists are whole).
    void CalculateTotalDistancesOnLevels();
    // startDX.x plus the lengths of the counted patterns still in the list of currentLevel.
    float GetLevelDistance() const;
    // The next location's list. The endless run goes round the four locations (after the fourth
    // comes the first again); the trip never goes past its fourth.
    void SetNewPatternsPack();
    // Takes back every placed pattern that starts past world x `x` (and all its records, shown or
    // waiting): the track goes on from the start of the first of them with the current list.
    void TakeBackPatternsFrom(float x);

    static void SetLoopPattern(bool loop);
    static float DistanceWithoutBonusAndLoop(float realPosition);

    // The per-frame step: one more pattern when the track ends less than kStreamAhead past the view.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Choosing and placing, public for the race controller's tests.
    std::string NextPatternName();
    void AddPatternToLevel(const std::string& name);
    const GameNode::PatternNode* FindPattern(const std::string& name) const;
    float CountedDistance(float x) const;

    // Endless-run enemies along a placed pattern's ground.
    std::vector<GameNode::EnemyNode> GenerateEnemiesOnPattern(
        const std::vector<GameNode::GroundNode>& groundList);
    static const GameNode::GroundNode& getNearestGround(const std::vector<GameNode::GroundNode>& nodes,
                                                        float realPosition);
    static engine::Vec2 getBezierCoordinates(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2,
                                             engine::Vec2 p3, float t);

    // The end of a test drive: back to the map when the location-change animation starts.
    void OnChangeLocation();

private:
    bool streamEnded_ = false;
    bool built_ = false;  // BuildLevel has run
    // Where the last endless boss was placed. The endless run streams on past a live boss (it
    // only pauses the distance), so without this every pattern after it could bring one more boss
    // to keep pace with the car, and they would pile up for the rest of the run.
    float lastBossX_ = -std::numeric_limits<float>::infinity();
    // An endless boss lives (its loop is on) or waits ahead of the view's middle.
    bool BossLivesOrWaits() const;
    engine::EventToken testDriveEndToken_ = 0;

    GameNode::LevelNode* CurrentList();
    std::optional<std::string> TakeFirst(GameNode::LevelNode* list);
    std::string ApplyBossRule(std::string name);
    void SortRandomPatterns(std::vector<std::string>& names);
    engine::Random MakeRandom() const;
    float LevelDistance(int level) const;
};

// Lower-cased pattern names holding these are tutorial or uncounted patterns.
bool PatternNameHas(const std::string& name, const char* part);
