// Names of new towers, standard floors and stories made by the levels page's buttons: the
// database library's numbering of new names (db/DBNewNames.h), which opening a model file
// follows too when it names a record whose name was missing.
#pragma once
#include "db/DBNewNames.h"

using CLevelNewNames = DB_CNewNames;
