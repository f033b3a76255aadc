/*
 * Serves one fixed answer over HTTP on a loopback port and records each complete request. The
 * constructor binds the port and starts a thread, which accepts one connection at a time, reads
 * the request, waits as long as the answer asks and replies. The mutex guards the stop flag and
 * the record, which the test thread and the server thread share.
 */
#include "Globals/LoopbackServer.h"

#include <cstdlib>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int Bind(int& port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, which getsockname reads back below.
    address.sin_port = 0;
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("Cannot bind a loopback port");
    }
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return socket;
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 400: return "Bad Request";
        default: return "Error";
    }
}

}  // namespace

LoopbackServer::LoopbackServer(Answer answer) : answer(std::move(answer)) {
    listener = Bind(port);
    // Listens before the thread starts, so a client may connect as soon as the constructor returns
    // and wait in the backlog.
    listen(listener, 8);
    thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    {
        // The lock must be released before the join, since the thread takes the same mutex. The
        // notification ends a running answer wait early.
        const std::lock_guard lock(mutex);
        stopped = true;
    }
    stopping.notify_all();
    thread.join();
    close(listener);
}

std::vector<LoopbackServer::Received> LoopbackServer::Requests() {
    const std::lock_guard lock(mutex);
    return received;
}

int LoopbackServer::DeadPort() {
    int port = 0;
    close(Bind(port));
    return port;
}

void LoopbackServer::Serve() {
    for (;;) {
        {
            const std::lock_guard lock(mutex);
            if (stopped) return;
        }
        pollfd waiting{listener, POLLIN, 0};
        // Wakes every 20 ms to look at the stop flag; a plain accept would block the join until
        // another client came.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) continue;
        Respond(connection);
        close(connection);
    }
}

void LoopbackServer::Respond(int connection) {
    std::string text;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    size_t wanted = 0;
    // Reads until the header and the announced body are complete. With the blank line at 100 and a
    // length of 20, that takes 100 + 4 + 20 = 124 bytes.
    while (headerEnd == std::string::npos || text.size() < headerEnd + 4 + wanted) {
        pollfd waiting{connection, POLLIN, 0};
        if (poll(&waiting, 1, 2000) <= 0) return;
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) return;
        text.append(buffer, static_cast<size_t>(count));
        headerEnd = text.find("\r\n\r\n");
        if (headerEnd == std::string::npos) continue;
        const size_t length = text.find("Content-Length: ");
        // A match beyond the header, or none (npos), counts as no body. 16 is the length of
        // "Content-Length: ".
        wanted = length < headerEnd ? std::strtoul(text.c_str() + length + 16, nullptr, 10) : 0;
    }
    Received request;
    const size_t space = text.find(' ');
    request.method = text.substr(0, space);
    request.target = text.substr(space + 1, text.find(' ', space + 1) - space - 1);
    request.headers = text.substr(0, headerEnd);
    request.body = text.substr(headerEnd + 4);
    {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so Requests can show it while the answer is held back. The
        // wait releases the mutex meanwhile, and a stop ends it without a reply.
        received.push_back(request);
        if (stopping.wait_for(lock, answer.wait, [this] { return stopped; })) return;
    }
    const std::string reply =
        "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(answer.body.size()) +
        "\r\nConnection: close\r\n" + answer.extraHeaders + "\r\n" + answer.body;
    // A client that timed out may have closed its end; MSG_NOSIGNAL keeps that from raising
    // SIGPIPE and ending the test process.
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
}
