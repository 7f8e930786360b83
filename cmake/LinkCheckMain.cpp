// The program of every module link check: it only has to link.
int main() { return 0; }
