#pragma once
#include <string>

#include "core/config/xml_fields.h"

// The base values of one car, record "CarStartValue_<car number>".
struct CarsValues {
    struct Health {
        static constexpr std::string_view kXmlName = "Health";
        float BaseValue = 0;       // health maximum and start value
        float RamCoefficient = 0;  // percentage by which every wound is reduced
        template <class V>
        void Fields(V& v) {
            v("BaseValue", BaseValue);
            v("RamCoefficient", RamCoefficient);
        }
    };
    struct Turbo {
        static constexpr std::string_view kXmlName = "Turbo";
        float Power = 0;
        float Angle = 0;
        float MaxValue = 0;
        float Value = 0;
        float UsageValue = 0;   // drained per second in use
        float RestoreTime = 0;  // seconds for a refill from 0 to MaxValue
        template <class V>
        void Fields(V& v) {
            v("Power", Power);
            v("Angle", Angle);
            v("MaxValue", MaxValue);
            v("Value", Value);
            v("UsageValue", UsageValue);
            v("RestoreTime", RestoreTime);
        }
    };
    struct Jump {
        static constexpr std::string_view kXmlName = "Jump";
        float Power = 0;
        float Angle = 0;
        template <class V>
        void Fields(V& v) {
            v("Power", Power);
            v("Angle", Angle);
        }
    };
    struct Engine {
        static constexpr std::string_view kXmlName = "Engine";
        float MaxSpeed = 0;  // wheel speed, degrees per second
        float Torque = 0;
        template <class V>
        void Fields(V& v) {
            v("MaxSpeed", MaxSpeed);
            v("Torque", Torque);
        }
    };
    struct Suspansion {
        static constexpr std::string_view kXmlName = "Suspansion";
        float BodyMass = 0;
        float WheelMass = 0;
        float SpringMass = 0;
        float Distance = 0;
        float Frequency = 0;
        float Damping = 0;
        float WheelsFriction = 0;
        float RotationAcceleration = 0;
        template <class V>
        void Fields(V& v) {
            v("BodyMass", BodyMass);
            v("WheelMass", WheelMass);
            v("SpringMass", SpringMass);
            v("Distance", Distance);
            v("Frequency", Frequency);
            v("Damping", Damping);
            v("WheelsFriction", WheelsFriction);
            v("RotationAcceleration", RotationAcceleration);
        }
    };
    struct Rocket {
        static constexpr std::string_view kXmlName = "Rocket";
        float FlyTime = 0;
        float AngularSpeed = 0;
        float Speed = 0;
        std::string Name;  // the projectile's pool name
        float number = 0;
        float dmg = 0;
        float force = 0;
        float radius = 0;
        template <class V>
        void Fields(V& v) {
            v("FlyTime", FlyTime);
            v("AngularSpeed", AngularSpeed);
            v("Speed", Speed);
            v("Name", Name);
            v("number", number);
            v("dmg", dmg);
            v("force", force);
            v("radius", radius);
        }
    };
    struct Rockets {
        static constexpr std::string_view kXmlName = "Rockets";
        float Distance = 0;  // aiming distance
        float MaxValue = 0;
        float Value = 0;
        float StartPower = 0;
        float PauseTime = 0;  // pause between shots, also the gauge's refill time
        Rocket _Rocket;
        template <class V>
        void Fields(V& v) {
            v("Distance", Distance);
            v("MaxValue", MaxValue);
            v("Value", Value);
            v("StartPower", StartPower);
            v("PauseTime", PauseTime);
            v("_Rocket", _Rocket);
        }
    };
    struct Boosters {
        static constexpr std::string_view kXmlName = "Boosters";
        float RestoreHealthValue = 0;
        float BerserkerTimeValue = 0;
        float RepairTimeValue = 0;
        float TurboTimeValue = 0;
        template <class V>
        void Fields(V& v) {
            v("RestoreHealthValue", RestoreHealthValue);
            v("BerserkerTimeValue", BerserkerTimeValue);
            v("RepairTimeValue", RepairTimeValue);
            v("TurboTimeValue", TurboTimeValue);
        }
    };
    struct StartData {
        static constexpr std::string_view kXmlName = "StartData";
        Health _health;
        Turbo _turbo;
        Jump _jump;
        Engine _engine;
        Suspansion _suspansion;
        Rockets _rockets;
        Boosters _boosters;
        template <class V>
        void Fields(V& v) {
            v("_health", _health);
            v("_turbo", _turbo);
            v("_jump", _jump);
            v("_engine", _engine);
            v("_suspansion", _suspansion);
            v("_rockets", _rockets);
            v("_boosters", _boosters);
        }
    };
};

// The upgrade values of one car, record "CarSettings_<car number>": entry L - 1 of each array is
// the value at upgrade level L (level 0 keeps the base value of the start record).
struct CarData {
    static constexpr std::string_view kXmlName = "CarData";
    static constexpr size_t kLevels = 5;
    std::vector<float> Health = std::vector<float>(kLevels);       // health maximum per armour level
    std::vector<float> Launcher = std::vector<float>(kLevels);     // rocket damage per launcher level
    std::vector<float> Reloader = std::vector<float>(kLevels);     // pause between shots per recharger level
    std::vector<float> Ram = std::vector<float>(kLevels);          // wound reduction per ram level
    std::vector<float> WheelsPower = std::vector<float>(kLevels);  // jump impulse per wheels level
    std::vector<float> WheelsAngle = std::vector<float>(kLevels);  // jump angle per wheels level
    std::vector<float> Torque = std::vector<float>(kLevels);       // engine torque per wheels level
    template <class V>
    void Fields(V& v) {
        v("Health", Health, xml::kFixedLength);
        v("Launcher", Launcher, xml::kFixedLength);
        v("Reloader", Reloader, xml::kFixedLength);
        v("Ram", Ram, xml::kFixedLength);
        v("WheelsPower", WheelsPower, xml::kFixedLength);
        v("WheelsAngle", WheelsAngle, xml::kFixedLength);
        v("Torque", Torque, xml::kFixedLength);
    }
};
