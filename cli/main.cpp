#include "quorin/quorin.h"
int main() { return 0; }
