/*
 * Keeps, for a row of slots, which catalogue entry each one shows: Init sizes and repairs the row,
 * Step turns it and SlotOf searches it.
 */
#include "menus/shop/catalogue_carousel.h"

#include <algorithm>

void CatalogueCarousel::Init(int slots, int entries) {
    _countOfTypes = std::max(0, entries);
    _countOfItems = std::max(0, std::min(slots, _countOfTypes));
    const bool fresh = _indexes.empty();
    _indexes.resize(static_cast<size_t>(_countOfItems));
    for (int s = 0; s < _countOfItems; ++s) {
        int& index = _indexes[static_cast<size_t>(s)];
        if (fresh || index < 0 || index >= _countOfTypes) index = s;
    }
    // A row that ran past the end of a shorter list is pulled back so the stops still hold.
    if (!fresh && !_indexes.empty() && _countOfItems < _countOfTypes) {
        // After a wrap the front slot can stand near the end of the list. With 2 slots showing 4,
        // 0 of 5 entries, first is 4, and 4 + 2 > 5 pulls it back to 3, so the row becomes 3, 4.
        int first = _indexes.front();
        if (first + _countOfItems > _countOfTypes) first = _countOfTypes - _countOfItems;
        for (int s = 0; s < _countOfItems; ++s) _indexes[static_cast<size_t>(s)] = first + s;
    }
}

void CatalogueCarousel::Step(int difference) {
    if (_countOfTypes <= 0) return;
    for (int& index : _indexes) {
        index += difference;
        // Going past an end lands on the opposite end: of 5 entries, 4 stepped by +1 becomes 0.
        if (index < 0) index = _countOfTypes - 1;
        if (index >= _countOfTypes) index = 0;
    }
}

int CatalogueCarousel::SlotOf(int index) const {
    for (size_t s = 0; s < _indexes.size(); ++s)
        if (_indexes[s] == index) return static_cast<int>(s);
    return -1;
}
