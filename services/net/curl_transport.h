#pragma once
#include <cstddef>
#include <memory>
#include <string>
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

// The real transport over libcurl's multi interface, all on the main thread. Send hands the
// transfer to the library and returns; each Poll (once a frame) moves every transfer on as far
// as it can without waiting and hands finished answers to their callbacks. Every transfer has the
// certificate and host name checks on, its timeout, its size cap and, for https-only requests,
// https as the only protocol (redirects too); a file store's request (HttpRequest::ftp) goes over
// ftp or ftps only, without redirects. Going away drops the transfers still running; their
// callbacks never run.
class CurlTransport : public IHttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Send(HttpRequest request, Done done) override;
    void Poll() override;
    int Pending() const override;

protected:
    // The protocols a request may use, redirects included ("https" or "http,https").
    virtual std::string Protocols(const HttpRequest& request) const;

private:
    struct Transfer;
    struct Finished {
        Done done;
        HttpResponse response;
    };
    void Drop(Transfer& transfer);

    void* multi_ = nullptr;  // CURLM*
    std::vector<std::unique_ptr<Transfer>> transfers_;
    // Answers known without a transfer (a refused address): handed back by the next Poll.
    std::vector<Finished> refused_;
    // Lets Poll notice that a callback destroyed this transport.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
