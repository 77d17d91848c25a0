#pragma once
// The program's own pictures, drawn in code: toolbar buttons, list tab and row icons and the window icon.
#include <wx/bitmap.h>
#include <wx/iconbndl.h>
#include <wx/imaglist.h>

#include <memory>

/// The 16 x 15 picture of a toolbar command.
wxBitmap MakeToolbarBitmap(int nCommandId);
/// The seven list tab icons, by ListTab.
std::unique_ptr<wxImageList> MakeListTabImages();
/// The log list's icons 0 to 95: ten per element type (car wash in the last ten) by alarm state.
std::unique_ptr<wxImageList> MakeLogListImages();
/// The alarm list's icons 0 to 4: none, warning, caution, acknowledged warning, acknowledged caution.
std::unique_ptr<wxImageList> MakeAlarmListImages();
/// The program's icon in a few sizes.
wxIconBundle MakeAppIcons();
