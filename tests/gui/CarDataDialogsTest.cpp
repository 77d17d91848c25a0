// The car data and basic options dialogs through their menu commands: File > New to the car's basic
// data with both answers to the question, the three car data dialogs and the options on the sample.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "DialogDriving.h"
#include "ShellTestSupport.h"
#include "dialogs/FieldChecks.h"
#include "dialogs/gui/CToolCarData1Dlg.h"
#include "dialogs/gui/CToolCarData2.h"
#include "dialogs/gui/CToolCarData3Dlg.h"
#include "dialogs/gui/CToolCarListDlg.h"
#include "dialogs/gui/CToolOptionNewDlg.h"
#include "dialogs/gui/ModelListCtrl.h"
#include "document/CTavimorDoc.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiCarFile.h"
#include "settings/CSetteiDefFile.h"
#include "shell/CommandIds.h"
#include "shell/gui/TavimorDocument.h"

namespace guitest {
namespace {

// The trailing space is part of the message; the tests compare whole texts, so it must stay.
const char kNoUnitText[] = "燃費計の単位が選択されていません。選択してください。 ";
const char kFixStarredText[] =
    "※印の付いた項目はこれ以降変更できなくなります。よろしいですか？\n\n[ キャンセル ] "
    "を押すと再び設定が可能です。";
// Asked when the dialog of a new book is cancelled: OK brings the dialog back, Cancel ends the
// program. The adjacent pieces join into one text, so only the \n marks break it.
const char kRequiredQuestion[] =
    "※印の付いた項目は必須項目です。入力してください。\n\n注意　※印の付いた項目は初回設定後は変更できませんの"
    "で"
    "間違いの無いように入力してください。\n\n[ ＯＫ ] を押すと入力ダイアログが表示されます。[ キャンセル ] "
    "を押すとアプリケーションを終了します。";

// Gives null when no document or more than one is open, or when the one open is of another class,
// so a single null check in a test covers all three.
TavimorDocument* OnlyDocument(wxDocManager* docs) {
  if (docs->GetDocumentsVector().size() != 1) return nullptr;
  return dynamic_cast<TavimorDocument*>(docs->GetDocumentsVector()[0]);
}

// The name must belong to a control in the dialog, since the result is used unchecked. IsEnabled
// also gives false when a parent is disabled.
bool Enabled(wxWindow& dialog, const char* name) {
  return dialog.FindWindow(wxString::FromUTF8(name))->IsEnabled();
}
bool Shown(wxWindow& dialog, const char* name) {
  return dialog.FindWindow(wxString::FromUTF8(name))->IsShown();
}

// SetValue changes the box without sending an event, so the event is built and sent by hand. The
// value is set first so that a handler reading the box sees the new state.
void Tick(wxWindow& dialog, const char* name, bool on) {
  auto* box = dynamic_cast<wxCheckBox*>(dialog.FindWindow(wxString::FromUTF8(name)));
  box->SetValue(on);
  wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
  event.SetEventObject(box);
  event.SetInt(on);
  box->GetEventHandler()->ProcessEvent(event);
}

class CarDataDialogsTest : public ShellTest {
 protected:
  // Works on a copy in the test's home directory, so the sample itself stays unchanged. Null means
  // the book did not open or is not the only document.
  TavimorDocument* OpenSample() {
    const std::string path = CopySample(*home, "mycar.car");
    if (!CTavimorApp::Get().OpenRecordBook(path)) return nullptr;
    Flush();
    return OnlyDocument(Docs());
  }
};

TEST_F(CarDataDialogsTest, FileNewNamesTheBookThenTakesItsBasicData) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(IsEnabledNow(ID_FILE_NEW));
  const std::string path = home->Root() + "new.car";
  fileAnswers = {path};
  // The expectations inside the drive count only if it runs; this flag makes a dialog that never
  // appeared fail the test instead of passing unnoticed.
  bool driven = false;
  // Queued before the command, because the command does not return until the modal dialog has
  // closed.
  WhenShown<CToolCarData1Dlg>([&](CToolCarData1Dlg& dlg) {
    driven = true;
    for (const char* name : {"1284", "1132", "1134"}) EXPECT_TRUE(Enabled(dlg, name)) << name;
    EXPECT_TRUE(Shown(dlg, "1479"));
    EXPECT_FALSE(Shown(dlg, "1335")) << "no meter, no unit";
    Text(dlg, "1128")->SetValue(wxS("シトロエン"));
    Text(dlg, "1131")->SetValue(wxS("エグザンティア"));
    // The letter is typed on purpose: 19a98 has to end up as 1998 in the stored car data.
    Text(dlg, "1560")->SetValue(wxS("19a98"));
    Text(dlg, "1133")->SetValue(wxS("10000"));
    // Setting the text does not move the focus, so the leave step has to be triggered by hand
    // before the label is read.
    LeaveField(Text(dlg, "1133"));
    EXPECT_EQ(XRCCTRL(dlg, "1589", wxStaticText)->GetLabel().utf8_string(),
              "製造年月日：2004 年 03月 25日(Thu)");
    Tick(dlg, "1284", true);
    EXPECT_TRUE(Shown(dlg, "1335"));
    Shoot(dlg, "cardata1-new");
    // The first OK comes with 1284 ticked and nothing chosen in 1335, so it must give the message
    // and leave the dialog running for the second OK.
    Press(dlg, wxID_OK);
    EXPECT_EQ(messages->texts.back(), kNoUnitText);
    ASSERT_TRUE(dlg.IsModal()) << "a meter without a unit is refused";
    // Selections count from zero, so this is the second entry; the stored unit is expected to be
    // Km/L.
    XRCCTRL(dlg, "1335", wxChoice)->SetSelection(1);
    Press(dlg, wxID_OK);
  });
  Command(ID_FILE_NEW);
  ASSERT_TRUE(driven);
  // The last message is now the confirmation about the starred items, which comes after the unit
  // has been accepted.
  EXPECT_EQ(messages->texts.back(), kFixStarredText);
  TavimorDocument* doc = OnlyDocument(Docs());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->Doc().GetPathName(), path);
  const CSetteiCarData& car = *doc->Doc().m_pSetteiCarData;
  EXPECT_EQ(car.m_strMakerName, "シトロエン");
  EXPECT_EQ(car.m_strNenshiki, "1998") << "the model year takes digits only";
  EXPECT_EQ(car.m_bNenpikeiTuki, 1);
  EXPECT_EQ(car.m_strNenpikeiTanni, "Km/L");
  EXPECT_EQ(doc->Doc().m_bShinkiFile, 0);
  // The description is joined from the maker in 1128, the name in 1131 and the cleaned year 1998,
  // with the year's suffix at the end.
  EXPECT_EQ(doc->Doc().m_strCarDescription, "シトロエン エグザンティア 1998年ﾓﾃﾞﾙ");
  EXPECT_TRUE(doc->IsModified());
  EXPECT_NE(doc->ListView(), nullptr);
}

