/*
 * Turns lines of text into timed input events and releases them to Input as time passes. Parse
 * expands each line into one or more events, such as a press and its release, and sorts them all
 * by time. Feed then walks the sorted list with a cursor that only moves forward, so each event is
 * queued once. One unreadable line refuses the whole script, with the reason in error.
 */
#include "engine/app/input_script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/data/resources.h"
#include "engine/input/input.h"

namespace engine {
namespace {
constexpr double kFrame = 1.0 / 60.0;
// Bounds the number of events one drag line can create, whatever its duration.
constexpr int kMaxDragSteps = 600;

PlatformEvent Pointer(PlatformEvent::Type type, float x, float y) {
    PlatformEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    return e;
}
}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& sourceName,
                                              std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Counting '\r' as blank lets empty lines with Windows line ends pass, and a '#' may be
        // indented.
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream in(line);
        double t = 0;
        std::string verb;
        // Sets error and yields an empty optional, so "return fail(...)" leaves Parse and drops
        // the events read so far. A message reads like "script.txt:3: tap needs <x> <y>: 1 tap 5".
        auto fail = [&](const std::string& why) {
            error = sourceName + ":" + std::to_string(number) + ": " + why + ": " + line;
            return std::nullopt;
        };
        if (!(in >> t) || t < 0 || !std::isfinite(t)) return fail("expected a time in seconds first");
        if (!(in >> verb)) return fail("expected tap, key, drag or scroll after the time");
        if (verb == "tap") {
            float x, y;
            if (!(in >> x >> y)) return fail("tap needs <x> <y>");
            // The pointer moves to the spot before it presses; both events have the same time, and
            // their order here survives the sort.
            script.events_.push_back({t, Pointer(PlatformEvent::Type::PointerMove, x, y)});
            script.events_.push_back({t, Pointer(PlatformEvent::Type::PointerDown, x, y)});
            script.events_.push_back({t + kFrame, Pointer(PlatformEvent::Type::PointerUp, x, y)});
        } else if (verb == "key") {
            std::string name;
            if (!(in >> name)) return fail("key needs a key name");
            PlatformEvent down;
            down.type = PlatformEvent::Type::KeyDown;
            down.key = name;
            // Copying the press gives the release the same key name.
            PlatformEvent up = down;
            up.type = PlatformEvent::Type::KeyUp;
            script.events_.push_back({t, down});
            script.events_.push_back({t + kFrame, up});
        } else if (verb == "drag") {
            float x1, y1, x2, y2;
            double duration;
            // Written as !(duration >= 0) so that a NaN, which fails every comparison, is refused
            // too.
            if (!(in >> x1 >> y1 >> x2 >> y2 >> duration) || !(duration >= 0) || !std::isfinite(duration))
                return fail("drag needs <x1> <y1> <x2> <y2> <duration>");
            script.events_.push_back({t, Pointer(PlatformEvent::Type::PointerMove, x1, y1)});
            script.events_.push_back({t, Pointer(PlatformEvent::Type::PointerDown, x1, y1)});
            // One move a frame, but never more than kMaxDragSteps: a long drag moves in longer steps.
            double frames = std::clamp(std::ceil(duration / kFrame), 1.0, static_cast<double>(kMaxDragSteps));
            // A duration of 0.11 s is 6.6 frames, so 7 moves; 20 s would be 1200 and is cut to
            // 600, one move every 1/30 s. A duration of 0 still gets one move, straight to the end
            // point. The clamp comes before the cast, as a huge double doesn't fit an int.
            int steps = static_cast<int>(frames);
            for (int i = 1; i <= steps; ++i) {
                float f = static_cast<float>(i) / static_cast<float>(steps);
                // f runs from 1/steps to 1, so the last move lands on the end point at t +
                // duration, and the release follows a frame later.
                script.events_.push_back({t + duration * f, Pointer(PlatformEvent::Type::PointerMove,
                                                                    x1 + (x2 - x1) * f, y1 + (y2 - y1) * f)});
            }
            script.events_.push_back(
                {t + duration + kFrame, Pointer(PlatformEvent::Type::PointerUp, x2, y2)});
        } else if (verb == "type") {
            // Typed text: the rest of the line after one space.
            std::string rest;
            std::getline(in, rest);
            // Just one space is the separator; further leading spaces belong to the text, while
            // trailing ones are dropped.
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            while (!rest.empty() && (rest.back() == '\r' || rest.back() == ' ')) rest.pop_back();
            if (rest.empty()) return fail("type needs some text");
            PlatformEvent e;
            e.type = PlatformEvent::Type::TextInput;
            // Typed text travels in the same field as a key name; the event type tells them apart.
            e.key = rest;
            script.events_.push_back({t, e});
            continue;
        } else if (verb == "scroll") {
            // The mouse wheel over a point: "<s> scroll <x> <y> <notches>", up positive.
            float x, y, notches;
            if (!(in >> x >> y >> notches) || !std::isfinite(notches) || std::fabs(notches) > 1000)
                return fail("scroll needs <x> <y> <notches> (at most 1000 either way)");
            PlatformEvent e = Pointer(PlatformEvent::Type::Scroll, x, y);
            e.scroll = notches;
            // As with a tap, the pointer is brought to the point first, at the same time as the
            // wheel event.
            script.events_.push_back({t, Pointer(PlatformEvent::Type::PointerMove, x, y)});
            script.events_.push_back({t, e});
        } else if (verb == "down" || verb == "move" || verb == "up") {
            // One finger by id, for multi-touch: "<s> down <id> <x> <y>".
            int id;
            float x, y;
            if (!(in >> id >> x >> y) || id < 0) return fail(verb + " needs <finger id> <x> <y>");
            auto type = verb == "down"   ? PlatformEvent::Type::PointerDown
                        : verb == "move" ? PlatformEvent::Type::PointerMove
                                         : PlatformEvent::Type::PointerUp;
            PlatformEvent e = Pointer(type, x, y);
            e.pointerId = id;
            // A press is preceded by a move of the same finger to the same point; "move" and "up"
            // add one event each.
            if (type == PlatformEvent::Type::PointerDown) {
                PlatformEvent move = Pointer(PlatformEvent::Type::PointerMove, x, y);
                move.pointerId = id;
                script.events_.push_back({t, move});
            }
            script.events_.push_back({t, e});
        } else {
            return fail("unknown event '" + verb + "'");
        }
        // Catches surplus words, so "1 tap 5 6 7" is refused rather than read as a tap at 5, 6.
        std::string extra;
        if (in >> extra) return fail("unexpected '" + extra + "' at the end");
    }
    // Feed stops at the first event that isn't due, so the list must be in time order. Lines may
    // come in any order, and a drag's later moves can overlap the next line. The sort has to be
    // stable: a move and the press after it share one time and must not swap.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.time < b.time; });
    return script;
}

// The path doubles as the source name, so parse errors point to the script and line.
std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    auto text = ReadFile(path);
    if (!text) {
        error = "Can't read the input script " + path;
        return std::nullopt;
    }
    return Parse(*text, path, error);
}

// Takes events up to and including now; the 1e-9 keeps an event from slipping a frame when summed
// frame times fall just short of it.
void InputScript::Feed(double now, Input& input) {
    while (next_ < events_.size() && events_[next_].time <= now + 1e-9) input.Queue(events_[next_++].event);
}

}  // namespace engine
