#include "gtk/CutTexts.h"

#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/spinbutt.h>
#include <wx/window.h>

#include <map>
#include <sstream>

namespace gtktest {

namespace {

// The room the list header's renderer keeps beside a title (wx's generic header contents: 5 pixels a
// side); a title with less is drawn ending in "...".
constexpr int kHeaderTitleMargins = 10;

struct Walk {
  std::map<const GtkWidget*, const wxWindow*> owners;  // each wx window's own widget
  std::vector<CutText> cut;
};

void MapOwners(const wxWindow& window, Walk& walk) {
  walk.owners[window.GetHandle()] = &window;
  for (const wxWindow* child : window.GetChildren())
    if (!child->IsTopLevel()) MapOwners(*child, walk);
}

// The wx window a widget belongs to: its own, or the nearest one around it.
const wxWindow* OwnerOf(GtkWidget* widget, const Walk& walk) {
  for (GtkWidget* w = widget; w; w = gtk_widget_get_parent(w))
    if (const auto found = walk.owners.find(w); found != walk.owners.end()) return found->second;
  return nullptr;
}

std::string Name(const wxWindow* owner) {
  if (!owner) return "?";
  return wxString(owner->GetClassInfo()->GetClassName()).utf8_string() + " " + owner->GetName().utf8_string();
}

void Add(Walk& walk, GtkWidget* widget, const std::string& text, int nNeeded, int nGiven) {
  walk.cut.push_back({Name(OwnerOf(widget, walk)), text, nNeeded, nGiven});
}

// A label shows its text whole when it has its natural size, unless it ends a cut text in "…".
void CheckLabel(GtkWidget* widget, Walk& walk) {
  GtkLabel* label = GTK_LABEL(widget);
  if (gtk_label_get_ellipsize(label) != PANGO_ELLIPSIZE_NONE) return;
  const char* text = gtk_label_get_text(label);
  if (!text || !*text) return;
  GtkRequisition natural{};
  gtk_widget_get_preferred_size(widget, nullptr, &natural);
  const int nWidth = gtk_widget_get_allocated_width(widget);
  const int nHeight = gtk_widget_get_allocated_height(widget);
  if (natural.width > nWidth)
    Add(walk, widget, text, natural.width, nWidth);
  else if (natural.height > nHeight)
    Add(walk, widget, text, natural.height, nHeight);
}

// GTK gives a button's label (a check box's, a radio button's) its own size even where the button has
// less, and the button cuts it: the button needs its natural width.
void CheckButton(GtkWidget* widget, Walk& walk) {
  // wx sets the text on the button's label itself.
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget));
  const char* text = child && GTK_IS_LABEL(child) ? gtk_label_get_text(GTK_LABEL(child))
                                                  : gtk_button_get_label(GTK_BUTTON(widget));
  if (!text || !*text) return;
  GtkRequisition natural{};
  gtk_widget_get_preferred_size(widget, nullptr, &natural);
  const int nWidth = gtk_widget_get_allocated_width(widget);
  if (natural.width > nWidth) Add(walk, widget, text, natural.width, nWidth);
}

// A field's text is whole when it fits the area the field draws its text in. (A spin button of wx's
// shows its arrows only, its field kept out of sight.)
void CheckEntry(GtkWidget* widget, Walk& walk) {
  if (dynamic_cast<const wxSpinButton*>(OwnerOf(widget, walk))) return;
  GtkEntry* entry = GTK_ENTRY(widget);
  const char* text = gtk_entry_get_text(entry);
  if (!text || !*text || !gtk_entry_get_visibility(entry)) return;
  GdkRectangle area{};
  gtk_entry_get_text_area(entry, &area);
  int nWidth = 0, nHeight = 0;
  pango_layout_get_pixel_size(gtk_entry_get_layout(entry), &nWidth, &nHeight);
  if (nWidth > area.width) Add(walk, widget, text, nWidth, area.width);
}

