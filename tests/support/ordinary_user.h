// support/ordinary_user.h — runs part of a test as an ordinary user, for the cases where a file's
// permissions must hold: the tests run as the super-user in CI, whom no permission stops.
#pragma once

#include <functional>

namespace qftest {

// The user the body runs as when the test runs as the super-user: nobody (65534), in group
// nogroup (65534) and no other.
inline constexpr unsigned kOrdinaryUserId = 65534;

// Runs body in a child process. As the super-user the child drops every privilege first (group
// list, group and user set to kOrdinaryUserId, real, effective and saved alike, so that nothing can
// take them back); as an ordinary user it runs as it is. True when the body ended without a
// failed expectation and without an exception; the failures it records are printed by the child.
bool RunAsOrdinaryUser(const std::function<void()>& body);

}  // namespace qftest
