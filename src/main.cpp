// The program entry: everything happens in the application shell.
int KinhollowMain(int argc, char** argv);

int main(int argc, char** argv) { return KinhollowMain(argc, argv); }
