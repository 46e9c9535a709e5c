/*
 * Describes two records of player numbers through member lists that a visitor walks. Each Fields
 * hands the visitor an element name and a reference to the member, so one list can serve the XML
 * conversion and the range walk of record_ranges, which goes on into nested structs and vectors. A
 * member left out of its list is not visited and stays at its initialiser. The name strings are
 * the text format: a member can be renamed freely, but changing its string means that existing
 * text no longer matches it.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/config/xml_fields.h"

// Bob's base values, record "PlayerStartValue".
struct PlayerValues {
    struct Health {
        static constexpr std::string_view kXmlName = "Health";
        float BaseValue = 0;
        template <class V>
        void Fields(V& v) {
            v("BaseValue", BaseValue);
        }
    };
    struct Jump {
        static constexpr std::string_view kXmlName = "Jump";
        float Power = 0;
        template <class V>
        void Fields(V& v) {
            v("Power", Power);
        }
    };
    struct Engine {
        static constexpr std::string_view kXmlName = "Engine";
        float MaxSpeed = 0;  // running speed
        template <class V>
        void Fields(V& v) {
            v("MaxSpeed", MaxSpeed);
        }
    };
    // Not interchangeable with PlayerData::Bullet: both use the element name "Bullet", but their
    // field lists differ.
    struct Bullet {
        static constexpr std::string_view kXmlName = "Bullet";
        float FlyTime = 0;
        float AngularSpeed = 0;
        float Speed = 0;
        std::string Name;
        float magazineCapacity = 0;  // the magazine size (the only value read)
        float dmg = 0;
        float force = 0;
        float radius = 0;
        template <class V>
        void Fields(V& v) {
            v("FlyTime", FlyTime);
            v("AngularSpeed", AngularSpeed);
            v("Speed", Speed);
            v("Name", Name);
            v("magazineCapacity", magazineCapacity);
            v("dmg", dmg);
            v("force", force);
            v("radius", radius);
        }
    };
    struct Bullets {
        static constexpr std::string_view kXmlName = "Bullets";
        float Distance = 0;
        float MaxValue = 0;
        float Value = 0;
        float StartPower = 0;
        float PauseTime = 0;
        float RestoreTime = 0;
        // Held by value, so there is one per Bullets; a range walk from PlayerStartData reports
        // its damage as "_bullets._Bullet.dmg".
        Bullet _Bullet;
        template <class V>
        void Fields(V& v) {
            v("Distance", Distance);
            v("MaxValue", MaxValue);
            v("Value", Value);
            v("StartPower", StartPower);
            v("PauseTime", PauseTime);
            v("RestoreTime", RestoreTime);
            v("_Bullet", _Bullet);
        }
    };
    // The record to read or write in this group: PlayerValues has neither kXmlName nor Fields, so
    // it is just a scope. XML::Deserialize on this type accepts text whose root element is
    // "PlayerStartData".
    struct PlayerStartData {
        static constexpr std::string_view kXmlName = "PlayerStartData";
        // Level 3 is healthValues[2]. The list is empty until something fills it, so check the
        // size before indexing.
        std::vector<int> healthValues;  // Bob's health maximum per armour level of the car, index level - 1
        Health _health;
        Jump _jump;
        Engine _engine;
        Bullets _bullets;
        template <class V>
        void Fields(V& v) {
            v("healthValues", healthValues);
            v("_health", _health);
            v("_jump", _jump);
            v("_engine", _engine);
            v("_bullets", _bullets);
        }
    };
};

// Bob's gun table and the triple-rocket coefficients, record "PlayerSettings".
struct PlayerData {
    static constexpr std::string_view kXmlName = "PlayerData";
    struct Bullet {
        static constexpr std::string_view kXmlName = "Bullet";
        std::string gunName;
        std::string bulletName;  // projectile pool name
        int countOfBullets = 0;  // projectiles per shot
        float magazineCapacity = 0;
        float dmg = 0;
        float delay = 0;        // pause between shots
        float offsetAngle = 0;  // spread
        template <class V>
        void Fields(V& v) {
            v("gunName", gunName);
            v("bulletName", bulletName);
            v("countOfBullets", countOfBullets);
            v("magazineCapacity", magazineCapacity);
            v("dmg", dmg);
            v("delay", delay);
            v("offsetAngle", offsetAngle);
        }
    };

    float TripleRocketsCoof = 0;
    float TripleRocketsCoof_1 = 0;
    float TripleRocketsCoof_2 = 0;
    float TripleRocketsCoof_3 = 0;
    float TripleRocketsCoof_4 = 0;
    float Hat = 0;
    float Jacket = 0;
    float Strap = 0;
    float Pants = 0;
    float Footwear = 0;
    // Seven default entries exist before anything is read, so indices 0 to 6 are valid on a fresh
    // record. Fields passes no xml::kFixedLength here, so check the size again after a read.
    std::vector<Bullet> Bullets = std::vector<Bullet>(7);
    // No value and an empty list are different states, so test for a value before use.
    // NotNegativeFields has no branch for an optional and leaves the numbers inside unchanged.
    std::optional<std::vector<int>> suitsCooldowns;

    template <class V>
    void Fields(V& v) {
        v("TripleRocketsCoof", TripleRocketsCoof);
        v("TripleRocketsCoof_1", TripleRocketsCoof_1);
        v("TripleRocketsCoof_2", TripleRocketsCoof_2);
        v("TripleRocketsCoof_3", TripleRocketsCoof_3);
        v("TripleRocketsCoof_4", TripleRocketsCoof_4);
        v("Hat", Hat);
        v("Jacket", Jacket);
        v("Strap", Strap);
        v("Pants", Pants);
        v("Footwear", Footwear);
        v("Bullets", Bullets);
        v("suitsCooldowns", suitsCooldowns);
    }
};
