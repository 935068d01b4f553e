#pragma once
// The framework base of the game object. Its constructor creates the
// graphics facade from the game state's screen settings; its destructor
// ends the facade, the event-handler registry and the log, in that order.
#include "core/vyoEventHandler.h"

class vyoGame : public vyoEventHandler {
public:
    vyoGame();
    ~vyoGame() override;
    vyoGame(const vyoGame&) = delete;
    vyoGame& operator=(const vyoGame&) = delete;

    virtual bool Start() = 0;
    virtual void Shutdown() = 0;
    // Update, draw and pump input until the facade's quit flag is set; the
    // platform shell drives Update and Draw from its timers instead.
    virtual void Run();
    virtual void Update() = 0;
    virtual void Draw() = 0;
};
