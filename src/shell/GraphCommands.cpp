/*
 * Maps graph command numbers to changes in a document's current graph settings, and tells the
 * window what to redraw. A window asks GraphCommandStateOf whether a command is enabled, then
 * passes it to RunGraphCommand, which does not repeat that check. Both work on the CGraphREF that
 * m_pGraphREFCurrent points to, so it must be set before either is called.
 */
#include "shell/GraphCommands.h"

#include <array>

#include "document/CTavimorDoc.h"
#include "document/GraphWindowPage.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "shell/CommandIds.h"

namespace {

// The position in this table is the graph type, so the order matters and is not that of the
// numbers: ID_GRAPH_TYPE_SENSYA has the highest number but is type 3. The name and tip tables in
// GraphCommandPrompt follow the same order and must change with it.
constexpr std::array<int, 7> kTypeCommands = {
    ID_GRAPH_TYPE_ICHIRAN, ID_GRAPH_TYPE_SOUKOU, ID_GRAPH_TYPE_KYUUYU, ID_GRAPH_TYPE_SENSYA,
    ID_GRAPH_TYPE_OIL,     ID_GRAPH_TYPE_SEIBI,  ID_GRAPH_TYPE_ALARM};

// A value other than 0 or 1 is left as it is.
void Toggle(int& flag) {
  if (flag == 1)
    flag = 0;
  else if (flag == 0)
    flag = 1;
}

}  // namespace

int GraphTypeOfCommand(int nCommand) {
  for (std::size_t i = 0; i < kTypeCommands.size(); ++i)
    if (kTypeCommands[i] == nCommand) return static_cast<int>(i);
  return -1;
}

// A type outside 0 to 6 makes at() throw std::out_of_range; a negative one turns into a huge index
// and throws too.
int GraphTypeCommand(int nGraphType) { return kTypeCommands.at(static_cast<std::size_t>(nGraphType)); }

bool IsGraphWindowCommand(int nCommand) {
  switch (nCommand) {
    case ID_GRAPH_SHOW_PROT:
    case ID_GRAPH_SHOW_LOGTEXT:
    case ID_GRAPH_ZOOM_IN:
    case ID_GRAPH_ZOOM_OUT:
    case ID_GRAPH_ZOOM_IN_H:
    case ID_GRAPH_ZOOM_OUT_H:
    case ID_GRAPH_ZOOM_IN_V:
    case ID_GRAPH_ZOOM_OUT_V:
    case ID_GRAPH_ZOOM_RESET:
    case ID_GRAPH_PAGE_NEXT:
    case ID_GRAPH_PAGE_PREV:
    case ID_GRAPH_PAGE_LAST:
    case ID_GRAPH_PAGE_FIRST:
    case ID_GRAPH_OPTION:
    case ID_GRAPH_TAB_OPTION:
    case ID_GRAPH_AXIS_SETTING:
    case ID_GRAPH_AXIS_RESET:
    case ID_GRAPH_DOC_MODE_0:
    case ID_GRAPH_DOC_MODE_2:
    case ID_GRAPH_REF_MODE_0:
    case ID_GRAPH_REF_MODE_1:
    case ID_GRAPH_REF_MODE_2: return true;
    // The seven type commands are looked up in the table, so they need no cases here.
    default: return GraphTypeOfCommand(nCommand) >= 0;
  }
}

bool IsGraphPageCommand(int nCommand) {
  return nCommand == ID_GRAPH_PAGE_NEXT || nCommand == ID_GRAPH_PAGE_PREV || nCommand == ID_GRAPH_PAGE_LAST ||
         nCommand == ID_GRAPH_PAGE_FIRST;
}

