/*
 * Builds a whole PNG in one byte vector, then puts it on disk. The vector gets the signature, a
 * header chunk, one pixel chunk and an end chunk; a chunk is opened with a blank length, filled by
 * appending, and closed once its size is known. Pixel rows are filtered one at a time and deflated
 * straight into the open chunk, so no second copy of the compressed data is made. An empty vector
 * stands for failure all the way up to writePngFile, which turns it into a reason.
 */
#include "platform/engine/resources/PngFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#define ZLIB_CONST
#include <zlib.h>

namespace cb {

namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kColourRgb = 2, kColourRgba = 6;
constexpr uint8_t kFilterUp = 2;

// Most significant byte first, the order PNG uses for its integers.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// Ends the chunk whose length field starts at `start`: its length, then the CRC of its kind and data.
void closeChunk(std::vector<uint8_t>& out, size_t start) {
    // The 8 bytes taken off are the length field and the kind, which the length does not count,
    // while the CRC does cover the kind. For IHDR, 21 bytes since start give a length of 13 and a
    // CRC over 17 bytes.
    const uint32_t length = uint32_t(out.size() - start - 8);
    for (int i = 0; i < 4; ++i) out[start + size_t(i)] = uint8_t(length >> (24 - 8 * i));
    putU32(out, uint32_t(crc32(0, out.data() + start + 4, uInt(length + 4))));
}

// Writes a zero length as a placeholder and returns its offset, which closeChunk needs. An offset
// stays good when the vector reallocates; a pointer would not.
size_t openChunk(std::vector<uint8_t>& out, const char* kind) {
    const size_t start = out.size();
    putU32(out, 0);
    out.insert(out.end(), kind, kind + 4);
    return start;
}

// Looks at the alpha bytes alone, every fourth byte from index 3, and stops at the first that is
// not 255.
bool opaque(const Image& image) {
    const std::vector<uint8_t>& bytes = image.bytes();
    for (size_t i = 3; i < bytes.size(); i += 4)
        if (bytes[i] != 255) return false;
    return true;
}

void putHeader(std::vector<uint8_t>& out, const Image& image, uint8_t colour) {
    const size_t chunk = openChunk(out, "IHDR");
    putU32(out, uint32_t(image.width()));
    putU32(out, uint32_t(image.height()));
    out.insert(out.end(), {8, colour, 0, 0, 0}); // bit depth, colour type, deflate, adaptive filters, no interlace
    closeChunk(out, chunk);
}

// Deflates rows straight into the end of `out`, growing it as needed.
class RowDeflater {
public:
    // totalBytes is the size of all rows together, filter bytes included. deflateBound turns it
    // into a worst-case output size, so add should seldom have to grow the vector. If zlib cannot
    // start, ok_ stays false and add fails at once.
    RowDeflater(std::vector<uint8_t>& out, size_t totalBytes) : out_(out), start_(out.size()) {
        ok_ = deflateInit(&stream_, Z_BEST_SPEED) == Z_OK;
        if (ok_) out_.resize(start_ + deflateBound(&stream_, uLong(totalBytes)));
    }
    ~RowDeflater() {
        if (ok_) deflateEnd(&stream_);
    }
    RowDeflater(const RowDeflater&) = delete;
    RowDeflater& operator=(const RowDeflater&) = delete;

