#pragma once
// The header of a report list kept over its columns when the list scrolls sideways.
class wxListCtrl;

/// After every sideways scroll of the rows (the scroll bar, a tilt wheel, a touchpad) the header is drawn
/// again at the rows' new position. The list draws its header while handling the scroll, before its
/// rows have moved; a scroll bar's drag ends with one more event, which put it right, but a wheel's steps
/// do not, and the header stayed one step behind (up to 50 pixels over several steps).
void KeepHeaderOverColumns(wxListCtrl& list);
