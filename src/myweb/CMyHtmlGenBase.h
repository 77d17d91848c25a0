#pragma once
// Writes one HTML 4.01 Transitional file of the home page, one tag per line, one TAB per nesting level.
// Element texts get the entity conversion when it is on; attribute values always get it, so a quotation
// mark or an ampersand in them cannot break a tag.
#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/OutputTextFile.h"

class CMyHtmlGenBase {
 public:
  CMyHtmlGenBase();

  /// Records the texts, makes the folder and creates strDataPath + strFileName + ".html". Writes nothing.
  void Initialize(const std::string& strDataPath, const std::string& strFileName,
                  const std::string& strCarName3);
  /// Makes every missing level of the folder (at most 29 levels, the root counting as one).
  bool CheckMakeDir(const std::string& strPath) { return m_file.CheckMakeDir(strPath); }
  /// The text at the level: TABs once before its first line, each line ended by LF.
  void SetFileOutText(std::string_view strFileOutText, int nIndentLevel) {
    m_file.Write(strFileOutText, nIndentLevel);
  }
  /// The text without any TAB.
  void SetFileOutText(std::string_view strFileOutText) { m_file.Write(strFileOutText, 0); }
  /// &, <, >, ' and " as entities (in that order) when m_nEntityFlg is 1.
  void ConvertEntity(std::string& strText) const;
  /// The part before the first LF; strText keeps the part after it (a text without LF empties it).
  static std::string GetOneLine(std::string& strText);
  void Close() { m_file.Close(); }
  /// True after a folder failure or an overlong line: nothing more is written and the run must end.
  bool IsStopped() const { return m_file.IsStopped(); }
  /// True when the file could not be created: nothing reaches it, and the run must not open its result.
  bool OpenFailed() const { return m_file.OpenFailed(); }

  void doctype();
  void html();
  void htmlEnd();
  void head();
  void headEnd();
  void title(const std::string& text);
  void meta(const std::string& content, const std::string& httpEquiv);
  void link(const std::string& rel, const std::string& address, const std::string& type);
  void body();
  void bodyEnd();
  void br();
  void a(const std::string& address, const std::string& text);
  void pId(const std::string& id);
  void pClass(const std::string& cls);
  void pAlign(const std::string& align);
  void pIdText(const std::string& id, const std::string& text);
  void pClassText(const std::string& cls, const std::string& text);
  void pEnd();
  void h1Id(const std::string& id, const std::string& text);
  void hr(const std::string& id, const std::string& attributes);
  void comment(const std::string& text);
  void tableId(const std::string& id, const std::string& attributes);
  void tableClass(const std::string& cls, const std::string& attributes);
  void tableEnd();
  void tr();
  void trAttr(const std::string& attributes);
  void trEnd();
  void td();
  void tdAttr(const std::string& attributes);
  void tdColspan(const std::string& columns);
  void tdClass(const std::string& cls);
  void tdClassText(const std::string& cls, const std::string& text);
  void tdEnd();
  void spanClass(const std::string& cls, const std::string& text);
  void img(const std::string& address, const std::string& alt, const std::string& width,
           const std::string& height);
  /// A jump target named by the date ("%#Y.%#m.%#d") and the text.
  void dateAnchorName(const std::string& cls, const std::string& text, const COleDateTime& date);
  /// A link to the target dateAnchorName writes for the same date and text on the given page.
  void dateAnchorHref(const std::string& cls, const std::string& text, const COleDateTime& date,
                      const std::string& pageAddress);

  std::string m_strFilePath;  ///< folder + file name without ".html"
  std::string m_strDataPath;
  std::string m_strFileName;  ///< with ".html"
  std::string m_strCarName3;
  int m_nIndentLevel = 0;
  int m_nEntityFlg = 1;

 private:
  std::string Text(const std::string& text) const;
  static std::string Attr(const std::string& value);
  void Line(const std::string& line) { SetFileOutText(line, m_nIndentLevel); }
  void Open(const std::string& line) {
    Line(line);
    ++m_nIndentLevel;
  }
  void CloseTag(const std::string& line) {
    --m_nIndentLevel;
    Line(line);
  }

  OutputTextFile m_file;
};
