#pragma once
// The program's own pictures, drawn in code: toolbar buttons, list tab icons and the window icon.
#include <wx/bitmap.h>
#include <wx/iconbndl.h>
#include <wx/imaglist.h>

#include <memory>

/// The 16 x 15 picture of a toolbar command.
wxBitmap MakeToolbarBitmap(int nCommandId);
/// The seven list tab icons, by ListTab.
std::unique_ptr<wxImageList> MakeListTabImages();
/// The program's icon in a few sizes.
wxIconBundle MakeAppIcons();
