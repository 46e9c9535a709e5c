/*
 * Translates cue values to names and back, and lists the playable cues, all from a single table.
 * The name is what Audio::GetAction uses to look up a cue's entry, so a spelling here has to match
 * the "name" in the cue data exactly or the cue stays silent. Both translations walk the table
 * from the top and stop at the first match; the list is built once and shared.
 */
#include "core/audio/audio_cue.h"

namespace {

// One row of the table. The name points to a string literal, which exists for the whole run, so
// rows need no copying or freeing.
struct CueName {
    AudioCue cue;
    const char* name;
};

// A new cue needs a row here. Without one its name becomes a bare number, the name can't be turned
// back into the cue, and AllAudioCues leaves it out. The order of the rows is the order of that
// list. A value or name entered twice would be found at its first row, though the list would then
// hold the repeated value twice.
constexpr CueName kCueNames[] = {
    {AudioCue::None, "None"},
    {AudioCue::OnMainMenuMusic, "OnMainMenuMusic"},
    {AudioCue::OnStartComixMusic, "OnStartComixMusic"},
    {AudioCue::OnGarageMusic, "OnGarageMusic"},
    {AudioCue::OnPreloadMusic, "OnPreloadMusic"},
    {AudioCue::OnGamePlayMusic, "OnGamePlayMusic"},
    {AudioCue::OnClick, "OnClick"},
    {AudioCue::OnClickExit, "OnClickExit"},
    {AudioCue::OnBuyItem, "OnBuyItem"},
    {AudioCue::OnUpgradeCar, "OnUpgradeCar"},
    {AudioCue::OnBuyClothing, "OnBuyClothing"},
    {AudioCue::OnStartGame, "OnStartGame"},
    {AudioCue::OnStartRace, "OnStartRace"},
    {AudioCue::OnUseBerzerk, "OnUseBerzerk"},
    {AudioCue::OnStartBerzerk, "OnStartBerzerk"},
    {AudioCue::OnUseHealth, "OnUseHealth"},
    {AudioCue::OnCollectCoin, "OnCollectCoin"},
    {AudioCue::OnLaunchRocket, "OnLaunchRocket"},
    {AudioCue::OnShootGun1, "OnShootGun1"},
    {AudioCue::OnShootGun2, "OnShootGun2"},
    {AudioCue::OnShootGun3, "OnShootGun3"},
    {AudioCue::OnShootGun4, "OnShootGun4"},
    {AudioCue::OnShootGun5, "OnShootGun5"},
    {AudioCue::OnShootGun0, "OnShootGun0"},
    {AudioCue::OnShootEnemyGun1, "OnShootEnemyGun1"},
    {AudioCue::OnShootEnemyGun2, "OnShootEnemyGun2"},
    {AudioCue::OnShootEnemyGun3, "OnShootEnemyGun3"},
    {AudioCue::OnShootEnemyGun4, "OnShootEnemyGun4"},
    {AudioCue::OnBulletRicochet, "OnBulletRicochet"},
    {AudioCue::OnRocketExplosion, "OnRocketExplosion"},
    {AudioCue::OnBombExplosion, "OnBombExplosion"},
    {AudioCue::OnDestroyWood, "OnDestroyWood"},
    {AudioCue::OnDestroyWall, "OnDestroyWall"},
    {AudioCue::OnDestroySpaceship, "OnDestroySpaceship"},
    {AudioCue::OnDestroyEnemy, "OnDestroyEnemy"},
    {AudioCue::OnDestroyAlien, "OnDestroyAlien"},
    {AudioCue::OnDestroyAlienRabbit, "OnDestroyAlienRabbit"},
    {AudioCue::OnDestroyUFO, "OnDestroyUFO"},
    {AudioCue::OnDestroyBoss, "OnDestroyBoss"},
    {AudioCue::OnDestroyCar, "OnDestroyCar"},
    {AudioCue::OnFallBob, "OnFallBob"},
    {AudioCue::OnBobJump, "OnBobJump"},
    {AudioCue::OnCarJump, "OnCarJump"},
    {AudioCue::OnCarLanding, "OnCarLanding"},
    {AudioCue::OnBobShout, "OnBobShout"},
    {AudioCue::OnBestResult, "OnBestResult"},
    {AudioCue::OnMissionFailed, "OnMissionFailed"},
    {AudioCue::OnScoreCount, "OnScoreCount"},
    {AudioCue::OnTakeAchievement, "OnTakeAchievement"},
    {AudioCue::OnUseRevive, "OnUseRevive"},
    {AudioCue::OnStartRevive, "OnStartRevive"},
    {AudioCue::OnReloadGun, "OnReloadGun"},
    {AudioCue::OnReloadRocket, "OnReloadRocket"},
    {AudioCue::OnSpinFortuneWheel, "OnSpinFortuneWheel"},
    {AudioCue::OnFortuneWin, "OnFortuneWin"},
    {AudioCue::OnFortuneGame, "OnFortuneGame"},
    {AudioCue::OnFortuneScore, "OnFortuneScore"},
    {AudioCue::OnFlaffyEatCandy, "OnFlaffyEatCandy"},
    {AudioCue::OnCandy_Pickup, "OnCandy_Pickup"},
    {AudioCue::OnFuelPurchase, "OnFuelPurchase"},
    {AudioCue::OnUpgradeGun, "OnUpgradeGun"},
    {AudioCue::OnResetProgress, "OnResetProgress"},
    {AudioCue::OnFlaffyClick, "OnFlaffyClick"},
    {AudioCue::OnFlaffyResult, "OnFlaffyResult"},
    {AudioCue::OnPopBalloon, "OnPopBalloon"},
    {AudioCue::OnPressSpin, "OnPressSpin"},
    {AudioCue::OnBossGun1, "OnBossGun1"},
    {AudioCue::OnDestroyGlass, "OnDestroyGlass"},
    {AudioCue::OnDestroyMetal, "OnDestroyMetal"},
    {AudioCue::OnDestroyGarbage, "OnDestroyGarbage"},
    {AudioCue::OnMailOpen, "OnMailOpen"},
    {AudioCue::OnChooseLetter, "OnChooseLetter"},
    {AudioCue::OnMessageSent, "OnMessageSent"},
    {AudioCue::OnFortuneCoins, "OnFortuneCoins"},
    {AudioCue::OnBobKillBoss, "OnBobKillBoss"},
    {AudioCue::OnBikeStart, "OnBikeStart"},
    {AudioCue::OnJetStart, "OnJetStart"},
    {AudioCue::OnJetJump, "OnJetJump"},
    {AudioCue::OnGamePlayMusic2, "OnGamePlayMusic2"},
    {AudioCue::OnGamePlayMusic3, "OnGamePlayMusic3"},
    {AudioCue::OnGamePlayMusic4, "OnGamePlayMusic4"},
    {AudioCue::OnBuyMagnet, "OnBuyMagnet"},
    {AudioCue::OnBuyTurbo, "OnBuyTurbo"},
    {AudioCue::OnBuyTripleRockets, "OnBuyTripleRockets"},
    {AudioCue::OnGamePlayBoosters, "OnGamePlayBoosters"},
    {AudioCue::PlayStorm, "PlayStorm"},
    {AudioCue::OnGamePlayBoostersBerserk, "OnGamePlayBoostersBerserk"},
    {AudioCue::OnPlayGameMan, "OnPlayGameMan"},
    {AudioCue::OnSlotClickGameMan, "OnSlotClickGameMan"},
    {AudioCue::OnCollectionGameMan, "OnCollectionGameMan"},
    {AudioCue::OnCoinsGameMan, "OnCoinsGameMan"},
    {AudioCue::OnCloseGameMan, "OnCloseGameMan"},
    {AudioCue::OnLoseGameMan, "OnLoseGameMan"},
    {AudioCue::OnBlockGameMan, "OnBlockGameMan"},
    {AudioCue::OnBuyGameMan, "OnBuyGameMan"},
    {AudioCue::OnShopDeniedGameMan, "OnShopDeniedGameMan"},
    {AudioCue::OnMusicGameMan, "OnMusicGameMan"},
    {AudioCue::OnAlarm, "OnAlarm"},
    {AudioCue::OnHiddenScore, "OnHiddenScore"},
    {AudioCue::OnShieldOpen, "OnShieldOpen"},
};

}  // namespace

