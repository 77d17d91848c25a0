#pragma once
// A report list that asks for the texts and icons of the rows it shows, paints them itself, and scrolls by
// whole rows.
#include <wx/listctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "widgets/ListHeaderColumn.h"

class ListRowPainter;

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

  /// The row under a point of the screen and the list's hit-test flags (the icon, the text), or -1. Where
  /// the list paints its rows itself, the icon is where that paint draws it.
  long RowAtScreen(const wxPoint& screen, int& flags) const;

  int TopRow() const;
  int ScrollX() const;
  /// Brings row nRow to the top as far as the list can, and the horizontal position to nX pixels.
  void ScrollTo(int nRow, int nX);
  int RowHeight() const;

  /// Whether the list paints its rows itself, each cell's text laid out once, or leaves them to wx, which
  /// lays each text out three times and clips every column of every row in every paint. It paints them
  /// itself by default where that paint was proven to draw as wx does (ListRowPainter::ProvenHere).
  bool PaintsOwnRows() const { return m_bOwnPaint; }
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

  TextOf m_text;
  ImageOf m_image;
  wxWindow* m_rows = nullptr;
  wxWindow* m_header = nullptr;
  // The sideways position the header was last drawn at.
  int m_nHeaderX = 0;
  PaintScope* m_paintScope = nullptr;
  std::unique_ptr<ListRowPainter> m_painter;
  // The columns a paint in progress draws ([first, last]); all of them outside a paint.
  long m_nFirstPainted = 0;
  long m_nLastPainted = -1;
  bool m_bPainting = false;
  bool m_bOwnPaint;
  /// Whether the list's own layouts stay inside it (set once it has a size to lay them out in).
  bool m_bLayoutKeptInside = false;
};
