#include "ui/CNumericOptimizer.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ui/CStringParser.h"

namespace {

// Decimal digits of n: the bit length gives the count or one more, a power of ten tells.
[[gnu::always_inline]] inline size_t Digits(UINT n) {
  static constexpr UINT kPow10[] = {1u,      10u,      100u,      1000u,      10000u,
                                    100000u, 1000000u, 10000000u, 100000000u, 1000000000u};
  const UINT t = ((UINT)(32 - __builtin_clz(n | 1)) * 1233u) >> 12;  // floor(log10(2^bits))
  return (size_t)t + ((n | 1) >= kPow10[t] ? 1 : 0);  // n | 1: 0 has a digit too
}

// Writes the digits of n at p, two at a time; returns the end.
[[gnu::always_inline]] inline char* WriteNumber(char* p, UINT n) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char* const end = p + Digits(n);
  char* q = end;
  while (n >= 100) {
    const UINT r = n % 100;
    n /= 100;
    q -= 2;
    std::memcpy(q, kPairs + 2 * r, 2);
  }
  if (n >= 10) std::memcpy(q - 2, kPairs + 2 * n, 2);
  else q[-1] = (char)('0' + n);
  return end;
}

void SortUnique(std::vector<UINT>& v) {
  if (!std::is_sorted(v.begin(), v.end())) std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

// A text written item by item: room for the longest item (a space and
// "4294967295to4294967295by4294967295") is made before each, the buffer doubling, so that
// a long list of numbers that prints short takes no room for the numbers one by one.
class CItemText {
 public:
  static constexpr size_t kItem = 36;
  char* Room() {
    if (m_s.size() - m_len < kItem) [[unlikely]]
      m_s.resize(std::max(2 * m_s.size(), m_len + kItem));
    return m_s.data() + m_len;
  }
  void Done(const char* end) { m_len = (size_t)(end - m_s.data()); }
  bool IsEmpty() const { return m_len == 0; }
  std::string Take() {
    m_s.resize(m_len);
    return std::move(m_s);
  }

 private:
  std::string m_s;
  size_t m_len = 0;
};

// The compact text of ascending, distinct numbers. Greedy: at each number take the longest
// run of constant difference that starts there, when its range text is shorter than its
// numbers one by one. A rejected run [i, j] is written one by one up to j - 1: every later
// start inside it has the same end, a range text no shorter and fewer numbers, so it
// would be rejected too; j may start a run of its own.
std::string Compact(const UINT* v, size_t n) {
  CItemText text;
  size_t i = 0;
  while (i < n) {
    char* p = text.Room();
    if (!text.IsEmpty()) *p++ = ' ';
    if (i + 2 < n) {
      const UINT d = v[i + 1] - v[i];
      size_t j = i + 1;
      while (j + 1 < n && v[j + 1] - v[j] == d) ++j;
      if (j - i + 1 >= 3) {
        const size_t rangeLen = Digits(v[i]) + 2 + Digits(v[j]) + (d == 1 ? 0 : 2 + Digits(d));
        size_t singlesLen = j - i;
        for (size_t k = i; k <= j && singlesLen <= rangeLen; ++k) singlesLen += Digits(v[k]);
        if (rangeLen < singlesLen) {
          p = WriteNumber(p, v[i]);
          *p++ = 't', *p++ = 'o';
          p = WriteNumber(p, v[j]);
          if (d != 1) {
            *p++ = 'b', *p++ = 'y';
            p = WriteNumber(p, d);
          }
          text.Done(p);
          i = j + 1;
          continue;
        }
        for (; i + 1 < j; ++i) {
          p = WriteNumber(p, v[i]);
          *p++ = ' ';
          text.Done(p);
          p = text.Room();
        }
      }
    }
    text.Done(WriteNumber(p, v[i]));
    ++i;
  }
  return text.Take();
}

// The same text for the numbers of runs of consecutive numbers (ascending, each at least
// two above the last of the run before): Compact's walk, where a run of difference 1 ends
// with its run and is taken at once, so that the walk costs the runs and the text, not the
// numbers.
std::string CompactRuns(const std::pair<UINT, UINT>* runs, size_t nRuns) {
  struct Pos {
    size_t r;
    UINT x;
  };
  // The number after p, FALSE after the last.
  const auto next = [&](const Pos& p, Pos& q) {
    if (p.x < runs[p.r].second) {
      q = Pos{p.r, p.x + 1};
      return true;
    }
    if (p.r + 1 >= nRuns) return false;
    q = Pos{p.r + 1, runs[p.r + 1].first};
    return true;
  };
  CItemText text;
  Pos i{0, nRuns ? runs[0].first : 0};
  bool more = nRuns > 0;
  while (more) {
    char* p = text.Room();
    if (!text.IsEmpty()) *p++ = ' ';
    Pos i1{}, i2{};
    if (next(i, i1) && next(i1, i2)) {
      const UINT d = i1.x - i.x;
      // The longest run of difference d from i: [i, j], count numbers, jPrev before j.
      Pos j = i1, jPrev = i;
      size_t count = 2;
      if (d == 1) {
        const UINT end = runs[j.r].second;
        count += end - j.x;
        if (end > j.x) jPrev = Pos{j.r, end - 1};
        j.x = end;
      } else {
        for (Pos k{}; next(j, k) && k.x - j.x == d; ++count) jPrev = j, j = k;
      }
      if (count >= 3) {
        const size_t rangeLen = Digits(i.x) + 2 + Digits(j.x) + (d == 1 ? 0 : 2 + Digits(d));
        size_t singlesLen = count - 1;
        Pos k = i;
        for (size_t n = 0; n < count && singlesLen <= rangeLen; ++n) {
          singlesLen += Digits(k.x);
          if (n + 1 < count) next(k, k);
        }
        if (rangeLen < singlesLen) {
          p = WriteNumber(p, i.x);
          *p++ = 't', *p++ = 'o';
          p = WriteNumber(p, j.x);
          if (d != 1) {
            *p++ = 'b', *p++ = 'y';
            p = WriteNumber(p, d);
          }
          text.Done(p);
          more = next(j, i);
          continue;
        }
        // One by one up to j - 1, as Compact writes them.
        while (!(i.r == jPrev.r && i.x == jPrev.x)) {
          p = WriteNumber(p, i.x);
          *p++ = ' ';
          text.Done(p);
          p = text.Room();
          next(i, i);
        }
      }
    }
    text.Done(WriteNumber(p, i.x));
    more = next(i, i);
  }
  return text.Take();
}

}  // namespace

