/*
 * Runs HTTP and FTP requests through one libcurl multi handle. Send either turns a request into a
 * heap-held transfer that libcurl works on, or parks a ready failure among the refused answers.
 * Poll drives the transfers, turns the finished ones into responses, frees them, and runs the
 * callbacks last, when its own lists are already in order. A callback may therefore send again or
 * destroy the transport. Handles, header lists and body buffers belong to the transfer and are
 * released by Drop, except when the multi handle won't take a new request and Send cleans up
 * itself.
 */
#include "services/net/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace {

// curl_global_init must come before other libcurl use. The once_flag keeps a second transport from
// repeating it.
void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl takes a return value smaller than the bytes it offered as a write error and ends the
// transfer, so 0 is how a refused chunk stops the download.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<CappedBody*>(user);
    return body->Append(data, size * count) ? size * count : 0;
}

bool StartsWith(const std::string& url, const std::string& scheme) {
    if (url.size() < scheme.size()) return false;
    std::string head = url.substr(0, scheme.size());
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head == scheme;
}

// Reads from the easy handle, so it has to run before Drop cleans that handle up.
bool WentOverTls(CURL* easy) {
    const curl_tlssessioninfo* info = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_TLS_SSL_PTR, &info) != CURLE_OK || !info) return false;
    return info->backend != CURLSSLBACKEND_NONE && info->internals != nullptr;
}

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

}  // namespace

bool CappedBody::Append(const char* data, size_t size) {
    // Subtracting from the cap avoids a sum that could wrap. With a cap of 10 and 8 bytes held, 2
    // more fit and 3 are refused whole. The flag stays set, so after one refusal even a smaller
    // chunk is turned away.
    if (overflowed_ || size > cap_ - std::min(cap_, text_.size())) {
        overflowed_ = true;
        return false;
    }
    text_.append(data, size);
    return true;
}

// One request in the library's hands, with everything the library points into while it runs.
struct CurlTransport::Transfer {
    // The error buffer, body and header list are used by libcurl through raw pointers, so a
    // Transfer must stay at one address until its easy handle is cleaned up.
    explicit Transfer(size_t cap) : body(cap), cap(cap) {}
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    CappedBody body;
    size_t cap;
    bool fileTimeAsked = false;
    char errorText[CURL_ERROR_SIZE] = {};
    Done done;

    // Builds the response from a finished transfer. It queries the easy handle and moves the body
    // out, so it runs once, before Drop.
    HttpResponse Answer(CURLcode code) {
        HttpResponse response;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        // Tested first because a chunk refused by WriteBody also arrives as a general write error,
        // which would hide the real reason. The second code covers a size libcurl knows to be too
        // large before the bytes come.
        if (body.overflowed() || code == CURLE_FILESIZE_EXCEEDED) {
            response.error = "the answer is larger than " + std::to_string(cap) + " bytes";
        } else if (code != CURLE_OK) {
            // The buffer starts zeroed, so an empty one means libcurl wrote no detail and the
            // general text for the code is used.
            response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
        } else if (response.status >= 400) {
            // libcurl counts a 404 as a successful exchange here, so the status has to be turned
            // into an error by hand.
            response.error = "HTTP status " + std::to_string(response.status);
        }
        response.encrypted = WentOverTls(easy);
        if (response.ok()) response.body = std::move(body.text());
        // libcurl reports -1 for an unknown file time; fileTime then stays unset.
        curl_off_t time = -1;
        if (response.ok() && fileTimeAsked &&
            curl_easy_getinfo(easy, CURLINFO_FILETIME_T, &time) == CURLE_OK && time >= 0)
            response.fileTime = static_cast<long long>(time);
        return response;
    }
};

CurlTransport::CurlTransport() {
    GlobalInitOnce();
    multi_ = curl_multi_init();
}

// Each Drop shortens the list, which ends the loop. The multi handle goes last, after its easy
// handles have been removed from it.
CurlTransport::~CurlTransport() {
    *alive_ = false;
    while (!transfers_.empty()) Drop(*transfers_.back());
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

std::string CurlTransport::Protocols(const HttpRequest& request) const {
    if (request.ftp) return "ftp,ftps";
    return request.httpsOnly ? "https" : "http,https";
}

// Detaches the easy handle before cleaning it up, and frees the header list only once the handle
// no longer uses it. The erase destroys the Transfer, so the caller's reference is dead
// afterwards.
void CurlTransport::Drop(Transfer& transfer) {
    if (transfer.easy) {
        if (multi_) curl_multi_remove_handle(Multi(multi_), transfer.easy);
        curl_easy_cleanup(transfer.easy);
    }
    curl_slist_free_all(transfer.headers);
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const std::unique_ptr<Transfer>& t) { return t.get() == &transfer; });
    if (it != transfers_.end()) transfers_.erase(it);
}

