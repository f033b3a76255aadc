#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small web server on 127.0.0.1 in a thread of its own. It answers every request in the same way, after
// an optional wait, and keeps what it was sent.
class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string extraHeaders;  // whole lines, each ending in "\r\n"
        std::chrono::milliseconds wait{0};
    };
    struct Received {
        std::string method;
        std::string target;  // path and query
        std::string headers;
        std::string body;
    };

    explicit LoopbackServer(Answer answer);
    ~LoopbackServer();

    int Port() const { return port; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    std::vector<Received> Requests();

    // A port on which nothing listens.
    static int DeadPort();

private:
    void Serve();
    void Respond(int connection);

    Answer answer;
    int listener = -1;
    int port = 0;
    std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::vector<Received> received;
    std::thread thread;
};
