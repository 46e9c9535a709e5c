#pragma once
#include <functional>

#include "services/net/http_request.h"

// The seam every network client of the game goes through. Send starts a request and returns at
// once; the answer comes back through done, on the main thread, from a later Poll (the frame's
// start), never from inside Send.
class IHttpTransport {
public:
    using Done = std::function<void(const HttpResponse&)>;
    virtual ~IHttpTransport() = default;
    virtual void Send(HttpRequest request, Done done) = 0;
    // Hands finished answers to their callbacks.
    virtual void Poll() = 0;
    // Requests started and not yet handed back.
    virtual int Pending() const = 0;
};
