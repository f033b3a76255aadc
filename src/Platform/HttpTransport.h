#pragma once

#include <memory>
#include <optional>
#include <string>

struct HttpRequest {
    std::string url;
    std::optional<std::string> form;  // the encoded body of a POST; none makes it a GET
    int timeoutSeconds = 30;
};

// Filled in when its request ends. Letting go of it abandons the request.
struct HttpReply {
    bool isDone = false;
    bool answered = false;  // a whole answer came, whatever its status
    int status = 0;
    std::string error;  // empty after an answer below 400
    std::string body;
};

// Sends web requests without ever waiting for them. Redirects are not followed.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    // Throws when the request cannot be set up.
    virtual std::shared_ptr<const HttpReply> Send(const HttpRequest& request) = 0;
    // Moves the requests on as far as they go at once.
    virtual void Poll() = 0;
};
