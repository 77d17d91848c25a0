// The process at the other end of a local socket, as the X server is found.
#include "PeerProcess.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

TEST(PeerProcess, ThePeerOfAUnixSocketIsTheProcessThatMadeIt) {
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  EXPECT_EQ(PeerPid(ends[0]), getpid());
  close(ends[0]);
  close(ends[1]);
}

TEST(PeerProcess, NoPeerForWhatIsNotAUnixSocket) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  EXPECT_EQ(PeerPid(pipeEnds[0]), -1);
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  EXPECT_EQ(PeerPid(-1), -1);
}

}  // namespace
