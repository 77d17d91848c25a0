#pragma once
// A report list that asks for the texts and icons of the rows it shows, paints them itself, and scrolls by
// whole rows.
#include <wx/listctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ListHeaderColumn.h"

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

  /// Whether the list paints its rows itself, each cell's text laid out once (the default), or leaves them
  /// to wx, which lays each text out three times and clips every column of every row in every paint.
  void SetPaintsOwnRows(bool bOwn) { m_bOwnPaint = bOwn; }

  /// Moves the list to another parent with its re-layouts passed up again until it has a size there.
  bool Reparent(wxWindowBase* newParent) override;

 protected:
  wxString OnGetItemText(long item, long column) const override;
  int OnGetItemImage(long item) const override;

 private:
  class PaintScope;

  /// Has the list queue its own re-layouts once it has a size to lay itself out in.
  void KeepLayoutInside();

  /// While the rows' window paints: keeps the columns its update region reaches, in logical pixels.
  void BeginPaint(const wxRect& update);
  void EndPaint();
  /// Paints the rows' window in its paint handler as wx would: selection, icons, rules, texts, focus frame.
  void PaintRows();
  /// The selection, icons and rules of the rows the paint reaches, which it adds to `rows`; returns the
  /// current row, or -1 when there is nothing to paint.
  long PaintRowBackgrounds(std::vector<long>& rows);
  /// Draws the texts of those rows on the rows' paint context, where wx would.
  void DrawCellTexts(void* cr, const std::vector<long>& rows);
  /// The width of all columns.
  int RowsWidth() const;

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
  bool m_bOwnPaint = true;
  /// Whether the list's own layouts stay inside it (set once it has a size to lay them out in).
  bool m_bLayoutKeptInside = false;
};