std::string AudioCueName(AudioCue cue) {
    // The cost grows with the position in the table: a cue near the end is compared with almost
    // every row before it is found. This runs once for each cue played through Audio::PlayAction.
    for (const auto& c : kCueNames)
        if (c.cue == cue) return c.name;
    // A value without a row still gives a usable text: 500 would give "500". That text doesn't
    // lead back, since AudioCueFromName knows the names in the table and no numbers.
    return std::to_string(static_cast<int>(cue));
}

std::optional<AudioCue> AudioCueFromName(std::string_view name) {
    // Compares the characters, not the pointers, and respects case: "OnClick" is found, "onclick"
    // and an empty name are not. "None" is found too and gives AudioCue::None, so a result that
    // holds a value is not yet a cue that can be played.
    for (const auto& c : kCueNames)
        if (name == c.name) return c.cue;
    return std::nullopt;
}

const std::vector<AudioCue>& AllAudioCues() {
    // The lambda runs on the first call, and the language guarantees that it runs once even if
    // several threads arrive together. Later calls return the same vector, so a reference to it
    // can be kept.
    static const std::vector<AudioCue> all = [] {
        std::vector<AudioCue> out;
        // None is left out because it stands for no sound: Audio::PlayAction returns an empty
        // handle for it.
        for (const auto& c : kCueNames)
            if (c.cue != AudioCue::None) out.push_back(c.cue);
        return out;
    }();
    return all;
}
