/*
 * Forwards next-name requests unchanged to the database library's DB_NextName.
 */
#include "ui/CAutoIDMaker.h"

#include "db/DBNewNames.h"

CString CAutoIDMaker::GetNextName(const CString& seed, int step) { return DB_NextName(seed, step); }
