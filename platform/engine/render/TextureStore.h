#pragma once
// GL textures behind TextureIds, uploaded from Images with premultiplied alpha. Images
// shared by sprites and materials are uploaded once and kept while the image lives.
// Small sprite images share atlas pages, so that sprites with different images still
// draw in one batch.
// Internal to the RenderDevice; every call needs its context current.
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/render/AtlasPacker.h"
#include "platform/engine/base/SlotMap.h"
#include "platform/engine/render/RenderIds.h"
#include "platform/engine/resources/Image.h"

namespace cb {

class TextureStore {
public:
    TextureStore();
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Invalid id (and one log line) for an empty image.
    TextureId create(const Image& image, TextureOptions options);
    // Replaces the pixels (the size may change); false for a stale id or an empty image.
    bool update(TextureId id, const Image& image);
    void destroy(TextureId id);
    IVec2 size(TextureId id) const;
    // Whether the texture belongs to a shared image or an atlas page (and so is managed here).
    bool managed(TextureId id) const;
    // GL name, 0 for an invalid or stale id.
    unsigned glName(TextureId id) const;

    // The texture of a shared image, uploaded on first use; invalid for a null or empty one.
    TextureId cached(const std::shared_ptr<const Image>& image);
    // Where a shared image is drawn from: a cell of an atlas page for a small image, its
    // cached texture otherwise. Invalid texture for a null or empty image.
    TextureRegion region(const std::shared_ptr<const Image>& image);
    // Uploads a shared image's pixels again, in its texture and its atlas cell.
    void refresh(const std::shared_ptr<const Image>& image);
    // Uploads only the rectangle at `origin` of `size` of a shared image (clamped to it); an
    // image drawn from an atlas cell is uploaded whole.
    void refreshRect(const std::shared_ptr<const Image>& image, IVec2 origin, IVec2 size);
    // Releases the textures and atlas cells of images nobody holds any more.
    void collectExpired();
    // Deletes every GL texture; call while the context is still current.
    void releaseAll();

private:
    struct Texture {
        unsigned name = 0;
        IVec2 size{0, 0};
        TextureOptions options;
    };
    struct CacheEntry {
        std::weak_ptr<const Image> image;
        TextureId id;
    };
    struct AtlasCell {
        std::weak_ptr<const Image> image;
        int page = 0;
        IVec2 origin{0, 0}; // of the padded cell
        IVec2 size{0, 0};   // of the image
    };
    struct AtlasPage {
        TextureId texture;
        int liveCells = 0;
    };
    void upload(Texture& texture, const Image& image);
    std::optional<AtlasCell> addToAtlas(const std::shared_ptr<const Image>& image);
    void addPage();
    void writeCell(const AtlasCell& cell, const Image& image);
    void dropCell(const AtlasCell& cell);
    TextureRegion regionOf(const AtlasCell& cell) const;

    SlotMap<Texture, TextureId> textures_;
    std::unordered_map<const Image*, CacheEntry> cache_;
    AtlasPacker packer_;
    std::vector<AtlasPage> pages_;
    std::unordered_map<const Image*, AtlasCell> cells_;
};

} // namespace cb
