#pragma once

// The attribution service's facade. This build reports nothing to it.
class AttributionVarnetWrapper {
public:
    static void TrackTutorialComplete() {}
    static void TrackTutorialSkipped() {}
    static void TrackRegister() {}
    static void TrackSocialShare() {}
    static void TrackInviteFriends() {}
    // One per location finished in a race.
    static void TrackLevelComplete_1() {}
    static void TrackLevelComplete_2() {}
    static void TrackLevelComplete_3() {}
    static void TrackLevelComplete_4() {}
};
