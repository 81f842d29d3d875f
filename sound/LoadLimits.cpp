/*
 * Puts a budget of bytes and time on the allocations SDL makes. InstallLoadLimits puts
 * LimitedAllocator's functions in place of SDL's own and keeps the originals to forward to.
 * Constructing a LoadLimits makes it the thread's active one, and destroying it lifts the limit.
 * With none active, calls pass straight through.
 */
#include "LoadLimits.h"

#include <SDL.h>
#include <malloc.h>

namespace {

thread_local LoadLimits* active = nullptr;

// SDL's own allocator, which ours forwards to.
SDL_malloc_func originalMalloc = nullptr;
SDL_calloc_func originalCalloc = nullptr;
SDL_realloc_func originalRealloc = nullptr;
SDL_free_func originalFree = nullptr;

std::ptrdiff_t SizeOf(void* block) {
    return block == nullptr ? 0 : static_cast<std::ptrdiff_t>(malloc_usable_size(block));
}

} // namespace

struct LimitedAllocator {
    static bool Grant(size_t bytes) {
        return active == nullptr || active->Grant(static_cast<std::ptrdiff_t>(bytes));
    }
    // Grant has already charged `asked`, so only the surplus is charged here: 100 bytes asked and
    // 120 given take 20 more, and Free later returns the full 120.
    static void Taken(void* block, size_t asked) {
        if (active != nullptr && block != nullptr) {
            // The allocator may give more than was asked for; count what it gave.
            active->bytesLeft_ -= SizeOf(block) - static_cast<std::ptrdiff_t>(asked);
        }
    }
    static void Returned(std::ptrdiff_t bytes) {
        if (active != nullptr) {
            active->bytesLeft_ += bytes;
        }
    }

    static void* Malloc(size_t size) {
        if (!Grant(size)) {
            return nullptr;
        }
        void* block = originalMalloc(size);
        if (block == nullptr) {
            Returned(static_cast<std::ptrdiff_t>(size));
        }
        Taken(block, size);
        return block;
    }
    static void* Calloc(size_t count, size_t size) {
        // Without this the product could wrap to a small number, which Grant would let through.
        if (size != 0 && count > SIZE_MAX / size) {
            return nullptr;
        }
        if (!Grant(count * size)) {
            return nullptr;
        }
        void* block = originalCalloc(count, size);
        if (block == nullptr) {
            Returned(static_cast<std::ptrdiff_t>(count * size));
        }
        Taken(block, count * size);
        return block;
    }
    static void* Realloc(void* old, size_t size) {
        // Measured now, since a successful realloc may have freed the old block. Its bytes are
        // credited only afterwards, so the whole new size must fit in what is left: growing 1000
        // bytes to 1500 needs 1500, not 500.
        const std::ptrdiff_t before = SizeOf(old);
        if (!Grant(size)) {
            return nullptr;
        }
        void* block = originalRealloc(old, size);
        if (block == nullptr) {
            Returned(static_cast<std::ptrdiff_t>(size));
            return nullptr;
        }
        Taken(block, size);
        Returned(before);
        return block;
    }
    static void Free(void* block) {
        Returned(SizeOf(block));
        originalFree(block);
    }
};

LoadLimits::LoadLimits(std::ptrdiff_t bytes, std::chrono::milliseconds time)
    : bytesLeft_(bytes), deadline_(std::chrono::steady_clock::now() + time) {
    active = this;
}

LoadLimits::~LoadLimits() {
    active = nullptr;
}

bool LoadLimits::Grant(std::ptrdiff_t more) {
    // Taken may have pushed bytesLeft_ below zero, and then even a request for 0 bytes is refused.
    // A refusal charges nothing, but exceeded_ stays set.
    if (more > bytesLeft_ || std::chrono::steady_clock::now() > deadline_) {
        exceeded_ = true;
        return false;
    }
    bytesLeft_ -= more;
    return true;
}

void InstallLoadLimits() {
    // A second pass would fetch our own functions as the originals, and each would then call
    // itself without end.
    if (originalMalloc != nullptr) {
        return;
    }
    SDL_GetMemoryFunctions(&originalMalloc, &originalCalloc, &originalRealloc, &originalFree);
    SDL_SetMemoryFunctions(LimitedAllocator::Malloc, LimitedAllocator::Calloc,
                           LimitedAllocator::Realloc, LimitedAllocator::Free);
}
