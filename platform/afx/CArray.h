// Growable arrays of the class library: CArray and its fixed-type siblings.
#pragma once
#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>
#include "afx/AfxTypes.h"
#include "afx/CString.h"

// Keeps its elements in a std::vector. ARG_TYPE is the parameter type of Add, SetAt, SetAtGrow and
// InsertAt, which lets a subclass take elements by value or as another type.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
 public:
  CArray() = default;
  virtual ~CArray() = default;
  CArray(const CArray&) = default;
  CArray& operator=(const CArray&) = default;
  // Moves leave the source empty; a record holding arrays moves them with it (vector
  // growth, undo journals).
  CArray(CArray&&) noexcept = default;
  CArray& operator=(CArray&&) noexcept = default;

  INT_PTR GetSize() const { return (INT_PTR)m_v.size(); }
  INT_PTR GetCount() const { return GetSize(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  BOOL IsEmpty() const { return m_v.empty(); }
  // A zero or negative n empties the array. Growth fills new slots with value-initialised
  // elements, and growBy is ignored.
  void SetSize(INT_PTR n, INT_PTR /*growBy*/ = -1) { m_v.resize(n > 0 ? (size_t)n : 0); }
  void RemoveAll() { m_v.clear(); }
  void FreeExtra() { m_v.shrink_to_fit(); }

  // Indexes out of range are a programming fault; they are clamped to a dummy element
  // rather than corrupting memory.
  const TYPE& GetAt(INT_PTR i) const { return InRange(i) ? m_v[(size_t)i] : Dummy(); }
  TYPE& GetAt(INT_PTR i) { return InRange(i) ? m_v[(size_t)i] : Dummy(); }
  TYPE& ElementAt(INT_PTR i) { return GetAt(i); }
  // An out-of-range index is ignored, with no growth; SetAtGrow is the call that grows the array.
  void SetAt(INT_PTR i, ARG_TYPE v) { if (InRange(i)) m_v[(size_t)i] = v; }
  const TYPE& operator[](INT_PTR i) const { return GetAt(i); }
  TYPE& operator[](INT_PTR i) { return GetAt(i); }
  const TYPE* GetData() const { return m_v.data(); }
  TYPE* GetData() { return m_v.data(); }

  // Returns the new element's index: on a 3-element array, Add returns 3.
  INT_PTR Add(ARG_TYPE v) { m_v.push_back(v); return GetUpperBound(); }
  // This move overload exists only when ARG_TYPE is const TYPE&, so by-value subclasses keep a
  // single Add.
  INT_PTR Add(TYPE&& v)
    requires std::is_same_v<ARG_TYPE, const TYPE&>
  {
    m_v.push_back(std::move(v));
    return GetUpperBound();
  }
  // Returns the index where o's first element landed, that is, the old size.
  INT_PTR Append(const CArray& o) {
    INT_PTR at = GetSize();
    m_v.insert(m_v.end(), o.m_v.begin(), o.m_v.end());
    return at;
  }
  void Copy(const CArray& o) { if (this != &o) m_v = o.m_v; }
  // A negative index is ignored. An index past the end grows the array first: on a size of 2,
  // SetAtGrow(4, v) gives a size of 5, with [2] and [3] default.
  void SetAtGrow(INT_PTR i, ARG_TYPE v) {
    if (i < 0) return;
    if ((size_t)i >= m_v.size()) m_v.resize((size_t)i + 1);
    m_v[(size_t)i] = v;
  }
  // An index past the end pads to i first: on a size of 2, InsertAt(5, v, 2) gives a size of 7,
  // with [2]..[4] default and [5] and [6] set to v.
  void InsertAt(INT_PTR i, ARG_TYPE v, INT_PTR count = 1) {
    if (i < 0 || count <= 0) return;
    if ((size_t)i > m_v.size()) m_v.resize((size_t)i);
    m_v.insert(m_v.begin() + i, (size_t)count, v);
  }
  void InsertAt(INT_PTR i, const CArray* o) {
    if (!o || i < 0) return;
    if ((size_t)i > m_v.size()) m_v.resize((size_t)i);
    std::vector<TYPE> copy = o->m_v;  // o may be this
    m_v.insert(m_v.begin() + i, copy.begin(), copy.end());
  }
  void RemoveAt(INT_PTR i, INT_PTR count = 1) {
    if (i < 0 || count <= 0 || (size_t)i >= m_v.size()) return;
    // The count is cut at the end: on a size of 5, RemoveAt(3, 10) removes only [3] and [4].
    size_t e = std::min(m_v.size(), (size_t)(i + count));
    m_v.erase(m_v.begin() + i, m_v.begin() + (ptrdiff_t)e);
  }

  // For standard algorithms and range-for.
  typename std::vector<TYPE>::iterator begin() { return m_v.begin(); }
  typename std::vector<TYPE>::iterator end() { return m_v.end(); }
  typename std::vector<TYPE>::const_iterator begin() const { return m_v.begin(); }
  typename std::vector<TYPE>::const_iterator end() const { return m_v.end(); }
  const std::vector<TYPE>& vec() const { return m_v; }
  // Direct access to the storage; changes made through it skip InRange.
  std::vector<TYPE>& vec() { return m_v; }

 private:
  bool InRange(INT_PTR i) const { return i >= 0 && (size_t)i < m_v.size(); }
  // The dummy is reset to TYPE{} on every fetch, so a value written through a bad index is lost at
  // the next bad access. Each thread has its own dummy.
  static TYPE& Dummy() { static thread_local TYPE d{}; d = TYPE{}; return d; }
  std::vector<TYPE> m_v;
};

class CUIntArray : public CArray<UINT, UINT> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CWordArray : public CArray<WORD, WORD> {};
class CByteArray : public CArray<BYTE, BYTE> {};
class CPtrArray : public CArray<void*, void*> {};
// ARG_TYPE is const char*, so Add of a CString goes through c_str() and stores a new CString built
// from that text.
class CStringArray : public CArray<CString, const char*> {
 public:
  INT_PTR Add(const char* s) { return CArray::Add(s); }
  INT_PTR Add(const CString& s) { return CArray::Add(s.c_str()); }
};
class CObject;
class CObArray : public CArray<CObject*, CObject*> {};
