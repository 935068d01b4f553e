#pragma once
// The villagers' animation tables ("anims.dat") and attachment points
// ("animpts.dat").
class CVillagerAnims {
public:
    // Reads both files; false leaves the built-in defaults.
    static bool Load();
};
