#pragma once
// Paints a report list's rows as wx's generic list paints them on GTK -- selection, icons, rules, texts,
// the focus frame -- but lays out only the texts of the columns a paint reaches, each cell's text once
// and kept (wx lays out every column of every row it paints, three times). Where it puts things is
// widgets/ListRowGeometry.h; it is used only on the wx and GTK it was proven on against wx's own paint
// (widgets/ListRowPaintGate.h).
#include <functional>
#include <string>
#include <vector>

#include "widgets/ListRowPaintGate.h"

class wxListCtrl;
class wxWindow;

class ListRowPainter {
 public:
  using TextOf = std::function<std::string(long nRow, long nColumn)>;
  using ImageOf = std::function<int(long nRow)>;

  /// Paints the rows of list, which shows them in its child window rows, with their texts and icons.
  ListRowPainter(wxListCtrl& list, wxWindow& rows, TextOf text, ImageOf image);

  /// Whether this program's wx (as built and as running) and GTK are ones the painter was proven on.
  static bool ProvenHere();
  /// Whether a program built against this wx would be, running on those versions.
  static bool ProvenOn(const list_row::Version& wxRunning, const list_row::Version& gtkRunning);

  /// Whether it draws this list as wx would: not where the list shows rows in alternate colours.
  bool Fits() const;

  /// Paints the rows' window from its paint handler, the texts of the columns [nFirst, nLast] only.
  void Paint(long nFirstColumn, long nLastColumn);

 private:
  /// The selection, icons and rules of the rows the paint reaches, which it adds to `rows`; returns the
  /// current row, or -1 when there is nothing to paint.
  long PaintRowBackgrounds(std::vector<long>& rows);
  /// Draws the texts of those rows on the rows' paint context (a cairo_t*), where wx would.
  void DrawCellTexts(void* cr, const std::vector<long>& rows, long nFirstColumn, long nLastColumn);
  std::vector<int> ColumnWidths() const;
  int RowHeight() const;

  wxListCtrl& m_list;
  wxWindow& m_rows;
  TextOf m_text;
  ImageOf m_image;
};
