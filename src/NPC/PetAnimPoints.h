#pragma once
// Where the pets' held and worn things attach, frame by frame
// ("petanimpts.dat").
class CPetAnimPoints {
public:
    // Reads the file; false leaves the built-in defaults.
    static bool Load();
};
