// The command-line arguments on POSIX systems and WASI: the bytes of argv as they are.
#include "platform/arguments.hpp"

std::vector<std::string> command_line_arguments(int argc, char** argv) {
  return {argv, argv + argc};
}
