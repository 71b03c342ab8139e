// Writes examples/older_model.zel: the sample model as a version before today's rules of
// input saved it (names were neither trimmed nor required, ranges were declared later),
// which opens with its names mended and its values kept, told in one message: a thickness
// named " 200 ", a section without a name, two stories of one tower named "1F", a tower
// without a name, rigid-zone factors of 1.5 for beams, a stiffness factor of 3 for the
// beams of the middle span. Run once by scripts/example-models/make-models.
//
//   OlderModel PATH
#include <sqlite3.h>

#include <cstdio>

#include "db/CClassPzef.h"
#include "db/CDBDoc.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: OlderModel PATH\n");
    return 2;
  }
  CDBDoc doc;
  doc.NewSampleModel();
  // The rigid-zone factors, which the sample leaves to their defaults.
  T_PZEF_D pzef;
  if (!doc.GetModelDB()->Table<CClassPzef>()->TR_Add(pzef)) {
    std::fprintf(stderr, "the rigid-zone factors were refused\n");
    return 1;
  }
  CString error;
  if (!doc.SaveModel(argv[1], error)) {
    std::fprintf(stderr, "%s\n", (const char*)error);
    return 1;
  }
  // What the tables refuse today, written straight into the file.
  sqlite3* file = nullptr;
  const char* older =
      "UPDATE THIK SET name=' 200 ' WHERE key=2;"
      "UPDATE SECT SET strName='' WHERE key=1;"
      "UPDATE STOR SET name='1F' WHERE key=4;"
      "UPDATE MDUL SET name='' WHERE key=2;"
      "UPDATE PZEF SET beamFactor=1.5;"
      "UPDATE MCTL SET midBeamFactor=3;"
      "PRAGMA page_size=1024; VACUUM;";
  const bool ok = sqlite3_open(argv[1], &file) == SQLITE_OK &&
                  sqlite3_exec(file, older, nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) std::fprintf(stderr, "%s\n", sqlite3_errmsg(file));
  sqlite3_close(file);
  return ok ? 0 : 1;
}
