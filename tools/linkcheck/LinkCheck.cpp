// Does nothing: what matters is that it links. Each program built from it
// takes one layer's library whole, with only what that library links
// itself, so a call from the framework into the platform layer or the game
// (or from the platform layer into the game) leaves a symbol undefined and
// fails the build.
int main() { return 0; }
