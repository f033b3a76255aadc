/*
 * Runs web requests side by side on one curl multi handle. `Send` sets a transfer up and hands out
 * its reply, and each `Poll` moves all transfers on, fills in the replies of those that ended and
 * then drops them. The reply is shared between caller and transfer, so its reference count also
 * tells whether anybody still waits for it. Requests make no progress between polls.
 */
#include "Platform/CurlTransport.h"

#include <stdexcept>

#include <curl/curl.h>

namespace {

constexpr size_t maxBodyBytes = 1 << 20;  // far above any reply, and parsed well within a frame

size_t Receive(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were offered makes curl fail the transfer, so an oversized reply
    // ends as unanswered. With 1048000 bytes held, 1000 more would pass the cap of 1048576.
    if (body.size() + count > maxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

// Turns a malformed address, or one without a scheme, into an exception at once rather than a
// failed transfer later.
void CheckAddress(const std::string& url) {
    CURLU* parsed = curl_url();
    const CURLUcode outcome = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0);
    curl_url_cleanup(parsed);
    if (outcome != CURLUE_OK) throw std::invalid_argument("Not a web address: " + url);
}

}  // namespace

struct CurlTransport::Transfer {
    CURLM* multi;
    CURL* easy = curl_easy_init();
    // An empty `Expect` header stops curl from asking the server's leave before it sends a larger
    // body.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();

    explicit Transfer(CURLM* multi) : multi(multi) {}
    ~Transfer() {
        // The handle leaves the multi handle before it is freed, and the headers go last because
        // the easy handle refers to them.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void Finish(CURLcode outcome) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply->isDone = true;
        // A 404 counts as answered and gets the error "HTTP 404"; a timeout is unanswered and gets
        // curl's own text.
        reply->answered = outcome == CURLE_OK;
        reply->status = static_cast<int>(status);
        if (!reply->answered) {
            reply->error = curl_easy_strerror(outcome);
        } else if (status >= 400) {
            reply->error = "HTTP " + std::to_string(status);
        }
    }
};

CurlTransport::CurlTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    // Each transfer detaches itself from `multi`, so all must go while it still exists.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

std::shared_ptr<const HttpReply> CurlTransport::Send(const HttpRequest& request) {
    CheckAddress(request.url);
    auto transfer = std::make_unique<Transfer>(multi);
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Giving up on a request must not wait for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->reply->body);
    if (request.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->c_str());

    const CURLMcode outcome = curl_multi_add_handle(multi, easy);
    if (outcome != CURLM_OK) throw std::runtime_error(curl_multi_strerror(outcome));
    return transfers.emplace_back(std::move(transfer))->reply;
}

void CurlTransport::Poll() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        for (const auto& transfer : transfers) {
            if (transfer->easy == message->easy_handle) transfer->Finish(message->data.result);
        }
    }
    // Erasing waits until the messages are read, as the loops above still use the transfers. A
    // count of 1 means that only the transfer holds the reply: the caller has let go, and erasing
    // cancels the request.
    std::erase_if(transfers, [](const auto& transfer) {
        return transfer->reply->isDone || transfer->reply.use_count() == 1;
    });
}

std::string PercentEncode(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return encoded.get();
}
