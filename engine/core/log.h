#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Log lines go to stderr as "[level] text". Tests can install a sink to read them.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static void SetMinimumLevel(LogLevel level);
    // Replaces the stderr output; pass an empty sink to restore it. Returns the previous sink.
    static Sink SetSink(Sink sink);

    // Watchers see every line written at or above the minimum level, whatever the sink does with
    // it (the development console gathers them). A line a watcher writes itself is not passed back
    // to the watchers. AddWatcher returns a token for RemoveWatcher.
    static int AddWatcher(Sink watcher);
    static void RemoveWatcher(int token);
};

// Captures every log line while alive; restores the previous sink when it goes.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    int Count(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

}  // namespace engine
