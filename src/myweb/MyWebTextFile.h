#pragma once
// The file side shared by the home-page HTML and CSS writer bases: the output folder, the file, and
// writing a text as lines of code page 932 ended by LF, each shorter than the line buffer.
#include <cstdio>
#include <string>
#include <string_view>

class MyWebTextFile {
 public:
  /// A line, TABs and LF counted, must be shorter than this many code page 932 bytes.
  static constexpr std::size_t kLineBufferSize = 65536;

  /// The texts that name the owning base in its messages.
  struct Messages {
    const char* openFailure;  ///< first text when the file cannot be created
    const char* bufferOver;   ///< a line too long
  };

  explicit MyWebTextFile(Messages messages) : m_messages(messages) {}
  ~MyWebTextFile() { Close(); }
  MyWebTextFile(const MyWebTextFile&) = delete;
  MyWebTextFile& operator=(const MyWebTextFile&) = delete;

  /// Makes the folder (a failure stops the base), then creates the file; a file that cannot be created
  /// is reported and stays not open.
  void Open(const std::string& folder, const std::string& path);
  /// Makes every missing level of the folder; false (message shown, base stopped) when it cannot.
  bool CheckMakeDir(const std::string& folder);

  /// TABs for the level once before the text, then each of its lines with an LF. A line that reaches
  /// the buffer size is refused: message, base stopped, nothing more reaches the file.
  void Write(std::string_view utf8Text, int nIndentLevel);

  void Close();
  bool IsOpen() const { return m_file != nullptr; }
  /// True after a folder failure or an overlong line; lasts for the life of the base.
  bool IsStopped() const { return m_bStopped; }

 private:
  Messages m_messages;
  std::FILE* m_file = nullptr;
  bool m_bStopped = false;
  std::string m_bytes;  // the code page 932 text of one call
};
