#include "shell/gui/BookReads.h"

#include <wx/docview.h>

#include "shell/gui/TavimorDocument.h"

// The book is read before its window is made: a book that is refused leaves no empty tab behind its
// message. What follows is wx's own wxDocTemplate::InitDocument, with the read moved ahead of OnCreate
// (wx 3.2.2): a copy of wx's private steps, used only where the row paint's version gate passed.
TavimorDocument* ReadBeforeWindow(wxDocTemplate& listTemplate, wxDocManager& manager, const wxString& path) {
  auto* doc = wxDynamicCast(listTemplate.GetDocClassInfo()->CreateObject(), TavimorDocument);
  if (!doc) return nullptr;
  doc->SetFilename(path);
  doc->SetDocumentTemplate(&listTemplate);
  manager.AddDocument(doc);
  doc->SetCommandProcessor(doc->OnCreateCommandProcessor());
  // Without a window, DeleteAllViews deletes the book itself.
  if (!doc->OnOpenDocument(path)) {
    doc->DeleteAllViews();  // the book's own message has been shown
    return nullptr;
  }
  if (!doc->OnCreate(path, wxDOC_SILENT)) {
    doc->DeleteAllViews();
    return nullptr;
  }
  return doc;
}

// wx's own steps, as wxDocManager::CreateDocument takes them: the window is made and the book read into
// it; a refused book's window shows behind its message, then goes with the book.
TavimorDocument* ReadIntoWindow(wxDocTemplate& listTemplate, const wxString& path) {
  wxDocument* made = listTemplate.CreateDocument(path, wxDOC_SILENT);
  if (!made) return nullptr;
  auto* doc = wxDynamicCast(made, TavimorDocument);
  if (!doc || !doc->OnOpenDocument(path)) {
    made->DeleteAllViews();
    return nullptr;
  }
  return doc;
}
