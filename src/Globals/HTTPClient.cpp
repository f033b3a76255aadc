/*
 * Sends form fields to a web service and hands the listener a classified reply. `SendRequest` and
 * `SendRequestGET` build the address and log it, then a routine polls the transport once a frame
 * until the reply is done. That routine sorts the outcome into a `RequestStatus`, has `ReadBody`
 * pick out the payload and calls the listener last. `host` has to be settled before a request is
 * made, since it is joined to the method name as it stands.
 */
#include "Globals/HTTPClient.h"

#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Scene/World.h"
#include "Platform/CurlTransport.h"
#include "Platform/Devices.h"
#include "Platform/HttpTransport.h"
#include "Platform/Json.h"

namespace {

// Where the service lives when the operator's settings do not say.
constexpr const char* defaultHost = "http://127.0.0.1:8642/Corvo/";

std::optional<std::string> Present(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

// The search overwrites the first match in place: adding a=1, b=2 and then a=3 leaves a=3, b=2.
void HTTPClient::RequestData::Add(const std::string& name, const std::string& value) {
    for (auto& field : fields) {
        if (field.first == name) {
            field.second = value;
            return;
        }
    }
    fields.emplace_back(name, value);
}

std::optional<std::string> HTTPClient::RequestData::queryString() const {
    if (fields.empty()) return std::nullopt;
    std::string joined;
    for (const auto& [name, value] : fields)
        fmt::format_to(std::back_inserter(joined), "{}{}={}", joined.empty() ? "" : "&", name, value);
    return joined;
}

std::string HTTPClient::RequestData::Encoded() const {
    std::string joined;
    for (const auto& [name, value] : fields) {
        // Testing `joined` for emptiness puts the "&" before each field but the first; even a
        // field with empty name and value leaves a "=" behind.
        joined += (joined.empty() ? "" : "&") + PercentEncode(name) + "=" + PercentEncode(value);
    }
    return joined;
}

HTTPClient::HTTPClient() {
    const std::string configured = World::Current().devices.settings["host"].AsText();
    host = configured.empty() ? defaultHost : configured;
}

void HTTPClient::OnCreate() {
    // The flag has to be set before creation, because `SendRequest` sends nothing on that path
    // while `alternativeClient` is null.
    if (useAlternativeHttp) alternativeClient = World::Current().devices.http;
}

const char* HTTPClient::StatusName(RequestStatus status) {
    switch (status) {
        case RequestStatus::OK: return "OK";
        case RequestStatus::NoConnection: return "NoConnection";
        case RequestStatus::ServerNotResponding: return "ServerNotResponding";
        case RequestStatus::BadRequest: return "BadRequest";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "";
}

void HTTPClient::SendRequest(const std::string& method, const RequestData& requestData,
                             RequestListener listener) {
    // Covers exceptions thrown while the request is set up, such as the missing device reported by
    // `Send`; the listener is not called then.
    try {
        if (useAlternativeHttp) {
            if (!alternativeClient) return;
            LogParts("REQUEST SENT: " + host + method, requestData.queryString(), "");
            const std::string url = host + method + ".php?" + requestData.Encoded();
            auto reply = alternativeClient->Send({.url = url, .timeoutSeconds = timeoutSeconds});
            Run(AwaitAlternative(std::move(reply), alternativeClient, std::move(listener)));
            return;
        }
        LogParts("REQUEST: " + host + method + ".php", requestData.queryString(), "");
        Send(host + method + ".php", requestData.Encoded(), std::move(listener));
    } catch (const std::exception&) {
        print("!!!!!!!!!!!!!!!!!!!!");
    }
}

void HTTPClient::SendRequestGET(const std::string& method, const RequestData& requestData,
                                RequestListener listener) {
    try {
        LogParts("REQUEST: " + host + method + ".php?", requestData.queryString(), "");
        Send(host + method + ".php?" + requestData.Encoded(), std::nullopt, std::move(listener));
    } catch (const std::exception&) {
        print("!!!!!!!!!!!!!!!!!!!!");
    }
}

void HTTPClient::Send(const std::string& url, const std::optional<std::string>& form,
                      RequestListener listener) {
    HttpTransport* transport = World::Current().devices.http;
    if (!transport) throw std::runtime_error("No network device");
    // The transport travels with the reply, so `Await` polls the same device that took the
    // request.
    auto reply = transport->Send({.url = url, .form = form, .timeoutSeconds = timeoutSeconds});
    Run(Await(std::move(reply), transport, std::move(listener)));
}

Routine HTTPClient::Await(std::shared_ptr<const HttpReply> reply, HttpTransport* transport,
                          RequestListener listener) {
    // The reply comes in a later frame even when the device knows it at once.
    do {
        co_await NextFrame();
        transport->Poll();
    } while (!reply->isDone);

    LogParts("REQUEST RESPONSE: " + std::to_string(reply->status), Present(reply->error), reply->body);
    ResponseData response;
    if (!reply->answered) {
        // Refused, unreachable or timed out.
        response.status = RequestStatus::NoConnection;
    } else if (reply->status >= 400) {
        // A 400 gives BadRequest, while a 404 or a 500 gives ServerNotResponding. An answer below
        // 400 keeps OK, with `result` 0 and no data if its body is empty.
        response.status =
            reply->status == 400 ? RequestStatus::BadRequest : RequestStatus::ServerNotResponding;
    } else if (!reply->body.empty()) {
        ReadBody(reply->body, response);
    }
    if (listener) listener(response);
}

Routine HTTPClient::AwaitAlternative(std::shared_ptr<const HttpReply> reply, HttpTransport* transport,
                                     RequestListener listener) {
    do {
        co_await NextFrame();
        transport->Poll();
    } while (!reply->isDone);

    ResponseData response;
    if (!reply->answered) {
        response.status = RequestStatus::NoConnection;
        // On this path the listener gets the transport's error text in `data`; `Await` only logs
        // it.
        response.data = Present(reply->error);
    } else if (reply->status == 200) {
        // Only 200 counts as success here, unlike in `Await`: a 204 ends as ServerNotResponding,
        // and so does a 200 whose body parses to null.
        if (Json::Parse(reply->body).IsNull()) {
            response.status = RequestStatus::ServerNotResponding;
        } else {
            ReadBody(reply->body, response);
        }
    } else {
        response.status =
            reply->status == 400 ? RequestStatus::BadRequest : RequestStatus::ServerNotResponding;
    }
    LogParts(std::string("REQUEST RESPONSE: ") + StatusName(response.status), reply->body, "");
    if (listener) listener(response);
}

void HTTPClient::ReadBody(const std::string& body, ResponseData& response) {
    const Json reply = Json::Parse(body);
    // Members other than these two are skipped, and a missing one keeps its default: {"result": 3}
    // gives `result` 3 and no data.
    for (const auto& [name, value] : reply.Members()) {
        if (name == "result") response.result = value.AsInt();
        if (name == "data") response.data = value.AsText();
    }
}

void HTTPClient::LogParts(const std::optional<std::string>& first, const std::optional<std::string>& second,
                          const std::optional<std::string>& third) const {
    if (enableLog) print(first, second, third);
}
