/*
 * Spawns the game with its output sent to files in a temporary directory, blocks until it ends,
 * then reads them back. Files, unlike pipes, cannot fill up and stall the child while the parent
 * waits.
 */
#include "support/RunGame.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Paths.h"

extern char** environ;

namespace sq::test {

GameRun RunGame(const std::vector<std::string>& args) {
    TempDir dir;
    std::string outPath = dir.File("out"), errPath = dir.File("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::vector<std::string> all{sq::test::GameBinary()};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers reach into the strings of `all`, so it must not change from here until the
    // spawn.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    GameRun run;
    if (posix_spawn(&pid, sq::test::GameBinary(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A run ended by SIGKILL (9) gives 137; a failed spawn skips this and leaves -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = dir.Read("out");
    run.err = dir.Read("err");
    return run;
}

}  // namespace sq::test
