#include "services/net/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace {

void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<CappedBody*>(user);
    return body->Append(data, size * count) ? size * count : 0;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Non-zero aborts the transfer.
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

bool StartsWithHttps(const std::string& url) {
    if (url.size() < 8) return false;
    std::string scheme = url.substr(0, 8);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme == "https://";
}

}  // namespace

bool CappedBody::Append(const char* data, size_t size) {
    if (overflowed_ || size > cap_ - std::min(cap_, text_.size())) {
        overflowed_ = true;
        return false;
    }
    text_.append(data, size);
    return true;
}

CurlTransport::CurlTransport() { GlobalInitOnce(); }

CurlTransport::~CurlTransport() {
    cancel_ = true;
    for (auto& job : jobs_)
        if (job->worker.joinable()) job->worker.join();
}

HttpResponse CurlTransport::Perform(const HttpRequest& request, const std::atomic<bool>& cancel) {
    if (request.httpsOnly && !StartsWithHttps(request.url))
        return HttpResponse::Failure("not an https address");
    GlobalInitOnce();
    CURL* curl = curl_easy_init();
    if (!curl) return HttpResponse::Failure("the network library could not start a request");

    CappedBody body(request.maxResponseBytes);
    char errorText[CURL_ERROR_SIZE] = {};
    const char* protocols = request.httpsOnly ? "https" : "http,https";
    const long timeoutMs = std::max(1L, static_cast<long>(request.timeoutSeconds * 1000.0));

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 10000L));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Drovik2");

    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    } else if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    HttpResponse response;
    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    if (body.overflowed() || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than " + std::to_string(request.maxResponseBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
    } else if (response.status >= 400) {
        response.error = "HTTP status " + std::to_string(response.status);
    }
    response.body = std::move(body.text());
    if (!response.ok()) response.body.clear();
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

void CurlTransport::Send(HttpRequest request, Done done) {
    auto job = std::make_unique<Job>();
    job->done = std::move(done);
    Job* j = job.get();
    j->worker = std::thread([this, j, request = std::move(request)] {
        j->response = Perform(request, cancel_);
        j->finished = true;
    });
    jobs_.push_back(std::move(job));
}

void CurlTransport::Poll() {
    std::vector<std::unique_ptr<Job>> ready;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if ((*it)->finished) {
            (*it)->worker.join();
            ready.push_back(std::move(*it));
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& job : ready)
        if (job->done) job->done(job->response);
}

int CurlTransport::Pending() const { return static_cast<int>(jobs_.size()); }
