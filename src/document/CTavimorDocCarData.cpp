// The car's basic data: the required first input of a new file, the car list and the description.
#include "document/CTavimorDoc.h"
#include "document/DocEditorValues.h"
#include "document/DocHost.h"
#include "platform/Seams.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiCarFile.h"

namespace {

const char kNoFileNameText[] =
    "carﾌｧｲﾙ名が不定です。名前を付けて保存してください。\n\n保存後はこの項目の操作ができるようになります。"
    "\n\nﾒﾆｭｰ[ﾌｧｲﾙ]-[名前を付けて保存]で保存できます。";
const char kRequiredFieldsText[] =
    "※印の付いた項目は必須項目です。入力してください。\n\n注意　※印の付いた項目は初回設定後は変更できませんの"
    "で"
    "間違いの無いように入力してください。\n\n[ ＯＫ ] を押すと入力ダイアログが表示されます。[ キャンセル ] "
    "を押すとアプリケーションを終了します。";

}  // namespace

void CTavimorDoc::OnToolCarData1() {
  for (;;) {
    m_pSetteiCarData->m_strCarFileName = m_strPathName;
    if (m_strPathName.empty()) {
      platform::MessageBox(kNoFileNameText, platform::MB_OK, platform::MB_ICONERROR);
      return;
    }
    CarData1DialogValues values;
    values.m_bShinki = m_bShinkiFile;
    values.m_aCarData.Copy(m_pSetteiCarData.get());
    if (m_host.RunCarData1Dialog(values)) {
      SetModifiedFlag(TRUE);
      m_bShinkiFile = 0;
      m_pSetteiCarData->Copy(&values.m_aCarData);
      UpdateCarList();
      MakeCarDescription();
      // The model year and the car's name are on the status bars and the graph's page.
      UpdateAllViews();
      return;
    }
    if (m_bShinkiFile != 1) return;
    // The program is not ended from in here: the host ends it once this command has returned.
    if (platform::MessageBox(kRequiredFieldsText, platform::MB_OKCANCEL) != platform::IDOK) {
      m_host.QueueApplicationExit();
      return;
    }
  }
}

namespace {

// The certificate and owner commands: the file must have a name; OK takes the dialog's copy over.
template <class Values, class Run>
void RunCarDataPart(CTavimorDoc& doc, Run run) {
  doc.m_pSetteiCarData->m_strCarFileName = doc.GetPathName();
  if (doc.GetPathName().empty()) {
    platform::MessageBox(kNoFileNameText, platform::MB_OK, platform::MB_ICONERROR);
    return;
  }
  Values values;
  values.m_aCarData.Copy(doc.m_pSetteiCarData.get());
  if (!run(values)) return;
  doc.SetModifiedFlag(TRUE);
  doc.m_pSetteiCarData->Copy(&values.m_aCarData);
  doc.UpdateCarList();
  doc.UpdateAllViews();
}

}  // namespace

void CTavimorDoc::OnToolCarData2() {
  RunCarDataPart<CarData2DialogValues>(
      *this, [this](CarData2DialogValues& v) { return m_host.RunCarData2Dialog(v); });
}

void CTavimorDoc::OnToolCarData3() {
  RunCarDataPart<CarData3DialogValues>(
      *this, [this](CarData3DialogValues& v) { return m_host.RunCarData3Dialog(v); });
}

void CTavimorDoc::OnToolCarList() { m_host.RunCarListDialog(); }

void CTavimorDoc::OnToolPartsList() {
  WriteTitleToProfile();
  m_host.RunPartsListDialog();
}

void CTavimorDoc::UpdateCarList() {
  // The store keeps a copy of its own; the document's record stays the document's.
  CSetteiCarFile carFile;
  carFile.ReplaceOrAddCar(m_pSetteiCarData.get());
}

void CTavimorDoc::MakeCarDescription() {
  m_strCarDescription = m_pSetteiCarData->m_strMakerName + " " + m_pSetteiCarData->m_strSyameiTuusyou;
  if (!m_pSetteiCarData->m_strNenshiki.empty())
    m_strCarDescription += " " + m_pSetteiCarData->m_strNenshiki + "年ﾓﾃﾞﾙ";
}
