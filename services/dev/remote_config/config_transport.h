#pragma once
// How the remote configuration tool reaches its store: downloads of a file by name from the store's
// folder and the time a file was last changed there. Answers come back through callbacks on the
// main thread, from a later frame, so the screen keeps drawing while the store is asked. The
// program's transport speaks FTP (TLS when the server offers it); tests put a fake in its place, so
// no test opens a connection.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "core/config/date_time.h"

namespace dev {

struct TransferResult {
    bool ok = false;
    std::string body;
    std::string error;       // why it failed (never holds the account)
    bool encrypted = false;  // the transfer went over TLS
};

class IConfigTransport {
public:
    static constexpr size_t kMaxDownloadBytes = 4 * 1024 * 1024;
    using Downloaded = std::function<void(const TransferResult&)>;
    using Timed = std::function<void(std::optional<DateTime>)>;

    virtual ~IConfigTransport() = default;
    // False when no store is set up (no address), so nothing is tried.
    virtual bool Reachable() const = 0;
    // The file of that name in the store's folder; at most kMaxDownloadBytes.
    virtual void Download(const std::string& fileName, Downloaded done) = 0;
    // The store's time of the file (UTC), or nothing.
    virtual void LastModified(const std::string& fileName, Timed done) = 0;
};

}  // namespace dev
