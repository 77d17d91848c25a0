#pragma once
// The profile's wxFileConfig itself, for the windows that store through wx (the recent-file list, the
// toolbar state). Only GUI code includes this; the core uses Profile.
class wxFileConfig;

namespace platform {

/// The open profile's wxFileConfig. Call Profile::Get().Flush() after writing through it. It stays
/// owned by the profile: never hand it to wxConfigBase::Set, which would delete it at exit.
wxFileConfig& ProfileConfig();

}  // namespace platform
