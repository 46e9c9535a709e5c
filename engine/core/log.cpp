/*
 * Sends a written line first to the registered watchers, then to a single output: the installed
 * sink, or stderr when there is none. The minimum level holds back lines from watchers and stderr
 * but not from a sink. The sink, level and watcher list are function-local statics, built on first
 * use, so logging from another file's static initialiser works.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

struct Watchers {
    std::vector<std::pair<int, Log::Sink>> list;
    int next = 1;
    bool busy = false;  // a watcher's own line goes nowhere near the watchers again
};

Watchers& AllWatchers() {
    static Watchers w;
    return w;
}

void Notify(LogLevel level, std::string_view text) {
    Watchers& w = AllWatchers();
    if (w.busy || w.list.empty() || level < MinimumLevel()) return;
    w.busy = true;
    // The copy also means that a watcher added during the loop first hears the next line.
    auto snapshot = w.list;  // a watcher may remove itself
    for (auto& [token, watcher] : snapshot) watcher(level, text);
    w.busy = false;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    Notify(level, text);
    if (CurrentSink()) {
        CurrentSink()(level, text);
        return;
    }
    if (level < MinimumLevel()) return;
    // The view may lack a terminating zero, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

int Log::AddWatcher(Sink watcher) {
    Watchers& w = AllWatchers();
    w.list.emplace_back(w.next, std::move(watcher));
    // Tokens count up from 1 and aren't reused after a removal.
    return w.next++;
}

void Log::RemoveWatcher(int token) {
    auto& list = AllWatchers().list;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->first == token) {
            list.erase(it);
            // The erase made the iterator invalid, so the loop must end here.
            return;
        }
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so nested captures must end in reverse order.
    previous_ = Log::SetSink([this](LogLevel, std::string_view text) { lines_.emplace_back(text); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : lines_)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
