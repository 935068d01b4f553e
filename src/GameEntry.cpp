// Temporary entry until the application shell lands.
int KinhollowMain(int, char**) { return 0; }
