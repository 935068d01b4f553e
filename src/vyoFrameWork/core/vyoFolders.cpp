/*
 * Asks for the installed provider at each call, so a newly installed one takes effect at once.
 */
#include "core/vyoFolders.h"

const char* vyoFolders::DocumentsFolder() { return Current() ? Current()->Documents() : ""; }
const char* vyoFolders::HomeFolder() { return Current() ? Current()->Home() : ""; }
const char* vyoFolders::BundleFolder() { return Current() ? Current()->Bundle() : ""; }
