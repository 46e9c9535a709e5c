#pragma once
// The patterns placed along the track so far, in the order they were placed. The skipped ones
// (repeated while a boss lives, tutorials, uncounted patterns) are also kept in a list of their
// own, so the distance that leaves them out is worked out from those few instead of the whole run.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

struct PlacedPattern {
    std::string name;
    float minX = 0;          // world x of the first strip
    float maxX = 0;          // world x of the last strip's end
    bool isSkipped = false;  // its length does not count as distance
    float startY = 0;        // world y of the first strip's start
    float ds() const { return maxX - minX; }
};

class PlacedPatterns {
public:
    PlacedPatterns() = default;
    PlacedPatterns(std::initializer_list<PlacedPattern> list) { Assign(list); }
    PlacedPatterns& operator=(std::initializer_list<PlacedPattern> list) {
        Assign(list);
        return *this;
    }

    void Add(PlacedPattern pattern) {
        if (pattern.isSkipped) skipped_.push_back(patterns_.size());
        patterns_.push_back(std::move(pattern));
    }
    // Forgets the pattern at `index` and every one after it.
    void EraseFrom(size_t index) {
        if (index >= patterns_.size()) return;
        patterns_.erase(patterns_.begin() + static_cast<std::ptrdiff_t>(index), patterns_.end());
        while (!skipped_.empty() && skipped_.back() >= index) skipped_.pop_back();
    }
    void SetSkipped(size_t index, bool skipped) {
        if (index >= patterns_.size() || patterns_[index].isSkipped == skipped) return;
        patterns_[index].isSkipped = skipped;
        Reindex();
    }

    // x less the lengths of the skipped patterns before it (the part behind x of one it is on).
    // The skipped patterns are taken last placed first, the same subtractions in the same order
    // as a walk over every pattern would make.
    float WithoutSkipped(float x) const {
        float result = x;
        for (auto it = skipped_.rbegin(); it != skipped_.rend(); ++it) {
            const PlacedPattern& p = patterns_[*it];
            if (p.minX < x && x < p.maxX)
                result -= x - p.minX;
            else if (x > p.maxX)
                result -= p.maxX - p.minX;
        }
        return result;
    }

    size_t size() const { return patterns_.size(); }
    bool empty() const { return patterns_.empty(); }
    const PlacedPattern& operator[](size_t i) const { return patterns_[i]; }
    const PlacedPattern& front() const { return patterns_.front(); }
    const PlacedPattern& back() const { return patterns_.back(); }
    std::vector<PlacedPattern>::const_iterator begin() const { return patterns_.begin(); }
    std::vector<PlacedPattern>::const_iterator end() const { return patterns_.end(); }

private:
    std::vector<PlacedPattern> patterns_;
    std::vector<size_t> skipped_;  // indices into patterns_, ascending

    void Assign(std::initializer_list<PlacedPattern> list) {
        patterns_.assign(list.begin(), list.end());
        Reindex();
    }
    void Reindex() {
        skipped_.clear();
        for (size_t i = 0; i < patterns_.size(); ++i)
            if (patterns_[i].isSkipped) skipped_.push_back(i);
    }
};
