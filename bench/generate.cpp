// valdo-generate: writes a synthetic study.
//   valdo-generate OUTPUT [--version 1|2] [--records N] [--codes N] [--subjects N] [--groups N]
//                  [--sorted|--shuffled] [--per-time N] [--observation N] [--seed N]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/StudyGenerator.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT [options]\n", argv[0]);
    return 2;
  }
  valdo::bench::StudyOptions options;
  for (int i = 2; i < argc; ++i) {
    std::string option = argv[i];
    // Takes the next argument as the current option's value and advances i past it; a missing
    // value exits with status 2, and text that is not a number reads as 0.
    auto value = [&]() -> unsigned long long {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", option.c_str());
        std::exit(2);
      }
      return std::strtoull(argv[++i], nullptr, 10);
    };
    // Options not given keep the StudyOptions defaults; --sorted and --shuffled take no value, and
    // whichever comes last wins.
    if (option == "--version") options.Version = static_cast<int>(value());
    else if (option == "--records") options.Records = value();
    else if (option == "--codes") options.Codes = static_cast<int>(value());
    else if (option == "--subjects") options.Subjects = static_cast<int>(value());
    else if (option == "--groups") options.Groups = static_cast<int>(value());
    else if (option == "--sorted") options.Shuffled = false;
    else if (option == "--shuffled") options.Shuffled = true;
    else if (option == "--per-time") options.RecordsPerTime = value();
    else if (option == "--observation") options.ObservationLength = static_cast<int>(value());
    else if (option == "--seed") options.Seed = value();
    else {
      std::fprintf(stderr, "unknown option %s\n", option.c_str());
      return 2;
    }
  }
  // Any false return from GenerateStudy is reported as a write failure with status 1.
  if (!valdo::bench::GenerateStudy(options, argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
