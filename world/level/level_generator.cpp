/*
 * Turns lists of pattern names into one continuous road. LoadContent fills the library and the
 * lists, BuildLevel picks the list and places the first pattern, and Update then asks
 * NextPatternName for a name and AddPatternToLevel to place it. lastPosition is the seam between
 * them: each placed pattern starts there and moves it to its own end. Trip lists are consumed as
 * names are taken, so lengths have to be measured before the run starts. patternIsLooped and
 * bossesSkipped steer which name comes next, and levelPatterns remembers what was placed for
 * distance counting and for taking road back.
 */
#include "world/level/level_generator.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_slot.h"
#include "world/level/pattern_files.h"
#include "world/location/change_location_effects.h"

using engine::Log;
using engine::Vec2;
using namespace GameNode;

// Only the name is lower-cased, so `part` has to be given in lower case or it can't match.
bool PatternNameHas(const std::string& name, const char* part) {
    std::string lower = name;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(part) != std::string::npos;
}

namespace {
bool IsTutorialName(const std::string& n) {
    return PatternNameHas(n, "tutorial") || PatternNameHas(n, "_t_") || PatternNameHas(n, "first_task");
}
// Differs from the tutorial test on purpose of counting: a "long" pattern is placed normally but
// adds no distance, while a "_t_" pattern is looped yet still counts in LevelDistance.
bool IsUncountedName(const std::string& n) {
    return PatternNameHas(n, "tutorial") || PatternNameHas(n, "long") || PatternNameHas(n, "first_task");
}
}  // namespace

void LevelGenerator::LoadContent() {
    allPatterns = PatternFiles::LoadLibrary();
    // Locations are numbered from 1 and the array from 0, so location 1 sits in levelNodes[0].
    for (int n = 1; n <= kLevelCount; ++n) levelNodes[n - 1] = PatternFiles::LoadLevel(n);
    endlessLevelNode = PatternFiles::LoadEndlessLevel();
}

namespace {
// Static callers have no component to ask for its world, so this goes through the current World,
// whereas OnEnable and OnDisable use the component's own.
engine::SceneSlot<LevelGenerator>& Slot() {
    return engine::World::Current().Service<engine::SceneSlot<LevelGenerator>>();
}
}  // namespace

LevelGenerator* LevelGenerator::instance() { return Slot().Get(); }

void LevelGenerator::OnEnable() { world().Service<engine::SceneSlot<LevelGenerator>>().Set(this); }
void LevelGenerator::OnDisable() { world().Service<engine::SceneSlot<LevelGenerator>>().Forget(this); }
void LevelGenerator::OnDestroy() {
    world().Service<engine::SceneSlot<LevelGenerator>>().Forget(this);
    // The subscribed lambda holds `this`, so it has to be removed before the object goes away.
    if (testDriveEndToken_)
        ChangeLocationEffects::OnChangeLocationAnimationStarted.Remove(testDriveEndToken_);
    testDriveEndToken_ = 0;
}

// The match is exact and case-sensitive, and the first of two equal names wins. The pointer goes
// into allPatterns, so it is good only until that vector changes.
const PatternNode* LevelGenerator::FindPattern(const std::string& name) const {
    for (const auto& p : allPatterns)
        if (p.name == name) return &p;
    return nullptr;
}

LevelNode* LevelGenerator::CurrentList() {
    // currentLevel is 0 until a run is built; the null returned here reads as an empty list in
    // TakeFirst.
    if (currentLevel < 1 || currentLevel > kLevelCount) return nullptr;
    return &levelNodes[currentLevel - 1];
}

std::optional<std::string> LevelGenerator::TakeFirst(LevelNode* list) {
    if (!list || list->patternNames.empty()) return std::nullopt;
    std::string name = list->patternNames.front();
    list->patternNames.erase(list->patternNames.begin());
    return name;
}

