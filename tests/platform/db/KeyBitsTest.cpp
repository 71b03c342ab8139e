// The bit set's whole-array insert against the plain one key at a time: the keys it writes
// out (the new ones, in order) and the set it leaves, on random and dense key lists, runs
// that start or end off a word's edge or cross a page, duplicates, keys already in the set,
// and keys the caller does not admit (inside runs too).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>
#include "db/CKeyBits.h"

namespace {

std::vector<UINT> Run(UINT from, UINT count) {
  std::vector<UINT> v(count);
  std::iota(v.begin(), v.end(), from);
  return v;
}

std::vector<UINT> Keys(const CKeyBits& bits) {
  std::vector<UINT> v;
  bits.ForEachAscending([&](UINT k) { v.push_back(k); });
  return v;
}

struct Case {
  std::string name;
  std::vector<UINT> before;  // in the set already
  std::vector<UINT> keys;
};

std::vector<Case> Cases() {
  std::mt19937 rng(82);
  std::vector<Case> cases;
  auto cat = [](std::vector<std::vector<UINT>> parts) {
    std::vector<UINT> v;
    for (auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
  };
  cases.push_back({"empty", {}, {}});
  cases.push_back({"dense from 1", {}, Run(1, 5000)});
  cases.push_back({"dense, one word exactly", {}, Run(128, 64)});
  cases.push_back({"run off the word's edge by one either way", {}, cat({Run(63, 66), Run(1000, 63), Run(2049, 63)})});
  cases.push_back({"across a page", {}, Run(65536 - 200, 400)});
  cases.push_back({"dense twice over", {}, cat({Run(1, 700), Run(1, 700), Run(640, 128)})});
  cases.push_back({"dense into words partly and wholly set", cat({{64, 100, 127, 200}, Run(256, 64)}), Run(1, 1000)});
  cases.push_back({"descending", {}, [] {
                     auto v = Run(1, 900);
                     std::reverse(v.begin(), v.end());
                     return v;
                   }()});
  // A word's 64 keys in the order of a run but one repeated, so that the last is in place.
  cases.push_back({"near-run with a duplicate", {}, [] {
                     auto v = Run(192, 64);
                     v[10] = v[9];
                     return v;
                   }()});
  cases.push_back({"the same key many times", {}, std::vector<UINT>(300, 128)});
  std::vector<UINT> random(3000), clustered;
  for (UINT& k : random) k = 1 + rng() % 200000;
  cases.push_back({"random", {}, random});
  for (int r = 0; r < 40; ++r) {
    auto run = Run(1 + rng() % 100000, 1 + rng() % 300);
    clustered.insert(clustered.end(), run.begin(), run.end());
    if (r % 5 == 0) clustered.push_back(clustered[rng() % clustered.size()]);
  }
  cases.push_back({"runs in random places with repeats", {random.begin(), random.begin() + 500}, clustered});
  std::vector<UINT> shuffled = Run(1, 4000);
  std::shuffle(shuffled.begin(), shuffled.end(), rng);
  cases.push_back({"dense shuffled", {}, shuffled});
  return cases;
}

// Which keys the caller admits: all, or all but a few scattered ones (some inside
// whole words).
struct Admit {
  const char* name;
  std::function<bool(UINT)> held;
};
const Admit kAdmits[] = {
    {"all", [](UINT) { return true; }},
    {"holes", [](UINT k) { return k % 97 != 5 && k != 200 && k != 65536; }},
};

TEST(KeyBits, InsertNewAgreesWithOneByOne) {
  for (const Case& c : Cases()) {
    for (const Admit& a : kAdmits) {
      SCOPED_TRACE(c.name + " / admitted: " + a.name);
      CKeyBits plain, whole;
      for (UINT k : c.before) plain.Insert(k), whole.Insert(k);
      std::vector<UINT> want;
      for (UINT k : c.keys)
        if (a.held(k) && plain.Insert(k)) want.push_back(k);
      auto all64 = [&](UINT first) {
        for (UINT j = 0; j < 64; ++j)
          if (!a.held(first + j)) return false;
        return true;
      };
      std::vector<UINT> out(c.keys.size() + 1, 0xDEADu);
      const size_t n = whole.InsertNew(c.keys.data(), c.keys.size(), out.data(), a.held, all64);
      ASSERT_EQ(n, want.size());
      EXPECT_TRUE(std::equal(want.begin(), want.end(), out.begin()));
      EXPECT_EQ(out[c.keys.size()], 0xDEADu) << "wrote past the keys";
      EXPECT_EQ(Keys(whole), Keys(plain));
      // Written over the keys themselves.
      CKeyBits inPlace;
      for (UINT k : c.before) inPlace.Insert(k);
      std::vector<UINT> keys = c.keys;
      keys.resize(inPlace.InsertNew(keys.data(), keys.size(), keys.data(), a.held, all64));
      EXPECT_EQ(keys, want);
    }
  }
}

}  // namespace
