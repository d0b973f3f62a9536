#include "core/platform/pending_names.h"

#include "core/platform/paths.h"
#include "core/platform/system_random.h"

#include <deque>
#include <mutex>

namespace velorim::platform {

namespace {

std::mutex g_plannedRandomsMutex;
std::deque<std::uint64_t> g_plannedRandoms; // what tests ask the next names to take

bool nextRandomPart(std::uint64_t* value, int* error) {
    {
        const std::lock_guard lock(g_plannedRandomsMutex);
        if (!g_plannedRandoms.empty()) {
            *value = g_plannedRandoms.front();
            g_plannedRandoms.pop_front();
            return true;
        }
    }
    return systemRandomBytes(value, sizeof *value, error);
}

std::string hex16(std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return text;
}

// The part of the pending names of the file at path that every save of it
// shares, so that one save finds what a killed one left: a hash of the file's
// name, short whatever that name's length (a 255-byte name must still save).
std::string stablePrefix(const std::string& path) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a: stable from run to run
    for (const char c : std::string_view(path).substr(fileNameStart(path))) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return ".velorim-" + hex16(hash);
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

} // namespace

bool pendingName(const std::string& path, std::string* name, int* error) {
    std::uint64_t random = 0;
    if (!nextRandomPart(&random, error))
        return false;
    *name = inFolder(parentFolder(path), stablePrefix(path) + "-" + hex16(random) + ".tmp");
    return true;
}

bool isPendingNameOf(std::string_view fileName, const std::string& path) {
    const std::string prefix = stablePrefix(path);
    constexpr std::string_view kEnd = ".tmp";
    if (fileName.size() < prefix.size() + kEnd.size() || fileName.substr(0, prefix.size()) != prefix ||
        fileName.substr(fileName.size() - kEnd.size()) != kEnd)
        return false;
    const std::string_view middle =
        fileName.substr(prefix.size(), fileName.size() - prefix.size() - kEnd.size());
    if (middle.empty())
        return true;
    if (middle.size() != 17 || middle.front() != '-')
        return false;
    for (const char c : middle.substr(1))
        if (!isHexDigit(c))
            return false;
    return true;
}

void planPendingNameRandoms(const std::vector<std::uint64_t>& randoms) {
    const std::lock_guard lock(g_plannedRandomsMutex);
    g_plannedRandoms.assign(randoms.begin(), randoms.end());
}

} // namespace velorim::platform
