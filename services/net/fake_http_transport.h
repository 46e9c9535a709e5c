#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "services/net/queued_http_transport.h"

// A transport for tests: it opens no connection. Each request is recorded; answers are taken, in
// order, from the ones queued for its URL (or the catch-all ones), and delivered by Poll.
class FakeHttpTransport : public QueuedHttpTransport {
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
        Queue(std::move(done), std::move(response));
    }
    std::vector<HttpRequest> sent;

private:
    std::vector<std::pair<std::string, HttpResponse>> byUrl_;
};
