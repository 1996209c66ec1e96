// What stands at the prefs path may not be the game's to replace: a folder, a device, a named
// pipe, a socket, a file it may not read. Such a path is reported and left exactly as it was.
// A symbolic link is the player's choice of where the file lives, and is written through.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/engine/prefs/PrefsCodec.h"
#include "platform/engine/prefs/PrefsStore.h"
#include "tests/platform/engine/prefs/PrefsTestSupport.h"

namespace cb {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

constexpr const char* kSaved = R"({"version":1,"ints":{"COINS":250}})";

// The file inside shows later that the folder's contents were left alone, not just the folder
// itself.
void makeFolderWithAFile(const std::string& path) {
    fs::create_directory(path);
    test::writeText(path + "/keep.txt", "mine");
}

// Opening a pipe for reading normally blocks until a writer comes, which is why the test first
// tries the store in a child process. A failed ASSERT in a helper leaves just the helper, so the
// caller has to check HasFailure().
void makeFifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << std::strerror(errno); }

// Bound by its name within the folder: a socket address holds little more than 100 bytes.
void makeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = fs::path(path).filename();
    std::strcpy(address.sun_path, name.c_str());
    const fs::path here = fs::current_path();
    // The working directory belongs to the whole process, so it is changed for the bind call alone
    // and put back before the result is checked. An ASSERT placed in between would return with the
    // wrong directory still set.
    fs::current_path(fs::path(path).parent_path());
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    fs::current_path(here);
    ::close(fd);  // the socket file stays
    ASSERT_EQ(bound, 0) << std::strerror(errno);
}

// The link is followed to a device, so this case shows that a link is judged by what it leads to.
void makeLinkToADevice(const std::string& path) { fs::create_symlink("/dev/null", path); }

// One kind of thing that can stand at the prefs path, with the function that puts it there and the
// words expected in the log.
struct ForeignCase {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* kind;  // as the log line names it
    // GoogleTest finds this overload by argument lookup and prints the name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const ForeignCase& foreign, std::ostream* out) { *out << foreign.name; }
};

class PrefsForeignPathTest : public ::testing::TestWithParam<ForeignCase> {
protected:
    PrefsForeignPathTest() { debugLog().clear(); }

    TempFolder folder_;
    const std::string path_ = folder_.file("prefs.json");
};

TEST_P(PrefsForeignPathTest, IsReportedOnceAndLeftUntouchedWhileTheGameRunsFromMemory) {
    GetParam().make(path_);
    // Stops here if the helper could not create its object; the checks below would otherwise run
    // against an empty path.
    ASSERT_FALSE(HasFailure());
    // symlink_status does not follow links, so for the device case it records the link itself, and
    // the comparison at the end notices if the link was replaced.
    const fs::file_status before = fs::symlink_status(path_);

    // A store that waited on the path would never get here.
    const int status = test::runInChild([&] {
        PrefsStore store(path_);
        store.setInt("COINS", 1);
        return store.flushAndWait() ? 0 : 1;
    });
    ASSERT_EQ(status, 0) << "-1: the store hung at start-up";

    {
        // The same steps again in this process, where the log can be read. The log must hold a
        // single line, so neither the set nor the flush may report the path a second time.
        PrefsStore store(path_);
        EXPECT_FALSE(store.savesToFile());
        EXPECT_FALSE(store.hasKey("COINS"));
        store.setInt("COINS", 7);
        EXPECT_TRUE(store.flushAndWait()) << "memory only: nothing to fail";
        EXPECT_EQ(store.getInt("COINS"), 7);
    }
    EXPECT_EQ(test::logLinesContaining("\"" + path_ + "\" cannot be used (" + GetParam().kind + ")"), 1u);
    EXPECT_EQ(debugLog().lines().size(), 1u);

    EXPECT_EQ(folder_.names(), std::set<std::string>{"prefs.json"}) << "nothing moved aside, nothing written beside";
    EXPECT_EQ(fs::symlink_status(path_).type(), before.type());
    // Just the folder case has something inside to compare; for the others the unchanged type is
    // the evidence.
    if (fs::is_directory(fs::symlink_status(path_))) {
        EXPECT_EQ(test::readText(path_ + "/keep.txt"), "mine");
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefsForeignPathTest,
                         ::testing::Values(ForeignCase{"Folder", makeFolderWithAFile, "a directory"},
                                           ForeignCase{"NamedPipe", makeFifo, "a named pipe"},
                                           ForeignCase{"Socket", makeSocket, "a socket"},
                                           ForeignCase{"LinkToADevice", makeLinkToADevice, "a character device"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// As root the file mode alone stops nobody, so the store runs as the unprivileged user then.
bool dropPrivileges() { return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0); }

TEST(PrefsUnreadableFileTest, IsKeptAsItIsAndNeverOverwritten) {
    TempFolder folder;
    const std::string path = folder.file("prefs.json");
    test::writeText(path, kSaved);
    // Anyone could write the folder: only the store's own restraint keeps the file.
    fs::permissions(fs::path(path).parent_path(), fs::perms::all);
    // Done after the text is written, since with no permission bits left an ordinary user could
    // not write it any more.
    fs::permissions(path, fs::perms::none);

    // Dropping root cannot be undone, so it happens in a child and the parent keeps the rights it
    // needs for the clean-up. Each failure has its own exit code, from 10 to 13, because the
    // parent learns nothing else about what went wrong.
    const int status = test::runInChild([&] {
        // The group is dropped before the user, because once the user id is no longer root the
        // process may not change its group.
        if (!dropPrivileges()) return 10;
        debugLog().clear();
        PrefsStore store(path);
        if (store.savesToFile() || store.hasKey("COINS")) return 11;
        store.setInt("COINS", 1);
        if (!store.flushAndWait()) return 12;
        const bool oneLine = debugLog().lines().size() == 1 &&
                             test::logLinesContaining("cannot be used (cannot open: Permission denied)") == 1;
        return oneLine ? 0 : 13;
    });
    EXPECT_EQ(status, 0);

    // The parent restores the owner's access so that it can read the file and compare it with what
    // was saved.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(test::readText(path), kSaved) << "the progress in it is still there";
    EXPECT_EQ(folder.names(), std::set<std::string>{"prefs.json"});
}

struct LinkCase {
    const char* name;
    // Makes the link at `link` to a file at `target`; may build a chain.
    std::function<void(const std::string& link, const std::string& target)> make;
    friend void PrintTo(const LinkCase& link, std::ostream* out) { *out << link.name; }
};

// A relative link is resolved from the folder that holds it, not from the working directory, so
// the target argument is not needed.
void relativeLink(const std::string& link, const std::string&) { fs::create_symlink("real/prefs.json", link); }
void absoluteLink(const std::string& link, const std::string& target) { fs::create_symlink(target, link); }
// Two hops, one relative and one absolute: prefs.json leads to prefs.json.middle, which leads to
// the target. A store that followed one link and replaced what it found there would destroy the
// middle link.
void chainOfLinks(const std::string& link, const std::string& target) {
    fs::create_symlink(target, link + ".middle");
    fs::create_symlink("prefs.json.middle", link);
}

class PrefsLinkTest : public ::testing::TestWithParam<LinkCase> {
protected:
    // The members are ready before this body runs, so the link can be made here. The target file
    // does not exist yet; a test that wants one writes it itself, and the others start with a
    // dangling link.
    PrefsLinkTest() {
        debugLog().clear();
        fs::create_directory(folder_.file("real"));
        GetParam().make(link_, target_);
    }

    // Leaves out the extra link of the chain case so that one expected set fits the three kinds of
    // link. Erasing a name that is absent does nothing.
    std::set<std::string> namesOfTheLinkFolder() const {
        std::set<std::string> names = folder_.names();
        names.erase("prefs.json.middle");
        return names;
    }

    TempFolder folder_;
    const std::string link_ = folder_.file("prefs.json");
    const std::string target_ = folder_.file("real/prefs.json");
};

TEST_P(PrefsLinkTest, TheTargetIsUpdatedAndTheLinkStaysALink) {
    test::writeText(target_, kSaved);
    {
        PrefsStore store(link_);
        EXPECT_EQ(store.getInt("COINS"), 250);
        store.setInt("COINS", 300);
        EXPECT_TRUE(store.flushAndWait());
    }
    EXPECT_TRUE(fs::is_symlink(link_));
    // Reads the target by its own path, not through the link, so a new file put in the link's
    // place could not pass for an update.
    EXPECT_EQ(PrefsCodec::decode(test::readText(target_)).values.ints.at("COINS"), 300);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target_)));
    EXPECT_EQ(namesOfTheLinkFolder(), (std::set<std::string>{"prefs.json", "real"}));
    EXPECT_TRUE(debugLog().lines().empty());
}

