// A stand-in for pre_qlo, rev_qlo or the shell in docmenu's tests. It appends
// one line to $STAND_IN_LOG holding its arguments separated by '|', then exits
// with the code in $STAND_IN_EXIT (0 when unset).
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (const char* log = std::getenv("STAND_IN_LOG")) {
    std::string line;
    for (int i = 0; i < argc; ++i) {
      if (i > 0) line += '|';
      line += argv[i];
    }
    line += '\n';
    if (std::FILE* f = std::fopen(log, "a")) {
      std::fputs(line.c_str(), f);
      std::fclose(f);
    }
  }
  const char* code = std::getenv("STAND_IN_EXIT");
  return code ? std::atoi(code) : 0;
}