    // Feeds one row to the stream and returns when zlib has taken all of it, or, for the last row,
    // when the stream has ended. Rows must come in order, with last set on the final one alone, as
    // that call ends the stream.
    bool add(const std::vector<uint8_t>& row, bool last) {
        if (!ok_) return false;
        stream_.next_in = row.data();
        stream_.avail_in = uInt(row.size());
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        for (;;) {
            // The write position is worked out anew on each pass, because the resize below can
            // move the buffer.
            const size_t written = start_ + size_t(stream_.total_out);
            // deflate makes no progress without output room, so a full buffer is grown first.
            if (written == out_.size()) out_.resize(out_.size() + out_.size() / 2 + 64);
            stream_.next_out = out_.data() + written;
            stream_.avail_out = uInt(out_.size() - written);
            const int status = deflate(&stream_, flush);
            if (status == Z_STREAM_END) {
                // Cuts off the unused room, so that closeChunk measures the compressed bytes and
                // nothing more.
                out_.resize(start_ + size_t(stream_.total_out));
                return true;
            }
            // Clearing ok_ makes later calls fail too, and the destructor then skips deflateEnd.
            if (status != Z_OK) return ok_ = false;
            if (!last && stream_.avail_in == 0) return true;
        }
    }

private:
    std::vector<uint8_t>& out_;
    size_t start_;
    z_stream stream_{};
    bool ok_ = false;
};

// Row `y` from the top, as `channels` bytes a pixel (the image keeps its bottom row first).
void readRow(const Image& image, int y, int channels, std::vector<uint8_t>& row) {
    // With a height of 10, y = 0 reads stored row 9 and y = 9 reads stored row 0.
    const uint8_t* from = image.bytes().data() + size_t(image.height() - 1 - y) * size_t(image.width()) * 4;
    if (channels == 4) return (void)std::memcpy(row.data(), from, row.size());
    for (size_t x = 0, n = size_t(image.width()); x < n; ++x) std::memcpy(&row[x * 3], from + x * 4, 3);
}

bool putPixels(std::vector<uint8_t>& out, const Image& image, int channels) {
    const size_t stride = size_t(image.width()) * size_t(channels);
    // PNG takes the row above the first one as zeros, so the first row passes through the filter
    // unchanged.
    std::vector<uint8_t> above(stride, 0), current(stride), filtered(stride + 1);
    filtered[0] = kFilterUp;
    RowDeflater deflater(out, (stride + 1) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        readRow(image, y, channels, current);
        // The difference wraps modulo 256, and a reader undoes it the same way: 3 below 250 is
        // stored as 9, and 250 + 9 = 259 wraps back to 3.
        for (size_t i = 0; i < stride; ++i) filtered[i + 1] = uint8_t(current[i] - above[i]);
        if (!deflater.add(filtered, y + 1 == image.height())) return false;
        // The filter needs the unfiltered row, so current becomes above; the old buffer is
        // overwritten by the next readRow.
        above.swap(current);
    }
    return true;
}

std::string reason(const char* what) { return std::string(what) + " (" + std::strerror(errno) + ")"; }

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& failure) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        failure = reason("cannot create the file");
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may reach the disk only at fclose, so its result counts as much as that of
    // fwrite. It runs after a short write as well, to release the file.
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    failure = reason("cannot write the file");
    return false;
}

} // namespace

std::vector<uint8_t> encodePng(const Image& image) {
    if (image.empty()) return {};
    const uint8_t colour = opaque(image) ? kColourRgb : kColourRgba;
    std::vector<uint8_t> out(kSignature.begin(), kSignature.end());
    putHeader(out, image, colour);
    const size_t pixels = openChunk(out, "IDAT");
    if (!putPixels(out, image, colour == kColourRgb ? 3 : 4)) return {};
    closeChunk(out, pixels);
    closeChunk(out, openChunk(out, "IEND"));
    return out;
}

bool writePngFile(const Image& image, const std::string& path, std::string& failure) {
    if (image.empty()) {
        failure = "the image is empty";
        return false;
    }
    const std::vector<uint8_t> bytes = encodePng(image);
    if (bytes.empty()) {
        failure = "cannot compress the pixels";
        return false;
    }
    // Keeping the temporary file in the same directory lets the rename stay within one file
    // system.
    const std::string partial = path + ".partial";
    if (!writeBytes(partial, bytes, failure)) {
        std::remove(partial.c_str());
        return false;
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        // The reason is built before the remove, which could overwrite errno.
        failure = reason("cannot put the file in place");
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

} // namespace cb