CString CNumericOptimizer::Optimize(const CUIntArray& numbers, int count) const {
  int n = (int)numbers.GetSize();
  if (count >= 0 && count < n) n = count;
  return Optimize(numbers.GetData(), n);
}

CString CNumericOptimizer::Optimize(const UINT* numbers, int count) const {
  if (!numbers || count <= 0) return CString();
  // Ascending and distinct already (a selection read back in key order): no copy.
  if (std::adjacent_find(numbers, numbers + count, [](UINT a, UINT b) { return a >= b; }) == numbers + count)
    return CString(Compact(numbers, (size_t)count));
  std::vector<UINT> v(numbers, numbers + count);
  SortUnique(v);
  return CString(Compact(v.data(), v.size()));
}

CString CNumericOptimizer::OptimizeRuns(const std::vector<std::pair<UINT, UINT>>& runs) const {
  return CString(CompactRuns(runs.data(), runs.size()));
}

CString CNumericOptimizer::OptimizeUnsortedArray(CUIntArray& numbers) const {
  std::sort(numbers.begin(), numbers.end());
  return Optimize(numbers);
}

int CNumericOptimizer::SelectNumByStr(const CUIntArray& candidates, LPCTSTR text,
                                      CUIntArray& numbers) const {
  numbers.RemoveAll();
  std::vector<CStringParser::Range> ranges;
  if (!CStringParser::ParseRanges(text ? text : "", ranges)) return 0;
  std::vector<UINT> c = candidates.vec();
  SortUnique(c);
  // Step-1 ranges mark index spans through a difference array; stepped ranges mark single
  // candidates, walking whichever is shorter: the candidates inside or the range's members.
  std::vector<int> span(c.size() + 1, 0);
  std::vector<char> marked(c.size(), 0);
  for (const CStringParser::Range& r : ranges) {
    UINT lo = r.Lowest(), hi = r.Highest();
    size_t a = (size_t)(std::lower_bound(c.begin(), c.end(), lo) - c.begin());
    size_t b = (size_t)(std::upper_bound(c.begin(), c.end(), hi) - c.begin());
    if (a >= b) continue;
    if (r.nStep == 1) {
      ++span[a];
      --span[b];
    } else if (b - a <= r.Count()) {
      for (size_t k = a; k < b; ++k)
        if ((c[k] - lo) % r.nStep == 0) marked[k] = 1;
    } else {
      unsigned long long count = r.Count();
      for (unsigned long long m = 0; m < count; ++m) {
        UINT x = lo + (UINT)(m * r.nStep);
        auto it = std::lower_bound(c.begin() + (ptrdiff_t)a, c.begin() + (ptrdiff_t)b, x);
        if (it != c.begin() + (ptrdiff_t)b && *it == x) marked[(size_t)(it - c.begin())] = 1;
      }
    }
  }
  int depth = 0;
  std::vector<UINT>& out = numbers.vec();
  for (size_t k = 0; k < c.size(); ++k) {
    depth += span[k];
    if (depth > 0 || marked[k]) out.push_back(c[k]);
  }
  return 1;
}

int CNumericOptimizer::GetNumList(LPCTSTR text, CUIntArray& numbers) const {
  if (!CStringParser::ParsingListByTo(text, numbers)) return 0;
  SortUnique(numbers.vec());
  return 1;
}
