/*
 * Turns calls such as tableClass or textId into style sheet rules in a text file. Initialize must
 * come first, as it opens the file that the other methods write to. Most rule methods only pair
 * property names with the caller's values and hand them to Rule, which drops the empty ones; body
 * writes its lines itself.
 */
#include "myweb/CMyCSSGenBase.h"

#include "platform/Seams.h"

CMyCSSGenBase::CMyCSSGenBase()
    : m_file({.openFailure = "CSSファイルの保存に失敗しました。 CMyCSSGenBase::Initialize",
              .bufferOver = "Buffer Count Over CMyCSSGenBase::SetFileOutText(CString strFileOutText)",
              .openFailureOnce = true}) {}

void CMyCSSGenBase::Initialize(const std::string& strDataPath, const std::string& strFileName,
                               const std::string& strCarName3) {
  m_strDataPath = strDataPath;
  m_strFileName = strFileName;
  // The two parts are joined without a separator, so strDataPath must end with one.
  m_strFilePath = strDataPath + strFileName;
  m_strCarName3 = strCarName3;
  m_file.Open(strDataPath, m_strFilePath);
}

// Property keeps a reference to its value, so the list is good only during the call and must not
// be stored. The level returns to 0 at the end, which keeps a following comment unindented.
void CMyCSSGenBase::Rule(const std::string& selector, std::initializer_list<Property> properties) {
  m_nIndentLevel = 0;
  SetFileOutText(selector + " {", m_nIndentLevel);
  m_nIndentLevel = 1;
  for (const Property& p : properties) {
    // An empty value means that the property is not wanted. For tableId, width "100%" with the
    // other values empty gives one line, "width:100%;", between the selector and the closing line.
    if (!p.value.empty()) SetFileOutText(p.name + p.value + ";", m_nIndentLevel);
  }
  m_nIndentLevel = 0;
  SetFileOutText(" }", m_nIndentLevel);
}

void CMyCSSGenBase::tableId(const std::string& id, const std::string& width, const std::string& border,
                            const std::string& marginLeft, const std::string& marginRight) {
  Rule(
      "#" + id,
      {{"border:", border}, {"width:", width}, {"margin-left:", marginLeft}, {"margin-right:", marginRight}});
}

void CMyCSSGenBase::tableClass(const std::string& cls, const std::string& width, const std::string& border,
                               const std::string& borderTop, const std::string& borderBottom,
                               const std::string& borderTopWidth, const std::string& borderCollapse,
                               const std::string& marginLeft, const std::string& marginRight) {
  // The order of the properties matters and differs from that of the parameters. In CSS the border
  // shorthand resets all four sides, so it must precede border-bottom and border-top, and
  // border-top resets its own width, so border-top-width must follow it.
  Rule("table." + cls, {{"border: ", border},
                        {"width: ", width},
                        {"margin-left: ", marginLeft},
                        {"margin-right: ", marginRight},
                        {"border-bottom: ", borderBottom},
                        {"border-top: ", borderTop},
                        {"border-top-width: ", borderTopWidth},
                        {"border-collapse: ", borderCollapse}});
}

void CMyCSSGenBase::tdClass(const std::string& cls, const std::string& width, const std::string& border,
                            const std::string& padding, const std::string& textAlign,
                            const std::string& verticalAlign) {
  Rule("td." + cls, {{"width: ", width},
                     {"border: ", border},
                     {"padding: ", padding},
                     {"text-align: ", textAlign},
                     {"vertical-align: ", verticalAlign}});
}

void CMyCSSGenBase::textId(const std::string& id, const std::string& color, const std::string& fontSize,
                           const std::string& fontWeight, const std::string& textAlign) {
  // Selects by id alone, whatever the element, so one method serves headings and paragraphs alike.
  Rule("#" + id, {{"color: ", color},
                  {"font-size: ", fontSize},
                  {"font-weight: ", fontWeight},
                  {"text-align: ", textAlign}});
}

void CMyCSSGenBase::textClass(const std::string& element, const std::string& cls, const std::string& color,
                              const std::string& fontSize, const std::string& fontWeight,
                              const std::string& textAlign) {
  // Element and class are joined to one selector: "p" and "p-coment" give "p.p-coment", which
  // leaves other elements of that class unstyled.
  Rule(element + "." + cls, {{"color: ", color},
                             {"font-size: ", fontSize},
                             {"font-weight: ", fontWeight},
                             {"text-align: ", textAlign}});
}

void CMyCSSGenBase::hrId(const std::string& id, const std::string& color, const std::string& width,
                         const std::string& height) {
  Rule("#" + id, {{"color: ", color}, {"width: ", width}, {"height: ", height}});
}

void CMyCSSGenBase::spanClass(const std::string& cls, const std::string& color, const std::string& fontSize,
                              const std::string& fontWeight, const std::string& textAlign,
                              const std::string& whiteSpace, const std::string& fontStyle) {
  Rule("span." + cls, {{"color: ", color},
                       {"font-size: ", fontSize},
                       {"font-weight: ", fontWeight},
                       {"text-align: ", textAlign},
                       {"white-space: ", whiteSpace},
                       {"font-style: ", fontStyle}});
}

void CMyCSSGenBase::body(int nFontFamilyType, const std::string& strBackGroundColor) {
  std::string font;
  if (nFontFamilyType == 0) {
    font = "font-family: \"ＭＳ Ｐゴシック\" ,Osaka,sans-serif;";
  } else {
    // After the report the rule is still written, with an empty text passed in place of the font
    // line.
    platform::MessageBox(
        "nFontFamilyTypeが不正です。CMyCSSGenBase::body(int nFontFamilyType, CString strBackGroundColor)");
  }
  m_nIndentLevel = 0;
  SetFileOutText("body", 0);
  SetFileOutText("{", 0);
  SetFileOutText(font, 1);
  // CSS allows the last declaration to go without a semicolon. A property added below this one
  // would need it here.
  SetFileOutText("background-color:" + strBackGroundColor, 1);
  SetFileOutText("}", 0);
}

void CMyCSSGenBase::comment(const std::string& text) { SetFileOutText("/*" + text + "*/", m_nIndentLevel); }
