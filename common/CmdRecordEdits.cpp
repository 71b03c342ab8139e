/*
 * Routes the comparison and the copying of one field to the database layer.
 */
#include "common/CmdRecordEdits.h"

BOOL CmdFieldsChanged(const DB_CFlatField& field, const void* a, const void* b) { return !DB_SameField(field, a, b); }

void CmdCopyField(const DB_CFlatField& field, const void* src, void* dst) { DB_CopyField(field, src, dst); }
