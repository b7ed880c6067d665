/*
 * Runs a test body in a forked child that first drops to an ordinary user when it has super-user
 * rights. The child reports only through its exit status: 0 for a clean body, 1 for failed
 * expectations, 2 for an exception, 3 when the rights could not be dropped.
 */
#include "ordinary_user.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qftest {

bool RunAsOrdinaryUser(const std::function<void()>& body) {
    // Output still buffered here would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "fork failed";
        return false;
    }
    if (child == 0) {
        if (::geteuid() == 0) {
            const gid_t group = kOrdinaryUserId;
            const uid_t user = kOrdinaryUserId;
            // The user goes last: once it is given up, the process may no longer change its
            // groups.
            if (::setgroups(0, nullptr) != 0 || ::setresgid(group, group, group) != 0 ||
                ::setresuid(user, user, user) != 0 || ::geteuid() == 0) {
                std::fprintf(stderr, "cannot become an ordinary user\n");
                ::_exit(3);
            }
        }
        int status = 0;
        try {
            body();
            status = ::testing::Test::HasFailure() ? 1 : 0;
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "exception as an ordinary user: %s\n", failure.what());
            status = 2;
        }
        std::fflush(nullptr);
        ::_exit(status);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace qftest
