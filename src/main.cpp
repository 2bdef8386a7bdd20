#include <cstdlib>
#include <exception>
#include <iostream>

#include "lib/run.h"

int main(int argc, char** argv) {
  // run does not return; a failure that escapes it ends the process with its message and 101.
  try {
    vorlane::run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
  } catch (...) {
    std::cerr << "error while running Vorlane" << std::endl;
  }
  return 101;
}
