#pragma once
// A window's default colours and font, kept for the theme they came from: wx asks GTK's theme for them
// with every DC made on the window (each of its paints), a walk through GTK's style machinery.
#include <wx/window.h>

#include <string>
#include <utility>

#include "widgets/FrameTricks.h"
#include "widgets/gui/gtk/GtkWindowParts.h"

class ThemeKeptAttributes {
 public:
  /// The attributes kept, asked again of `ask` (the window's own way) when the theme has changed.
  template <class Ask>
  const wxVisualAttributes& Get(Ask&& ask) const {
    if (FrameTrickOff(FrameTrick::ThemeAttributes)) {
      m_attributes = std::forward<Ask>(ask)();
      return m_attributes;
    }
    const std::string& theme = gtk_parts::ThemeKey();
    if (theme != m_strTheme || !m_attributes.font.IsOk()) {
      m_attributes = std::forward<Ask>(ask)();
      m_strTheme = theme;
    }
    return m_attributes;
  }

 private:
  mutable wxVisualAttributes m_attributes;
  mutable std::string m_strTheme;
};

/// A window of wx's class W that keeps its default attributes so: one under a graph, painted with each
/// of the graph's paints.
template <class W>
class ThemeKeptWindow : public W {
 public:
  using W::W;
  wxVisualAttributes GetDefaultAttributes() const override {
    return m_attributes.Get([this] { return W::GetDefaultAttributes(); });
  }

 private:
  ThemeKeptAttributes m_attributes;
};
