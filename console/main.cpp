// The program's entry: the dialogue runs on standard input and output.
#include <unistd.h>

#include "console/console.hpp"
#include "console/main_menu.hpp"

int main() {
  console con = make_fd_console(STDIN_FILENO, STDOUT_FILENO);
  return main_menu(con);
}
