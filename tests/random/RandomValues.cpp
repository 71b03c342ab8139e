#include "RandomValues.h"

const std::vector<std::string>& CRandomValues::All() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t = {
        // Good numbers of the usual sizes.
        "1", "2", "3", "5", "12", "0.5", "3.3", "4.5", "100", "1.5e2",
        // Zero, negative, negative zero.
        "0", "0.0", "-1", "-3.5", "-0", "-0.0",
        // Huge, tiny, overflowing and not numbers.
        "1e308", "1e400", "-1e400", "1e-320", "2147483647", "2147483648", "4294967296", "-2147483649",
        "99999999999999999999", "nan", "NaN", "inf", "-inf", "0x10", "1,5", " 7 ", "3m", "1e", ".", "-",
        // Empty, blanks, words.
        "", " ", "abc", "C30", "Q355", "1F", "Tower1", "DL", "Base", "钢筋混凝土",
        // Control characters and format directives.
        "\t", "a\tb", "x\ny", "\x01", "\x1b[0m", "\x7f", "%s%n", "%d%d%d%s",
        // Separators of the number lists the edits parse.
        "1 2 3", "1to5", "1,2,,3", "5to1by-1",
    };
    t.push_back(std::string(300, '9'));
    std::string longText;
    while (longText.size() < 5000) longText += "long text ";
    t.push_back(longText);
    return t;
  }();
  return texts;
}

const std::string& CRandomValues::Text(CRandomSource& rnd) { return rnd.Pick(All()); }

std::string CRandomValues::PasteBlock(CRandomSource& rnd) {
  std::string s;
  const int rows = rnd.Between(1, 3);
  for (int r = 0; r < rows; ++r) {
    if (r) s += '\n';
    const int cells = rnd.Between(1, 6);
    for (int c = 0; c < cells; ++c) {
      if (c) s += '\t';
      const std::string& t = Text(rnd);
      // A cell of the long text would make every block long; cut it.
      s += t.size() > 40 ? t.substr(0, 40) : t;
    }
  }
  if (rnd.Percent(20)) s += '\n';
  return s;
}