// Every early failure is queued in refused_ instead of calling done here, which keeps callbacks
// out of Send.
void CurlTransport::Send(HttpRequest request, Done done) {
    if (request.ftp && !StartsWith(request.url, "ftp://")) {
        refused_.push_back({std::move(done), HttpResponse::Failure("not an ftp address")});
        return;
    }
    if (!request.ftp && request.httpsOnly && !StartsWith(request.url, "https://")) {
        refused_.push_back({std::move(done), HttpResponse::Failure("not an https address")});
        return;
    }
    CURL* curl = multi_ ? curl_easy_init() : nullptr;
    if (!curl) {
        refused_.push_back(
            {std::move(done), HttpResponse::Failure("the network library could not start a request")});
        return;
    }
    auto transfer = std::make_unique<Transfer>(request.maxResponseBytes);
    // Moving the unique_ptr into the list later doesn't move the Transfer, so pointers into t
    // given to libcurl stay valid.
    Transfer& t = *transfer;
    t.easy = curl;
    t.done = std::move(done);

    const std::string protocols = Protocols(request);
    // libcurl reads a timeout of 0 as no limit, hence the floor of 1 ms. The default 15.0 seconds
    // gives 15000 ms, with connecting limited to 10000.
    const long timeoutMs = std::max(1L, static_cast<long>(request.timeoutSeconds * 1000.0));
    // libcurl copies string options such as this one, so request and protocols may go away when
    // Send returns.
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols.c_str());
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 10000L));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t.body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Drovik2");
    if (const FtpAccess* ftp = request.ftp ? &*request.ftp : nullptr) {
        // Replaces the redirect setting made above for all requests.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_USERNAME, ftp->username.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, ftp->password.c_str());
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
        curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);  // passive
        curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);  // binary
        curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);  // no connection kept
        if (ftp->timeOnly) {
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
            curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
            t.fileTimeAsked = true;
        }
    }

    for (const auto& [name, value] : request.headers)
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    if (t.headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, t.headers);
    if (request.method == "POST") {
        // The size goes first: COPYPOSTFIELDS uses it to know how much to copy, and without it
        // would stop at the first zero byte. The copy is needed because request ends with this
        // call.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    } else if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    // The transfer isn't in the list yet, so its handle and headers are released here and its
    // callback is moved to the refusal.
    if (curl_multi_add_handle(Multi(multi_), curl) != CURLM_OK) {
        curl_easy_cleanup(curl);
        curl_slist_free_all(t.headers);
        refused_.push_back(
            {std::move(t.done), HttpResponse::Failure("the network library could not start a request")});
        return;
    }
    transfers_.push_back(std::move(transfer));
}

void CurlTransport::Poll() {
    // Taking the refusals out first means one added by a callback waits for the next Poll.
    std::vector<Finished> ready = std::move(refused_);
    refused_.clear();
    if (!transfers_.empty()) {
        // Moves every transfer on as far as it goes without waiting.
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            // The message is no longer valid once Drop removes the handle, so its handle and
            // result are copied out first.
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                   [&](const std::unique_ptr<Transfer>& t) { return t->easy == easy; });
            if (it == transfers_.end()) continue;
            Transfer& t = **it;
            ready.push_back({std::move(t.done), t.Answer(code)});
            Drop(t);
        }
    }
    // A callback may send again, or make this transport go away: then the rest are dropped.
    std::shared_ptr<bool> alive = alive_;
    // The answers and this copy of the flag are local, so both outlive the transport if a callback
    // destroys it. The flag is checked before each callback, and no member is touched in the loop.
    for (auto& finished : ready) {
        if (!*alive) return;
        if (finished.done) finished.done(finished.response);
    }
}

int CurlTransport::Pending() const { return static_cast<int>(transfers_.size() + refused_.size()); }
