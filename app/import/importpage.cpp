/*
 * The predicate is asked afresh on each query; no answer is cached.
 */
#include "app/import/importpage.h"

bool TImportPage::isComplete() const { return !IsComplete || IsComplete(); }