TEST_F(CarDataDialogsTest, CancelOnANewBookAsksAndItsOkOpensTheDialogAgain) {
  ASSERT_TRUE(Start());
  fileAnswers = {home->Root() + "again.car"};
  int runs = 0;
  // Held in a named std::function so that the body can queue itself again. It is captured by
  // reference and must outlive both showings, which it does because the command returns only after
  // the second.
  std::function<void(CToolCarData1Dlg&)> drive = [&](CToolCarData1Dlg& dlg) {
    // WhenShown runs its drive once per call, so the first run has to queue another before it
    // cancels. Run 1 cancels, run 2 types a name and presses OK.
    if (++runs == 1) {
      WhenShown<CToolCarData1Dlg>(drive);  // the dialog comes back after the question
      Press(dlg, wxID_CANCEL);
      return;
    }
    Text(dlg, "1129")->SetValue(wxS("二度目"));
    Press(dlg, wxID_OK);
  };
  WhenShown<CToolCarData1Dlg>(drive);
  Command(ID_FILE_NEW);
  EXPECT_EQ(runs, 2);
  // Guards the index below: with fewer than two texts, the unsigned size() - 2 would wrap around.
  ASSERT_GE(messages->texts.size(), 2u);
  // The question is second from the end because the OK of the second showing adds one more message
  // after it.
  EXPECT_EQ(messages->texts[messages->texts.size() - 2], kRequiredQuestion);
  TavimorDocument* doc = OnlyDocument(Docs());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->Doc().m_pSetteiCarData->m_strSyameiAisyou, "二度目");
  // Answering OK to the question keeps the main window, in contrast to the next test.
  EXPECT_NE(Frame(), nullptr);
}

