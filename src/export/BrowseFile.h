#pragma once
// What every browse-data writer shares: it makes its folder, creates or empties its file, and writes
// its text in steps, each checked against its own limit. A folder that cannot be made and a piece at
// its limit end the whole export run: BrowseRunStopped is thrown after the message.
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/OutputTextFile.h"

/// The export run must end now; the message has been shown and nothing may be opened.
class BrowseRunStopped : public std::runtime_error {
 public:
  BrowseRunStopped() : std::runtime_error("browse export stopped") {}
};

class BrowseFile {
 public:
  /// Makes the folder and creates folder + file name. strClassName names the writer in the folder
  /// messages, strFileKind ("Html", "Xml", ...) in the file message. A file that cannot be created is
  /// reported and every later write is ignored.
  BrowseFile(std::string_view strClassName, std::string_view strFileKind, const std::string& strFolderPath,
             const std::string& strFileName);

  bool IsOpen() const { return m_file.IsOpen(); }
  /// The piece whole; at limit bytes or more "Buffer Count Over " + strWhere stops the run.
  void WritePiece(std::string_view text, std::size_t limit, std::string_view strWhere);
  /// Each line of the text with its own LF; a line that reaches limit with its LF stops the run.
  void WriteLines(std::string_view text, std::size_t limit, std::string_view strWhere);

 private:
  void ThrowIfStopped() const;

  OutputTextFile m_file;
};
