#pragma once
// The windowing side of the sample's scripted user: each editor or dialog call takes the answer that the
// script prepared for it; a call without a prepared answer is cancelled and counted as unexpected.
#include <functional>
#include <string>
#include <utility>

#include "document/DocEditorValues.h"
#include "document/EditTeikiPages.h"
#include "document/QuietDocHost.h"
#include "platform/Seams.h"

namespace sample {

class SampleHost : public QuietDocHost {
 public:
  explicit SampleHost(std::string strSaveName) : m_strSaveName(std::move(strSaveName)) {}

  std::function<bool(EditKyuuyuValues&)> kyuuyu;
  std::function<bool(EditSoukouValues&)> soukou;
  std::function<bool(EditTeikiPages&)> teiki;
  std::function<bool(CarData1DialogValues&)> carData;
  int unexpected = 0;  ///< editors, dialogs and questions the script did not expect

  bool RunKyuuyuEditor(EditKyuuyuValues& v) override { return Answer(kyuuyu, v); }
  bool RunSoukouEditor(EditSoukouValues& v) override { return Answer(soukou, v); }
  bool RunTeikiWizard(EditTeikiPages& p) override { return Answer(teiki, p); }
  bool RunCarData1Dialog(CarData1DialogValues& v) override { return Answer(carData, v); }
  bool RunToolOptionSyuukeiDialog(ToolOptionSyuukeiValues&) override { return Unexpected(); }
  void RunToolOptionMoneyDialog() override { Unexpected(); }
  /// The book is named once, when it is made; a second question is not part of the script.
  std::string AskSaveFileName(const std::string&) override {
    if (m_strSaveName.empty()) Unexpected();
    return std::exchange(m_strSaveName, std::string());
  }
  int AskSaveChanges(const std::string&) override {
    Unexpected();
    return platform::IDCANCEL;
  }
  void QueueApplicationExit() override { Unexpected(); }

 private:
  template <class Values>
  bool Answer(std::function<bool(Values&)>& answer, Values& values) {
    if (!answer) return Unexpected();
    return std::exchange(answer, nullptr)(values);
  }
  bool Unexpected() {
    ++unexpected;
    return false;
  }

  std::string m_strSaveName;
};

}  // namespace sample
