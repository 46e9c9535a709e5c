/*
 * Sorts log levels into the console's types and keeps messages in two separate stores: a ring that
 * overwrites its oldest entry once full, and a text that starts over past a length limit. Readers
 * of the ring get copies in order of age.
 */
#include "services/dev/debug/log_ring.h"

#include <algorithm>

namespace dev {

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

LogType LogTypeOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error: return LogType::Error;
        case engine::LogLevel::Warning: return LogType::Warning;
        default: return LogType::Log;
    }
}

// A capacity of 0 becomes 1, because Add takes an index modulo capacity_.
LogRing::LogRing(size_t capacity) : capacity_(std::max<size_t>(capacity, 1)) { items_.reserve(capacity_); }

void LogRing::Add(LogEntry entry) {
    if (items_.size() < capacity_) {
        items_.push_back(std::move(entry));
        return;
    }
    // With capacity 3, adding A, B, C and D puts D in slot 0 and moves oldest_ to 1, so All reads
    // slots 1, 2, 0 and gives B, C, D.
    items_[oldest_] = std::move(entry);
    oldest_ = (oldest_ + 1) % capacity_;
    ++dropped_;
}

std::vector<LogEntry> LogRing::All() const {
    std::vector<LogEntry> out;
    out.reserve(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) out.push_back(items_[(oldest_ + i) % items_.size()]);
    return out;
}

std::vector<LogEntry> LogRing::OfType(LogType type) const {
    std::vector<LogEntry> out;
    for (auto& e : All())
        if (e.type == type) out.push_back(e);
    return out;
}

void LogRing::Clear() {
    items_.clear();
    oldest_ = 0;
}

void ConsoleText::Add(LogType type, std::string_view message) {
    gathered_ += message.size();
    // Only message lengths are summed, not labels or line breaks: a sum of 10000 keeps the text,
    // 10001 empties it before this message goes in.
    if (gathered_ > kResetCharacters) {
        gathered_ = 0;
        text_.clear();
    }
    text_ += '\n';
    text_ += LogTypeName(type);
    text_ += ": ";
    text_ += message;
}

}  // namespace dev
