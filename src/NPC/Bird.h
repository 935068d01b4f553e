#pragma once
// The birds that land around the house and fly off when someone comes near.
class CBird {
public:
    // Their images: loaded in the first loading step, freed at shutdown.
    static void LoadImages();
    static void FreeImages();
};
