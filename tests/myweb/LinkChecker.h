#pragma once
// A small link checker for a written site: every relative href and src of every HTML file in the folder
// must name a file there, and every #fragment an <a name> of the same text in its target page.
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "support/TestEnv.h"

namespace linkcheck {

inline std::string DecodeEntities(const std::string& s) {
  static const std::vector<std::pair<std::string, std::string>> kEntities = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&#39;", "'"}, {"&quot;", "\""}, {"&amp;", "&"}};
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    bool replaced = false;
    for (const auto& [entity, text] : kEntities) {
      if (s.compare(i, entity.size(), entity) == 0) {
        out += text;
        i += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += s[i++];
  }
  return out;
}

inline std::string PercentDecode(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

/// The broken links of the HTML files in folder ("file: link" each); skipped are external addresses and
/// the files named in skip (the top page, which the user provides).
inline std::vector<std::string> BrokenLinks(const std::string& folder, const std::set<std::string>& skip) {
  namespace fs = std::filesystem;
  const std::regex attribute(R"re((href|src|name)="([^"]*)")re");
  std::map<std::string, std::set<std::string>> names;
  std::vector<std::pair<std::string, std::string>> links;  // file, decoded link
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.path().extension() != ".html") continue;
    const std::string file = e.path().filename().string();
    const std::string text = cp932::ToUtf8(testenv::ReadFile(e.path().string()));
    names[file];
    for (std::sregex_iterator it(text.begin(), text.end(), attribute), end; it != end; ++it) {
      const std::string value = DecodeEntities((*it)[2].str());
      if ((*it)[1] == "name") {
        names[file].insert(value);
      } else {
        links.emplace_back(file, value);
      }
    }
  }
  std::vector<std::string> broken;
  for (const auto& [file, link] : links) {
    if (link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0 || link.rfind("mailto:", 0) == 0)
      continue;
    const std::size_t hash = link.find('#');
    std::string target = PercentDecode(link.substr(0, hash));
    if (skip.contains(target)) continue;
    if (target.empty()) target = file;
    if (!fs::is_regular_file(folder + target)) {
      broken.push_back(file + ": " + link);
    } else if (hash != std::string::npos && !names[target].contains(link.substr(hash + 1))) {
      broken.push_back(file + ": " + link);
    }
  }
  return broken;
}

}  // namespace linkcheck
