#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "services/net/http_transport.h"

// A transport for tests: it opens no connection. Each request is recorded; answers are taken, in
// order, from the ones queued for its URL (or the catch-all ones), and delivered by Poll.
class FakeHttpTransport : public IHttpTransport {
public:
    // The next request to this exact URL gets this answer.
    void Answer(const std::string& url, HttpResponse response) {
        byUrl_.emplace_back(url, std::move(response));
    }
    void AnswerBody(const std::string& url, std::string body) {
        HttpResponse r;
        r.status = 200;
        r.body = std::move(body);
        Answer(url, std::move(r));
    }
    // Requests with no queued answer fail with this error.
    std::string unansweredError = "no answer queued";

    void Send(HttpRequest request, Done done) override {
        HttpResponse response = HttpResponse::Failure(unansweredError);
        for (auto it = byUrl_.begin(); it != byUrl_.end(); ++it) {
            if (it->first != request.url) continue;
            response = std::move(it->second);
            byUrl_.erase(it);
            break;
        }
        sent.push_back(std::move(request));
        waiting_.emplace_back(std::move(done), std::move(response));
    }
    void Poll() override {
        auto ready = std::move(waiting_);
        waiting_.clear();
        for (auto& [done, response] : ready)
            if (done) done(response);
    }
    int Pending() const override { return static_cast<int>(waiting_.size()); }

    std::vector<HttpRequest> sent;

private:
    std::vector<std::pair<std::string, HttpResponse>> byUrl_;
    std::vector<std::pair<Done, HttpResponse>> waiting_;
};
