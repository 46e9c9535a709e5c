/*
 * Three plain records of flags and small values, each with its defaults in the member initialisers
 * and a Fields template that hands every member to a visitor under its stored name. Progress keeps
 * each one as a separate preference entry, so changing a setting leaves the text of the other two
 * as it was.
 */
#pragma once
#include <string>

#include "core/config/xml_fields.h"

namespace ProgressRecords {

// When the entry is missing or can't be read, the record is rebuilt as Review{}, so these
// initialisers are what a new player starts with.
struct Review {
    static constexpr std::string_view kXmlName = "Review";
    static constexpr std::string_view kTypeName = "Progress+Review";
    bool isWatchingFacebook = false;
    bool isWatchingTwitter = false;
    bool isShareReplay = false;
    bool isTutorialAllreadyShowed = false;
    template <class V>
    void Fields(V& v) {
        // The quoted name is what identifies the value in the stored text; the misspelling in
        // isTutorialAllreadyShowed is part of it. Keep the string when renaming a member.
        v("isWatchingFacebook", isWatchingFacebook);
        v("isWatchingTwitter", isWatchingTwitter);
        v("isShareReplay", isShareReplay);
        v("isTutorialAllreadyShowed", isTutorialAllreadyShowed);
    }
};

struct Settings {
    static constexpr std::string_view kXmlName = "Settings";
    // Part of the preference key: with the field p_settings it gives
    // "Progress+Settings+p_settings". Under a changed name the old entry is no longer found and
    // the player gets the defaults.
    static constexpr std::string_view kTypeName = "Progress+Settings";
    bool SubsYouTube = false;
    bool SubsInstagram = false;
    bool SubsFaceBook = false;
    bool isMusic = true;
    bool isSound = true;
    bool isLeftHanded = true;
    bool isGhost = true;
    bool isTilt = false;
    int FOR_VIDEO = 0;
    int FOR_BANER = 0;
    bool showGDPRads = false;
    bool showAge = false;
    int yourAge = 0;
    // Held as text, not as a number or bool, so comparisons must be made against "1" as a string.
    std::string GDPRads = "1";
    std::string version;
    template <class V>
    void Fields(V& v) {
        // A member left out of this list keeps its default after every load, because neither
        // saving nor loading sees it.
        v("SubsYouTube", SubsYouTube);
        v("SubsInstagram", SubsInstagram);
        v("SubsFaceBook", SubsFaceBook);
        v("isMusic", isMusic);
        v("isSound", isSound);
        v("isLeftHanded", isLeftHanded);
        v("isGhost", isGhost);
        v("isTilt", isTilt);
        v("FOR_VIDEO", FOR_VIDEO);
        v("FOR_BANER", FOR_BANER);
        v("showGDPRads", showGDPRads);
        v("showAge", showAge);
        v("yourAge", yourAge);
        v("GDPRads", GDPRads);
        v("version", version);
    }
};

// First-visit tutorials: true means already shown or not to be shown.
struct Tutorial {
    static constexpr std::string_view kXmlName = "Tutorial";
    static constexpr std::string_view kTypeName = "Progress+Tutorial";
    bool isRaceShown = false;
    // Starts as true, so a new profile counts this one as already dealt with, unlike isRaceShown
    // above, which starts as false.
    bool isFortuneShown = true;
    bool isGarageShown = true;
    bool isLeaderboardShown = true;
    bool isBoostersShown = true;
    bool isReviveShown = true;
    bool isGameMan = false;
    bool isMap = false;
    bool isGarage = false;
    bool isOffice = false;
    bool isPlayroom = false;
    bool isJump = false;
    bool isShoot = false;
    bool isRevive = false;
    // The only flag without "Shown" in its name that starts as true. It is stored apart from
    // isBoostersShown, and setting one doesn't change the other.
    bool isBoosters = true;
    template <class V>
    void Fields(V& v) {
        v("isRaceShown", isRaceShown);
        v("isFortuneShown", isFortuneShown);
        v("isGarageShown", isGarageShown);
        v("isLeaderboardShown", isLeaderboardShown);
        v("isBoostersShown", isBoostersShown);
        v("isReviveShown", isReviveShown);
        v("isGameMan", isGameMan);
        v("isMap", isMap);
        v("isGarage", isGarage);
        v("isOffice", isOffice);
        v("isPlayroom", isPlayroom);
        v("isJump", isJump);
        v("isShoot", isShoot);
        v("isRevive", isRevive);
        v("isBoosters", isBoosters);
    }
};

}  // namespace ProgressRecords
