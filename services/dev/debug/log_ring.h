#pragma once
// What the debug console gathers: the last messages of the log in a ring of fixed size (a long
// session never grows it), and the console's text, which starts over once it has gathered more
// than kResetCharacters characters of messages.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace dev {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Assert", "Warning", "Log" or "Exception".
const char* LogTypeName(LogType type);
// Errors are errors, warnings warnings, everything else is a plain log message.
LogType LogTypeOf(engine::LogLevel level);

struct LogEntry {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
};

class LogRing {
public:
    static constexpr size_t kDefaultCapacity = 1000;
    explicit LogRing(size_t capacity = kDefaultCapacity);

    // Adds the entry; when the ring is full the oldest one falls out.
    void Add(LogEntry entry);
    // Oldest first.
    std::vector<LogEntry> All() const;
    std::vector<LogEntry> OfType(LogType type) const;
    size_t size() const { return items_.size(); }
    size_t capacity() const { return capacity_; }
    // How many entries fell out so far.
    uint64_t dropped() const { return dropped_; }
    void Clear();

private:
    std::vector<LogEntry> items_;
    size_t capacity_;
    size_t oldest_ = 0;  // index of the oldest entry once the ring is full
    uint64_t dropped_ = 0;
};

class ConsoleText {
public:
    static constexpr size_t kResetCharacters = 10000;

    // Appends "\n<type>: <message>". The message that takes the gathered count past the limit
    // starts a new text.
    void Add(LogType type, std::string_view message);
    const std::string& text() const { return text_; }
    size_t gathered() const { return gathered_; }

private:
    std::string text_;
    size_t gathered_ = 0;
};

}  // namespace dev
