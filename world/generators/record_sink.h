#pragma once
// What the level generator needs of a generator: somewhere to hand each placed pattern's records.
#include <vector>

template <class XmlNode>
class IRecordSink {
public:
    virtual ~IRecordSink() = default;
    virtual void AddObjects(const std::vector<XmlNode>& list) = 0;
    // Takes back every record placed at world x `from` or beyond: waiting ones are dropped and
    // shown ones go back to the pool.
    virtual void DropFrom(float /*from*/) {}
};