GraphCommandState GraphCommandStateOf(const CTavimorDoc& doc, int nCommand) {
  const CGraphREF& ref = *doc.m_pGraphREFCurrent;
  const int page = CurrentGraphPage(doc);
  const int yoko = ref.m_nBairituYoko, tate = ref.m_nBairituTate;
  const int max = CGraphREF::kBairituMax, min = CGraphREF::kBairituMin;
  // The types act like radio buttons: each is enabled, and the current one carries the mark. The
  // bool turns into 1 or 0 for nCheck.
  if (const int type = GraphTypeOfCommand(nCommand); type >= 0)
    return {true, doc.m_nGraphTypeCurrent == type};
  switch (nCommand) {
    case ID_GRAPH_SHOW_PROT: return {true, ref.m_bProtHyouji == 1};
    case ID_GRAPH_SHOW_LOGTEXT: return {true, ref.m_bLogTextHyouji == 1};
    // Zooming both axes needs room on both. With yoko at the maximum and tate below it, this
    // command is disabled while ID_GRAPH_ZOOM_IN_V stays enabled.
    case ID_GRAPH_ZOOM_IN: return {yoko < max && tate < max};
    case ID_GRAPH_ZOOM_OUT: return {yoko > min && tate > min};
    case ID_GRAPH_ZOOM_IN_H: return {yoko < max};
    case ID_GRAPH_ZOOM_OUT_H: return {yoko > min};
    case ID_GRAPH_ZOOM_IN_V: return {tate < max};
    case ID_GRAPH_ZOOM_OUT_V: return {tate > min};
    // Pages count from 1. On page 1 of 1 all four page commands are disabled; on page 1 of 3 only
    // next and last are enabled.
    case ID_GRAPH_PAGE_NEXT:
    case ID_GRAPH_PAGE_LAST: return {page != CurrentGraphPageCount(doc)};
    case ID_GRAPH_PAGE_PREV:
    case ID_GRAPH_PAGE_FIRST: return {page != 1};
    case ID_GRAPH_DOC_MODE_0: return {true, doc.m_nGraphDocMode == 0};
    case ID_GRAPH_DOC_MODE_2: return {true, doc.m_nGraphDocMode == 2};
    case ID_GRAPH_REF_MODE_0: return {true, ref.m_nGraphRefMode == 0};
    case ID_GRAPH_REF_MODE_1: return {true, ref.m_nGraphRefMode == 1};
    case ID_GRAPH_REF_MODE_2: return {true, ref.m_nGraphRefMode == 2};
    // Enabled and without a mark: zoom reset and the dialog commands end here, and so does a
    // number that is no graph command. IsGraphWindowCommand has to sort those out first.
    default: return {};
  }
}

namespace {

// A turn stores the page shown and changes nothing any page shows.
unsigned MarkTurned(CTavimorDoc& doc) {
  doc.MarkShownPageChanged();
  return kGraphAfterRepaint;
}

}  // namespace

unsigned RunGraphCommand(CTavimorDoc& doc, int nCommand) {
  constexpr unsigned kRepaint = kGraphAfterRepaint, kBoth = kGraphAfterScroll | kGraphAfterRepaint;
  if (const int type = GraphTypeOfCommand(nCommand); type >= 0) {
    // The current settings are switched first, so that SetGraph gets the pointer as it stands
    // afterwards. The scroll sizes must follow too, because each CGraphREF holds its own zoom
    // factors.
    doc.SetGraphREFCurrent(type);
    doc.m_pGraph->SetGraph(doc.m_pGraphREFCurrent);
    doc.SetModifiedFlag();
    return kBoth;
  }
  CGraphREF& ref = *doc.m_pGraphREFCurrent;
  switch (nCommand) {
    // Commands that break share the ending below the switch: options changed, book modified,
    // repaint without new scroll sizes.
    case ID_GRAPH_SHOW_PROT: Toggle(ref.m_bProtHyouji); break;
    case ID_GRAPH_SHOW_LOGTEXT: Toggle(ref.m_bLogTextHyouji); break;
    // The zoom cases return directly and skip that shared ending, so any marking for a zoom is up
    // to the document's own methods.
    case ID_GRAPH_ZOOM_IN: doc.GraphZoomIn(); return kBoth;
    case ID_GRAPH_ZOOM_OUT: doc.GraphZoomOut(); return kBoth;
    case ID_GRAPH_ZOOM_IN_H: doc.GraphZoomInH(); return kBoth;
    case ID_GRAPH_ZOOM_OUT_H: doc.GraphZoomOutH(); return kBoth;
    case ID_GRAPH_ZOOM_IN_V: doc.GraphZoomInV(); return kBoth;
    case ID_GRAPH_ZOOM_OUT_V: doc.GraphZoomOutV(); return kBoth;
    case ID_GRAPH_ZOOM_RESET: doc.GraphZoomReset(); return kBoth;
    // CurrentGraphPage gives a reference, so this changes the stored page itself. No bound is
    // tested here: the caller must keep to the enabled state, which rules out next on the last
    // page and previous on page 1.
    case ID_GRAPH_PAGE_NEXT: ++CurrentGraphPage(doc); return MarkTurned(doc);
    case ID_GRAPH_PAGE_PREV: --CurrentGraphPage(doc); return MarkTurned(doc);
    case ID_GRAPH_PAGE_LAST: CurrentGraphPage(doc) = CurrentGraphPageCount(doc); return MarkTurned(doc);
    case ID_GRAPH_PAGE_FIRST: CurrentGraphPage(doc) = 1; return MarkTurned(doc);
    case ID_GRAPH_DOC_MODE_0: doc.m_nGraphDocMode = 0; break;
    case ID_GRAPH_DOC_MODE_2: doc.m_nGraphDocMode = 2; break;
    case ID_GRAPH_REF_MODE_0:
    case ID_GRAPH_REF_MODE_1:
    case ID_GRAPH_REF_MODE_2:
      // The one graph state that does not mark the book modified.
      ref.m_nGraphRefMode = nCommand == ID_GRAPH_REF_MODE_0 ? 0 : nCommand == ID_GRAPH_REF_MODE_1 ? 1 : 2;
      doc.m_pGraph->SetGraph(&ref);
      // MoveRevision stands where the other options call SetModifiedFlag. Going to the shared
      // ending with break instead would mark the book modified.
      doc.MoveRevision();
      doc.m_pGraph->MarkOptionsChanged();
      return kRepaint;
    // Reached by the commands that need a dialog, by ID_GRAPH_AXIS_RESET and by unknown numbers;
    // nothing in the book has changed then.
    default: return kGraphAfterNothing;
  }
  doc.m_pGraph->MarkOptionsChanged();
  doc.SetModifiedFlag();
  return kRepaint;
}

