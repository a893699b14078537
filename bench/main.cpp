// Measures the speed targets, and exits with a failure if one is missed.
#include <malloc.h>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "bench/suite.h"

int main(int argc, char** argv) try {
  // Freed memory stays in the process, so that page faults decide no ratio.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

  bench::Suite suite;
  bench::AddLibraryTargets(suite);
  bench::AddStripTargets(suite);
  bench::AddExporterTargets(suite);
  return suite.Run() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
