#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace engine {

class Input;

// Scripted input: one event a line, "<seconds> tap <x> <y>", "<seconds> key <name>" or
// "<seconds> drag <x1> <y1> <x2> <y2> <duration>", in pixels of the 1280×720 screen from the
// top left; single fingers for multi-touch with "<seconds> down|move|up <finger id> <x> <y>";
// typed text with "<seconds> type <text to the end of the line>"; the mouse wheel over a point with
// "<seconds> scroll <x> <y> <notches>" (up positive).
// Blank lines and lines starting with '#' are skipped.
class InputScript {
public:
    struct TimedEvent {
        double time = 0;
        PlatformEvent event;
    };

    // Nothing, with the reason ("script.txt:3: ...") in error, when a line can't be read.
    static std::optional<InputScript> Parse(const std::string& text, const std::string& sourceName,
                                            std::string& error);
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    // Queues every event due by the given time.
    void Feed(double now, Input& input);
    bool Finished() const { return next_ >= events_.size(); }
    const std::vector<TimedEvent>& events() const { return events_; }

private:
    std::vector<TimedEvent> events_;
    size_t next_ = 0;
};

}  // namespace engine
