#pragma once
// The collectables and messes lying about the house.
class CCollectableItem {
public:
    // Their image strip, loaded in the first loading step.
    static void LoadImages();
    // Called at shutdown with the world's other resources.
    static void Shutdown();
};
