#pragma once
// What the HUD asks of the race: banking, the revive, the boosters bought before the start, Bob's
// gun, the level generator's tutorial loop. The race controller's adapter installs itself here when
// the race starts; tests install a recording fake. Without one the HUD talks to a quiet stand-in
// (a HUD scene started on its own).
#include <memory>
#include <string>

class IHudRace {
public:
    virtual ~IHudRace() = default;

    // ---- the race controller ----
    virtual bool Exists() const { return false; }
    // Adds the race's coins and candy to the saved state. The HUD calls it at most once per race.
    virtual void SendMoneyToBank() {}
    virtual void SetRevive() {}
    virtual int allCoins() const { return 0; }
    virtual bool PausesNotNeedREVIVE() const { return false; }
    virtual void SetPausesNotNeedREVIVE(bool) {}
    virtual bool isGameCompleted() const { return false; }
    virtual bool RaceIsFinished() const { return false; }
    // Whether the race already banked its coins (death, finish, main boss).
    virtual bool IsBanked() const { return false; }
    virtual void TrackLevelComplete() {}
    // Coins that landed from a flight (the race applies its coin coefficient).
    virtual void CollectEnemyCoins(int) {}
    virtual bool isTestLevel() const { return false; }
    virtual bool isEndless() const { return false; }

    // ---- the car and Bob ----
    virtual bool HasCar() const { return false; }
    virtual void SetMagnet() {}
    virtual void TurboBonus() {}
    virtual void SetTripleRockets() {}
    virtual void SetBobEnabled(bool) {}
    virtual void SetBobCanShoot(bool) {}
    // Bob's world x (0 without him).
    virtual float BobX() const { return 0; }

    // ---- the level generator ----
    virtual float DistanceWithoutBonusAndLoop(float x) const { return x; }
    virtual void SetLoopPattern(bool) {}
    virtual void SetCurrentPattern(const std::string&, bool /*looped*/) {}
};

class HudRace {
public:
    // The installed race, or the quiet stand-in. Never null.
    static IHudRace& Current();
    // Installs a race for the current World (replaces an earlier one); nullptr goes back to the stand-in.
    static void Install(std::unique_ptr<IHudRace> race);
};
