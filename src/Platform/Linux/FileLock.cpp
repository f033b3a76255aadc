/*
 * Keeps an exclusive lock on a file while the object lives, so a second copy of the game is turned
 * away at once.
 */
#include "Platform/FileLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "Platform/FatalError.h"

FileLock::FileLock(const std::string& path)
    : descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (descriptor < 0) throw FatalError("Cannot open " + path + ": " + std::strerror(errno));
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws runs no destructor, so the descriptor is closed here.
        close(descriptor);
        throw FatalError("Cannot open " + path + ": another copy of the game is using it");
    }
}

FileLock::~FileLock() { close(descriptor); }
