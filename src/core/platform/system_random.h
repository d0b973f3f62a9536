#pragma once
// Bytes from the system's random source, for names another user must not guess.

#include <cstddef>

namespace velorim::platform {

// Fills buffer with size bytes from the system's random source (never a
// predictable generator), or returns false with the system's error in error.
bool systemRandomBytes(void* buffer, std::size_t size, int* error);

} // namespace velorim::platform
