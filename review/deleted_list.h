// The deleted documents in rev_qlo: a list over the saved-document list,
// where Enter puts one back by the same restore as `quillo restore`.
#pragma once

#include "storage/package_location.h"

// Whether deleted/ holds a document the list would show.
bool any_deleted_documents(const PackageLocation& package);

// Shows the deleted documents until Escape or a restore, and says how the
// restore went; true when the register gained a line.
bool run_deleted_list(const PackageLocation& package);