// A choice shows its chosen item in a cell view, inside its text renderer's padding. (The renderer ends
// a cut item in "…", but a choice has the room for its items.)
void CheckCellView(GtkWidget* widget, Walk& walk) {
  const auto* choice = dynamic_cast<const wxChoice*>(OwnerOf(widget, walk));
  if (!choice || choice->GetSelection() == wxNOT_FOUND) return;
  const wxString text = choice->GetStringSelection();
  int nPadding = 0;
  GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(widget));
  for (GList* cell = cells; cell; cell = cell->next) {
    int xpad = 0, ypad = 0;
    gtk_cell_renderer_get_padding(GTK_CELL_RENDERER(cell->data), &xpad, &ypad);
    nPadding += 2 * xpad;
  }
  g_list_free(cells);
  const int nNeeded = choice->GetTextExtent(text).x + nPadding;
  const int nWidth = gtk_widget_get_allocated_width(widget);
  if (nNeeded > nWidth) Add(walk, widget, text.utf8_string(), nNeeded, nWidth);
}

void CheckWidget(GtkWidget* widget, gpointer data);

void CheckChildren(GtkWidget* widget, Walk& walk) {
  // Internal children too: a frame's title, a combo box's cell view and entry.
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), CheckWidget, &walk);
}

void CheckWidget(GtkWidget* widget, gpointer data) {
  Walk& walk = *static_cast<Walk*>(data);
  if (!gtk_widget_get_mapped(widget)) return;
  if (GTK_IS_WINDOW(widget) && gtk_widget_get_parent(widget) == nullptr) return;  // another window
  if (GTK_IS_LABEL(widget))
    CheckLabel(widget, walk);
  else if (GTK_IS_BUTTON(widget))
    CheckButton(widget, walk);
  else if (GTK_IS_ENTRY(widget))
    CheckEntry(widget, walk);
  else if (GTK_IS_CELL_VIEW(widget))
    CheckCellView(widget, walk);
  CheckChildren(widget, walk);
}

// wx draws its report lists' headers itself: each title needs its width and the renderer's margins.
void CheckHeaders(const wxWindow& window, Walk& walk) {
  for (const wxWindow* child : window.GetChildren()) {
    if (child->IsTopLevel() || !child->IsShownOnScreen()) continue;
    if (const auto* list = dynamic_cast<const wxListCtrl*>(child); list && list->InReportView()) {
      for (int c = 0; c < list->GetColumnCount(); ++c) {
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(c, column);
        const int nWidth = list->GetColumnWidth(c);
        const int nNeeded = list->GetTextExtent(column.GetText()).x + kHeaderTitleMargins;
        if (nWidth > 0 && !column.GetText().empty() && nNeeded > nWidth)
          walk.cut.push_back({Name(list) + " header", column.GetText().utf8_string(), nNeeded, nWidth});
      }
    }
    CheckHeaders(*child, walk);
  }
}

// A control that reaches past a window around it is cut there, whatever room its text has inside it.
void CheckInsideParents(const wxWindow& window, const wxRect& visible, Walk& walk) {
  for (const wxWindow* child : window.GetChildren()) {
    if (child->IsTopLevel() || !child->IsShownOnScreen()) continue;
    // (A static box's own screen position is that of its client area, below its title.)
    const wxRect rect(window.ClientToScreen(child->GetPosition()), child->GetSize());
    const wxRect inside = rect.Intersect(visible);
    const std::string text = child->GetLabel().utf8_string();
    if (!rect.IsEmpty() && !text.empty() && inside != rect) {
      const bool bBelow = inside.width == rect.width;
      walk.cut.push_back({Name(child) + " past its window", text, bBelow ? rect.height : rect.width,
                          bBelow ? inside.height : inside.width});
    }
    wxRect client(child->ClientToScreen(wxPoint(0, 0)), child->GetClientSize());
    CheckInsideParents(*child, client.Intersect(visible), walk);
  }
}

}  // namespace

std::vector<CutText> CutTexts(const wxWindow& window) {
  Walk walk;
  MapOwners(window, walk);
  CheckChildren(window.GetHandle(), walk);
  CheckHeaders(window, walk);
  CheckInsideParents(window, wxRect(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize()), walk);
  return walk.cut;
}

std::string Describe(const std::vector<CutText>& cut) {
  std::ostringstream out;
  for (const CutText& c : cut)
    out << "\n  " << c.control << " \"" << c.text << "\": needs " << c.nNeeded << " px, has " << c.nGiven;
  return out.str();
}

}  // namespace gtktest
