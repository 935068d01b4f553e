#pragma once
// The house's timed states: a running sink, an open fridge, holes in the
// yard, rooms under construction and the rest.
class CEnvironment {
public:
    // Sets the states up (the first loading step); Free releases them at
    // shutdown.
    static void Init();
    static void Free();
};
