#pragma once
// The two ways a book named by the user is read into the program, each handing back the book read, or
// nullptr once a refused book's message has been shown.
class TavimorDocument;
class wxDocManager;
class wxDocTemplate;
class wxString;

/// The book is read before its window is made: a book that is refused leaves no empty tab behind its
/// message. What follows is wx's own wxDocTemplate::InitDocument, with the read moved ahead of OnCreate
/// (wx 3.2.2): a copy of wx's private steps, used only where the row paint's version gate passed.
TavimorDocument* ReadBeforeWindow(wxDocTemplate& listTemplate, wxDocManager& manager, const wxString& path);

/// wx's own steps, as wxDocManager::CreateDocument takes them: the window is made and the book read into
/// it; a refused book's window shows behind its message, then goes with the book.
TavimorDocument* ReadIntoWindow(wxDocTemplate& listTemplate, const wxString& path);
