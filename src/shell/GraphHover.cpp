/*
 * Finds which axis, entry date, plot or tab lies under a page point, and lists the rectangles to
 * redraw when that changes. TrackMouseHover compares fresh hit tests with what GraphHoverState
 * remembers, adds the parts of both the old and the new target, then stores the new one. A left
 * click can lock an axis through m_bSelectMesureLine; while it is 1, tracking follows only entry
 * dates. The tests read rectangles stored in the entries, axes and graph, so those must match the
 * page shown.
 */
#include "shell/GraphHover.h"

#include <algorithm>
#include <string>

#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "graph/CMesureLine.h"
#include "graph/RecordingPainter.h"
#include "records/CGraphProt.h"
#include "records/CLog.h"
#include "records/CProt.h"

namespace {

// The order is the priority: where the select rectangles of two axes overlap, the kind that comes
// first wins. No kind is 0, which leaves 0 free to mean no axis.
constexpr int kHitOrder[] = {1, 8, 2, 3, 4, 5, 6, 7, 11, 9, 100};

void AddEntryTexts(std::vector<GraphInvalidation>& out, const CLog* log) {
  if (!log) return;
  for (const CRect& r :
       {log->GetRectGraphLogDate(), log->GetRectGraphLogOdometer(), log->GetRectGraphLogGaiyou()})
    out.push_back({r, false});
}

// With the plots shown and the entries' details not, the entry under the pointer shows its details in
// place of its plot: its markers (or arrowheads) and the lines that come to them from the entry before
// are left out, and come back when it is left.
void AddEntryPlots(std::vector<GraphInvalidation>& out, const CLog* log) {
  if (!log) return;
  for (std::size_t k = 0; k < GraphProtSlots::size(); ++k) {
    const CGraphProt* graphProt = log->m_pGraphProt.Find(k);
    if (!graphProt || graphProt->m_bHyouji != 1) continue;
    const CProt& prot = *graphProt->m_pProt;
    const CPoint at = prot.m_ptProt;
    // The margin covers the marker and the stroke around the box. Marker size 3 with line width 0
    // gives 3 + 1 = 4, as the width counts as at least 1.
    const int reach = std::max(prot.m_nProtSize, 0) + std::max(prot.m_nLineWidth, 1);
    std::vector<CPoint> points = {
        {prot.m_rectProt.left, prot.m_rectProt.top}, {prot.m_rectProt.right, prot.m_rectProt.bottom}, at};
    // A previous point at (0, 0) stands for no line; adding it would stretch the box to the page's
    // origin.
    if (prot.m_ptPrev != CPoint{}) points.push_back(prot.m_ptPrev);
    CRect box{at.x, at.y, at.x, at.y};
    for (const CPoint& p : points) {
      // Both corners go through min and max, so a flipped rectangle works as well. Plot (50, 40),
      // marker 47 to 53 by 37 to 43, previous point (20, 60) and margin 4 give left 16, top 33,
      // right 57, bottom 64.
      box.left = std::min(box.left, p.x);
      box.right = std::max(box.right, p.x);
      box.top = std::min(box.top, p.y);
      box.bottom = std::max(box.bottom, p.y);
    }
    out.push_back({{box.left - reach, box.top - reach, box.right + reach, box.bottom + reach}, false});
  }
}

// With the plots shown and the entries' details not, the entry under the pointer shows its details in
// place of its plot.
bool PlotsGiveWay(const CGraphREF& ref) { return ref.m_bProtHyouji == 1 && ref.m_bLogTextHyouji != 1; }

// Whether the entry, its date under the pointer, shows otherwise than when it is not (its date in
// another colour, its details in place of its plots): its row drawn both ways by the page's own drawing,
// call by call. One whose colours are all alike shows nothing, and the pointer coming or going draws
// nothing.
bool DateHoverShows(CTavimorDoc& doc, CLog* log) {
  if (!log) return false;
  GraphHoverState hovered;
  // Only the date hover is set, so a difference between the two recordings comes from it alone.
  hovered.m_pLogHoverDate = log;
  RecordingPainter with, without;
  DrawGraphEntry(doc, with, *log, hovered, std::string());
  DrawGraphEntry(doc, without, *log, GraphHoverState(), std::string());
  return with.m_calls != without.m_calls;
}

// Only the hovered plot object is drawn differently (its marker's pen and its label): its two rectangles.
void AddEntryPoint(std::vector<GraphInvalidation>& out, const CLog* log, int nProt) {
  // Plot numbers start at 1. Number 0 or a null entry adds nothing, which lets callers pass an old
  // or new target without testing it.
  if (!log || nProt < 1 || nProt > CLog::kGraphProtCount) return;
  out.push_back({log->GetRectGraphProt(nProt), false});
  out.push_back({log->GetRectGraphProtLabel(nProt), false});
}

// Calls test(i) on the positions from the newest down until it holds; returns that position or npos.
template <class Test>
std::size_t NewestWhere(const CTavimorDoc& doc, GraphHitEntries pEntries, Test test) {
  // The list holds positions in m_LogList and is walked from its end, so it must be in ascending
  // order for the newest to win. A null pointer means the whole log, while an empty list finds
  // nothing.
  if (pEntries) {
    for (std::size_t n = pEntries->size(); n-- > 0;)
      if (test((*pEntries)[n])) return (*pEntries)[n];
    return CTavimorDoc::npos;
  }
  for (std::size_t i = doc.m_LogList.size(); i-- > 0;)
    if (test(i)) return i;
  return CTavimorDoc::npos;
}

}  // namespace

