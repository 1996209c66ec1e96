#include "platform/engine/prefs/PrefsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/engine/base/Log.h"
#include "platform/engine/prefs/PrefsCodec.h"

namespace cb {

namespace fs = std::filesystem;

namespace {

std::string quotedPath(const std::string& path) { return "\"" + path + "\""; }

std::string errnoText(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// Owns a POSIX descriptor so every early return closes it.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closing reports write-back errors that some file systems only give here.
    bool close() {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool readAll(const std::string& path, std::string& text, std::string& failure) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        failure = errnoText("cannot open");
        return false;
    }
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got == 0) return true;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            failure = errnoText("cannot read");
            return false;
        }
        text.append(chunk, static_cast<std::size_t>(got));
        if (text.size() > PrefsFile::kMaxFileBytes) {
            failure = "larger than " + std::to_string(PrefsFile::kMaxFileBytes) + " bytes";
            return false;
        }
    }
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t put = ::write(fd, data.data(), data.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return false;
        data.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// A rename is only durable once the folder holding the name is synced too.
bool syncFolder(const fs::path& folder, std::string& failure) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid() || ::fsync(dir.get()) != 0) {
        failure = errnoText("cannot sync the folder");
        return false;
    }
    return true;
}

bool writeSynced(const std::string& path, std::string_view data, std::string& failure) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.valid()) {
        failure = errnoText("cannot create the temporary file");
        return false;
    }
    if (!writeAll(file.get(), data) || ::fsync(file.get()) != 0 || !file.close()) {
        failure = errnoText("cannot write the temporary file");
        return false;
    }
    return true;
}

fs::path folderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

bool ensureFolder(const fs::path& folder, std::string& failure) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) failure = "cannot create the folder: " + error.message();
    return !error;
}

// The first free "<name>.damaged-<n>", so earlier damaged files are never overwritten.
std::string freeDamagedName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        std::error_code error;
        if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
    }
}

} // namespace

PrefsFile::PrefsFile(std::string path) : path_(std::move(path)) {}

PrefsValues PrefsFile::load() const {
    std::error_code error;
    if (fs::symlink_status(path_, error).type() == fs::file_type::not_found) return {};
    std::string text;
    std::string failure;
    if (!readAll(path_, text, failure)) return setAside(failure);
    PrefsDecoded decoded = PrefsCodec::decode(text);
    if (!decoded.damage.empty()) return setAside(decoded.damage);
    for (const std::string& entry : decoded.skipped) logLine("Prefs file " + quotedPath(path_) + ": skipped " + entry);
    return std::move(decoded.values);
}

PrefsValues PrefsFile::setAside(const std::string& damage) const {
    const std::string damagedName = freeDamagedName(path_);
    std::error_code error;
    fs::rename(path_, damagedName, error);
    const std::string outcome = error ? "could not move it aside (" + error.message() + ")"
                                      : "moved it to " + quotedPath(damagedName);
    logLine("Prefs file " + quotedPath(path_) + " is damaged (" + damage + "); " + outcome + "; using defaults");
    return {};
}

bool PrefsFile::save(const PrefsValues& values, std::string& failure) const {
    const fs::path folder = folderOf(path_);
    const std::string temporary = path_ + ".tmp";
    if (!ensureFolder(folder, failure)) return false;
    if (!writeSynced(temporary, PrefsCodec::encode(values), failure)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        failure = errnoText("cannot replace the file");
        ::unlink(temporary.c_str());
        return false;
    }
    return syncFolder(folder, failure);
}

} // namespace cb