std::string GraphCommandPrompt(int nCommand) {
  static constexpr std::array<const char*, 7> kTypeNames = {"一覧",    "走行",       "給油", "洗車",
                                                            "定期ｵｲﾙ", "その他整備", "ｱﾗｰﾑ"};
  static constexpr std::array<const char*, 7> kTypeTips = {
      "一覧表示",        "走行ﾛｸﾞの表示",     "給油ﾛｸﾞの表示", "洗車ﾛｸﾞの表示", "定期オイルﾛｸﾞの表示",
      "その他ﾛｸﾞの表示", "アラーム設定の表示"};
  if (const int type = GraphTypeOfCommand(nCommand); type >= 0) {
    const auto i = static_cast<std::size_t>(type);
    // Type 2 gives a prompt with "[給油]" in it and, after the line break, the tip "給油ﾛｸﾞの表示".
    return std::string("ｸﾞﾗﾌの種別を[") + kTypeNames[i] +
           "]にします。グラフ画面上の種別ﾀﾌﾞをﾏｳｽ左クリックしても変更できます。\n" + kTypeTips[i];
  }
  switch (nCommand) {
    case ID_GRAPH_SHOW_PROT: return "ｸﾞﾗﾌ上のﾌﾟﾛｯﾄの表示非表示を選択します。\nグラフプロットの表示";
    case ID_GRAPH_SHOW_LOGTEXT:
      return "ｸﾞﾗﾌ上の文字データの表示非表示を選択します。非表示の状態でもｸﾞﾗﾌ中の各日付上にﾏｳｽﾎﾟｲﾝﾀを合せる"
             "と文字データを表示"
             "できます。\nテキストの表示";
    case ID_GRAPH_ZOOM_IN: return "ｸﾞﾗﾌの横軸、縦軸を拡大します。\n拡大";
    case ID_GRAPH_ZOOM_OUT: return "ｸﾞﾗﾌの横軸、縦軸を縮小します。\n縮小";
    case ID_GRAPH_ZOOM_IN_H: return "ｸﾞﾗﾌの横軸のみを伸長します。\n横軸の伸長";
    case ID_GRAPH_ZOOM_OUT_H: return "ｸﾞﾗﾌの横軸のみ縮めます。\n横軸の伸縮";
    case ID_GRAPH_ZOOM_IN_V: return "ｸﾞﾗﾌの縦軸のみを伸長します。\n縦軸の伸長";
    case ID_GRAPH_ZOOM_OUT_V: return "ｸﾞﾗﾌの縦軸のみ縮めます。\n縦軸の伸縮";
    case ID_GRAPH_ZOOM_RESET:
      return "縦横共に1.0倍にします。倍率1.0倍はA４ｻｲｽﾞに印刷する場合最適な倍率です。\n標準倍率";
    case ID_GRAPH_PAGE_NEXT: return "次のﾍﾟｰｼﾞを表示します。\n次のページへ";
    case ID_GRAPH_PAGE_PREV: return "前のﾍﾟｰｼﾞを表示します。\n前のページへ";
    case ID_GRAPH_PAGE_LAST: return "最後のﾍﾟｰｼﾞを表示します。\n最後のページへ";
    case ID_GRAPH_PAGE_FIRST: return "最初のﾍﾟｰｼﾞを表示します。\n最初のページへ";
    // This prompt and the next have no "\n", so these two commands have no tool tip part.
    case ID_GRAPH_AXIS_SETTING: return "選択されているグラフ軸の設定を行います。";
    case ID_GRAPH_OPTION:
      return "現在表示されている種目（ﾀﾌﾞ位置）のｸﾞﾗﾌの設定を行います。ｸﾞﾗﾌ画面のﾀﾌﾞをﾏｳｽで右クリックしても設"
             "定できます。";
    default: return "";
  }
}
