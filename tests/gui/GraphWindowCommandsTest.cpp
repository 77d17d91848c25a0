// The graph window's commands over the sample: graph types by menu, toolbar and tab, and the pages and
// zoom with the scrolled size they give.
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <string>

#include "GraphWindowFixture.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"

namespace guitest {
namespace {

// Starts by command at type 2, goes through the other types by clicking their tabs, and returns to
// type 0 by command; the document's current type is checked at each stop.
TEST_F(GraphWindowTest, GraphTypesByMenuToolbarAndTab) {
  Paint();
  Shot("graph-type-0");
  // Current page and page count are both kept per graph type, so each is looked up by the current
  // type.
  EXPECT_EQ(view->StatusBar()->GetStatusText(5).utf8_string(),
            std::to_string(Doc().m_nGraphPageCurrent[Doc().m_nGraphTypeCurrent]) + "　/　" +
                std::to_string(Doc().m_nGraphPageCount[Doc().m_nGraphTypeCurrent]) + "　ﾍﾟｰｼﾞ");
  Command(ID_GRAPH_TYPE_KYUUYU);
  EXPECT_EQ(Doc().m_nGraphTypeCurrent, 2);
  EXPECT_TRUE(Doc().IsModified());
  wxMenuItem* item = VisibleMenuBar()->FindItem(WxId(ID_GRAPH_TYPE_KYUUYU));
  ASSERT_NE(item, nullptr);
  // A menu item's check mark changes only when update-UI events are handled, so both frames are
  // run through them before it is read.
  Frame()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  view->GetFrame()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(item->IsChecked());
  EXPECT_EQ(item->GetHelp().utf8_string(),
            "ｸﾞﾗﾌの種別を[給油]にします。グラフ画面上の種別ﾀﾌﾞをﾏｳｽ左クリックしても変更できます。");
  // Type 2 is left out because it is already current, so a click on its tab would prove nothing.
  for (int type : {1, 3, 4, 5, 6}) {
    view->LeftDown(At(Centre(Doc().m_pGraph->m_rectTab[static_cast<std::size_t>(type)])));
    EXPECT_EQ(Doc().m_nGraphTypeCurrent, type);
    Paint();
    Shot(("graph-type-" + std::to_string(type)).c_str());
  }
  Command(ID_GRAPH_TYPE_ICHIRAN);
  EXPECT_EQ(Doc().m_nGraphTypeCurrent, 0);
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(GraphWindowTest, PagesZoomAndTheScrolledSize) {
  for (int id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_GRAPH_OPTION, ID_GRAPH_ZOOM_RESET})
    EXPECT_TRUE(IsEnabledNow(id)) << id;
  // The reset gives a known starting size for the comparison after zooming in.
  Command(ID_GRAPH_ZOOM_RESET);
  const wxSize before = view->Canvas()->GetVirtualSize();
  Command(ID_GRAPH_ZOOM_IN_V);
  // The factor is held in tenths: 11 here is the 1.1 in the status text below.
  EXPECT_EQ(Doc().m_pGraphREFCurrent->m_nBairituTate, 11);
  EXPECT_GT(view->Canvas()->GetVirtualSize().y, before.y);
  Paint();
  EXPECT_EQ(view->StatusBar()->GetStatusText(4).utf8_string(), "横倍率：1.0　縦倍率：1.1");
  // With the height at 20 and the width still at 10, zooming both is refused while widening alone
  // stays possible.
  Doc().m_pGraphREFCurrent->m_nBairituTate = 20;
  EXPECT_FALSE(IsEnabledNow(ID_GRAPH_ZOOM_IN));
  EXPECT_TRUE(IsEnabledNow(ID_GRAPH_ZOOM_IN_H));
  Command(ID_GRAPH_ZOOM_RESET);

  Command(ID_GRAPH_PAGE_FIRST);
  Paint();
  // Index 0 is read throughout, so the test relies on type 0 being the current one.
  const int pages = Doc().m_nGraphPageCount[0];
  EXPECT_FALSE(IsEnabledNow(ID_GRAPH_PAGE_PREV));
  EXPECT_EQ(IsEnabledNow(ID_GRAPH_PAGE_NEXT), pages > 1);
  Command(ID_GRAPH_PAGE_LAST);
  Paint();
  // Pages count from 1, so the last page's number equals the page count.
  EXPECT_EQ(Doc().m_nGraphPageCurrent[0], pages);
  EXPECT_FALSE(IsEnabledNow(ID_GRAPH_PAGE_LAST));
}

}  // namespace
}  // namespace guitest
