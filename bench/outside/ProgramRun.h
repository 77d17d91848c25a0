#pragma once
// The program under measure (or the floor) as a process of its own: started on a book with fresh settings and
// data folders (a first start, as a new user's), ended when its run is over.
#include <sys/types.h>

#include <string>
#include <vector>

class ProgramRun {
 public:
  /// Starts program with the arguments (the book); its XDG_CONFIG_HOME and XDG_DATA_HOME are new folders
  /// under folder.
  ProgramRun(const std::string& program, const std::vector<std::string>& arguments,
             const std::string& folder);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  pid_t Pid() const { return m_pid; }
  bool Running();

 private:
  pid_t m_pid = -1;
};
