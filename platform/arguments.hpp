// The program's command-line arguments, the program's name first. On POSIX systems they are the
// bytes the program was given; Windows keeps a command line as Unicode, which is taken as such and
// turned into UTF-8, so that any argument reaches the program as it was typed.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> command_line_arguments(int argc, char** argv);
