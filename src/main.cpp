#include "lib/run.h"

int main(int argc, char** argv) {
  vorlane::run(argc, argv);
}
