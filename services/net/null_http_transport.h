#pragma once
#include <string>
#include <utility>
#include <vector>

#include "services/net/http_transport.h"

// The transport of headless runs and of a World without a window: it opens no connection. Every
// request fails with one reason, handed back by the next Poll like any answer.
class NullHttpTransport : public IHttpTransport {
public:
    static constexpr const char* kReason = "no network in a run without a window";

    void Send(HttpRequest, Done done) override { waiting_.push_back(std::move(done)); }
    void Poll() override {
        auto ready = std::move(waiting_);
        waiting_.clear();
        const HttpResponse failure = HttpResponse::Failure(kReason);
        for (auto& done : ready)
            if (done) done(failure);
    }
    int Pending() const override { return static_cast<int>(waiting_.size()); }

private:
    std::vector<Done> waiting_;
};
