#pragma once

#include <vector>

#include "Platform/HttpTransport.h"

// HTTP through libcurl's multi interface.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

    std::shared_ptr<const HttpReply> Send(const HttpRequest& request) override;
    void Poll() override;

private:
    struct Transfer;

    void* multi;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

// A name or a value as a form or a query string carries it.
std::string PercentEncode(const std::string& text);
