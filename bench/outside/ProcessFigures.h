#pragma once
// What the kernel tells about the program's process: the CPU time of its threads and its resident memory.
#include <sys/types.h>

#include <string_view>

/// utime + stime, in clock ticks, of one line of /proc/PID/task/TID/stat; -1 when the line is not one.
/// The thread's name, in parentheses, may itself hold spaces and parentheses.
long long StatCpuTicks(std::string_view statLine);

/// The time on the CPU, in nanoseconds, of one line of /proc/PID/task/TID/schedstat; -1 when it is not one.
long long SchedstatRunNs(std::string_view schedstatLine);

/// A field in KiB (VmRSS, RssAnon, RssFile, RssShmem) of the text of /proc/PID/status; -1 when it has none.
long long StatusKiB(std::string_view statusText, std::string_view field);
/// VmRSS, in KiB, of the text of /proc/PID/status; -1 when it has none.
inline long long ResidentKiB(std::string_view statusText) { return StatusKiB(statusText, "VmRSS"); }

/// The CPU time of the process's threads in milliseconds: their schedstat (nanoseconds) where the kernel
/// keeps it, else utime + stime (ticks of 10 ms). A thread that ended between two reads takes its time
/// with it, so the difference of two reads may miss a short-lived thread's share.
double ProcessCpuMs(pid_t pid);

/// The process's resident memory in MiB: all of it (VmRSS), its own (anonymous and file pages) and what it
/// shares with other processes through shared memory (the X library's buffers for images sent to the X
/// server); -1 each where the kernel does not tell.
struct ResidentParts {
  double totalMiB = -1.0;
  double ownMiB = -1.0;
  double sharedMiB = -1.0;
};
ResidentParts ProcessResidentParts(pid_t pid);
