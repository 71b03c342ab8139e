// Writes examples/damaged_model.zel: the sample model with one story of the second tower
// standing on a standard floor that the file does not hold, which no version wrote: the
// file is refused, and its message names the story, the field and the key. Run once by
// scripts/example-models/make-models.
//
//   DamagedModel PATH
#include <sqlite3.h>

#include <cstdio>

#include "db/CDBDoc.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: DamagedModel PATH\n");
    return 2;
  }
  CDBDoc doc;
  doc.NewSampleModel();
  CString error;
  if (!doc.SaveModel(argv[1], error)) {
    std::fprintf(stderr, "%s\n", (const char*)error);
    return 1;
  }
  sqlite3* file = nullptr;
  const bool ok = sqlite3_open(argv[1], &file) == SQLITE_OK &&
                  sqlite3_exec(file, "UPDATE STOR SET planKey=99 WHERE key=9; PRAGMA page_size=1024; VACUUM;", nullptr,
                               nullptr, nullptr) == SQLITE_OK;
  if (!ok) std::fprintf(stderr, "%s\n", sqlite3_errmsg(file));
  sqlite3_close(file);
  return ok ? 0 : 1;
}
