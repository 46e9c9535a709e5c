#pragma once
// The fuel barrel on the persistent object "_energy": races cost fuel, one unit comes back per
// refill interval up to the maximum, gifts may go above it, and a notification is planned for
// the moment the barrel will be full again. Also the cooldown of the fuel video.
#include <string>
#include <vector>

#include "core/config/date_time.h"
#include "core/energy/fuel_barrel.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

class GameEnergy : public engine::Component {
public:
    using cBarrel = FuelBarrel;
    using EnergyConfig = FuelConfig;

    static constexpr const char* kObjectName = "_energy";
    static constexpr const char* kNotificationTitle = "Drovik 2";
    static constexpr const char* kNotificationText = "Your fuel has refilled in Drovik 2. Let's go race!";
    static constexpr int kNotificationId = 1;

    static GameEnergy* instance();
    static bool Init();
    // Makes the barrel anew, so the maximum, the costs and the saved fuel are read again.
    static void Reset();

    static bool GetFuelForRace();
    static bool GetFuelForEndless();
    static int AddFuel(int amount);
    static void setMaxFuel();

    static int GetEnergy();
    static int GetMaximum();
    static bool isEnergyFull();
    static bool isEnoughForRace();
    static bool isEnoughForEndless();
    static double GetTotalTime();
    static float GetRestoreTime();
    static std::string NextFuelTimer();
    static std::vector<int> Values();
    static std::vector<int> Prices();

    static bool CanShowAdvertForFuel();
    static int SecondsToNextAdvertForFuel();
    static void SetAdvertTime();

    static inline int advertCooldown = 3600;
    static inline bool showEnergy = false;

    // ---- instance ----
    int Energy() const;
    void Energy(int value);
    DateTime lastAddedDate();
    void lastAddedDate(const DateTime& value);
    DateTime lastAdvertDate();
    void lastAdvertDate(const DateTime& value);
    DateTime nextFullBarrel() const { return nextFullBarrel_; }
    void AddNotificationOfFullBarrel(bool changed);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The debug label's text ("fuel: 07 02:13").
    std::string DebugText() const;

    cBarrel barrel;
    EnergyConfig energyConfig;
    float restoreTime = 10;
    std::string FuelTimer;
    double timeSpan = 0;  // seconds since the refill clock's start
    std::string dateFormat = "dd.MM HH:mm:ss";
    std::string notificationName = "BarrelNotification";

private:
    bool TakeFuel(int cost);
    int AddFuelHere(int amount, bool replan);
    void SaveFuel();
    // Seconds from `from` to now; a clock that went back (or a date ahead of now) counts as now.
    double SecondsSinceLastAdded(const DateTime& now);

    bool haveLastDate_ = false;
    DateTime p_lastDate;
    bool haveAdvertDate_ = false;
    DateTime p_lastAddvertDate;
    DateTime nextFullBarrel_;
    int overlayToken_ = 0;
};
