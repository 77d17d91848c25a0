// Idle passes after nothing but the pointer's moves leave the menus and toolbars as they are; any other
// event, also one handled within such a pass, brings them up to date at the next pass.
#include "shell/gui/IdleUpdateGate.h"

#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <functional>
#include <memory>

namespace {

// Whether wx's idle updates of commands run in a pass after the event, and whether more passes are asked.
struct PassSeen {
  bool bUpdates = false;
  bool bMore = false;
};

// A window to ask wx about (it asks about the window's parent), there while a test runs.
wxFrame* g_window = nullptr;

bool CanUpdate() { return wxUpdateUIEvent::CanUpdate(g_window); }

class IdleUpdateGateTest : public ::testing::Test {
 protected:
  void SetUp() override { g_window = new wxFrame(nullptr, wxID_ANY, wxS("idle")); }
  void TearDown() override {
    g_window->Destroy();
    g_window = nullptr;
  }
};

PassSeen RunPass(IdleUpdateGate& gate, const std::function<void()>& during = {}) {
  PassSeen seen;
  seen.bMore = gate.Run([&] {
    seen.bUpdates = CanUpdate();
    if (during) during();
    return false;
  });
  return seen;
}

TEST_F(IdleUpdateGateTest, OnlyThePointersBareMovesLeaveTheCommandsAlone) {
  const auto bareMove = [] { return std::make_unique<wxMouseEvent>(wxEVT_MOTION); };
  const auto drag = [] {
    auto move = std::make_unique<wxMouseEvent>(wxEVT_MOTION);
    move->SetLeftDown(true);
    return move;
  };
  const struct {
    const char* what;
    std::function<std::unique_ptr<wxEvent>()> make;
    bool bUpdates;
  } cases[] = {
      {"a bare move", bareMove, false},
      {"a background painted", [] { return std::make_unique<wxEraseEvent>(); }, false},
      {"wx's own update", [] { return std::make_unique<wxUpdateUIEvent>(1); }, false},
      {"a toolbar's look for its manager",
       [] { return std::make_unique<wxAuiManagerEvent>(wxEVT_AUI_FIND_MANAGER); }, false},
      {"a move with the button held", drag, true},
      {"a click", [] { return std::make_unique<wxMouseEvent>(wxEVT_LEFT_DOWN); }, true},
      {"a key", [] { return std::make_unique<wxKeyEvent>(wxEVT_KEY_DOWN); }, true},
      {"a command", [] { return std::make_unique<wxCommandEvent>(wxEVT_MENU, 1); }, true},
      {"a timer", [] { return std::make_unique<wxTimerEvent>(); }, true},
  };
  IdleUpdateGate gate;
  EXPECT_TRUE(RunPass(gate).bUpdates) << "the first pass";
  EXPECT_FALSE(RunPass(gate).bUpdates) << "a pass after no event";
  for (const auto& c : cases) {
    gate.Saw(*c.make());
    gate.Saw(*bareMove());
    EXPECT_EQ(RunPass(gate).bUpdates, c.bUpdates) << c.what;
    EXPECT_TRUE(CanUpdate()) << c.what << ": the updates stay off after the pass";
  }
}

TEST_F(IdleUpdateGateTest, AnEventWithinAQuietPassAsksForAnotherThatUpdates) {
  IdleUpdateGate gate;
  RunPass(gate);
  const PassSeen quiet = RunPass(gate, [&] { gate.Saw(wxCommandEvent(wxEVT_MENU, 1)); });
  EXPECT_FALSE(quiet.bUpdates);
  EXPECT_TRUE(quiet.bMore);
  EXPECT_TRUE(RunPass(gate).bUpdates);
}

}  // namespace
