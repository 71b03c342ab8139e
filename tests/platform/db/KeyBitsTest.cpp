// The bit set's whole-array insert against the plain one key at a time: the keys it writes
// out (the new ones, in order) and the set it leaves, on random and dense key lists, runs
// that start or end off a word's edge or cross a page, duplicates, keys already in the set,
// keys the caller does not admit (inside runs too), ascending keys with holes, and dense
// stretches between shuffled ones; each with and without the index asked ahead. Then
// which words it takes whole: the switch between whole words and keys one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>
#include "db/CKeyBits.h"

namespace {

std::vector<UINT> Span(UINT from, UINT count) {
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
  cases.push_back({"dense from 1", {}, Span(1, 5000)});
  cases.push_back({"dense, one word exactly", {}, Span(128, 64)});
  cases.push_back({"run off the word's edge by one either way", {}, cat({Span(63, 66), Span(1000, 63), Span(2049, 63)})});
  cases.push_back({"across a page", {}, Span(65536 - 200, 400)});
  cases.push_back({"dense twice over", {}, cat({Span(1, 700), Span(1, 700), Span(640, 128)})});
  cases.push_back({"dense into words partly and wholly set", cat({{64, 100, 127, 200}, Span(256, 64)}), Span(1, 1000)});
  cases.push_back({"descending", {}, [] {
                     auto v = Span(1, 900);
                     std::reverse(v.begin(), v.end());
                     return v;
                   }()});
  // A word's 64 keys in the order of a run but one repeated, so that the last is in place.
  cases.push_back({"near-run with a duplicate", {}, [] {
                     auto v = Span(192, 64);
                     v[10] = v[9];
                     return v;
                   }()});
  cases.push_back({"the same key many times", {}, std::vector<UINT>(300, 128)});
  std::vector<UINT> random(3000), clustered;
  for (UINT& k : random) k = 1 + rng() % 200000;
  cases.push_back({"random", {}, random});
  for (int r = 0; r < 40; ++r) {
    auto run = Span(1 + rng() % 100000, 1 + rng() % 300);
    clustered.insert(clustered.end(), run.begin(), run.end());
    if (r % 5 == 0) clustered.push_back(clustered[rng() % clustered.size()]);
  }
  cases.push_back({"runs in random places with repeats", {random.begin(), random.begin() + 500}, clustered});
  std::vector<UINT> shuffled = Span(1, 4000);
  std::shuffle(shuffled.begin(), shuffled.end(), rng);
  cases.push_back({"dense shuffled", {}, shuffled});
  // Ascending with holes: at a word's first key, at its last, two together, a whole word
  // and more gone, and one just before the end.
  std::vector<UINT> holed;
  for (UINT k : Span(1, 3000))
    if (k != 320 && k != 639 && k != 1000 && k != 1001 && !(k >= 1500 && k < 1580) && k != 2990) holed.push_back(k);
  cases.push_back({"ascending with holes", {}, holed});
  cases.push_back({"ascending from inside a word", {}, Span(37, 600)});
  // Dense stretches (from a word's first key, from inside one) between shuffled ones.
  std::vector<UINT> mixed;
  for (int r = 0; r < 6; ++r) {
    auto dense = Span(1 + 1000 * (UINT)r + (r % 2 ? 0 : 23), 300 + 40 * (UINT)r);
    auto scattered = Span(20000 + 500 * (UINT)r, 200);
    std::shuffle(scattered.begin(), scattered.end(), rng);
    mixed.insert(mixed.end(), dense.begin(), dense.end());
    mixed.insert(mixed.end(), scattered.begin(), scattered.end());
  }
  cases.push_back({"dense and shuffled stretches alternating", {}, mixed});
  // Whole words each in order, the words from the last to the first.
  std::vector<UINT> wordsBackwards;
  for (UINT w = 20; w >= 1; --w) {
    auto run = Span(64 * w, 64);
    wordsBackwards.insert(wordsBackwards.end(), run.begin(), run.end());
  }
  cases.push_back({"words in order, from the last word", {}, wordsBackwards});
  // The highest keys (where the next word's first key wraps to 0), then keys from 1.
  cases.push_back({"the top word, then from 1", {}, cat({Span(0xFFFFFFFFu - 53, 54), Span(1, 200)})});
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

// What the insert asked of the index: the words it took whole (by their first keys) and
// the keys it asked for ahead.
struct Asked {
  std::vector<UINT> whole, fetched;
};
// The index the insert asks (a view, copied): the admitted keys and whether it asks for
// entries ahead; it notes what it was asked in an Asked.
struct Index {
  const std::function<bool(UINT)>* held;
  bool ahead;
  Asked* asked;
  bool Holds(UINT k) const { return (*held)(k); }
  bool HoldsAll64(UINT first) const {
    for (UINT j = 0; j < 64; ++j)
      if (!(*held)(first + j)) return false;
    asked->whole.push_back(first);
    return true;
  }
  bool WorthFetchingAhead() const { return ahead; }
  void FetchAhead(UINT k) const { asked->fetched.push_back(k); }
};

TEST(KeyBits, InsertNewAgreesWithOneByOne) {
  for (const Case& c : Cases()) {
    for (const Admit& a : kAdmits) {
      for (bool ahead : {false, true}) {
        SCOPED_TRACE(c.name + " / admitted: " + a.name + (ahead ? " / asked ahead" : ""));
        CKeyBits plain, whole;
        for (UINT k : c.before) plain.Insert(k), whole.Insert(k);
        std::vector<UINT> want;
        for (UINT k : c.keys)
          if (a.held(k) && plain.Insert(k)) want.push_back(k);
        std::vector<UINT> out(c.keys.size() + 1, 0xDEADu);
        Asked asked;
        const size_t n = whole.InsertNew(c.keys.data(), c.keys.size(), out.data(), Index{&a.held, ahead, &asked});
        ASSERT_EQ(n, want.size());
        // Asked ahead only when told to, and only for keys given.
        std::vector<UINT> given = c.keys, fetched = asked.fetched;
        std::sort(given.begin(), given.end());
        std::sort(fetched.begin(), fetched.end());
        EXPECT_TRUE(std::includes(given.begin(), given.end(), fetched.begin(), fetched.end()));
        EXPECT_TRUE(ahead || fetched.empty());
        EXPECT_TRUE(std::equal(want.begin(), want.end(), out.begin()));
        EXPECT_EQ(out[c.keys.size()], 0xDEADu) << "wrote past the keys";
        EXPECT_EQ(Keys(whole), Keys(plain));
        // Written over the keys themselves.
        CKeyBits inPlace;
        for (UINT k : c.before) inPlace.Insert(k);
        std::vector<UINT> keys = c.keys;
        keys.resize(inPlace.InsertNew(keys.data(), keys.size(), keys.data(), Index{&a.held, ahead, &asked}));
        EXPECT_EQ(keys, want);
      }
    }
  }
}

// Keys 1 .. 64 x 40 ascending but for the holes: every word held whole is taken whole (a
// stretch of keys one by one ends where the next word starts, holes or not); shuffled,
// none is (no run to take).
TEST(KeyBits, InsertNewTakesWholeWordsOfAscendingKeysPastHoles) {
  struct Holes {
    const char* name;
    std::vector<UINT> holes;
  };
  const Holes kHoles[] = {
      {"none", {}},
      {"a word's first key", {640}},
      {"a word's last key", {703}},
      {"inside words, apart", {70, 300, 1000, 1801}},
      {"several in one word", {1100, 1101, 1130, 1150}},
      {"a word and more", Span(1270, 100)},
      {"the first keys", {1, 2}},
      {"the last whole word's last key", {64 * 40 - 1}},
  };
  const std::function<bool(UINT)> all = [](UINT) { return true; };
  for (const Holes& h : kHoles) {
    SCOPED_TRACE(h.name);
    std::vector<UINT> keys;
    for (UINT k : Span(1, 64 * 40))
      if (std::find(h.holes.begin(), h.holes.end(), k) == h.holes.end()) keys.push_back(k);
    std::vector<UINT> wholeWords;  // the first keys of the words all of whose keys are there
    for (UINT first = 64; first < 64 * 40; first += 64) {
      const std::vector<UINT> word = Span(first, 64);
      if (std::includes(keys.begin(), keys.end(), word.begin(), word.end())) wholeWords.push_back(first);
    }

    std::vector<UINT> out(keys.size());
    Asked inOrder;
    CKeyBits bits;
    ASSERT_EQ(bits.InsertNew(keys.data(), keys.size(), out.data(), Index{&all, false, &inOrder}), keys.size());
    EXPECT_EQ(out, keys);
    EXPECT_EQ(inOrder.whole, wholeWords);

    std::shuffle(keys.begin(), keys.end(), std::mt19937(40));
    Asked shuffled;
    CKeyBits again;
    again.InsertNew(keys.data(), keys.size(), out.data(), Index{&all, false, &shuffled});
    EXPECT_TRUE(shuffled.whole.empty());
  }
}

}  // namespace
