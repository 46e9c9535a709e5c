#pragma once
// How the next race is entered: the menu sets a test drive up, the race reads it, and the menu
// that opens after it sees that it comes back from one. The race's loader (Entrance) names these
// as its own.
struct RaceEntrance {
    static inline bool isTestLevel = false;
    static inline int testCarIndex = -1;
    static inline bool afterTestDrive = false;
};
