#pragma once
// The hidden names beside a file under which a save keeps its new content until
// it replaces the file: drawn at random, so that in a folder shared with other
// users nobody can take a save's name first, and recognisable, so that the next
// save of the same file clears what a killed one left.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velorim::platform {

// A save skips a name something already holds for another, up to this many.
inline constexpr int kPendingNameTries = 8;

// A fresh pending name beside the file at path: ".velorim-" + a hash of the
// file's name + "-" + a random part + ".tmp", short whatever the length of the
// file's name. False with the system's error when its random source fails.
bool pendingName(const std::string& path, std::string* name, int* error);

// Whether fileName (no folder) is a name a save of path clears its own leftovers
// under: a pending name of path, or the form without a random part that earlier
// saves used.
bool isPendingNameOf(std::string_view fileName, const std::string& path);

// The random parts the next pending names take, in order, before the system's
// random source is asked again (tests); replaces what an earlier call left.
void planPendingNameRandoms(const std::vector<std::uint64_t>& randoms);

} // namespace velorim::platform