TEST_F(CarDataDialogsTest, CancelOnANewBookAndCancelOnTheQuestionEndsTheProgram) {
  ASSERT_TRUE(Start());
  fileAnswers = {home->Root() + "gone.car"};
  // Cancel is the last of the scripted answers, and the required question is the last message
  // recorded.
  messages->answers = {platform::IDOK, platform::IDOK, platform::IDCANCEL};
  WhenShown<CToolCarData1Dlg>([&](CToolCarData1Dlg& dlg) { Press(dlg, wxID_CANCEL); });
  Command(ID_FILE_NEW);
  Flush();
  EXPECT_EQ(messages->texts.back(), kRequiredQuestion);
  // Destroying a frame only puts it on wxPendingDelete until the loop is idle, so a frame still
  // waiting there counts as closed just as a null one does.
  EXPECT_TRUE(Frame() == nullptr || wxPendingDelete.Member(Frame())) << "the main window has closed";
}

TEST_F(CarDataDialogsTest, AnExistingBookShowsTheStarredItemsLocked) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  // A copy taken before the dialog opens, compared after OK to show that an item not edited here
  // keeps its stored value.
  const std::string engine = doc->Doc().m_pSetteiCarData->m_strGendoukiSyurui;
  WhenShown<CToolCarData1Dlg>([&](CToolCarData1Dlg& dlg) {
    // The same controls 1284, 1132 and 1134 are enabled for a new book; here they are locked,
    // while 1130 stays editable.
    for (const char* name : {"1284", "1335", "1132", "1134"}) EXPECT_FALSE(Enabled(dlg, name)) << name;
    EXPECT_FALSE(Shown(dlg, "1479"));
    EXPECT_TRUE(Enabled(dlg, "1130"));
    Shoot(dlg, "cardata1-existing");
    Text(dlg, "1130")->SetValue(wxS("ＧＴ"));
    // The sample's memo is longer than the field takes: refused at OK until it fits.
    Text(dlg, "1319")->ChangeValue(wxString::FromUTF8(std::string(41, 'm')));
    // The 41 characters are one more than the 40 allowed. ChangeValue put them in without a text
    // event, so it is OK that has to refuse them.
    Press(dlg, wxID_OK);
    // Comparing the whole list also proves that opening the dialog gave no message of its own.
    EXPECT_EQ(messages->texts, std::vector<std::string>{"40 文字以内で入力してください。"});
    ASSERT_TRUE(dlg.IsModal());
    Text(dlg, "1319")->SetValue(wxS("メモ"));
    Press(dlg, wxID_OK);
  });
  Command(ID_TOOL_CARDATA1);
  EXPECT_EQ(messages->texts.size(), 1u) << "no question for an existing book";
  EXPECT_EQ(doc->Doc().m_pSetteiCarData->m_strBikou, "メモ");
  EXPECT_EQ(doc->Doc().m_pSetteiCarData->m_strGrade, "ＧＴ");
  EXPECT_EQ(doc->Doc().m_pSetteiCarData->m_strGendoukiSyurui, engine);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(CarDataDialogsTest, CertificateKeepsANullDateAndTakesDigitsOnlyWhereAsked) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  // A reference into the open document, so the checks after the command read what OK wrote there.
  CSetteiCarData& car = *doc->Doc().m_pSetteiCarData;
  // Both dates are set before the command so that the dialog opens with one null and one real
  // date, whatever the sample holds.
  car.m_dtTourokuNengappi = COleDateTime::EmptyDate();
  car.m_dtYuukouKikanManryoubi = COleDateTime(2007, 4, 16, 0, 0, 0);
  WhenShown<CToolCarData2>([&](CToolCarData2& dlg) {
    // A null date shows as a picker without a valid value; OK must turn that back into a null
    // date, not into today.
    EXPECT_FALSE(XRCCTRL(dlg, "1145", wxDatePickerCtrl)->GetValue().IsValid());
    EXPECT_EQ(XRCCTRL(dlg, "1173", wxDatePickerCtrl)->GetValue().GetYear(), 2007);
    Shoot(dlg, "cardata2");
    Text(dlg, "1084")->SetValue(wxS("練馬"));
    // Only the digit may remain, so the stored value is 5.
    Text(dlg, "1152")->SetValue(wxS("5人"));
    Text(dlg, "1140")->SetValue(wxS("1234567890"));  // 8 bytes at most
    XRCCTRL(dlg, "1147", wxDatePickerCtrl)->SetValue(wxDateTime(17, wxDateTime::Apr, 2003));
    Press(dlg, wxID_OK);
  });
  Command(ID_TOOL_CARDATA2);
  EXPECT_EQ(car.m_strKankatu, "練馬");
  EXPECT_EQ(car.m_strJousyaTeiin, "5");
  EXPECT_EQ(car.m_strTourokuBangou, "12345678");
  EXPECT_EQ(car.m_dtTourokuNengappi, COleDateTime::EmptyDate()) << "a null date stays null";
  EXPECT_EQ(car.m_dtSyodoTourokuNengetu, COleDateTime(2003, 4, 17, 0, 0, 0));
  // This picker was not touched, so its date has to come through the dialog unchanged.
  EXPECT_EQ(car.m_dtYuukouKikanManryoubi, COleDateTime(2007, 4, 16, 0, 0, 0));
  EXPECT_TRUE(doc->IsModified());
}

