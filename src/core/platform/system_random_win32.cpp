/*
 * Fills a buffer from the system-preferred generator through BCryptGenRandom.
 */
#include "core/platform/system_random.h"

#include "core/platform/win32_support.h"

#include <bcrypt.h>

#include <cerrno>
#include <limits>

namespace velorim::platform {

bool systemRandomBytes(void* buffer, std::size_t size, int* error) {
    auto* out = static_cast<unsigned char*>(buffer);
    while (size > 0) {
        // BCryptGenRandom takes a ULONG length, so a larger size is drawn in parts no longer than
        // ULONG's maximum.
        const ULONG part = static_cast<ULONG>(std::min<std::size_t>(size, std::numeric_limits<ULONG>::max()));
        if (!BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, out, part, BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
            *error = EIO;
            return false;
        }
        out += part;
        size -= part;
    }
    return true;
}

} // namespace velorim::platform