bool PageRectHolds(const CRect& rect, CPoint point) {
  // Flipped edges are sorted first. The right and bottom edges lie outside: 10 to 20 holds 10 but
  // not 20, so touching rectangles never both match, and one of zero width holds nothing.
  const int left = std::min(rect.left, rect.right), right = std::max(rect.left, rect.right);
  const int top = std::min(rect.top, rect.bottom), bottom = std::max(rect.top, rect.bottom);
  return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
}

CMesureLine* HitTestMesureLine(const CTavimorDoc& doc, CPoint point, int* pnCode) {
  for (int kind : kHitOrder) {
    CMesureLine* line = doc.m_pGraph->GetMesureLine(kind);
    if (line && PageRectHolds(line->GetSelectRect(), point)) {
      *pnCode = kind;
      return line;
    }
  }
  *pnCode = 0;
  return nullptr;
}

CLog* HitTestLogProt(CTavimorDoc& doc, GraphHoverState& hover, CPoint point, GraphHitEntries pEntries) {
  const std::size_t i = NewestWhere(doc, pEntries, [&](std::size_t n) {
    return PageRectHolds(doc.m_LogList[n]->GetRectGraphLogDate(), point);
  });
  // Only the position is stored here. m_pLogHoverDate keeps the former entry, which
  // TrackMouseHover still needs for its comparison.
  hover.m_posLogHoverDate = i;
  return i != CTavimorDoc::npos ? doc.m_LogList[i].get() : nullptr;
}

CLog* HitTestLogProtSub(CTavimorDoc& doc, GraphHoverState& hover, CPoint point, GraphHitEntries pEntries) {
  int hit = 0;
  // Entries are tried newest first and plots by rising number within each. The search stops at the
  // first match, so hit belongs to the entry returned.
  const std::size_t i = NewestWhere(doc, pEntries, [&](std::size_t n) {
    for (int k = 1; k <= CLog::kGraphProtCount; ++k) {
      if (PageRectHolds(doc.m_LogList[n]->GetRectGraphProt(k), point)) {
        hit = k;
        return true;
      }
    }
    return false;
  });
  if (i != CTavimorDoc::npos) {
    hover.m_posLogHoverProt = i;
    hover.m_nHoverProtNo = hit;
    return doc.m_LogList[i].get();
  }
  // A miss clears the position and number together; m_nHoverProtNoPrev stays, so the tracker can
  // still redraw the plot that was left.
  hover.m_posLogHoverProt = CTavimorDoc::npos;
  hover.m_nHoverProtNo = 0;
  return nullptr;
}

int HitTestGraphTab(const CTavimorDoc& doc, CPoint point) {
  for (int type = 0; type < static_cast<int>(doc.m_pGraph->m_rectTab.size()); ++type)
    if (PageRectHolds(doc.m_pGraph->m_rectTab[static_cast<std::size_t>(type)], point)) return type;
  return -1;
}

std::vector<GraphInvalidation> TrackMouseHover(CTavimorDoc& doc, GraphHoverState& hover, CPoint point,
                                               bool bLeftCaptured, GraphHitEntries pEntries) {
  std::vector<GraphInvalidation> out;
  CGraphREF& ref = *doc.m_pGraphREFCurrent;
  // With the left button captured, dates and plots keep their hover state, while the axis test
  // further down still runs.
  if (!bLeftCaptured) {
    CLog* found = HitTestLogProt(doc, hover, point, pEntries);
    if (found != hover.m_pLogHoverDate) {
      const bool bPlotsGiveWay = PlotsGiveWay(ref);
      for (CLog* log : {hover.m_pLogHoverDate, found}) {
        // A null entry is skipped here too. An entry that looks the same either way adds no
        // rectangle, but the hover still moves on to the found one below.
        if (!DateHoverShows(doc, log)) continue;
        AddEntryTexts(out, log);
        if (bPlotsGiveWay) AddEntryPlots(out, log);
      }
      hover.m_pLogHoverDate = found;
    }
  }
  // A locked axis ends the tracking before the hit test, which would otherwise overwrite the
  // selected axis and its type as the pointer moves away.
  if (ref.m_bSelectMesureLine == 1) return out;
  int code = 0;
  CMesureLine* axis = HitTestMesureLine(doc, point, &code);
  ref.m_nSelectMesureLineType = code;
  if (axis != hover.m_pMesureLineSelect) {
    if (hover.m_pMesureLineSelect) out.push_back({hover.m_pMesureLineSelect->GetSelectRect(), true});
    hover.m_pMesureLineSelect = axis;
    if (axis) out.push_back({axis->GetSelectRect(), true});
    // The log text area is redrawn on every axis change, also when the pointer only leaves an
    // axis.
    out.push_back({doc.m_pGraph->m_rectLogText, true});
  }
  if (!bLeftCaptured) {
    CLog* found = HitTestLogProtSub(doc, hover, point, pEntries);
    // The number is compared as well, since one entry has several plots: moving from plot 2 to
    // plot 5 keeps the entry but must redraw both.
    if (found != hover.m_pLogHoverProt || hover.m_nHoverProtNo != hover.m_nHoverProtNoPrev) {
      // The old plot has to be added before the two assignments overwrite its entry and number.
      AddEntryPoint(out, hover.m_pLogHoverProt, hover.m_nHoverProtNoPrev);
      hover.m_pLogHoverProt = found;
      hover.m_nHoverProtNoPrev = hover.m_nHoverProtNo;
      AddEntryPoint(out, found, hover.m_nHoverProtNo);
    }
  }
  return out;
}

