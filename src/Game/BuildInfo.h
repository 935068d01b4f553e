#pragma once
// What this build of the program is: its version and the commit it was built
// from ("unknown" outside a git checkout, "-modified" with changes not yet
// committed).
const char* BuildVersion();
const char* BuildCommit();
// "Kinhollow 2 <version> (commit <commit>)": what --version prints and the
// log's first line.
const char* BuildProgramLine();
