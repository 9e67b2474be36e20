#include <cstdio>
int main() { std::puts("Plinkory"); return 0; }
