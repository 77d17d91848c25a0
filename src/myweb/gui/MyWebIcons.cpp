/*
 * Draws the small tab and row icons in code and returns them as image lists. The position of an
 * icon in its list is its meaning, so the order of the Add calls is a contract with the code that
 * picks an index. Each function returns a new list that the caller must own or hand to a control.
 */
#include "myweb/gui/MyWebIcons.h"

#include <wx/dcmemory.h>

#include <array>
#include <string>

namespace {

constexpr int kSize = 16;
const std::array<wxColour, 10> kColours = {
    wxColour(0, 0, 255), wxColour(255, 0, 0),   wxColour(255, 255, 0), wxColour(0, 255, 255),
    wxColour(0, 128, 0), wxColour(0, 128, 128), wxColour(255, 0, 255), wxColour(192, 192, 192),
    wxColour(0, 0, 128), wxColour(128, 0, 128)};

// Only filled uses the colour passed to Icon; outlinedRed has fixed colours, and blank and crossed
// also ignore the number.
enum class Look { blank, crossed, filled, outlinedRed };

// A folder tab: a small tab on the top left above the body; white stays transparent.
wxBitmap Icon(Look look, const wxColour& colour = *wxBLACK, int nNumber = 0) {
  wxBitmap bitmap(kSize, kSize, 24);
  {
    // The inner block ends the device context before the bitmap is masked and returned, as a
    // bitmap should not be used elsewhere while selected into one.
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (look == Look::crossed) {
      dc.SetPen(wxPen(wxColour(220, 0, 0), 2));
      dc.DrawLine(3, 3, 13, 13);
      dc.DrawLine(13, 3, 3, 13);
    } else if (look != Look::blank) {
      const bool red = look == Look::outlinedRed;
      dc.SetPen(wxPen(red ? wxColour(220, 0, 0) : wxColour(64, 64, 64)));
      dc.SetBrush(red ? wxBrush(wxColour(255, 250, 250)) : wxBrush(colour));
      dc.DrawRectangle(1, 2, 7, 3);
      // The body starts on row 4, the last row of the tab, so the two outlines share a line.
      dc.DrawRectangle(1, 4, 14, 11);
      if (nNumber > 0) {
        // Blue sums to 255 and gets light digits; yellow sums to 510 and gets black ones.
        const bool dark = !red && colour.Red() + colour.Green() + colour.Blue() < 300;
        // One step off pure white, because the mask below would make pure white digits
        // transparent.
        dc.SetTextForeground(dark ? wxColour(255, 255, 254) : *wxBLACK);
        dc.SetFont(wxFont(wxFontInfo(wxSize(0, 9)).Family(wxFONTFAMILY_SWISS).Bold()));
        const wxString text = wxString::FromUTF8(std::to_string(nNumber));
        const wxSize extent = dc.GetTextExtent(text);
        // Centres the number on (8, 10): a text 6 wide and 10 high starts at (5, 5).
        dc.DrawText(text, 8 - extent.GetWidth() / 2, 10 - extent.GetHeight() / 2);
      }
    }
  }
  bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
  return bitmap;
}

}  // namespace

wxImageList* MakeMyWebTabIcons() {
  // Twelve icons: blank at 0, the colours at 1 to 10, the red outline at 11.
  auto* icons = new wxImageList(kSize, kSize, true, 12);
  icons->Add(Icon(Look::blank));
  for (const wxColour& colour : kColours) icons->Add(Icon(Look::filled, colour));
  icons->Add(Icon(Look::outlinedRed));
  return icons;
}

wxImageList* MakeMyWebRowIcons() {
  auto* icons = new wxImageList(kSize, kSize, true, 122);
  icons->Add(Icon(Look::crossed));
  // Colour c (from 0) with number p lands at 11 * c + p, so yellow (c = 2) with 4 is icon 26. The
  // eleventh icon of each colour carries no number.
  for (const wxColour& colour : kColours)
    for (int p = 1; p <= 11; ++p) icons->Add(Icon(Look::filled, colour, p <= 10 ? p : 0));
  // The red set follows at 110 + p, from 111 to 121, which with the cross at 0 makes 122 icons.
  for (int p = 1; p <= 11; ++p) icons->Add(Icon(Look::outlinedRed, *wxBLACK, p <= 10 ? p : 0));
  return icons;
}
