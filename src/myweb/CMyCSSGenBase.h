#pragma once
// Writes one style sheet of the home page rule by rule: the selector line, one TAB-indented line per
// property that has a value, and the closing line.
#include <string>
#include <string_view>

#include "platform/OutputTextFile.h"

class CMyCSSGenBase {
 public:
  CMyCSSGenBase();

  /// Records the texts, makes the folder and creates strDataPath + strFileName (no extension added).
  void Initialize(const std::string& strDataPath, const std::string& strFileName,
                  const std::string& strCarName3);
  bool CheckMakeDir(const std::string& strPath) { return m_file.CheckMakeDir(strPath); }
  void SetFileOutText(std::string_view strFileOutText, int nIndentLevel) {
    m_file.Write(strFileOutText, nIndentLevel);
  }
  void Close() { m_file.Close(); }
  bool IsStopped() const { return m_file.IsStopped(); }
  /// True when the file could not be created: nothing reaches it, and the run must not open its result.
  bool OpenFailed() const { return m_file.OpenFailed(); }

  void tableId(const std::string& id, const std::string& width, const std::string& border,
               const std::string& marginLeft, const std::string& marginRight);
  void tableClass(const std::string& cls, const std::string& width, const std::string& border,
                  const std::string& borderTop, const std::string& borderBottom,
                  const std::string& borderTopWidth, const std::string& borderCollapse,
                  const std::string& marginLeft, const std::string& marginRight);
  void tdClass(const std::string& cls, const std::string& width, const std::string& border,
               const std::string& padding, const std::string& textAlign, const std::string& verticalAlign);
  void textId(const std::string& id, const std::string& color, const std::string& fontSize,
              const std::string& fontWeight, const std::string& textAlign);
  void textClass(const std::string& element, const std::string& cls, const std::string& color,
                 const std::string& fontSize, const std::string& fontWeight, const std::string& textAlign);
  void hrId(const std::string& id, const std::string& color, const std::string& width,
            const std::string& height);
  void spanClass(const std::string& cls, const std::string& color, const std::string& fontSize,
                 const std::string& fontWeight, const std::string& textAlign, const std::string& whiteSpace,
                 const std::string& fontStyle);
  /// The body rule; a font family type other than 0 is reported and leaves the font line empty.
  void body(int nFontFamilyType, const std::string& strBackGroundColor);
  /// "/*" + text + "*/" at the current level.
  void comment(const std::string& text);

  std::string m_strFilePath;
  std::string m_strDataPath;
  std::string m_strFileName;
  std::string m_strCarName3;
  int m_nIndentLevel = 0;

 private:
  struct Property {
    const char* name;
    const std::string& value;
  };
  void Rule(const std::string& selector, std::initializer_list<Property> properties);

  OutputTextFile m_file;
};
