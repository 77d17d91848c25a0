// The XML text operations of every entry.
#include "platform/StringHelpers.h"
#include "records/CLog.h"

namespace {

/// XML 1.0 has no form, not even a reference, for these; the file would not parse.
bool IsForbiddenInXml(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

}  // namespace

std::string CLog::MakeXmlTag(std::string_view strTagName, int nTab, BOOL bEndTag) {
  std::string out;
  if (bEndTag) {
    out.append("</").append(strTagName).append(">");
    return out;
  }
  if (nTab > 0) out.append(static_cast<std::size_t>(nTab), '\t');
  out.append("<").append(strTagName).append(">");
  return out;
}

std::string CLog::MakeXmlElement(std::string_view strTagName, std::string_view strData, int nTab) {
  std::string out = MakeXmlTag(strTagName, nTab, FALSE);
  const std::size_t start = out.size();
  out += EscapeXml(strData);
  for (std::size_t i = start; i < out.size(); ++i) {
    if (IsForbiddenInXml(out[i])) out[i] = '?';
  }
  out += MakeXmlTag(strTagName, nTab, TRUE);
  out += '\n';
  return out;
}
