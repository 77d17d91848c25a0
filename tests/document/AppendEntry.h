#pragma once
// Appends a bare entry of a class to a record book (the caller keeps the book in date order).
#include <memory>
#include <string>

#include "document/CTavimorDoc.h"

template <class Entry>
Entry& AppendEntry(CTavimorDoc& doc, WORD wElementType, WORD wSyubetu, const COleDateTime& date,
                   const std::string& title, int nOdometer) {
  auto e = std::make_unique<Entry>();
  e->m_wLogElementType = wElementType;
  e->m_wLogSyubetu = wSyubetu;
  e->m_dtEventDate = date;
  e->m_strEventTitle = title;
  e->m_nOdometer = nOdometer;
  Entry& ref = *e;
  doc.m_LogList.push_back(std::move(e));
  return ref;
}
