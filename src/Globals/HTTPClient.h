#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Globals/Mega/MegaBehavior.h"

class HttpTransport;
struct HttpReply;
struct HttpRequest;

// The game's client of its web service. A request names a method of the service, goes to `host` + method +
// ".php" as a form, and its reply reaches the listener given with it, already classified and unpacked, in a
// later frame. Nothing is thrown to the caller and no frame ever waits for the network.
class HTTPClient : public MegaBehavior {
public:
    enum class RequestStatus { OK = 0, NoConnection = 1, ServerNotResponding = 2, BadRequest = 3 };

    // The fields of a request, sent in the order in which they were added.
    class RequestData {
    public:
        RequestData() = default;
        RequestData(std::initializer_list<std::pair<std::string, std::string>> fields) : fields(fields) {}

        // Adding a name again replaces its value where it stands.
        void Add(const std::string& name, const std::string& value);
        const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields; }
        // name=value joined by "&", as written, for the log; none without fields.
        std::optional<std::string> queryString() const;
        // Each name and value percent-encoded.
        std::string Encoded() const;

    private:
        std::vector<std::pair<std::string, std::string>> fields;
    };

    struct ResponseData {
        RequestStatus status = RequestStatus::OK;
        int result = 0;                   // of the reply's "result"
        std::optional<std::string> data;  // the reply's "data" as text
    };

    using RequestListener = std::function<void(const ResponseData&)>;

    HTTPClient();

    std::string host;  // ends in "/"; from the operator's settings unless the scene says otherwise
    int timeoutSeconds = 30;
    bool enableLog = true;  // the request and reply lines
    // Sends through the general-purpose client, as a GET with a query string.
    bool useAlternativeHttp = false;
    // Made at creation when `useAlternativeHttp` is set.
    HttpTransport* alternativeClient = nullptr;

    // A form POST, or the alternative GET. A request that cannot be set up is logged and never answered.
    void SendRequest(const std::string& method, const RequestData& requestData, RequestListener listener);
    // The same request as a GET with a query string.
    void SendRequestGET(const std::string& method, const RequestData& requestData, RequestListener listener);

    static const char* StatusName(RequestStatus status);

private:
    void OnCreate() override;

    void Send(const std::string& url, const std::optional<std::string>& form, RequestListener listener);
    Routine Await(std::shared_ptr<const HttpReply> reply, HttpTransport* transport, RequestListener listener);
    Routine AwaitAlternative(std::shared_ptr<const HttpReply> reply, HttpTransport* transport,
                             RequestListener listener);
    static void ReadBody(const std::string& body, ResponseData& response);
    void LogParts(const std::optional<std::string>& first, const std::optional<std::string>& second,
                  const std::optional<std::string>& third) const;
};
