#pragma once
// The captions of the document windows and of the main window.
#include <string>

/// A document window's caption: the document's title, followed by ":" and the window's own text
/// ("リストウインドウ", "グラフィックウインドウ") when the document has more than one window.
std::string ChildFrameCaption(const std::string& strDocTitle, int nDocumentFrames,
                              const std::string& strViewText);

/// The name a book's windows show: its title, or while a new book has no file yet the name a new
/// document of its kind takes ("Car1", "Car2"... in the order they were made).
std::string DocumentCaptionTitle(const std::string& strDocTitle, int nUntitledNumber);

/// The main window's caption: "Tavimor", followed by " - " and the active document window's caption.
std::string MainFrameCaption(const std::string& strActiveChildCaption, bool bHasActiveChild);
