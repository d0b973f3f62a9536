/*
 * Fills a buffer from the kernel's random source. macOS uses arc4random_buf; elsewhere getrandom
 * is used, with a fallback to reading /dev/urandom when the kernel lacks getrandom.
 */
#include "core/platform/system_random.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>
#ifdef __APPLE__
#include <stdlib.h>
#else
#include <sys/random.h>
#endif

namespace velorim::platform {

#ifdef __APPLE__
// macOS has no getrandom(); arc4random_buf() draws from the kernel's source and
// cannot fail.
bool systemRandomBytes(void* buffer, std::size_t size, int*) {
    ::arc4random_buf(buffer, size);
    return true;
}
#else
bool systemRandomBytes(void* buffer, std::size_t size, int* error) {
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t got = 0;
    bool useDevice = false;
    // getrandom may return fewer bytes than asked or be interrupted, so the loop keeps what it
    // got, asks for the rest, and retries on EINTR.
    while (got < size && !useDevice) {
        const ssize_t n = ::getrandom(out + got, size - got, 0);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == ENOSYS) {
            useDevice = true; // a kernel older than getrandom()
        } else if (n < 0 && errno != EINTR) {
            *error = errno;
            return false;
        }
    }
    if (!useDevice)
        return true;
    // Reading goes on from got, after whatever getrandom already supplied.
    const int device = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (device < 0) {
        *error = errno;
        return false;
    }
    while (got < size) {
        // A read of zero bytes ends with EIO rather than looping; EINTR is retried.
        const ssize_t n = ::read(device, out + got, size - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0 || errno != EINTR) {
            *error = n == 0 ? EIO : errno;
            ::close(device);
            return false;
        }
    }
    ::close(device);
    return true;
}

#endif

} // namespace velorim::platform
