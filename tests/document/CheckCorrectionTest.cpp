// A value confirmed in the editor that the book's check opens while the book is read is a change of the
// book: it stays marked, so that closing asks and a save stores it. Cancelled, the book is as read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DocFixture.h"
#include "records/CKyuuyu.h"

namespace {

namespace fs = std::filesystem;

// The sample's refuelling of 2024/06/14, and the reading it holds there.
CKyuuyu* Refuelling(CTavimorDoc& doc) {
  for (const auto& log : doc.m_LogList)
    if (auto* kyuuyu = dynamic_cast<CKyuuyu*>(log.get());
        kyuuyu && log->m_dtEventDate.Format("%Y/%m/%d") == "2024/06/14")
      return kyuuyu;
  return nullptr;
}
constexpr int kRightReading = 11833;

TEST_F(DocTest, AReadingConfirmedInTheEditorTheChecksOpensMarksTheBookAndCancelLeavesItAsRead) {
  const std::string book = Path("wrong.car");
  {
    // The refuelling given the reading of the refuelling before it, as a reading typed wrong.
    fs::copy_file(std::string(TAVIMOR_SOURCE_DIR) + "/examples/sample.car", book);
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnOpenDocument(book));
    CKyuuyu* wrong = Refuelling(*doc);
    ASSERT_TRUE(wrong != nullptr && wrong->m_nOdometer == kRightReading);
    const CKyuuyu* before = nullptr;
    for (const auto& log : doc->m_LogList) {
      if (log.get() == wrong) break;
      if (auto* kyuuyu = dynamic_cast<CKyuuyu*>(log.get())) before = kyuuyu;
    }
    ASSERT_NE(before, nullptr);
    wrong->m_nOdometer = before->m_nOdometer;
    doc->SetModifiedFlag(TRUE);
    ASSERT_TRUE(doc->OnSaveDocument(book));
  }
  for (const bool bConfirmed : {false, true}) {
    SCOPED_TRACE(bConfirmed ? "OK" : "キャンセル");
    host.calls.clear();
    host.kyuuyuEditor = [bConfirmed](EditKyuuyuValues& v) {
      v.m_nOdometer = kRightReading;
      return bConfirmed;
    };
    messages.texts.clear();
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnOpenDocument(book));
    ASSERT_TRUE(host.Called("kyuuyu-editor")) << "the check opened no editor";
    ASSERT_FALSE(messages.texts.empty());
    EXPECT_EQ(messages.texts.front().rfind("給油ﾃﾞｰﾀが異常です。", 0), 0u) << messages.texts.front();
    EXPECT_EQ(doc->IsModified(), bConfirmed ? TRUE : FALSE);
    EXPECT_EQ(Refuelling(*doc)->m_nOdometer == kRightReading, bConfirmed);
    host.saveChangesAnswer = platform::IDYES;
    host.calls.clear();
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_EQ(host.Called("ask-save-changes"), bConfirmed) << "closing the book asked wrongly";
  }
  // Saved at the close's question: read again, the book has nothing to tell.
  host.calls.clear();
  messages.texts.clear();
  auto doc = NewDoc();
  ASSERT_TRUE(doc->OnOpenDocument(book));
  EXPECT_EQ(messages.texts, std::vector<std::string>());
  EXPECT_FALSE(host.Called("kyuuyu-editor"));
  EXPECT_EQ(Refuelling(*doc)->m_nOdometer, kRightReading);
  EXPECT_FALSE(doc->IsModified());
}

}  // namespace
