/*
 * Gives tests one shared, read-only parse of the class file, made on the first call; a file that
 * won't open or parse fails the test then running.
 */
#pragma once
// game/filler/classes.txt, parsed once for the whole test program.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tools/filler/ClassFile.h"

inline const fillergen::ClassFile& ClassesTxt() {
  static const fillergen::ClassFile file = [] {
    std::ifstream in(FILLER_CLASSES_FILE);
    EXPECT_TRUE(in) << FILLER_CLASSES_FILE;
    std::vector<std::string> errors;
    fillergen::ClassFile f = fillergen::ParseClassFile(in, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return f;
  }();
  return file;
}