std::vector<CRect> HoveredEntryRects(CTavimorDoc& doc, const GraphHoverState& hover) {
  std::vector<GraphInvalidation> parts;
  const CGraphREF& ref = *doc.m_pGraphREFCurrent;
  // These tests match those in TrackMouseHover, so the two must change together for the list to
  // cover what a hover drew.
  if (DateHoverShows(doc, hover.m_pLogHoverDate)) {
    AddEntryTexts(parts, hover.m_pLogHoverDate);
    if (PlotsGiveWay(ref)) AddEntryPlots(parts, hover.m_pLogHoverDate);
  }
  AddEntryPoint(parts, hover.m_pLogHoverProt, hover.m_nHoverProtNo);
  std::vector<CRect> rects;
  for (const GraphInvalidation& part : parts) rects.push_back(part.rect);
  return rects;
}

// Takes in each axis present, highlighted or not, and the log text area that changes with them.
std::vector<CRect> AxisHighlightRects(const CTavimorDoc& doc) {
  std::vector<CRect> rects;
  for (int kind : kHitOrder)
    if (const CMesureLine* line = doc.m_pGraph->GetMesureLine(kind)) rects.push_back(line->GetSelectRect());
  rects.push_back(doc.m_pGraph->m_rectLogText);
  return rects;
}

GraphHoverState AxisHighlightOf(const GraphHoverState& hover) {
  GraphHoverState axis;
  axis.m_pMesureLineSelect = hover.m_pMesureLineSelect;
  return axis;
}

// The state points to entries that m_LogList owns, and tracking follows those pointers, so they
// must be forgotten before an entry goes away.
void ForgetHoveredEntries(GraphHoverState& hover) { hover = AxisHighlightOf(hover); }

GraphClick SelectGraphTabOrAxis(CTavimorDoc& doc, GraphHoverState& hover, CPoint point) {
  GraphClick click;
  CGraphREF& ref = *doc.m_pGraphREFCurrent;
  int code = 0;
  CMesureLine* axis = HitTestMesureLine(doc, point, &code);
  // Clicking an axis other than the remembered one releases the lock first, so the next step locks
  // the new axis in the same click. Clicking the locked axis again skips this and releases it
  // below. A click beside every axis has code 0 and leaves the lock alone.
  if (axis != hover.m_pMesureLineSelect && code != 0) {
    ref.m_bSelectMesureLine = 0;
    hover.m_pMesureLineSelect = axis;
  }
  if (code != 0) {
    if (ref.m_bSelectMesureLine == 0) {
      ref.m_bSelectMesureLine = 1;
      hover.m_pMesureLineSelect = axis;
      ref.m_nSelectMesureLineType = code;
    } else {
      ref.m_bSelectMesureLine = 0;
    }
    click.bRepaintAll = true;
  }
  // Tabs are tested whether or not an axis was hit; -1 means none.
  click.nGraphType = HitTestGraphTab(doc, point);
  return click;
}

GraphClick RightClickGraph(CTavimorDoc& doc, GraphHoverState& hover, CPoint point, GraphHitEntries pEntries) {
  GraphClick click;
  // The lock must go first: with it set, TrackMouseHover returns early and m_pMesureLineSelect
  // keeps the locked axis, so bAxisMenu would be true wherever the click fell.
  doc.m_pGraphREFCurrent->m_bSelectMesureLine = 0;
  click.invalidations = TrackMouseHover(doc, hover, point, false, pEntries);
  click.bAxisMenu = hover.m_pMesureLineSelect != nullptr;
  click.nGraphType = HitTestGraphTab(doc, point);
  return click;
}
