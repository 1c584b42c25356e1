/*
 * Hands the arguments to runScrivlet, which uses its default folder.
 */
#include "app/scrivlet.h"

int main(int argc, char* argv[]) { return runScrivlet(argc, argv); }
