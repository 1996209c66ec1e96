/*
 * Holds sprites and meshes in two maps for the whole process, under one lock. Both kinds go
 * through the same lookup, which runs the caller's maker on a miss, then counts and stores what it
 * made.
 */
#include "assets/art/ArtCache.h"

#include <charconv>
#include <mutex>
#include <unordered_map>

namespace cb {

namespace {

struct Store {
    std::recursive_mutex mutex; // recursive: a painter may ask for other art
    std::unordered_map<std::string, SpritePtr> sprites;
    std::unordered_map<std::string, ConstMeshPtr> meshes;
    size_t spritesMade = 0;
    size_t meshesMade = 0;
};

Store& store() {
    static Store s;
    return s;
}

template <class Map, class Make> auto find(Map& map, size_t& count, const std::string& name, const Make& make) {
    const std::lock_guard lock(store().mutex);
    if (const auto it = map.find(name); it != map.end()) return it->second;
    // Made with the lock held, so threads asking for one name make it once. The maker may add
    // entries itself, hence the fresh emplace afterwards; if it throws, nothing is counted or
    // kept.
    auto made = make();
    ++count;
    return map.emplace(name, std::move(made)).first->second;
}

} // namespace

SpritePtr ArtCache::sprite(const std::string& name, const std::function<SpritePtr()>& paint) {
    return find(store().sprites, store().spritesMade, name, paint);
}

size_t ArtCache::made() {
    const std::lock_guard lock(store().mutex);
    return store().spritesMade;
}

ConstMeshPtr ArtCache::mesh(const std::string& name, const std::function<ConstMeshPtr()>& build) {
    return find(store().meshes, store().meshesMade, name, build);
}

size_t ArtCache::meshesMade() {
    const std::lock_guard lock(store().mutex);
    return store().meshesMade;
}

std::string recipeName(const char* kind, std::initializer_list<float> arguments) {
    std::string name = kind;
    for (const float value : arguments) {
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, value); // shortest exact form
        name += ' ';
        // to_chars writes no terminator, so the end pointer bounds the text.
        name.append(text, written.ptr);
    }
    return name;
}

} // namespace cb
