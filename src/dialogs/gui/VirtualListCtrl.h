#pragma once
// A report list that asks for the texts and icons of the rows it shows, and scrolls by whole rows.
#include <wx/listctrl.h>

#include <functional>
#include <vector>

#include "shell/LogListModel.h"

class VirtualListCtrl : public wxListCtrl {
 public:
  using TextOf = std::function<std::string(long nRow, long nColumn)>;
  using ImageOf = std::function<int(long nRow)>;

  VirtualListCtrl(wxWindow* parent, wxWindowID id, TextOf text, ImageOf image);
  ~VirtualListCtrl() override;

  /// Sets the columns (none for an empty header) and the row count; no row is selected afterwards.
  void Fill(const std::vector<ListHeaderColumn>& header, int nRows,
            wxListColumnFormat align = wxLIST_FORMAT_CENTRE);
  /// The first selected row, or -1.
  long SelectedRow() const;
  void SelectOnly(long nRow);

  /// The row under a point of the screen and the list's hit-test flags (the icon, the text), or -1.
  long RowAtScreen(const wxPoint& screen, int& flags) const;

  int TopRow() const;
  int ScrollX() const;
  /// Brings row nRow to the top as far as the list can, and the horizontal position to nX pixels.
  void ScrollTo(int nRow, int nX);
  int RowHeight() const;

  /// Whether the list draws its cells' texts itself, each laid out once (the default), or leaves them to
  /// wx, which lays each text out three times in every paint.
  void SetDrawsCellTexts(bool bOwn) { m_bOwnTexts = bOwn; }

 protected:
  wxString OnGetItemText(long item, long column) const override;
  int OnGetItemImage(long item) const override;

 private:
  class PaintScope;

  /// While the rows' window paints: keeps the columns its update region reaches, in logical pixels.
  void BeginPaint(const wxRect& update);
  void EndPaint();
  /// Draws the texts of the rows wx has just painted, on the rows' paint context, where wx would.
  void DrawCellTexts(void* cr);

  TextOf m_text;
  ImageOf m_image;
  wxWindow* m_rows = nullptr;
  wxWindow* m_header = nullptr;
  // The sideways position the header was last drawn at.
  int m_nHeaderX = 0;
  PaintScope* m_paintScope = nullptr;
  // The columns a paint in progress draws ([first, last]); all of them outside a paint.
  long m_nFirstPainted = 0;
  long m_nLastPainted = -1;
  bool m_bPainting = false;
  bool m_bOwnTexts = true;
  // The row wx last asked a text of in the paint in progress, and whether it is the current row.
  mutable long m_nPaintRow = -1;
  mutable bool m_bPaintRowCurrent = false;
  // The rows wx painted (asked the texts of) in the paint in progress.
  mutable std::vector<long> m_paintedRows;
  /// Whether the list's own layouts stay inside it (set once it has a size to lay them out in).
  bool m_bLayoutKeptInside = false;
};
