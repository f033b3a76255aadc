#pragma once

#include <vector>

#include "Platform/HttpTransport.h"

// A device without a network: it notes each request and fails it.
class OfflineHttp : public HttpTransport {
public:
    std::vector<HttpRequest> requests;

    std::shared_ptr<const HttpReply> Send(const HttpRequest& request) override {
        requests.push_back(request);
        return std::make_shared<HttpReply>(HttpReply{.isDone = true, .error = "No network"});
    }
    void Poll() override {}
};
