#pragma once
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/game_object.h"
#include "race/vehicle/car2d_module_base.h"

// The ghost's operations.
class IGhostModule {
public:
    virtual ~IGhostModule() = default;
    virtual void Init(const std::vector<engine::GameObject*>& _wheels, engine::GameObject* _body,
                      const std::string& _ghostRecName, int engine, int turbo, int body, int wheels,
                      int AbsorsType, const std::vector<int>& TuningType, int PaintType, int color) = 0;
    virtual void SaveRecord() = 0;
};

// Records a run (body position and tilt per physics step, after a header describing the vehicle's
// parts) as text in the preference store, and replays such a record by moving a body and spinning
// its wheels. The record's key ends in a slot digit 0..9; a name holds one record at a time.
//
// Record: "<engine> <turbo> <body> <wheels> <absorbers> <tuning digits> <paint+1> <colour>" then,
// after one space, one "x y angle|" frame per step (x and y with two decimals, angle in whole degrees).
class Car2DGhostModuleBase : public Car2DModuleBase, public IGhostModule {
public:
    // BodyType, WheelsType, TurboType, EngineType, AbsorsType, TuningType, PaintType, color.
    using GhostSkin = engine::Event<int, int, int, int, int, const std::vector<int>&, int, int>;

    std::vector<engine::Handle<engine::GameObject>> Wheels;
    char _separator = ' ';
    char _separatorS = '|';
    std::string _recordName;
    std::string _alllineReaded;
    std::vector<std::string> _lineReaded = std::vector<std::string>(10000);
    std::vector<std::string> _arraySplited;
    std::string tempShadowCar;
    std::string tempShadow;
    bool isWrite = false;
    engine::Handle<engine::GameObject> Body;
    GhostSkin GhostSkinEvent;  // raised when a replay starts from slot 0
    std::vector<std::string> shadowList;
    int i = 0;
    float rotZ = -10;  // wheel turn per replay frame, degrees

    void Init(const std::vector<engine::GameObject*>& _wheels, engine::GameObject* _body,
              const std::string& _ghostRecName, int engine, int turbo, int body, int wheels, int AbsorsType,
              const std::vector<int>& TuningType, int PaintType, int color) override;
    void StartRecording();
    void StartPlay();
    void Pause() { moduleEnabled(false); }
    void Resume() { moduleEnabled(true); }
    void SaveRecord() override;
    void SaveRecord(float t);

    // One frame's text for a position and angle, as the record stores it.
    static std::string FrameText(float x, float y, float degrees);

protected:
    void onModuleEnable() override {}
    void onModuleInited() override {}

private:
    engine::Routine Steps();
    engine::Routine SaveLater(float t);
    void ReplayStep();
    std::string SlotKey(int digit) const;
    void StartSteps();

    engine::RoutineHandle steps_;
    bool replayBroken_ = false;
};
