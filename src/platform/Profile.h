#pragma once
// The user's profile: the Windows program's registry keys, kept in a wxFileConfig file under
// $XDG_CONFIG_HOME/tavimor/. No wx type appears in this header.
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Profile {
 public:
  /// The profile of this user (the file tavimor.conf in the config folder).
  static Profile& Get();
  /// Forgets the open profile so the next Get() reads the file again (tests change XDG folders).
  static void ResetForTest();

  std::string GetString(std::string_view section, std::string_view key, std::string_view def) const;
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  int GetInt(std::string_view section, std::string_view key, int def) const;
  void WriteInt(std::string_view section, std::string_view key, int value);
  /// Writes the file now, where its bytes change (writes also happen on destruction).
  void Flush();

  /// While one lives, the file is not written: the last one's end writes what the writes meanwhile changed,
  /// once (a quit closes books and windows that each keep a value).
  class HeldWrites {
   public:
    HeldWrites();
    ~HeldWrites();
    HeldWrites(const HeldWrites&) = delete;
    HeldWrites& operator=(const HeldWrites&) = delete;
  };

  /// The data folder: "init"/"datapath" or the program folder followed by "data/", with "/" added
  /// when the stored value lacks it.
  std::string GetDataFolder() const;

  /// Path of the profile file.
  const std::string& Path() const { return m_path; }

  ~Profile();
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;

 private:
  explicit Profile(std::string path);
  struct Impl;
  std::unique_ptr<Impl> m_impl;
  std::string m_path;
};

}  // namespace platform