// A book made elsewhere may hold a year no one can type (before 1000): untouched, it is no typed text to
// judge, and OK keeps it as it was read, time of day and all.
TEST_F(CarDataDialogsTest, AStoredYearBeforeOneThousandPassesOkUntouched) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  CSetteiCarData& car = *doc->Doc().m_pSetteiCarData;
  const COleDateTime registered(999, 12, 31, 0, 0, 0);
  // The time 13:05 matters: a date picker holds no time of day, so a date rebuilt from it would
  // lose this part.
  const COleDateTime expires(512, 3, 4, 13, 5, 0);
  car.m_dtTourokuNengappi = registered;
  car.m_dtYuukouKikanManryoubi = expires;
  bool closed = false;
  WhenShown<CToolCarData2>([&](CToolCarData2& dlg) {
    Press(dlg, wxID_OK);
    closed = !dlg.IsModal();
    // Closing a refused dialog here keeps WhenShown from reporting it as left open, so the failure
    // is told by the check on closed instead.
    if (!closed) dlg.EndModal(wxID_CANCEL);
  });
  Command(ID_TOOL_CARDATA2);
  EXPECT_TRUE(closed) << "OK was refused";
  EXPECT_EQ(messages->texts, std::vector<std::string>());
  EXPECT_EQ(car.m_dtTourokuNengappi.GetValue(), registered.GetValue());
  EXPECT_EQ(car.m_dtYuukouKikanManryoubi.GetValue(), expires.GetValue());
}

TEST_F(CarDataDialogsTest, OwnerFieldsAreTestedWhenLeftAndTheWorkplaceMailIsLowerCase) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  WhenShown<CToolCarData3Dlg>([&](CToolCarData3Dlg& dlg) {
    Shoot(dlg, "cardata3");
    // The first two digits are full-width, which this field refuses; the half-width 03-1234 typed
    // later passes.
    Text(dlg, "1182")->SetValue(wxS("０３-1234"));
    LeaveField(Text(dlg, "1182"));
    // Lets the work queued by the leave step run before its message is read.
    Flush();
    EXPECT_EQ(messages->texts.back(), dialogs::kHankakuSuujiErrorText);
    // While the refused field has the focus back, leaving another field tests nothing.
    LeaveField(Text(dlg, "1184"));
    Flush();
    EXPECT_EQ(messages->texts.size(), 1u);
    Text(dlg, "1182")->SetValue(wxS("03-1234"));
    LeaveField(Text(dlg, "1182"));
    Flush();
    // The count is still 1 from the first refusal, so the corrected number passed without a
    // message.
    EXPECT_EQ(messages->texts.size(), 1u);
    Text(dlg, "1185")->SetValue(wxS("Taro Y@X.JP"));
    LeaveField(Text(dlg, "1185"));
    Flush();
    EXPECT_EQ(messages->texts.back(), dialogs::kHankakuErrorText);
    // Never left before OK, so the lower case seen afterwards does not depend on a leave step. The
    // mail in 1185 keeps its capitals.
    Text(dlg, "1191")->SetValue(wxS("Work@X.JP"));
    Text(dlg, "1193")->SetValue(wxS("山田"));
    Press(dlg, wxID_OK);
  });
  Command(ID_TOOL_CARDATA3);
  const CSetteiCarData& car = *doc->Doc().m_pSetteiCarData;
  EXPECT_EQ(car.m_strOwnerName, "山田");
  EXPECT_EQ(car.m_strOwnerTel, "03-1234");
  EXPECT_EQ(car.m_strOwnerMail, "Taro Y@X.JP") << "the tests only report";
  EXPECT_EQ(car.m_strKinmusakiMail, "work@x.jp");
}

