#pragma once
// The file side shared by the output writers (home page and browse data): the output folder, the
// file, and writing texts as code page 932 bytes with LF line ends, each piece shorter than its limit.
#include <cstdio>
#include <string>
#include <string_view>

class OutputTextFile {
 public:
  /// A line of Write, TABs and LF counted, must be shorter than this many code page 932 bytes.
  static constexpr std::size_t kLineBufferSize = 65536;

  /// The texts that name the owning writer in its messages.
  struct Messages {
    std::string openFailure;  ///< first text when the file cannot be created or written
    std::string bufferOver;   ///< a line of Write too long
    std::string folderFailure = "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\nCXmlFile1::CheckMakeDir(CString strPath)";
    std::string folderTooDeep =
        "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。階層が既定数を超えています。\nCHTMLFileMyWebPage::CheckMakeDir("
        "CString strPath)";
    /// A file that cannot be created is one box holding both texts, told once per folder and cause in
    /// the open message scope: a folder that takes no files fails every file of a run alike.
    bool openFailureOnce = false;
  };

  explicit OutputTextFile(Messages messages) : m_messages(std::move(messages)) {}
  ~OutputTextFile() { Close(); }
  OutputTextFile(const OutputTextFile&) = delete;
  OutputTextFile& operator=(const OutputTextFile&) = delete;

  /// Makes the folder (a failure stops the writer), then creates or empties the file; a file that
  /// cannot be created is reported and stays not open. A write that fails later (a full disk) is
  /// reported once, with its reason, and stops the writer.
  void Open(const std::string& folder, const std::string& path);
  /// Makes every missing level of the folder; false (message shown, writer stopped) when it cannot.
  bool CheckMakeDir(const std::string& folder);

  /// TABs for the level once before the text, then each of its lines with an LF. A line that reaches
  /// the line buffer size is refused: message, writer stopped, nothing more reaches the file.
  void Write(std::string_view utf8Text, int nIndentLevel);
  /// Each line of the text with its LF (an empty text writes nothing); a line that with its LF reaches
  /// limit bytes stops the writer with overMessage. The bytes reach the system before it returns.
  void WriteLines(std::string_view utf8Text, std::size_t limit, std::string_view overMessage);
  /// The text as it stands, refused whole (writer stopped) when it reaches limit bytes; then flushed.
  void WritePiece(std::string_view utf8Text, std::size_t limit, std::string_view overMessage);

  void Close();
  bool IsOpen() const { return m_file != nullptr; }
  /// True when the last Open could not create the file (its folder was made).
  bool OpenFailed() const { return m_bOpenFailed; }
  /// True after a folder failure, an overlong text or a failed write; lasts for the life of the writer.
  bool IsStopped() const { return m_bStopped; }

 private:
  void WriteConvertedLines(std::size_t limit, std::string_view overMessage);
  void Stop(std::string_view message);
  /// False (told, writer stopped) when a write of the file has failed.
  bool Written();
  void StopUnwritten();

  Messages m_messages;
  std::FILE* m_file = nullptr;
  std::string m_strPath;
  bool m_bStopped = false;
  bool m_bOpenFailed = false;
  std::string m_bytes;  // the code page 932 text of one call
};
