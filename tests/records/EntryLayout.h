#pragma once
// A byte layout written down field by field in file order: each field appends its bytes by hand
// (testenv::Bytes), can put its value into an object, and checks that an object holds that value.
// Every field that is not given a value gets its own distinct one, so two swapped fields never match.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Archive.h"
#include "records/LogClassRegistry.h"
#include "support/TestEnv.h"

#define F(member) &member, #member

template <class T>
class Layout {
 public:
  using Append = std::function<void(testenv::Bytes&)>;
  using Apply = std::function<void(T&)>;
  using Check = std::function<void(const T&)>;

  /// A field with its own three parts (arrays, spans and nested records).
  Layout& Field(Append append, Apply apply, Check check) {
    append(m_bytes);
    m_apply.push_back(std::move(apply));
    m_check.push_back(std::move(check));
    return *this;
  }

  Layout& i32(int T::*m, const char* name) { return i32(m, name, NextInt()); }
  Layout& i32(int T::*m, const char* name, int v) {
    return Field([v](testenv::Bytes& b) { b.i32(v); }, [m, v](T& o) { o.*m = v; },
                 [m, v, name](const T& o) { EXPECT_EQ(o.*m, v) << name; });
  }
  Layout& u16(WORD T::*m, const char* name) { return u16(m, name, static_cast<WORD>(200 + Next())); }
  Layout& u16(WORD T::*m, const char* name, WORD v) {
    return Field([v](testenv::Bytes& b) { b.u16(v); }, [m, v](T& o) { o.*m = v; },
                 [m, v, name](const T& o) { EXPECT_EQ(o.*m, v) << name; });
  }
  Layout& u32(DWORD T::*m, const char* name) {
    const DWORD v = 0x10000000u + static_cast<DWORD>(Next());
    return Field([v](testenv::Bytes& b) { b.u32(v); }, [m, v](T& o) { o.*m = v; },
                 [m, v, name](const T& o) { EXPECT_EQ(o.*m, v) << name; });
  }
  Layout& f32(float T::*m, const char* name) { return f32(m, name, static_cast<float>(Next()) + 0.25f); }
  Layout& f32(float T::*m, const char* name, float v) {
    return Field([v](testenv::Bytes& b) { b.f32(v); }, [m, v](T& o) { o.*m = v; },
                 [m, v, name](const T& o) { EXPECT_EQ(o.*m, v) << name; });
  }
  Layout& f64(double T::*m, const char* name) {
    const double v = static_cast<double>(Next()) + 0.125;
    return Field([v](testenv::Bytes& b) { b.f64(v); }, [m, v](T& o) { o.*m = v; },
                 [m, v, name](const T& o) { EXPECT_EQ(o.*m, v) << name; });
  }
  /// An ASCII text, the same in code page 932 and in memory (S: a string or an entry's text, B: T or a base).
  template <class S, class B>
  Layout& str(S B::*m, const char* name) {
    return str(m, name, "t" + std::to_string(Next()));
  }
  template <class S, class B>
  Layout& str(S B::*m, const char* name, const std::string& ascii) {
    return str(m, name, ascii, ascii);
  }
  /// A text whose file bytes differ from its UTF-8 form.
  template <class S, class B>
  Layout& str(S B::*m, const char* name, const std::string& cp932, const std::string& utf8) {
    return Field([cp932](testenv::Bytes& b) { b.str(cp932); }, [m, utf8](T& o) { o.*m = utf8; },
                 [m, utf8, name](const T& o) { EXPECT_EQ(std::string(o.*m), utf8) << name; });
  }
  Layout& date(COleDateTime T::*m, const char* name) { return date(m, name, Next() + 0.75, 0); }
  Layout& date(COleDateTime T::*m, const char* name, double v, std::int32_t status) {
    const auto st = static_cast<COleDateTime::DateTimeStatus>(status);
    return Field([v, status](testenv::Bytes& b) { b.date(v, status); },
                 [m, v, st](T& o) { o.*m = COleDateTime(v, st); },
                 [m, v, st, name](const T& o) {
                   EXPECT_EQ((o.*m).m_dt, v) << name;
                   EXPECT_EQ((o.*m).m_status, st) << name;
                 });
  }

  /// A distinct small number for fields given by hand in the part builders.
  int Next() { return ++m_counter; }
  int NextInt() { return 1000 + 7 * Next(); }

  const std::string& Bytes() const { return m_bytes.data(); }
  void ApplyTo(T& o) const {
    for (const auto& a : m_apply) a(o);
  }
  void CheckOn(const T& o) const {
    for (const auto& c : m_check) c(o);
  }
  std::size_t FieldCount() const { return m_check.size(); }

 private:
  testenv::Bytes m_bytes;
  std::vector<Apply> m_apply;
  std::vector<Check> m_check;
  int m_counter = 0;
};

/// The object-record head of a class written for the first time: new-class tag, schema, name.
inline std::string NewClassHead(const std::string& name, WORD schema = 1) {
  testenv::Bytes b;
  b.u16(0xFFFF).u16(schema).u16(static_cast<std::uint16_t>(name.size())).raw(name);
  return b.data();
}

inline const ClassRegistry& LogRegistry() {
  static ClassRegistry registry = [] {
    ClassRegistry r;
    RegisterLogClasses(r);
    return r;
  }();
  return registry;
}

/// Reads one object record of class T and expects every byte consumed.
template <class T>
std::unique_ptr<T> LoadOne(const std::string& bytes) {
  CArchive ar(bytes, LogRegistry());
  std::unique_ptr<T> obj = ar.ReadOwnedObject<T>();
  EXPECT_EQ(ar.Remaining(), 0u);
  return obj;
}

inline std::string StoreOne(const CObject& obj) {
  CArchive ar;
  ar.WriteObject(&obj);
  return ar.Bytes();
}

/// Position and first differing byte, for readable failures of long byte comparisons.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return "equal";
  return "first difference at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + "/" +
         std::to_string(b.size());
}
