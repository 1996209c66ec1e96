#include "assets/art/ArtCache.h"

#include <charconv>
#include <mutex>
#include <unordered_map>

namespace cb {

namespace {

struct Store {
    std::recursive_mutex mutex; // recursive: a painter may ask for other art
    std::unordered_map<std::string, SpritePtr> sprites;
    size_t made = 0;
};

Store& store() {
    static Store s;
    return s;
}

template <class Map, class Make> auto find(Map& map, const std::string& name, const Make& make) {
    Store& s = store();
    const std::lock_guard lock(s.mutex);
    if (const auto it = map.find(name); it != map.end()) return it->second;
    auto made = make();
    ++s.made;
    return map.emplace(name, std::move(made)).first->second;
}

} // namespace

SpritePtr ArtCache::sprite(const std::string& name, const std::function<SpritePtr()>& paint) {
    return find(store().sprites, name, paint);
}

size_t ArtCache::made() {
    const std::lock_guard lock(store().mutex);
    return store().made;
}

std::string recipeName(const char* kind, std::initializer_list<float> arguments) {
    std::string name = kind;
    for (const float value : arguments) {
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, value); // shortest exact form
        name += ' ';
        name.append(text, written.ptr);
    }
    return name;
}

} // namespace cb
