// Kernel privileges a test may need that a machine need not grant: a chroot
// or a container commonly refuses user namespaces, and with them the mounts
// made inside one. Such a test asks first and, refused, is reported as
// skipped with the reason, never as passed or failed:
//
//   QUILLO_SKIP_WITHOUT(harness::missing_user_mount_namespace());
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace harness {

// Why this process cannot make a user and mount namespace and mount a tmpfs
// inside it (what `unshare -Urm` and then `mount -t tmpfs` do), or nothing
// when it can.
std::optional<std::string> missing_user_mount_namespace();

}  // namespace harness

// Written as gtest writes its own, so that it cannot capture a following else.
#define QUILLO_SKIP_WITHOUT(missing)                                                  \
  if (const std::optional<std::string> quillo_missing = (missing); !quillo_missing) { \
  } else                                                                              \
    GTEST_SKIP() << *quillo_missing
