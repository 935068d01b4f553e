#pragma once
// The weather over the house: fog, daylight, snow and sunbeams.
class CWeather {
public:
    // The fog image, the daylight object, the snowflake image and the
    // sunbeam strip: loaded in the first loading step, freed at shutdown.
    static void LoadImages();
    static void FreeImages();
};
