#pragma once

namespace vorlane {

// Assembles the application, builds the compiled-in context on a thread of its own and hands the
// main thread to the event loop. Does not return: the process ends with status 0 once the last
// window has closed, or with 101 after a fatal start-up failure.
[[noreturn]] void run(int argc, char** argv);

}  // namespace vorlane
