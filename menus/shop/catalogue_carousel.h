#pragma once
// The row of slots every shop screen pages a catalogue list through: which catalogue entry each
// slot shows, stepped left or right with wrap-around, and (for screens with end stops) whether
// the row stands at either end of the list.
#include <vector>

struct CatalogueCarousel {
    std::vector<int> _indexes;  // per slot: the catalogue index it shows
    int _countOfItems = 0;      // slots
    int _countOfTypes = 0;      // catalogue entries

    // The first call fills the slots with 0, 1, ...; later calls keep the positions reached (and
    // trim or extend the row when the counts changed).
    void Init(int slots, int entries);
    // Moves every slot by difference (-1, 0, +1) with wrap-around.
    void Step(int difference);
    // The slot showing that catalogue index, -1 when none does.
    int SlotOf(int index) const;
    bool PreviousBlocked() const { return SlotOf(0) >= 0; }
    bool NextBlocked() const { return SlotOf(_countOfTypes - 1) >= 0; }
};
