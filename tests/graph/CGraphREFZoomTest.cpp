// The zoom steps of a graph type: limits, messages and results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/CGraphREF.h"
#include "support/TestEnv.h"

namespace {

// Drives the zoom methods of CGraphREF from a table: each row sets the two scales, calls one
// method through a member pointer and compares scales, return value and messages. The scales run
// from 5 to 20. A refused step changes neither scale, returns 0 and gives one message. A step that
// is made returns 1 if neither scale then stands at the limit in that direction, and 0 otherwise,
// so 0 alone does not mean refusal.
struct ZoomCase {
  const char* op;
  int (CGraphREF::*zoom)();
  int yoko, tate;  // before
  int yokoAfter, tateAfter;
  int result;
  std::string message;  // empty: none
};

TEST(CGraphREFZoom, LimitsMessagesAndResults) {
  // ZoomIn moves both scales or none: 20/12 stays as it is. From 19/10 it reaches 20/11 and
  // returns 0 without a message.
  const ZoomCase cases[] = {
      {"ZoomIn", &CGraphREF::ZoomIn, 20, 20, 20, 20, 0, "最大倍率です"},
      {"ZoomIn", &CGraphREF::ZoomIn, 20, 12, 20, 12, 0, "横軸方向最大倍率です"},
      {"ZoomIn", &CGraphREF::ZoomIn, 12, 20, 12, 20, 0, "縦軸方向最大倍率です"},
      {"ZoomIn", &CGraphREF::ZoomIn, 18, 10, 19, 11, 1, ""},
      {"ZoomIn", &CGraphREF::ZoomIn, 19, 10, 20, 11, 0, ""},
      {"ZoomOut", &CGraphREF::ZoomOut, 5, 5, 5, 5, 0, "最小倍率です"},
      {"ZoomOut", &CGraphREF::ZoomOut, 5, 9, 5, 9, 0, "横軸方向最小倍率です"},
      {"ZoomOut", &CGraphREF::ZoomOut, 9, 5, 9, 5, 0, "縦軸方向最小倍率です"},
      {"ZoomOut", &CGraphREF::ZoomOut, 7, 10, 6, 9, 1, ""},
      {"ZoomOut", &CGraphREF::ZoomOut, 6, 10, 5, 9, 0, ""},
      {"ZoomInH", &CGraphREF::ZoomInH, 20, 20, 20, 20, 0, "最大倍率です"},
      {"ZoomInH", &CGraphREF::ZoomInH, 20, 10, 20, 10, 0, "横軸方向最大倍率です"},
      {"ZoomInH", &CGraphREF::ZoomInH, 10, 20, 11, 20, 0, ""},
      {"ZoomInH", &CGraphREF::ZoomInH, 10, 10, 11, 10, 1, ""},
      {"ZoomInH", &CGraphREF::ZoomInH, 19, 10, 20, 10, 0, ""},
      {"ZoomOutH", &CGraphREF::ZoomOutH, 5, 5, 5, 5, 0, "最小倍率です"},
      {"ZoomOutH", &CGraphREF::ZoomOutH, 5, 10, 5, 10, 0, "横軸方向最小倍率です"},
      {"ZoomOutH", &CGraphREF::ZoomOutH, 10, 5, 9, 5, 0, ""},
      {"ZoomOutH", &CGraphREF::ZoomOutH, 10, 10, 9, 10, 1, ""},
      {"ZoomInV", &CGraphREF::ZoomInV, 20, 20, 20, 20, 0, "最大倍率です"},
      {"ZoomInV", &CGraphREF::ZoomInV, 10, 20, 10, 20, 0, "縦軸方向最大倍率です"},
      {"ZoomInV", &CGraphREF::ZoomInV, 20, 19, 20, 20, 0, ""},
      {"ZoomInV", &CGraphREF::ZoomInV, 10, 10, 10, 11, 1, ""},
      {"ZoomOutV", &CGraphREF::ZoomOutV, 5, 5, 5, 5, 0, "最小倍率です"},
      {"ZoomOutV", &CGraphREF::ZoomOutV, 10, 5, 10, 5, 0, "縦軸方向最小倍率です"},
      {"ZoomOutV", &CGraphREF::ZoomOutV, 5, 10, 5, 9, 0, ""},
      {"ZoomOutV", &CGraphREF::ZoomOutV, 10, 10, 10, 9, 1, ""},
  };
  for (const ZoomCase& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " from " + std::to_string(c.yoko) + "/" + std::to_string(c.tate));
    CGraphREF r(1);
    r.m_nBairituYoko = c.yoko;
    r.m_nBairituTate = c.tate;
    // Has to exist before the zoom call to catch its message; a new one per row keeps earlier
    // messages out.
    testenv::MessageRecorder rec;
    EXPECT_EQ((r.*c.zoom)(), c.result);
    EXPECT_EQ(r.m_nBairituYoko, c.yokoAfter);
    EXPECT_EQ(r.m_nBairituTate, c.tateAfter);
    EXPECT_EQ(rec.texts,
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
  }
}

TEST(CGraphREFZoom, ResetAfterAnySteps) {
  CGraphREF r(0);
  testenv::MessageRecorder rec;
  // Ten steps lead from 10 to 20 and the other twenty are refused, so the reset starts from a
  // scale at its limit.
  for (int i = 0; i < 30; ++i) r.ZoomInH();
  for (int i = 0; i < 3; ++i) r.ZoomOutV();
  EXPECT_EQ(r.ZoomReset(), 1);
  EXPECT_EQ(r.m_nBairituYoko, 10);
  EXPECT_EQ(r.m_nBairituTate, 10);
}

}  // namespace
