#pragma once
// The birds that land around the house and fly off when someone comes near.
class CBird {
public:
    // Their images: loaded in the first loading step, freed at shutdown.
    static void LoadImages();
    static void FreeImages();
    // A new flock comes down on the garden (the house scene becoming
    // active).
    static void Spawn();
    // Once per house-scene tick unless the game is frozen.
    static void Update();
    // Puts the birds into the world draw list.
    static void QueueDrawElements();
};
