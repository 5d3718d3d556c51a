// SPDX-License-Identifier: GPL-3.0-or-later
// The program writes nothing to disk: run from start to exit through a whole
// game, with an empty home, configuration, cache, data, state, runtime and
// temporary directory and an empty working directory, it must leave them all
// as they were.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <signal.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace pentazo {
namespace {

namespace fs = std::filesystem;

constexpr auto kTimeLimit = std::chrono::seconds(180);

// Every directory a program on this desktop could be expected to write to,
// with the variable that names it.
const std::vector<std::pair<std::string, std::string>> kPlaces{
    {"HOME", "home"},          {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"},
    {"XDG_DATA_HOME", "data"}, {"XDG_STATE_HOME", "state"},   {"XDG_RUNTIME_DIR", "runtime"},
    {"TMPDIR", "tmp"}};

// A scratch tree with one empty directory for each place and one to work in.
class Sandbox {
public:
    Sandbox() {
        std::string pattern = (fs::temp_directory_path() / "pentazo-nothing-written-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory");
        root_ = pattern;
        for (const auto& place : kPlaces) fs::create_directory(root_ / place.second);
        fs::permissions(root_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        fs::create_directory(root_ / "work");
    }
    ~Sandbox() { fs::remove_all(root_); }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // Runs this test program again in the work directory, in the given
    // mode, with the places set (the runtime one only if asked); returns its
    // exit status, or -1 when it had to be stopped.
    int Run(const char* mode, bool withRuntimeDir) const;

    // Everything in the tree beyond the empty places themselves.
    std::set<std::string> Written() const {
        std::set<std::string> written;
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            if (entry.path().parent_path() == root_ && entry.is_directory()) continue;
            written.insert(fs::relative(entry.path(), root_).string() + (entry.is_directory() ? "/" : ""));
        }
        return written;
    }

private:
    fs::path root_;
};

int Sandbox::Run(const char* mode, bool withRuntimeDir) const {
    std::vector<std::string> overrides{"QT_QPA_PLATFORM=offscreen"};
    for (const auto& [variable, folder] : kPlaces) overrides.push_back(variable + "=" + (root_ / folder).string());
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const auto& o : overrides) replaced = replaced || o.rfind(name, 0) == 0;
        if (!replaced) env.push_back(entry);
    }
    for (const auto& o : overrides) {
        if (withRuntimeDir || o.rfind("XDG_RUNTIME_DIR=", 0) != 0) env.push_back(o);
    }
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    const std::string self = fs::read_symlink("/proc/self/exe");
    const std::string work = (root_ / "work").string();
    const pid_t child = fork();
    if (child == 0) {
        char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(mode), nullptr};
        if (chdir(work.c_str()) == 0) execve(self.c_str(), argv, envp.data());
        _exit(127);
    }
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - started > kTimeLimit) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(NothingWritten, AWholeGameLeavesEveryDirectoryAsItWas) {
    const Sandbox sandbox;
    EXPECT_EQ(sandbox.Run("--whole-game-program", true), 0) << "the program did not end normally (-1: stopped)";
    EXPECT_EQ(sandbox.Written(), std::set<std::string>{});
}

// Without a runtime directory the toolkit makes one of its own under the
// temporary directory, whatever the program does; the game adds nothing to it.
TEST(NothingWritten, WithoutARuntimeDirectoryOnlyTheToolkitsOwnAppears) {
    const Sandbox bare;
    ASSERT_EQ(bare.Run("--bare-toolkit", false), 0);
    const Sandbox game;
    ASSERT_EQ(game.Run("--whole-game-program", false), 0);
    EXPECT_EQ(game.Written(), bare.Written());
    std::printf(
        "[figures] nothing written: a whole game wrote nothing; without XDG_RUNTIME_DIR the toolkit alone "
        "makes %s\n",
        ::testing::PrintToString(bare.Written()).c_str());
}

}  // namespace
}  // namespace pentazo
