/*
 * Asks the kernel, through SO_PEERCRED, for the process behind the other end of a socket.
 */
#include "PeerProcess.h"

#include <sys/socket.h>

pid_t PeerPid(int fd) {
  struct ucred credentials = {};
  socklen_t size = sizeof credentials;
  // The call can succeed and still name no process, with a pid of 0, so the pid is checked too.
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials ||
      credentials.pid <= 0)
    return -1;
  return credentials.pid;
}