float LevelGenerator::LevelDistance(int level) const {
    // The sum begins at the start offset: with startDX.x at -80 and counted patterns of 200 and
    // 300 the result is 420. A level out of range gives the offset alone.
    float total = startDX.x;
    if (level < 1 || level > kLevelCount) return total;
    for (const auto& name : levelNodes[level - 1].patternNames) {
        if (IsUncountedName(name)) continue;
        // A name the library doesn't hold adds nothing, just as AddPatternToLevel places nothing
        // for it.
        if (const PatternNode* p = FindPattern(name)) total += p->Length();
    }
    return total;
}

float LevelGenerator::GetLevelDistance() const { return LevelDistance(currentLevel); }

void LevelGenerator::SetNewPatternsPack() {
    if (levelType == Game::Scene::TripEndless && currentLevel >= kTripLocations)
        currentLevel = 1;
    else
        ++currentLevel;
}

void LevelGenerator::CalculateTotalDistancesOnLevels() {
    auto& game = Progress::game();
    const int count = static_cast<int>(game.gameLevels.list.size());
    // The saved list only grows here; entries past `count` keep their values.
    if (static_cast<int>(game.fullDistancesOnLevels.size()) < count)
        game.fullDistancesOnLevels.resize(count, 0.0f);
    for (int i = 1; i <= count; ++i) game.fullDistancesOnLevels[i - 1] = LevelDistance(i);
}

