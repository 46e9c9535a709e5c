#pragma once
#include <atomic>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/net/http_transport.h"

// An answer's bytes, kept up to a cap: past it, Append refuses and the transfer stops.
class CappedBody {
public:
    explicit CappedBody(size_t cap) : cap_(cap) {}
    bool Append(const char* data, size_t size);
    bool overflowed() const { return overflowed_; }
    std::string& text() { return text_; }

private:
    size_t cap_;
    bool overflowed_ = false;
    std::string text_;
};

// The real transport over libcurl. Each request runs on a worker thread of its own with the
// certificate and host name checks on, its timeout, its size cap and, for https-only requests,
// https as the only protocol (redirects too). Answers are handed back by Poll on the main thread.
// Going away stops the transfers still running and waits for their threads.
class CurlTransport : public IHttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Send(HttpRequest request, Done done) override;
    void Poll() override;
    int Pending() const override;

    // The whole exchange, run on the calling thread (the workers' body).
    static HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>& cancel);

private:
    struct Job {
        Done done;
        HttpResponse response;
        std::atomic<bool> finished{false};
        std::thread worker;
    };
    std::list<std::unique_ptr<Job>> jobs_;
    std::atomic<bool> cancel_{false};
};
