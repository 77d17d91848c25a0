#pragma once
// The picture file dialog of the home-page edit dialogs, behind one seam that GUI tests answer.
#include <functional>
#include <string>

#include "myweb/CMyWebPictureDlgModel.h"

class wxWindow;

/// GTK's file dialog titled "画像の選択" with the picture filters, starting in the request's folder; the
/// chosen path, or "" on cancel.
std::string AskPictureFile(wxWindow* parent, const PictureFileRequest& request);

/// Tests install an answerer; an empty one brings the native dialog back. Returns the previous one.
PictureFileAsker SetPictureFileDialogHandler(PictureFileAsker handler);
