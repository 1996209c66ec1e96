/*
 * Keeps GL textures by id and decides where each shared image lives. region() looks for an atlas
 * cell, makes one if the image is small enough, and otherwise falls back to cached(), which gives
 * the image a texture of its own. Both maps are keyed by the image's address and hold it weakly,
 * so a hit counts only while the image is alive. The page numbers given by packer_ index pages_,
 * so the two must grow and be reset together. collectExpired() frees what dead images leave
 * behind.
 */
#include "platform/engine/render/TextureStore.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <vector>

#include "platform/engine/base/Log.h"
#include "platform/engine/render/TexturePixels.h"

namespace cb {

namespace {

// Pages of 1024 x 1024 take images up to 256 on a side; larger ones get their own texture.
constexpr int kPageSize = 1024;
// Tested on the image's own size, without padding, so the largest cell is 256 + 2 * 4 = 264 texels
// a side.
constexpr int kLargestAtlasImage = 256;
// Every cell repeats its image's edge pixels this far around it, and cells start and end
// on multiples of it: down to the last of the atlas's mip levels, each cell's texels are
// its own and neighbours never blend into each other.
constexpr int kCellPadding = 4;
// The last level's number, not a count: pages have levels 0, 1 and 2. The padding of 4 texels
// shrinks to 2 and then 1, so a third halving would leave none; change this together with
// kCellPadding.
constexpr int kAtlasMipLevels = 2;

// Rounds up to a multiple of kCellPadding: 18 becomes 20, and 20 stays.
int alignToCell(int v) { return (v + kCellPadding - 1) / kCellPadding * kCellPadding; }

void uploadLevel(int level, IVec2 origin, IVec2 size, const std::vector<uint8_t>& pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

bool fitsAtlas(const Image& image) {
    return image.width() <= kLargestAtlasImage && image.height() <= kLargestAtlasImage;
}

} // namespace

TextureStore::TextureStore() : packer_(kPageSize, kCellPadding) {}

TextureStore::~TextureStore() { releaseAll(); }

// Defines the storage anew at every call, so the same GL name can take an image of another size
// and ids stay valid across update().
void TextureStore::upload(Texture& texture, const Image& image) {
    std::vector<uint8_t> pixels = premultipliedPixels(image);
    IVec2 size{image.width(), image.height()};
    texture.size = size;
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const TextureOptions& o = texture.options;
    int level = 0;
    // Without mipmaps only level 0 is uploaded; with them the chain runs down to 1 x 1. A 4 x 2
    // image gives 4 x 2, 2 x 1 and 1 x 1, so level ends at 2.
    for (;;) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (!o.mipmaps || size == IVec2(1)) break;
        pixels = halvedPixels(pixels, size);
        size = halvedSize(size);
        ++level;
    }
    // GL treats a texture as incomplete if a mipmapped filter expects levels that were not
    // uploaded. The limit also hides smaller levels left over from an earlier, larger image.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    const GLint magnify = o.smooth ? GL_LINEAR : GL_NEAREST;
    // A mipmapped filter is chosen only when the levels exist; magnification has no mipmapped
    // filters, so it uses the plain one.
    const GLint minify = !o.mipmaps ? magnify : (o.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    const GLint wrap = o.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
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

// Searches every page and every cached image, so its cost grows with both.
bool TextureStore::managed(TextureId id) const {
    const bool page = std::any_of(pages_.begin(), pages_.end(), [&](const AtlasPage& p) { return p.texture == id; });
    return page || std::any_of(cache_.begin(), cache_.end(), [&](const auto& entry) { return entry.second.id == id; });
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
        // The old texture goes before its entry, which holds the only id the cache has for it.
        destroy(it->second.id);
        cache_.erase(it);
    }
    const TextureId id = create(*image, TextureOptions{});
    if (id) cache_.emplace(image.get(), CacheEntry{image, id});
    return id;
}

TextureRegion TextureStore::regionOf(const AtlasCell& cell) const {
    const float page = float(kPageSize);
    // The cell's origin is that of its padding, so the image starts 4 texels further in. A
    // 32-pixel-wide image in a cell at x = 20 starts at 24 / 1024 and is 32 / 1024 wide.
    return {pages_[size_t(cell.page)].texture,
            {float(cell.origin.x + kCellPadding) / page, float(cell.origin.y + kCellPadding) / page,
             float(cell.size.x) / page, float(cell.size.y) / page}};
}

TextureRegion TextureStore::region(const std::shared_ptr<const Image>& image) {
    if (!image || image->empty()) return {};
    auto it = cells_.find(image.get());
    if (it != cells_.end() && !it->second.image.expired()) return regionOf(it->second);
    // A dead image's cell is given up before the lookup goes on, since addToAtlas() needs the key
    // to be free.
    if (it != cells_.end()) {
        dropCell(it->second);
        cells_.erase(it);
    }
    if (!fitsAtlas(*image)) return {cached(image), {0, 0, 1, 1}};
    const std::optional<AtlasCell> cell = addToAtlas(image);
    // If the packer finds no place, the image still draws, from its own texture and the full 0..1
    // rectangle.
    return cell ? regionOf(*cell) : TextureRegion{cached(image), {0, 0, 1, 1}};
}

// The image must have no entry in cells_: emplace would keep the old one, while the page would
// already count the new cell as live.
std::optional<TextureStore::AtlasCell> TextureStore::addToAtlas(const std::shared_ptr<const Image>& image) {
    const IVec2 size{image->width(), image->height()};
    const auto placement = packer_.place(size + IVec2(2 * kCellPadding));
    if (!placement) return std::nullopt;
    while (int(pages_.size()) <= placement->page) addPage();
    const AtlasCell cell{image, placement->page, placement->origin, size};
    writeCell(cell, *image);
    ++pages_[size_t(cell.page)].liveCells;
    cells_.emplace(image.get(), cell);
    return cell;
}

void TextureStore::addPage() {
    // Transparent to start with; filtering, like a sprite's, clamps and uses the mip levels.
    Texture texture;
    texture.options = TextureOptions{};
    texture.size = {kPageSize, kPageSize};
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    IVec2 size{kPageSize, kPageSize};
    // Every level is given storage up front (1024, 512 and 256 a side), because writeCell() only
    // replaces parts of existing levels.
    for (int level = 0; level <= kAtlasMipLevels; ++level, size = halvedSize(size)) {
        const std::vector<uint8_t> clear(size_t(size.x) * size_t(size.y) * 4, 0);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kAtlasMipLevels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The page starts with no live cells; addToAtlas() counts each one as it is written.
    pages_.push_back({textures_.insert(texture), 0});
}

void TextureStore::writeCell(const AtlasCell& cell, const Image& image) {
    // Rounded up so that both halvings come out even: an image 10 wide needs 18, becomes 20, then
    // 10 and 5. The extra texels repeat the edge too.
    IVec2 size{alignToCell(image.width() + 2 * kCellPadding), alignToCell(image.height() + 2 * kCellPadding)};
    std::vector<uint8_t> pixels = extrudedCell(image, kCellPadding, size);
    glBindTexture(GL_TEXTURE_2D, glName(pages_[size_t(cell.page)].texture));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0;; ++level) {
        // The origin halves with each level, exactly so for multiples of 4: (20, 40) becomes (10,
        // 20), then (5, 10).
        uploadLevel(level, cell.origin >> level, size, pixels);
        if (level == kAtlasMipLevels) break;
        pixels = halvedPixels(pixels, size);
        size = halvedSize(size);
    }
}

void TextureStore::dropCell(const AtlasCell& cell) {
    // The page's texture and its old pixels stay; a new cell overwrites its whole area, padding
    // included, at every level.
    AtlasPage& page = pages_[size_t(cell.page)];
    // Cells are not reused one by one; an emptied page starts over.
    if (--page.liveCells == 0) packer_.clearPage(cell.page);
}

void TextureStore::refresh(const std::shared_ptr<const Image>& image) {
    if (!image || image->empty()) return;
    // An image can have both a texture of its own and an atlas cell, so both are brought up to
    // date.
    if (auto it = cache_.find(image.get()); it != cache_.end() && !it->second.image.expired())
        update(it->second.id, *image);
    auto it = cells_.find(image.get());
    if (it == cells_.end() || it->second.image.expired()) return;
    // With the same size the cell is rewritten in place, and regions handed out earlier stay
    // right.
    if (it->second.size == IVec2(image->width(), image->height())) return writeCell(it->second, *image);
    // Resized: it needs another cell.
    dropCell(it->second);
    cells_.erase(it);
    // Called for its effect: it places the image again, or gives it its own texture if it has
    // outgrown the atlas.
    region(image);
}

void TextureStore::refreshRect(const std::shared_ptr<const Image>& image, IVec2 origin, IVec2 size) {
    if (!image || image->empty()) return;
    // A cell's padding and mip levels depend on the image's pixels, so the whole cell is written
    // again.
    if (cells_.count(image.get())) return refresh(image);
    auto it = cache_.find(image.get());
    if (it == cache_.end() || it->second.image.expired()) return;
    Texture* texture = textures_.get(it->second.id);
    // After a resize the texture's storage no longer matches the image, so a partial upload will
    // not do.
    if (!texture || texture->size != IVec2(image->width(), image->height())) return refresh(image);
    // Both corners are clamped, not the size: origin -5 with size 20 covers 0 to 15. A rectangle
    // wholly outside comes out empty and is skipped below.
    const IVec2 from = glm::clamp(origin, IVec2(0), texture->size);
    const IVec2 to = glm::clamp(origin + size, IVec2(0), texture->size);
    if (to.x <= from.x || to.y <= from.y) return;
    glBindTexture(GL_TEXTURE_2D, texture->name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    uploadLevel(0, from, to - from, premultipliedPixels(*image, from, to - from));
    // Only level 0 was written, so the smaller levels are rebuilt from it by GL.
    if (texture->options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStore::collectExpired() {
    for (auto it = cells_.begin(); it != cells_.end();) {
        if (it->second.image.expired()) {
            // The page's count is lowered before the erase, which destroys the cell being read.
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

// Leaves the store empty but usable. The destructor calls it again, which then finds no textures
// to delete.
void TextureStore::releaseAll() {
    textures_.forEach([](TextureId, Texture& texture) { glDeleteTextures(1, &texture.name); });
    textures_ = {};
    cache_.clear();
    cells_.clear();
    pages_.clear();
    // Replaced along with pages_, or the packer would go on placing cells on pages that no longer
    // exist.
    packer_ = AtlasPacker(kPageSize, kCellPadding);
}

} // namespace cb
