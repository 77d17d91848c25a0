#pragma once
// The please-wait dialog (190): a progress bar of range 230 that the detailed fuel-economy rebuild moves
// by 10 after each of its stages. The rebuild runs synchronously, so every step repaints the dialog.
#include <wx/dialog.h>

#include <functional>

#include "document/CTavimorDoc.h"

class wxGauge;

class CShibarakuOmachikudasaiDlg : public wxDialog, public CTavimorDoc::NenpiSyuukeiProgress {
 public:
  static constexpr int kRange = 230;
  static constexpr int kStep = 10;

  /// Shown at once, modeless, over the parent; the bar at 0.
  explicit CShibarakuOmachikudasaiDlg(wxWindow* parent);
  /// The bar one step on, painted now.
  void Step() override;
  int Position() const;
  int Steps() const { return m_nSteps; }

  /// Called after every step (a window test watches the rebuild through it).
  static std::function<void(CShibarakuOmachikudasaiDlg&)>& StepObserver();

 private:
  void PaintNow();

  wxGauge* m_ctrProgress = nullptr;
  int m_nSteps = 0;
};
