#pragma once
#include <utility>
#include <vector>

#include "services/net/http_transport.h"

// A transport whose answers are known when a request is sent: they wait for the next Poll, as a
// real transport's would, so callers never get an answer from inside Send.
class QueuedHttpTransport : public IHttpTransport {
public:
    void Poll() override {
        auto ready = std::move(waiting_);
        waiting_.clear();
        for (auto& [done, response] : ready)
            if (done) done(response);
    }
    int Pending() const override { return static_cast<int>(waiting_.size()); }

protected:
    void Queue(Done done, HttpResponse response) {
        waiting_.emplace_back(std::move(done), std::move(response));
    }

private:
    std::vector<std::pair<Done, HttpResponse>> waiting_;
};