TEST_F(CarDataDialogsTest, OptionsRefuseATaxRateOutOfRangeAndStoreTheDefaults) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  // Kept from before the dialog, because whether the book counts as modified depends on whether 10
  // differs from it.
  const int rows = doc->Doc().m_nAlarmListMaxRow;
  WhenShown<CToolOptionNewDlg>([&](CToolOptionNewDlg& dlg) {
    EXPECT_EQ(XRCCTRL(dlg, "1325", wxStaticText)->GetLabel().utf8_string(),
              doc->Doc().m_pSetteiCarData->m_wKyoriTanni == 1 ? "Mile" : "Km");
    Shoot(dlg, "option");
    // Zero lies just under the lower limit of 0.1, and 11 below lies just over the upper limit of
    // 10. Each refusal must leave the dialog open for the next try.
    Text(dlg, "1277")->SetValue(wxS("0"));
    Press(dlg, wxID_OK);
    EXPECT_EQ(messages->texts.back(), "0.1 から 100.0 までの数字を入力してください。");
    Text(dlg, "1277")->SetValue(wxS("8"));
    Text(dlg, "1279")->SetValue(wxS("11"));
    Press(dlg, wxID_OK);
    EXPECT_EQ(messages->texts.back(), "1 から 10 までの整数を入力してください。");
    ASSERT_TRUE(dlg.IsModal());
    Text(dlg, "1279")->SetValue(wxS("10"));
    Press(dlg, wxID_OK);
  });
  Command(ID_TOOL_OPTION);
  // Read through a newly made object rather than the dialog. The tax rate belongs to the defaults,
  // not to the book.
  EXPECT_EQ(CSetteiDefFile().m_pSetteiDefData->m_dSyouhizeiritu, 8.0);
  EXPECT_EQ(doc->Doc().m_nAlarmListMaxRow, 10);
  // Only the row count can mark the book as modified: if it already was 10, the new tax rate alone
  // leaves the book unmodified.
  EXPECT_EQ(doc->IsModified(), rows != 10);
}

TEST_F(CarDataDialogsTest, CarListShowsItsTabsAndDeletesInManageMode) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  {
    CSetteiCarFile cars;
    CSetteiCarData other;
    other.m_strCarFileName = home->Root() + "other.car";
    other.m_strSyameiAisyou = "二台目";
    other.m_strOwnerName = "持ち主";
    // The open book's car goes in first and so takes row 0; the other car is row 1, the one
    // selected and deleted below.
    cars.ReplaceOrAddCar(doc->Doc().m_pSetteiCarData.get());
    cars.ReplaceOrAddCar(&other);
  }
  WhenShown<CToolCarListDlg>([&](CToolCarListDlg& dlg) {
    ModelListCtrl* list = dlg.List();
    EXPECT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItemText(1, 0).utf8_string(), "二台目");
    EXPECT_EQ(dlg.FindWindow(wxID_CANCEL)->GetLabel().utf8_string(), "戻る");
    EXPECT_FALSE(dlg.FindWindow(XRCID("1029"))->IsEnabled());
    // The last two arguments are the state and the mask of bits to change. Flush then lets the
    // selection reach the buttons.
    list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    Flush();
    EXPECT_TRUE(dlg.FindWindow(XRCID("1029"))->IsEnabled());
    EXPECT_FALSE(dlg.FindWindow(wxID_OK)->IsEnabled()) << "manage mode never chooses";
    Shoot(dlg, "carlist-0");
    auto* tabs = XRCCTRL(dlg, "1195", wxNotebook);
    for (int tab : {1, 2}) {
      // SetSelection sends the page change events, which ChangeSelection would not, so the list
      // can switch its columns.
      tabs->SetSelection(tab);
      Flush();
      EXPECT_EQ(list->GetColumnCount(), tab == 1 ? 36 : 15);
      Shoot(dlg, "carlist-" + std::to_string(tab));
    }
    EXPECT_EQ(list->GetItemText(1, 1).utf8_string(), "持ち主");
    EXPECT_FALSE(dlg.FindWindow(XRCID("1029"))->IsEnabled()) << "a tab change clears the selection";
    // The tab change dropped the selection, so row 1 must be selected again before the delete
    // button can act.
    list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    Flush();
    Press(dlg, XRCID("1029"));
    EXPECT_EQ(messages->texts.back(), "削除してもよろしいですか？");
    EXPECT_EQ(list->GetItemCount(), 1);
    Press(dlg, wxID_CANCEL);
  });
  Command(ID_TOOL_CARLIST);
  // A newly made car file shows that the deletion was stored, even though the dialog was closed
  // with its cancel button.
  CSetteiCarFile cars;
  ASSERT_EQ(cars.m_SetteiCarDataList.size(), 1u);
  EXPECT_EQ(cars.m_SetteiCarDataList[0]->m_strSyameiAisyou, doc->Doc().m_pSetteiCarData->m_strSyameiAisyou);
  // Managing the car list must not touch the open record book.
  EXPECT_FALSE(doc->IsModified());
}

}  // namespace
}  // namespace guitest