// Each call makes a new generator, so with a fixed seed every caller gets the same sequence from
// its beginning, whatever was drawn elsewhere.
engine::Random LevelGenerator::MakeRandom() const {
    if (randomSeed) return engine::Random(*randomSeed);
    if (const TrackSeed* track = world().FindService<TrackSeed>(); track && track->seed)
        return engine::Random(*track->seed);
    return engine::Random(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void LevelGenerator::SortRandomPatterns(std::vector<std::string>& names) {
    // Shuffles from the back: each step swaps a random entry among the first i into place i - 1,
    // which is then final. This relies on Range(0, i) staying below i. Lists of zero or one name
    // are left as they are.
    engine::Random random = MakeRandom();
    for (int i = static_cast<int>(names.size()); i >= 2; --i)
        std::swap(names[random.Range(0, i)], names[i - 1]);
}

float LevelGenerator::BuildLevel(Game::Scene type, int location) {
    currentLevel = location;
    if (!followCamera) followCamera = engine::Camera::main();
    lastPosition = startDX;
    // Has to be measured first: below, names leave the list, startDX moves and a test drive
    // changes currentLevel. A test drive therefore still returns the length of `location`.
    const float distance = GetLevelDistance();
    if (isTestDrive) currentLevel = kLevelCount;
    levelType = type;
    streamEnded_ = false;
    std::string first;
    if (type == Game::Scene::TripEndless) {
        // Taken before the shuffle and not put back, so the list's first entry opens the run and
        // stays out of the rotation.
        if (auto name = TakeFirst(&endlessLevelNode)) first = *name;
        startDX += Vec2{kEndlessStartX, 0};
        lastPosition = startDX;
        endlessAis = EndlessAIs::Load();
        for (const PooledEnemy* enemy : sceneEnemies)
            if (enemy && enemy->IsBoss()) bossesNames.push_back(enemy->gameObject().name());
        SortRandomPatterns(endlessLevelNode.patternNames);
    } else {
        // Each location before the one the run starts at had its own main-boss pattern, so a run
        // started further on has passed those meetings: a player who beat three phases and starts
        // at the last location still meets the boss there.
        if (!isTestDrive) bossesSkipped = std::max(bossesSkipped, currentLevel - 1);
        // The first pattern follows the tutorial rule too: skipped once the lesson was shown.
        while (auto name = TakeFirst(CurrentList())) {
            if (IsTutorialName(*name)) {
                if (Progress::tutorial().isRaceShown) continue;
                patternIsLooped = true;
            }
            first = ApplyBossRule(*name);
            break;
        }
        // Needed for looping: while patternIsLooped is set, NextPatternName answers with
        // currentPattern.
        currentPattern = first;
        if (!isTestDrive) {
            // Moves the start past the earlier locations, so world x goes on from where they would
            // have ended. The test drive stays at startDX.
            float before = 0;
            for (int level = 1; level < currentLevel; ++level) before += LevelDistance(level);
            startDX += Vec2{before, 0};
            lastPosition = startDX;
        }
    }
    if (first.empty())
        Log::Error("The level list of location " + std::to_string(location) + " is empty");
    else
        AddPatternToLevel(first);
    // Update does nothing until this is set, so the first pattern is in place before streaming
    // begins.
    built_ = true;
    SetEnabled(true);
    return distance;
}

std::string LevelGenerator::ApplyBossRule(std::string name) {
    if (name != kMainBossPattern) return name;
    // With bossLevel 1 and a run from location 1, the first meeting (0 < 1) is passed over and
    // counted, and the second (1 < 1 fails) is kept. When no name follows the boss's pattern, it
    // is kept as well.
    if (bossesSkipped < Progress::game().bossLevel) {
        if (auto next = TakeFirst(CurrentList())) {
            // The pattern isn't placed, but LevelDistance had it in its sum; CountedDistance adds
            // this amount to make up for it.
            if (const PatternNode* boss = FindPattern(name)) skippedBossesDistance += boss->MaxX();
            name = *next;
        }
    }
    ++bossesSkipped;
    return name;
}

std::string LevelGenerator::NextPatternName() {
    if (levelType == Game::Scene::TripEndless) {
        // An empty name tells Update to end the stream. The check also makes the dereference of
        // TakeFirst below valid.
        if (endlessLevelNode.patternNames.empty()) return {};
        std::string name = *TakeFirst(&endlessLevelNode);
        // Going to the back of the list keeps the shuffled order repeating without end. A loop
        // flag doesn't hold the endless run on one pattern.
        endlessLevelNode.patternNames.push_back(name);
        currentPattern = name;
        return name;
    }
    while (true) {
        // The same pattern is laid again and again until SetLoopPattern(false) clears the flag.
        if (patternIsLooped) return currentPattern;
        if (auto name = TakeFirst(CurrentList())) {
            if (IsTutorialName(*name)) {
                if (Progress::tutorial().isRaceShown) continue;  // dropped; choose again
                patternIsLooped = true;
            }
            currentPattern = ApplyBossRule(*name);
            return currentPattern;
        }
        if (isTestDrive) {
            // Once: a second subscription would load the map twice, a second raise restart the sequence.
            if (!testDriveEndToken_) {
                testDriveEndToken_ = ChangeLocationEffects::OnChangeLocationAnimationStarted.Add(
                    [this] { OnChangeLocation(); });
                // Raised after subscribing, so an animation that starts during this call still
                // finds the handler.
                ChangeLocationEffects::OnLevelFinished.Raise();
            }
            // The road goes on with the last pattern while the test drive ends.
            return currentPattern;
        }
        if (currentLevel >= kLevelCount) return {};
        ++currentLevel;
        if (auto name = TakeFirst(CurrentList())) {
            currentPattern = *name;
            return currentPattern;
        }
        return {};
    }
}

void LevelGenerator::AddPatternToLevel(const std::string& name) {
    const PatternNode* found = FindPattern(name);
    // lastPosition stays put on this path, so the next pattern closes up and leaves no gap.
    if (!found || !found->HasExtent()) {
        Log::Error("No pattern " + name + " with ground to place; it is skipped");
        return;
    }
    // The library pattern must stay unmoved, since the same name can be placed many times; only
    // the copy is shifted.
    PatternNode clone = found->Clone();
    clone.Move(lastPosition);
    lastPosition = clone.End();

    if (ground) ground->AddObjects(clone.grounds);
    if (decor) decor->AddObjects(clone.decors);
    if (collectible) collectible->AddObjects(clone.collectibles);
    if (simpleObjects) simpleObjects->AddObjects(clone.objects);
    if (triggers) triggers->AddObjects(clone.triggers);
    if (prefabGenerator) prefabGenerator->AddObjects(clone.otherPrefabs);

    // front() needs at least one ground. Its y is kept as startY so TakeBackPatternsFrom can
    // restore the seam's height.
    GeneratedLevelPatterns placed{name, clone.MinX(), clone.MaxX(), false, clone.grounds.front().position.y};
    if (levelType == Game::Scene::TripEndless) {
        auto placedEnemies = GenerateEnemiesOnPattern(clone.grounds);
        if (enemies) enemies->AddObjects(placedEnemies);
    } else if (!patternIsLooped || PatternNameHas(name, "first_task")) {
        if (enemies) enemies->AddObjects(clone.enemies);
    }
    if (patternIsLooped || IsUncountedName(name)) placed.isSkipped = true;
    levelPatterns.Add(std::move(placed));
}

void LevelGenerator::TakeBackPatternsFrom(float x) {
    // The search relies on patterns lying in rising x order. With starts at 0, 120 and 300 and x =
    // 120, the one at 120 stays and the road resumes at 300.
    auto first = std::find_if(levelPatterns.begin(), levelPatterns.end(),
                              [x](const GeneratedLevelPatterns& p) { return p.minX > x; });
    if (first == levelPatterns.end()) return;
    // Copied before the erase, which makes `first` invalid.
    const engine::Vec2 seam{first->minX, first->startY};
    levelPatterns.EraseFrom(static_cast<size_t>(first - levelPatterns.begin()));
    lastPosition = seam;
    // Lets Update stream again even if the lists had run out before.
    streamEnded_ = false;
    if (ground) ground->DropFrom(seam.x);
    if (decor) decor->DropFrom(seam.x);
    if (collectible) collectible->DropFrom(seam.x);
    if (simpleObjects) simpleObjects->DropFrom(seam.x);
    if (enemies) enemies->DropFrom(seam.x);
    if (triggers) triggers->DropFrom(seam.x);
    if (prefabGenerator) prefabGenerator->DropFrom(seam.x);
}

void LevelGenerator::Update() {
    // Nothing streams before the race is built (the loader's first stages run with it on).
    if (streamEnded_ || !built_) return;
    auto* cam = followCamera.Get();
    if (!cam) return;
    const float cx = cam->transform().position().x;
    // aspect times orthographicSize is half the view's width. With the camera at 500, aspect 2 and
    // size 10 the view ends at 520, so a pattern is added while the track ends before 620, at most
    // one per frame.
    if (lastPosition.x - cx - cam->aspect() * cam->orthographicSize >= kStreamAhead) return;
    std::string name = NextPatternName();
    if (name.empty()) {
        Log::Warning("The level lists are used up; no more patterns are placed");
        streamEnded_ = true;
        return;
    }
    AddPatternToLevel(name);
}

void LevelGenerator::SetLoopPattern(bool loop) {
    LevelGenerator* generator = instance();
    if (!generator) return;
    // Set before the event is raised, so handlers already see the new state.
    generator->patternIsLooped = loop;
    if (loop)
        OnDistancePaused.Raise();
    else
        OnDistanceResumed.Raise();
}

float LevelGenerator::CountedDistance(float x) const {
    return levelPatterns.WithoutSkipped(x) + skippedBossesDistance;
}

float LevelGenerator::DistanceWithoutBonusAndLoop(float realPosition) {
    LevelGenerator* generator = instance();
    if (!generator) return realPosition;
    return generator->CountedDistance(realPosition);
}

void LevelGenerator::OnChangeLocation() {
    if (testDriveEndToken_)
        ChangeLocationEffects::OnChangeLocationAnimationStarted.Remove(testDriveEndToken_);
    // Cleared before the map loads, so OnDestroy doesn't remove the subscription a second time.
    testDriveEndToken_ = 0;
    Game::LoadLevel(Game::Scene::Map);
}