// The target is not written first, so the link dangles. That must count as a file still to be
// created, not as a path the store cannot use.
TEST_P(PrefsLinkTest, ALinkToNoFileYetGetsItsFileCreated) {
    {
        PrefsStore store(link_);
        EXPECT_TRUE(store.savesToFile());
        store.setInt("COINS", 5);
        EXPECT_TRUE(store.flushAndWait());
    }
    EXPECT_TRUE(fs::is_symlink(link_));
    EXPECT_EQ(PrefsStore(link_).getInt("COINS"), 5);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target_)));
}

TEST_P(PrefsLinkTest, ADamagedTargetIsSetAsideInItsFolderAndTheLinkKept) {
    test::writeText(target_, "{broken");
    {
        PrefsStore store(link_);
        // The new name is built from the target's path, so the damaged file stays in the folder it
        // was in. A rename of the link's path would have moved the link and left the broken text
        // in place.
        EXPECT_EQ(test::logLinesContaining("is damaged (not valid JSON); moved it to \"" + target_ + ".damaged-1\""), 1u);
        store.setInt("COINS", 9);
        EXPECT_TRUE(store.flushAndWait());
    }
    EXPECT_TRUE(fs::is_symlink(link_));
    EXPECT_EQ(test::readText(target_ + ".damaged-1"), "{broken");
    EXPECT_EQ(PrefsStore(link_).getInt("COINS"), 9);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefsLinkTest,
                         ::testing::Values(LinkCase{"Relative", relativeLink}, LinkCase{"Absolute", absoluteLink},
                                           LinkCase{"Chain", chainOfLinks}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PrefsLinkLoopTest, ALoopOfLinksIsReportedAndLeftAlone) {
    debugLog().clear();
    TempFolder folder;
    const std::string path = folder.file("prefs.json");
    // The two links name each other, so following them has no end and the system gives up with an
    // error. is_symlink looks at the link itself and therefore still works on the loop.
    fs::create_symlink("other.json", path);
    fs::create_symlink("prefs.json", folder.file("other.json"));
    PrefsStore store(path);
    EXPECT_FALSE(store.savesToFile());
    EXPECT_EQ(test::logLinesContaining("cannot be used (too many levels of symbolic links)"), 1u);
    EXPECT_TRUE(fs::is_symlink(path));
}

} // namespace
} // namespace cb
