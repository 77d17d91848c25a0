#pragma once
// Which process is at the other end of a local socket: the X server of a display reached through its
// Unix socket, whose CPU time and memory are counted beside the program's.
#include <sys/types.h>

/// The process id of the peer of the connected Unix socket fd; -1 when the kernel does not say (not a
/// Unix socket, a connection over TCP).
pid_t PeerPid(int fd);
