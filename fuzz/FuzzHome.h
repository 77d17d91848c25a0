#pragma once
// A private XDG home for a fuzz target (profile, data folder, input files), made once per process, with
// every message box answered OK unseen and nothing opened in a browser or file manager.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Profile.h"
#include "platform/Seams.h"

struct FuzzHome {
  FuzzHome() {
    // In memory where there is such a folder: every save is flushed to the disk, and inputs are many.
    char inMemory[] = "/dev/shm/tavimor-fuzz-XXXXXX";
    char onDisk[] = "/tmp/tavimor-fuzz-XXXXXX";
    if (mkdtemp(inMemory)) {
      root = inMemory;
    } else if (mkdtemp(onDisk)) {
      root = onDisk;
    } else {
      abort();
    }
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    platform::Profile::ResetForTest();
    platform::SetMessageHandler([](std::string_view, int, int) { return static_cast<int>(platform::IDOK); });
    platform::SetShellOpenHandler([](std::string_view) { return 42; });  // above 32: a success
  }
  ~FuzzHome() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  FuzzHome(const FuzzHome&) = delete;
  FuzzHome& operator=(const FuzzHome&) = delete;
  std::string root;
};
