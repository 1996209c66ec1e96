#include <epoxy/gl.h>

#include "platform/engine/render/TextureStore.h"

#include <algorithm>
#include <vector>

#include "platform/engine/base/Log.h"

namespace cb {

namespace {

// Pages of 1024 x 1024 take images up to 256 on a side; larger ones get their own texture.
constexpr int kPageSize = 1024;
constexpr int kLargestAtlasImage = 256;
// Every cell repeats its image's edge pixels this far around it, and cells start on
// multiples of it: two mip levels down, neighbours still never blend into each other.
constexpr int kCellPadding = 1;
constexpr int kAtlasMipLevels = 2;

std::vector<uint8_t> premultiplied(const Image& image) {
    std::vector<uint8_t> out = image.bytes();
    for (size_t i = 0; i + 3 < out.size(); i += 4) {
        const unsigned a = out[i + 3];
        for (size_t c = 0; c < 3; ++c) out[i + c] = uint8_t((out[i + c] * a + 127) / 255);
    }
    return out;
}
// The image premultiplied, with its edge pixels repeated kCellPadding times all round.
std::vector<uint8_t> paddedCell(const Image& image) {
    const std::vector<uint8_t> pixels = premultiplied(image);
    const int w = image.width(), h = image.height();
    const int cw = w + 2 * kCellPadding, ch = h + 2 * kCellPadding;
    std::vector<uint8_t> out(size_t(cw) * size_t(ch) * 4);
    for (int y = 0; y < ch; ++y) {
        const int sy = std::clamp(y - kCellPadding, 0, h - 1);
        for (int x = 0; x < cw; ++x) {
            const int sx = std::clamp(x - kCellPadding, 0, w - 1);
            const size_t from = (size_t(sy) * size_t(w) + size_t(sx)) * 4;
            const size_t to = (size_t(y) * size_t(cw) + size_t(x)) * 4;
            for (size_t c = 0; c < 4; ++c) out[to + c] = pixels[from + c];
        }
    }
    return out;
}

bool fitsAtlas(const Image& image) {
    return image.width() <= kLargestAtlasImage && image.height() <= kLargestAtlasImage;
}

} // namespace

TextureStore::TextureStore() : packer_(kPageSize, kCellPadding) {}

TextureStore::~TextureStore() { releaseAll(); }

void TextureStore::upload(Texture& texture, const Image& image) {
    const std::vector<uint8_t> pixels = premultiplied(image);
    texture.size = {image.width(), image.height()};
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    const TextureOptions& o = texture.options;
    const GLint magnify = o.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint minify = !o.mipmaps ? magnify : (o.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    const GLint wrap = o.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (o.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

TextureId TextureStore::create(const Image& image, TextureOptions options) {
    if (image.empty()) {
        logLine("texture: empty image, nothing uploaded");
        return {};
    }
    Texture texture;
    texture.options = options;
    glGenTextures(1, &texture.name);
    upload(texture, image);
    return textures_.insert(texture);
}

bool TextureStore::update(TextureId id, const Image& image) {
    Texture* texture = textures_.get(id);
    if (!texture || image.empty()) return false;
    upload(*texture, image);
    return true;
}

void TextureStore::destroy(TextureId id) {
    if (auto texture = textures_.remove(id)) glDeleteTextures(1, &texture->name);
}

IVec2 TextureStore::size(TextureId id) const {
    const Texture* texture = textures_.get(id);
    return texture ? texture->size : IVec2(0, 0);
}

unsigned TextureStore::glName(TextureId id) const {
    const Texture* texture = textures_.get(id);
    return texture ? texture->name : 0;
}

TextureId TextureStore::cached(const std::shared_ptr<const Image>& image) {
    if (!image || image->empty()) return {};
    auto it = cache_.find(image.get());
    // An expired entry at this address belonged to an image that is gone.
    if (it != cache_.end() && !it->second.image.expired()) return it->second.id;
    if (it != cache_.end()) {
        destroy(it->second.id);
        cache_.erase(it);
    }
    const TextureId id = create(*image, TextureOptions{});
    if (id) cache_.emplace(image.get(), CacheEntry{image, id});
    return id;
}

TextureRegion TextureStore::regionOf(const AtlasCell& cell) const {
    const float page = float(kPageSize);
    return {pages_[size_t(cell.page)].texture,
            {float(cell.origin.x + kCellPadding) / page, float(cell.origin.y + kCellPadding) / page,
             float(cell.size.x) / page, float(cell.size.y) / page}};
}

TextureRegion TextureStore::region(const std::shared_ptr<const Image>& image) {
    if (!image || image->empty()) return {};
    auto it = cells_.find(image.get());
    if (it != cells_.end() && !it->second.image.expired()) return regionOf(it->second);
    if (it != cells_.end()) {
        dropCell(it->second);
        cells_.erase(it);
    }
    if (!fitsAtlas(*image)) return {cached(image), {0, 0, 1, 1}};
    const std::optional<AtlasCell> cell = addToAtlas(image);
    return cell ? regionOf(*cell) : TextureRegion{cached(image), {0, 0, 1, 1}};
}

std::optional<TextureStore::AtlasCell> TextureStore::addToAtlas(const std::shared_ptr<const Image>& image) {
    const IVec2 size{image->width(), image->height()};
    const auto placement = packer_.place(size + IVec2(2 * kCellPadding));
    if (!placement) return std::nullopt;
    while (int(pages_.size()) <= placement->page) {
        AtlasPage page;
        page.texture = create(Image(kPageSize, kPageSize), TextureOptions{});
        glBindTexture(GL_TEXTURE_2D, glName(page.texture));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kAtlasMipLevels);
        pages_.push_back(page);
    }
    const AtlasCell cell{image, placement->page, placement->origin, size};
    writeCell(cell, *image);
    ++pages_[size_t(cell.page)].liveCells;
    cells_.emplace(image.get(), cell);
    return cell;
}

void TextureStore::writeCell(const AtlasCell& cell, const Image& image) {
    const std::vector<uint8_t> pixels = paddedCell(image);
    AtlasPage& page = pages_[size_t(cell.page)];
    glBindTexture(GL_TEXTURE_2D, glName(page.texture));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cell.origin.x, cell.origin.y, image.width() + 2 * kCellPadding,
                    image.height() + 2 * kCellPadding, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    page.dirty = true;
}

void TextureStore::dropCell(const AtlasCell& cell) {
    AtlasPage& page = pages_[size_t(cell.page)];
    // Cells are not reused one by one; an emptied page starts over.
    if (--page.liveCells == 0) packer_.clearPage(cell.page);
}

void TextureStore::refresh(const std::shared_ptr<const Image>& image) {
    if (!image || image->empty()) return;
    if (auto it = cache_.find(image.get()); it != cache_.end() && !it->second.image.expired())
        update(it->second.id, *image);
    auto it = cells_.find(image.get());
    if (it == cells_.end() || it->second.image.expired()) return;
    if (it->second.size == IVec2(image->width(), image->height())) return writeCell(it->second, *image);
    // Resized: it needs another cell.
    dropCell(it->second);
    cells_.erase(it);
    region(image);
}

void TextureStore::finishUploads() {
    for (AtlasPage& page : pages_) {
        if (!page.dirty) continue;
        glBindTexture(GL_TEXTURE_2D, glName(page.texture));
        glGenerateMipmap(GL_TEXTURE_2D);
        page.dirty = false;
    }
}

void TextureStore::collectExpired() {
    for (auto it = cells_.begin(); it != cells_.end();) {
        if (it->second.image.expired()) {
            dropCell(it->second);
            it = cells_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.image.expired()) {
            destroy(it->second.id);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureStore::releaseAll() {
    textures_.forEach([](Texture& texture) { glDeleteTextures(1, &texture.name); });
    textures_ = {};
    cache_.clear();
    cells_.clear();
    pages_.clear();
    packer_ = AtlasPacker(kPageSize, kCellPadding);
}

} // namespace cb
