#include "platform/engine/prefs/PrefsFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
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

enum class ReadOutcome { Read, NotRegular, Failed, TooLarge };

// Opens without blocking (a named pipe would otherwise wait for a writer for ever) and without
// following a link, then reads only what turns out to be a regular file.
ReadOutcome readAll(const std::string& path, std::string& text, std::string& failure) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (!file.valid()) {
        failure = errnoText("cannot open");
        return ReadOutcome::Failed;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        failure = errnoText("cannot inspect");
        return ReadOutcome::Failed;
    }
    if (!S_ISREG(status.st_mode)) return ReadOutcome::NotRegular;
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got == 0) return ReadOutcome::Read;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            failure = errnoText("cannot read");
            return ReadOutcome::Failed;
        }
        text.append(chunk, static_cast<std::size_t>(got));
        if (text.size() > PrefsFile::kMaxFileBytes) {
            failure = "larger than " + std::to_string(PrefsFile::kMaxFileBytes) + " bytes";
            return ReadOutcome::TooLarge;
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

// Creates the file afresh (never opening one that is already there) and writes it through to the
// disk; on failure removes what it created.
bool writeSynced(const std::string& path, std::string_view data, std::string& failure) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!file.valid()) {
        failure = errnoText("cannot create the temporary file");
        return false;
    }
    if (!writeAll(file.get(), data) || ::fsync(file.get()) != 0 || !file.close()) {
        failure = errnoText("cannot write the temporary file");
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

fs::path folderOf(const fs::path& path) {
    const fs::path folder = path.parent_path();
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

// The file a path stands for: the path itself, or the end of its chain of symbolic links
// (which may not exist yet). Empty, with the reason set, for a chain that never ends.
std::optional<fs::path> linkTarget(const fs::path& path, std::string& failure) {
    constexpr int kMaxLinks = 40;  // as the kernel allows
    fs::path current = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) return current;
        const fs::path next = fs::read_symlink(current, error);
        if (error) {
            failure = "cannot read the link: " + error.message();
            return std::nullopt;
        }
        current = next.is_absolute() ? next : folderOf(current) / next;
    }
    failure = "too many levels of symbolic links";
    return std::nullopt;
}

std::string kindOf(fs::file_type type) {
    switch (type) {
    case fs::file_type::directory: return "a directory";
    case fs::file_type::fifo: return "a named pipe";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::block: return "a block device";
    case fs::file_type::character: return "a character device";
    default: return "not a regular file";
    }
}

// "<name>.tmp-<pid>-<n>": unique per write of every process, and names the process that wrote it.
std::string temporaryName(const fs::path& target) {
    static std::atomic<unsigned long> written{0};
    return target.string() + PrefsFile::kTemporaryInfix + std::to_string(::getpid()) + "-" +
           std::to_string(written.fetch_add(1));
}

// The writing process of a temporary name of ours for target, or nothing for any other name.
std::optional<pid_t> temporaryWriter(const std::string& name, const std::string& targetName) {
    const std::string prefix = targetName + PrefsFile::kTemporaryInfix;
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    pid_t pid = 0;
    const auto [afterPid, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (error != std::errc{} || pid <= 0 || afterPid == rest.data() + rest.size() || *afterPid != '-') return std::nullopt;
    const std::string_view counter(afterPid + 1, rest.data() + rest.size() - afterPid - 1);
    const bool digitsOnly = !counter.empty() && counter.find_first_not_of("0123456789") == std::string_view::npos;
    return digitsOnly ? std::optional<pid_t>(pid) : std::nullopt;
}

bool processIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Removes the temporary files of writers killed mid-write. A file of a process that still runs
// (another instance writing right now, or this one) is left alone, and so is anything that is not
// a regular file. Earlier builds used the one name "<name>.tmp", which is stale whenever seen here.
void removeStaleTemporaries(const fs::path& target) {
    const std::string targetName = target.filename().string();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folderOf(target), error)) {
        const std::string name = entry.path().filename().string();
        const auto writer = temporaryWriter(name, targetName);
        const bool stale = writer ? *writer != ::getpid() && processIsGone(*writer) : name == targetName + ".tmp";
        if (stale && entry.is_regular_file(error) && !entry.is_symlink(error)) fs::remove(entry.path(), error);
    }
}

} // namespace

PrefsFile::PrefsFile(std::string path) : path_(std::move(path)) {}

PrefsLoaded PrefsFile::load() const {
    std::string failure;
    const std::optional<fs::path> target = linkTarget(path_, failure);
    if (!target) return keptInMemory(failure);
    std::error_code error;
    const fs::file_type type = fs::symlink_status(*target, error).type();
    if (type == fs::file_type::not_found) {
        removeStaleTemporaries(*target);
        return {};
    }
    if (type != fs::file_type::regular) return keptInMemory(kindOf(type));

    std::string text;
    switch (readAll(*target, text, failure)) {
    case ReadOutcome::NotRegular: return keptInMemory("not a regular file");
    case ReadOutcome::Failed: return keptInMemory(failure);
    case ReadOutcome::TooLarge: return {setAside(*target, failure)};
    case ReadOutcome::Read: break;
    }
    removeStaleTemporaries(*target);
    PrefsDecoded decoded = PrefsCodec::decode(text);
    if (!decoded.damage.empty()) return {setAside(*target, decoded.damage)};
    for (const std::string& entry : decoded.skipped) logLine("Prefs file " + quotedPath(path_) + ": skipped " + entry);
    return {std::move(decoded.values)};
}

PrefsLoaded PrefsFile::keptInMemory(const std::string& reason) const {
    logLine("Prefs file " + quotedPath(path_) + " cannot be used (" + reason +
            "); it is left as it is and settings are kept in memory only");
    return {.values = {}, .writable = false};
}

// The file itself is set aside, never a link that leads to it, so the link keeps working.
PrefsValues PrefsFile::setAside(const std::string& target, const std::string& damage) const {
    const std::string damagedName = freeDamagedName(target);
    std::error_code error;
    fs::rename(target, damagedName, error);
    const std::string outcome = error ? "could not move it aside (" + error.message() + ")"
                                      : "moved it to " + quotedPath(damagedName);
    logLine("Prefs file " + quotedPath(path_) + " is damaged (" + damage + "); " + outcome + "; using defaults");
    return {};
}

bool PrefsFile::save(const PrefsValues& values, std::string& failure) const {
    const std::optional<fs::path> target = linkTarget(path_, failure);
    if (!target) return false;
    std::error_code error;
    const fs::file_type type = fs::symlink_status(*target, error).type();
    if (type != fs::file_type::not_found && type != fs::file_type::regular) {
        failure = "the path now holds " + kindOf(type);
        return false;
    }
    const fs::path folder = folderOf(*target);
    if (!ensureFolder(folder, failure)) return false;
    const std::string temporary = temporaryName(*target);
    if (!writeSynced(temporary, PrefsCodec::encode(values), failure)) return false;
    if (::rename(temporary.c_str(), target->c_str()) != 0) {
        failure = errnoText("cannot replace the file");
        ::unlink(temporary.c_str());
        return false;
    }
    return syncFolder(folder, failure);
}

} // namespace cb
